// The three setters with overlap prevention (contribution code, category,
// tax status) differ only in their fields, their period editor and the
// words of their texts: each is made here from those.
#pragma once

#include "BulkMember.h"

namespace rost16a {

struct SisterWords {
    std::string Form, Caption, Button, ButtonCaption, ButtonHint, Memo;
    std::string About;     // the radio captions' "о ..." words: "\"Коде взносов\""
    std::string Subject;   // the log's genitive: "Кода взносов"
    std::string Heading, OKHint, NoPeriod, Refusal;
};

// Extra: what the memo and the start line add after the period for the
// further values beyond the code (the contribution code's signs).
BulkMember SisterMemberMake(std::vector<std::string> Fields, std::unique_ptr<fw::TLineList> TFormGardCard::*Periods,
                            std::string_view List, std::function<bool(int, BulkPeriod&)> Define,
                            const SisterWords& Words, std::function<std::vector<std::string>(const BulkPeriod&)> Memo,
                            std::function<std::string(const BulkPeriod&)> Extra);

}  // namespace rost16a
