// Dates: stored as the eight-character text "YYYYMMDD", shown and edited as
// DD.MM.YYYY. TOmDate is a small proleptic Gregorian calendar; the free
// routines each use one of their own and keep no state between calls.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/cp1251.h"

namespace om {

class TOmDate {
public:
    // Bits of ErrorBits: which part of the last setting was refused.
    static constexpr int ErrorYear = 1;
    static constexpr int ErrorMonth = 2;
    static constexpr int ErrorDay = 4;
    static constexpr int ErrorLength = 8;

    TOmDate();  // 1 January 2001, separator "."

    // Year, then month, then day, each only when the one before was taken.
    bool DateSet(int year, int month, int day);
    bool YearSet(int year);    // 1 or more
    bool MonthSet(int month);  // 1 to 12
    bool DaySet(int day);      // 1 to the current month's length
    bool TodaySet();
    bool NextDay();
    // False with ErrorYear, the date unchanged, before 1 January of year 1.
    bool PrevDay();

    std::string TextDMY() const;  // DD, separator, MM, separator, YYYY
    std::string TextYMD() const;
    std::string TextMonthFirst() const;
    std::string TextMonthLast() const;

    // Exactly ten characters DD?MM?YYYY; the third character becomes the
    // separator, the sixth is not looked at.
    bool DMYSet(std::string_view text);
    bool YMDSet(std::string_view text);  // exactly eight characters

    // Whole years, months and days from this date to the "YYYYMMDD" date;
    // false, and nothing set, when the text is no valid date.
    bool DiffYMD(std::string_view text, int& years, int& months, int& days) const;

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    int DayNumber() const { return dayNumber_; }  // 1 January of year 1 is day 1
    int WeekDay() const { return weekDay_; }      // 0 Sunday, 1 Monday ... 6 Saturday
    bool Leap() const { return leap_; }
    int YearDays() const { return yearDays_; }
    int MonthDays(int month) const { return month >= 1 && month <= 12 ? monthDays_[month] : 0; }
    int WeekLength() const { return 7; }
    int ErrorBits() const { return errorBits_; }
    const std::string& Separator() const { return separator_; }

private:
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
    int dayNumber_ = 0;
    int weekDay_ = 0;
    bool leap_ = false;
    int yearDays_ = 0;
    std::array<int, 13> monthDays_{};  // index 0 unused
    int errorBits_ = 0;
    std::string separator_ = ".";
};

// The Russian names of the calendar, capitalised: weekday w at index w,
// month m in the nominative at m + 6 and in the genitive at m + 18.
struct TOmDateName {
    static constexpr int MonthFirst = 7;
    static constexpr int MonthGenitiveFirst = 19;

    std::array<std::string_view, 31> Names = {
        "Воскресенье"_cpv, "Понедельник"_cpv, "Вторник"_cpv, "Среда"_cpv, "Четверг"_cpv,
        "Пятница"_cpv, "Суббота"_cpv,
        "Январь"_cpv, "Февраль"_cpv, "Март"_cpv, "Апрель"_cpv, "Май"_cpv, "Июнь"_cpv,
        "Июль"_cpv, "Август"_cpv, "Сентябрь"_cpv, "Октябрь"_cpv, "Ноябрь"_cpv, "Декабрь"_cpv,
        "Января"_cpv, "Февраля"_cpv, "Марта"_cpv, "Апреля"_cpv, "Мая"_cpv, "Июня"_cpv,
        "Июля"_cpv, "Августа"_cpv, "Сентября"_cpv, "Октября"_cpv, "Ноября"_cpv, "Декабря"_cpv,
    };
};

inline constexpr TOmDateName DateNames{};

// The free routines give `fallback` where the input is not a valid date.
std::string YMDToDMY(std::string_view text, std::string_view fallback = {});
std::string DMYToYMD(std::string_view text, std::string_view fallback);
// No check: the parts of the text that are there, rearranged.
std::string YMDToDMYPlain(std::string_view text);
std::string DMYToYMDPlain(std::string_view text);
std::string YMDWithSeparator(std::string_view text, std::string_view sep);

std::string TodayYMD(std::string_view fallback = {});
std::string TodayAddYMD(int n, std::string_view fallback);
std::string MonthFirstYMD(int year, int month, std::string_view fallback);
std::string MonthLastYMD(int year, int month, std::string_view fallback);
// A result past 31 December 9999 has no stored form and gives the fallback.
std::string YMDAddDays(std::string_view text, int n, std::string_view fallback);
std::string YMDSubDays(std::string_view text, int n, std::string_view fallback);
std::string DMYWeekDayName(std::string_view text, std::string_view fallback);

// Dates in words with the month's genitive name: prefix, DD, middle, the
// name, suffix, YYYY ("05" + " " + "Июля" + " " + "2017").
std::string DMYToGenitive(std::string_view text, std::string_view prefix, std::string_view middle,
                          std::string_view suffix, std::string_view fallback);
std::string YMDToLongText(std::string_view text, std::string_view before, std::string_view afterDay,
                          std::string_view afterMonth, std::string_view fallback);
std::string YMDToLongTextSep(std::string_view text, std::string_view sep, std::string_view fallback);

// Key filter of a DD.MM.YYYY edit: what the key types, empty to swallow it
// (a "," becomes "."). A digit typed at the end of the text where a dot goes
// brings the dot in first, so the digits alone give a whole date.
// selStart is the 0-based caret position.
std::string DateEditKeyPress(std::string_view text, int selStart, int selLength, char key);

}  // namespace om
