// The text forms of the package's values against the card's. The package
// keeps dates as DD.MM.YYYY texts, sex, tax status and taxation system as
// words, and the invalidity term as one text "start,end"; the card keeps
// dates as YYYYMMDD and the others as numbers. Each rule names its way:
// Old...Of turns a card value into the package's text, ...OfOld back.
#pragma once

#include <string>
#include <string_view>

namespace fw {

// The country code of Russia, what an unknown country of an address reads as.
inline constexpr std::string_view kOldCountryDefault = "643";

// Sex: "1" male, "2" female. Only "МУЖСКОЙ" reads as male.
std::string OldSexOf(std::string_view Sex);
std::string SexOfOld(std::string_view Text);
// Tax status: "1" resident, "2" non-resident. Only "РЕЗИДЕНТ" reads as resident.
std::string OldStatusOf(std::string_view Status);
std::string StatusOfOld(std::string_view Text);
// Taxation system: "0" ordinary, "1" simplified ("УП"), "2" imputed ("ВМ").
std::string OldTaxationOf(std::string_view System);
std::string TaxationOfOld(std::string_view Text);

// A stored YYYYMMDD date as DD.MM.YYYY; empty when it is not a valid date.
std::string OldDateOf(std::string_view YMD);
// A package date as the card shows it: the text when it is a valid
// DD?MM?YYYY date (any separator, kept), else empty.
std::string DateShownOfOld(std::string_view Text);
// A period's date: YYYYMMDD of a valid DD?MM?YYYY date; empty otherwise
// (a ten-character text that names no day included).
std::string PeriodDateOfOld(std::string_view Text);

// The invalidity term from the shown start and end (DD.MM.YYYY): the start,
// a comma and the end, or "00.00.0000" for an end that is no valid date;
// empty when the start is no valid date.
std::string OldInvalidTermOf(std::string_view Start, std::string_view End);
// Back: the start is the text before the first comma, the end the text
// after it and only when a start was taken; each only as a valid date.
struct TInvalidTerm {
    std::string Start;
    std::string End;
};
TInvalidTerm InvalidTermOfOld(std::string_view Text);

// An additional month or day count of a period: empty for "0" or any text
// whose leading integer is 0, else as it stands.
std::string PeriodCountOfOld(std::string_view Text);
// The early-pension rate: empty when it is zero written with two decimals
// ("0.00"), else as it stands.
std::string PeriodRateOfOld(std::string_view Text);

// A classifier code cut to its level: the integer value of its leading
// digits zero-padded to Width (cut to the last Width characters when
// longer); all zeros when there are none.
std::string ClassifierCodeOf(std::string_view Text, int Width);

}  // namespace fw
