/*
 * Implements TOmDate and the free date routines. A TOmDate keeps year, month and day together with
 * the values derived from them: leap flag, month lengths, day number and weekday. DateSet
 * recomputes these in a fixed order: YearSet fills the month lengths, MonthSet picks the month,
 * and DaySet checks the day against those lengths and counts the day number. Many free routines
 * build a local TOmDate, parse text into it, step or format it, and return the fallback when any
 * of that fails.
 */
#include "OmDate.h"

#include <algorithm>
#include <array>

#include "OmSys.h"
#include "os/local_time.h"

namespace om {

namespace {

constexpr char kBackspace = 8;
constexpr int kLastStoredYear = 9999;  // the stored form has four year digits

bool isLeapYear(int year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

constexpr std::array<int, 13> kMonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Index 0 is a placeholder so months index directly; February gains a day in leap years.
int daysInMonth(int month, bool leap) { return kMonthDays[std::size_t(month)] + (month == 2 && leap ? 1 : 0); }

// Characters pos.. (1-based) of the text, as many as there are of count.
std::string_view charsAt(std::string_view text, std::size_t pos, std::size_t count) {
    // A start past the end gives an empty view instead of reaching substr with an out-of-range
    // position.
    return pos > text.size() ? std::string_view{} : text.substr(pos - 1, count);
}

std::string digits(int value, int width) {
    return StrPadLeft(IntToText(value), '0', width);
}

std::string longText(const TOmDate& date, std::string_view prefix, std::string_view middle,
                     std::string_view suffix) {
    std::string text(prefix);
    text += digits(date.Day(), 2);
    text += middle;
    // Months 1 to 12 map to indices 19 to 30, the genitive names.
    text += DateNames.Names[TOmDateName::MonthGenitiveFirst + date.Month() - 1];
    text += suffix;
    text += digits(date.Year(), 4);
    return text;
}

// n days on, one day at a time; the fallback where the result has no
// stored form.
std::string ymdAfter(TOmDate& date, int n, std::string_view fallback) {
    for (int i = 0; i < n; ++i)
        if (!date.NextDay() || date.Year() > kLastStoredYear) return std::string(fallback);
    return date.TextYMD();
}

}  // namespace

TOmDate::TOmDate() {
    DateSet(2001, 1, 1);
}

bool TOmDate::DateSet(int year, int month, int day) {
    // The bits are cleared first so they report this call only. A refused part leaves the parts
    // after it unchanged: DateSet(2024, 13, 1) takes the year but keeps the old month and day.
    errorBits_ = 0;
    return YearSet(year) && MonthSet(month) && DaySet(day);
}

bool TOmDate::YearSet(int year) {
    if (year < 1) {
        errorBits_ |= ErrorYear;
        return false;
    }
    year_ = year;
    leap_ = isLeapYear(year);
    yearDays_ = leap_ ? 366 : 365;
    for (int month = 1; month <= 12; ++month) monthDays_[std::size_t(month)] = daysInMonth(month, leap_);
    return true;
}

bool TOmDate::MonthSet(int month) {
    if (month < 1 || month > 12) {
        errorBits_ |= ErrorMonth;
        return false;
    }
    month_ = month;
    return true;
}

bool TOmDate::DaySet(int day) {
    // This reads month_ and monthDays_, so YearSet and MonthSet must have run first.
    if (day < 1 || day > monthDays_[month_]) {
        errorBits_ |= ErrorDay;
        return false;
    }
    day_ = day;
    const int y = year_ - 1;
    // The count is the days in earlier years, plus the leap days in them, plus the day. For 1
    // January 2001 that is 730000 + 500 - 20 + 5 + 1 = 730486, and 730486 % 7 = 1, a Monday.
    dayNumber_ = 365 * y + y / 4 - y / 100 + y / 400 + day;
    for (int m = 1; m < month_; ++m) dayNumber_ += monthDays_[m];
    weekDay_ = dayNumber_ % 7;
    return true;
}

bool TOmDate::TodaySet() {
    const os::LocalTime now = os::localNow();
    return DateSet(now.year, now.month, now.day);
}

bool TOmDate::NextDay() {
    int year = year_, month = month_, day = day_ + 1;
    if (day > monthDays_[month]) {
        day = 1;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return DateSet(year, month, day);
}

bool TOmDate::PrevDay() {
    int month = month_, day = day_ - 1;
    if (day < 1) {
        if (--month < 1) {
            if (year_ == 1) {  // there is no year 0
                errorBits_ = ErrorYear;
                return false;
            }
            month = 12;
            // The year steps back before DateSet, which reads year_; 1 January 2024 becomes 31
            // December 2023.
            YearSet(year_ - 1);
        }
        // This takes the previous month's length in the current year: 1 March 2024 gives 29
        // February.
        day = monthDays_[month];
    }
    return DateSet(year_, month, day);
}

std::string TOmDate::TextDMY() const {
    return digits(day_, 2) + separator_ + digits(month_, 2) + separator_ + digits(year_, 4);
}

std::string TOmDate::TextYMD() const {
    return digits(year_, 4) + digits(month_, 2) + digits(day_, 2);
}

std::string TOmDate::TextMonthFirst() const {
    return digits(year_, 4) + digits(month_, 2) + "01";
}

std::string TOmDate::TextMonthLast() const {
    return digits(year_, 4) + digits(month_, 2) + digits(monthDays_[month_], 2);
}

bool TOmDate::DMYSet(std::string_view text) {
    if (text.size() != 10) {
        errorBits_ = ErrorLength;
        return false;
    }
    // The separator is taken before the date is checked, so it changes even when DMYSet returns
    // false.
    separator_ = std::string(1, text[2]);
    return DateSet(StrToIntLead(text.substr(6, 4)), StrToIntLead(text.substr(3, 2)),
                   StrToIntLead(text.substr(0, 2)));
}

bool TOmDate::YMDSet(std::string_view text) {
    if (text.size() != 8) {
        errorBits_ = ErrorLength;
        return false;
    }
    return DateSet(StrToIntLead(text.substr(0, 4)), StrToIntLead(text.substr(4, 2)),
                   StrToIntLead(text.substr(6, 2)));
}

bool TOmDate::DiffYMD(std::string_view text, int& years, int& months, int& days) const {
    TOmDate other;
    if (!other.YMDSet(text)) return false;
    // Borrowing uses the length of this date's month: from 20240131 to 20240301 is 0 years, 2
    // months and -30 days, which becomes 1 month and 1 day.
    years = other.year_ - year_;
    months = other.month_ - month_;
    days = other.day_ - day_;
    if (days < 0) {
        days += monthDays_[month_];
        --months;
    }
    if (months < 0) {
        months += 12;
        --years;
    }
    return true;
}

std::string YMDToDMY(std::string_view text, std::string_view fallback) {
    // Eight digits are the padded parts themselves: checked and moved, not
    // read and printed again (a list shows a date column for every row).
    if (text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        auto number = [&](std::size_t at, std::size_t count) {
            int n = 0;
            for (std::size_t i = at; i < at + count; ++i) n = n * 10 + (text[i] - '0');
            return n;
        };
        const int year = number(0, 4), month = number(4, 2), day = number(6, 2);
        if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(month, isLeapYear(year)))
            return std::string(fallback);
        // The string is filled with dots so positions 2 and 5 keep theirs once the day, month and
        // year digits are copied over the rest.
        std::string out(10, '.');
        std::copy_n(text.data() + 6, 2, out.data());
        std::copy_n(text.data() + 4, 2, out.data() + 3);
        std::copy_n(text.data(), 4, out.data() + 6);
        return out;
    }
    TOmDate date;
    // Text of any length but eight is refused by YMDSet and gives the fallback.
    return date.YMDSet(text) ? date.TextDMY() : std::string(fallback);
}

std::string DMYToYMD(std::string_view text, std::string_view fallback) {
    TOmDate date;
    return date.DMYSet(text) ? date.TextYMD() : std::string(fallback);
}

std::string YMDToDMYPlain(std::string_view text) {
    // Without this, an empty text would give ".."; a short text still gives dots around empty
    // parts, so "2024" becomes "..2024".
    if (text.empty()) return {};
    std::string out(charsAt(text, 7, 2));
    out += '.';
    out += charsAt(text, 5, 2);
    out += '.';
    out += charsAt(text, 1, 4);
    return out;
}

std::string DMYToYMDPlain(std::string_view text) {
    std::string out(charsAt(text, 7, 4));
    out += charsAt(text, 4, 2);
    out += charsAt(text, 1, 2);
    return out;
}

std::string YMDWithSeparator(std::string_view text, std::string_view sep) {
    if (text.empty()) return {};
    std::string out(charsAt(text, 1, 4));
    out += sep;
    out += charsAt(text, 5, 2);
    out += sep;
    out += charsAt(text, 7, 2);
    return out;
}

std::string TodayYMD(std::string_view fallback) {
    TOmDate date;
    return date.TodaySet() ? date.TextYMD() : std::string(fallback);
}

std::string TodayAddYMD(int n, std::string_view fallback) {
    TOmDate date;
    return date.TodaySet() ? ymdAfter(date, n, fallback) : std::string(fallback);
}

std::string MonthFirstYMD(int year, int month, std::string_view fallback) {
    TOmDate date;
    return date.DateSet(year, month, 1) ? date.TextMonthFirst() : std::string(fallback);
}

std::string MonthLastYMD(int year, int month, std::string_view fallback) {
    TOmDate date;
    // Day 1 only checks the year and month; the last day comes from the month length, so February
    // 2023 gives "20230228".
    return date.DateSet(year, month, 1) ? date.TextMonthLast() : std::string(fallback);
}

std::string YMDAddDays(std::string_view text, int n, std::string_view fallback) {
    TOmDate date;
    return date.YMDSet(text) ? ymdAfter(date, n, fallback) : std::string(fallback);
}

std::string YMDSubDays(std::string_view text, int n, std::string_view fallback) {
    TOmDate date;
    if (!date.YMDSet(text)) return std::string(fallback);
    // PrevDay fails only before year 1, so going back has no upper limit to check.
    for (int i = 0; i < n; ++i)
        if (!date.PrevDay()) return std::string(fallback);
    return date.TextYMD();
}

std::string DMYWeekDayName(std::string_view text, std::string_view fallback) {
    TOmDate date;
    return date.DMYSet(text) ? std::string(DateNames.Names[date.WeekDay()]) : std::string(fallback);
}

std::string DMYToGenitive(std::string_view text, std::string_view prefix, std::string_view middle,
                          std::string_view suffix, std::string_view fallback) {
    TOmDate date;
    return date.DMYSet(text) ? longText(date, prefix, middle, suffix) : std::string(fallback);
}

std::string YMDToLongText(std::string_view text, std::string_view before, std::string_view afterDay,
                          std::string_view afterMonth, std::string_view fallback) {
    TOmDate date;
    return date.YMDSet(text) ? longText(date, before, afterDay, afterMonth) : std::string(fallback);
}

std::string YMDToLongTextSep(std::string_view text, std::string_view sep, std::string_view fallback) {
    return YMDToLongText(text, {}, sep, sep, fallback);
}

std::string DateEditKeyPress(std::string_view text, int selStart, int selLength, char key) {
    // Backspace passes before any other check, even in a full field.
    if (key == kBackspace) return {key};
    // A full ten characters with no selection leaves no room for anything typed.
    if (text.size() == 10 && selLength == 0) return {};
    const bool atSeparator = selStart == 2 || selStart == 5;
    if (key == '.' || key == ',') return atSeparator ? "." : "";
    if (key < '0' || key > '9') return {};
    if (!atSeparator) return {key};
    const bool typedAtEnd = std::size_t(selStart + selLength) >= text.size();
    // A digit where a dot belongs is accepted only when the selection reaches the end. In "12" at
    // caret 2, "3" types ".3"; inside "12.05" it is swallowed.
    return typedAtEnd ? std::string{'.', key} : std::string{};
}

}  // namespace om
