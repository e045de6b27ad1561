// The day buttons of an order's period row: a start date, an end date and
// a day count, with "с" (the start from the order's date), "по" (the end
// from the start and the count) and "на" (the count from start to end).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/DocumentModule.h"

namespace orders {

// "по": the day Count - 1 days after Start (Count by its leading digits;
// none, zero or less gives Start itself), DD.MM.YYYY; empty when Start is
// no valid DD.MM.YYYY date.
std::string DayRowEnd(const std::string& Start, const std::string& Count);
// "на": the days from Start to End, both counted, never below 0; nothing
// when either is no valid date.
std::optional<std::string> DayRowCount(const std::string& Start, const std::string& End);

struct DayRow {
    std::string FromButton;   // "с"
    std::string ToButton;     // "по"
    std::string CountButton;  // "на"
    std::string StartEdit;
    std::string EndEdit;
    std::string CountEdit;
};

// The three buttons of Row; "с" takes the text of DateEdit as it stands.
std::vector<fw::EditorAction> DayRowActions(const DayRow& Row, const std::string& DateEdit);

}  // namespace orders
