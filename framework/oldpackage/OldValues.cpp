/*
 * Converts each card value to the package's text and back, one pair of rules per kind of value,
 * the package holding words or dates as texts and the card holding numeric codes. Date rules go
 * through om::TOmDate, whose DMYSet both checks and parses the text, and an invalid date gives
 * empty text. Count and rate rules turn zero-like texts into empty ones, and classifier codes are
 * rebuilt from their digits.
 */
#include "OldValues.h"

#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

// Only the outcome of DMYSet is used; the parsed date is thrown away.
bool dmyValid(std::string_view text) {
    om::TOmDate date;
    return date.DMYSet(text);
}

// Zero written as a number with exactly two decimals ("0.00", "00.00").
bool zeroWithTwoDecimals(std::string_view text) {
    const auto point = text.find('.');
    // For "00.00" the point is at 2 and 5 - 2 - 1 = 2, so it passes; "0.0" has one decimal and
    // ".00" has its point at 0, so both fail.
    if (point == std::string_view::npos || point == 0 || text.size() - point - 1 != 2) return false;
    // Every character but the point must be '0', so "0.50" fails at the '5'.
    for (std::size_t k = 0; k < text.size(); ++k)
        if (k != point && text[k] != '0') return false;
    return true;
}

}  // namespace

// Any code but "1", empty included, gives the female word; SexOfOld likewise gives "2" for any
// text but the male word.
std::string OldSexOf(std::string_view Sex) { return Sex == "1" ? "МУЖСКОЙ"_cp : "ЖЕНСКИЙ"_cp; }
std::string SexOfOld(std::string_view Text) { return Text == "МУЖСКОЙ"_cpv ? "1" : "2"; }

std::string OldStatusOf(std::string_view Status) { return Status == "1" ? "РЕЗИДЕНТ"_cp : "НЕРЕЗИДЕНТ"_cp; }
std::string StatusOfOld(std::string_view Text) { return Text == "РЕЗИДЕНТ"_cpv ? "1" : "2"; }

// "0" and any unknown code give empty text, which TaxationOfOld reads back as "0".
std::string OldTaxationOf(std::string_view System) {
    if (System == "1") return "УП"_cp;
    if (System == "2") return "ВМ"_cp;
    return {};
}

std::string TaxationOfOld(std::string_view Text) {
    if (Text == "УП"_cpv) return "1";
    if (Text == "ВМ"_cpv) return "2";
    return "0";
}

std::string OldDateOf(std::string_view YMD) { return om::YMDToDMY(YMD); }

std::string DateShownOfOld(std::string_view Text) {
    om::TOmDate date;
    return date.DMYSet(Text) ? date.TextDMY() : std::string();
}

std::string PeriodDateOfOld(std::string_view Text) {
    om::TOmDate date;
    return date.DMYSet(Text) ? date.TextYMD() : std::string();
}

std::string OldInvalidTermOf(std::string_view Start, std::string_view End) {
    if (!dmyValid(Start)) return {};
    return std::string(Start) + "," + (dmyValid(End) ? std::string(End) : std::string("00.00.0000"));
}

TInvalidTerm InvalidTermOfOld(std::string_view Text) {
    // With no comma, find gives npos, so substr takes the whole text as the start and End stays
    // empty.
    const auto comma = Text.find(',');
    TInvalidTerm term{DateShownOfOld(Text.substr(0, comma)), {}};
    if (!term.Start.empty() && comma != std::string_view::npos) term.End = DateShownOfOld(Text.substr(comma + 1));
    return term;
}

std::string PeriodCountOfOld(std::string_view Text) {
    // "00" is dropped because its leading integer is 0; "05" is kept as "05", not as "5".
    return Text == "0" || om::StrToIntLead(Text) == 0 ? std::string() : std::string(Text);
}

std::string PeriodRateOfOld(std::string_view Text) {
    return zeroWithTwoDecimals(Text) ? std::string() : std::string(Text);
}

// Done on the digits, since a classifier code is longer than an integer holds.
std::string ClassifierCodeOf(std::string_view Text, int Width) {
    // For "00123ab" with Width 5, the digits are "00123", then "123", padded to "00123"; for "ab"
    // there are no digits, so "0" is padded to "00000".
    std::size_t end = 0;
    while (end < Text.size() && Text[end] >= '0' && Text[end] <= '9') ++end;
    std::string_view digits = Text.substr(0, end);
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return om::StrPadLeft(digits.empty() ? "0" : digits, '0', Width);
}

}  // namespace fw
