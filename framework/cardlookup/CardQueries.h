// The line formats of the period queries, one card at a time: the text a
// card adds to a query's result. TAB, CR, #1 and #2 are the characters 9,
// 13, 1 and 2. A single-card query returns its card's text as it stands;
// an all-card query joins the texts of its cards in file order, a card
// without a matching line adding nothing.
#pragma once

#include <string>
#include <string_view>

#include "CardLines.h"

namespace fw {

inline constexpr char kTab = '\t';
inline constexpr char kCR = '\r';
inline constexpr char kField = '\x01';
inline constexpr char kLine = '\x02';

struct TPeriod {
    std::string_view From;
    std::string_view To;
};

// The bounds as an export receives them; a missing one is empty.
inline TPeriod PeriodOf(const char* From, const char* To) { return {From ? From : "", To ? To : ""}; }

// For each line that overlaps the period: CR, then each column led by TAB.
std::string CardPeriodLines(om::PropList& Card, const LineColumns& Columns, TPeriod Period);

// CR, TAB, the K-code, TAB, then for each line that overlaps the period each
// column led by #1 and the line closed by TAB; empty when none overlaps.
std::string CardPeriodPart(om::PropList& Card, const LineColumns& Columns, TPeriod Period);

// CR, then for each certificate that concerns the year each column led by
// TAB and the line closed by CR.
std::string CardInvalidOfYear(om::PropList& Card, std::string_view Year);

// CR, TAB, the K-code, then TAB and a digit for each mark: "1" a
// length-of-service line overlaps the period, "2" a citizenship other than
// Russia's, "3" a disability certificate overlaps the period; empty without
// a mark.
std::string CardMarksPart(om::PropList& Card, TPeriod Period);

// CR, TAB, the K-code, then for each section TAB, its digit, TAB and its
// content: "0" the birth date, "1" the contribution-code lines, "2" the
// category lines, "3" the citizenship, "4" the disability certificates that
// overlap the period or were issued within it. Lines are #2-led, their values
// #1-led. Empty without a section.
std::string CardDatasetPart(om::PropList& Card, TPeriod Period);

}  // namespace fw
