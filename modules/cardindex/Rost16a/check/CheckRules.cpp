/*
 * Implements the period, date and verdict rules shared by the checks. Period bounds are YYYYMMDD
 * texts of equal width, so plain text comparison follows date order. The open end 99999999 sorts
 * after every date, so an open period reaches past any later start. Bounds are shown to people as
 * DD.MM.YYYY, and a bound that is no date falls back to its stored text or to nothing.
 */
#include "CheckRules.h"

#include <algorithm>
#include <cctype>

#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

PeriodView PeriodViewOf(std::string_view Start, std::string_view End, std::string_view Code) {
    const std::string_view end = om::StrTrimmed(End);
    // An empty end becomes kOpenEnd, so an open row compares as the latest possible end.
    return {om::StrTrimmed(Start), end.empty() ? kOpenEnd : end, om::StrTrimmed(Code)};
}

CheckPeriod CheckPeriodOf(std::string_view Start, std::string_view End, std::string_view Code) {
    const PeriodView view = PeriodViewOf(Start, End, Code);
    return {std::string(view.Start), std::string(view.End), std::string(view.Code)};
}

bool PeriodOpen(PeriodView Period) { return Period.End == kOpenEnd; }

bool PeriodWrong(PeriodView Period) { return Period.Start > Period.End; }

// A period that ends on the day another starts overlaps it.
bool PeriodsOverlap(PeriodView A, PeriodView B) { return A.Start <= B.End && B.Start <= A.End; }

namespace {

bool digitsOnly(std::string_view text);
int monthLength(int month, int year);

// YMDToDMY without a date object for the usual text of eight digits, which
// is a date or not by its numbers alone.
void dmyAppend(std::string& out, std::string_view ymd, std::string_view fallback) {
    if (ymd.size() != 8 || !digitsOnly(ymd)) {
        out += om::YMDToDMY(ymd, fallback);
        return;
    }
    auto number = [ymd](std::size_t at, std::size_t size) {
        int n = 0;
        for (char c : ymd.substr(at, size)) n = n * 10 + (c - '0');
        return n;
    };
    const int year = number(0, 4), month = number(4, 2), day = number(6, 2);
    // kOpenEnd fails here on month 99, so an open end appends its fallback, which PeriodTextAppend
    // makes empty. 20230229 fails on the day, while 20240229 passes as a leap day.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > monthLength(month, year)) {
        out += fallback;
        return;
    }
    ((((out += ymd.substr(6, 2)) += '.') += ymd.substr(4, 2)) += '.') += ymd.substr(0, 4);
}

}  // namespace

void PeriodTextAppend(std::string& Out, PeriodView Period) {
    dmyAppend(Out, Period.Start, Period.Start);
    Out += '-';
    dmyAppend(Out, Period.End, "");
}

std::string PeriodText(PeriodView Period) {
    std::string text;
    // Room for two ten-character dates and the dash.
    text.reserve(21);
    PeriodTextAppend(text, Period);
    return text;
}

namespace {

bool digitsOnly(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty or non-digit text gives 0, which every range test below rejects.
int numberOf(std::string_view text) { return digitsOnly(text) ? om::StrToIntLead(text) : 0; }

int monthLength(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap years: 2000 is one, 1900 is not.
    const bool leap = year > 0 && (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0));
    if (month < 1 || month > 12) return 31;  // the day is judged alone then
    return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace

std::string DateFaults(std::string_view Text) {
    // Only the length is tested for the form; the separator characters are not looked at.
    if (Text.size() != 10) return "неверен формат записи!"_cp;
    const int day = numberOf(Text.substr(0, 2));
    const int month = numberOf(Text.substr(3, 2));
    const int year = numberOf(Text.substr(6, 4));
    std::string faults;
    // Faults add up: 32.13.0000 collects the day, month and year faults. The day is judged against
    // 31 there, since the month is invalid.
    if (day < 1 || day > monthLength(month, year)) faults += "неверно указан день!"_cp;
    if (month < 1 || month > 12) faults += "неверно указан месяц!"_cp;
    if (year < 1) faults += "неверно указан год!"_cp;
    return faults;
}

bool SeriesTwoPairsCheck(std::string_view Series, std::string_view Number) {
    return Series.size() == 5 && digitsOnly(Series.substr(0, 2)) && Series[2] == ' ' &&
           digitsOnly(Series.substr(3, 2)) && Number.size() == 6 && digitsOnly(Number);
}

StatusVerdict OpenStatusVerdict(std::string_view Code, int Status) {
    const int code = numberOf(om::StrTrim(Code));
    // Codes 1 and 2 must equal Status. Codes 3 to 6 fit only status 2, reported as
    // NonResidentSpecial. Anything else, a blank code included, is NoCode.
    if (code == 1 || code == 2) return code == Status ? StatusVerdict::Agrees : StatusVerdict::Contradicts;
    if (code >= 3 && code <= 6) return Status == 2 ? StatusVerdict::NonResidentSpecial : StatusVerdict::Contradicts;
    return StatusVerdict::NoCode;
}

ValidityVerdict ValidityVerdictOf(int Relation) {
    // 1 is within, 2 to 4 partly, 5 and 6 outside; 0 and any other value mean not checked.
    switch (Relation) {
        case 1: return ValidityVerdict::Within;
        case 2:
        case 3:
        case 4: return ValidityVerdict::Partly;
        case 5:
        case 6: return ValidityVerdict::Outside;
        default: return ValidityVerdict::NotChecked;
    }
}

}  // namespace rost16a
