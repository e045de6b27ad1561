/*
 * Tests TOmDate and the free date functions around it only through their results. The tests cover
 * validation and error bits, day numbering, stepping and adding days across month, year and
 * calendar ends, checked and unchecked text forms, day and month names, and the key filter of a
 * date edit. Most free functions take a last argument that they return when the input is refused,
 * so the tests pass "-" and compare against it. Each case loop streams its inputs into the failure
 * message, so a failing row can be found from the output alone.
 */
#include "strings/OmDate.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

using namespace om;

// A newly constructed TOmDate already holds a valid day with no error bits, so tests that call no
// setter still start from a known date.
TEST(OmDate, CreatedOnFirstJanuary2001) {
    TOmDate date;
    EXPECT_EQ(date.TextYMD(), "20010101");
    EXPECT_EQ(date.TextDMY(), "01.01.2001");
    EXPECT_EQ(date.WeekDay(), 1);  // a Monday
    EXPECT_EQ(date.ErrorBits(), 0);
}

// The rows show the order of the checks: year 0 with month 13 and day 40 reports only ErrorYear,
// while 2018-13-40 reports ErrorMonth. So only the first failing field sets its bit. The leap rows
// follow the Gregorian rule: 2000 and 2020 have a 29 February, but 1900 and 2019 do not.
TEST(OmDate, DateSetValidatesInOrder) {
    struct Case {
        int year, month, day;
        bool ok;
        int errorBits;
    } cases[] = {
        {2019, 2, 29, false, TOmDate::ErrorDay}, {2020, 2, 29, true, 0}, {1900, 2, 29, false, TOmDate::ErrorDay},
        {2000, 2, 29, true, 0},  {0, 13, 40, false, TOmDate::ErrorYear}, {2018, 13, 40, false, TOmDate::ErrorMonth},
        {2018, 4, 31, false, TOmDate::ErrorDay}, {2018, 4, 0, false, TOmDate::ErrorDay}, {1, 1, 1, true, 0},
    };
    for (const Case& c : cases) {
        TOmDate date;
        EXPECT_EQ(date.DateSet(c.year, c.month, c.day), c.ok) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.ErrorBits(), c.errorBits) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(OmDate, DayNumberAndWeekDay) {
    TOmDate date;
    ASSERT_TRUE(date.DateSet(1, 1, 1));
    EXPECT_EQ(date.DayNumber(), 1);
    EXPECT_EQ(date.WeekDay(), 1);
    ASSERT_TRUE(date.DateSet(2018, 6, 19));
    EXPECT_EQ(date.WeekDay(), 2);  // a Tuesday
    TOmDate later;
    ASSERT_TRUE(later.DateSet(2019, 6, 19));
    EXPECT_EQ(later.DayNumber() - date.DayNumber(), 365);
    ASSERT_TRUE(later.DateSet(2021, 6, 19));
    EXPECT_EQ(later.DayNumber() - date.DayNumber(), 3 * 365 + 1);  // 29 February 2020 between
}

TEST(OmDate, SteppingOverMonthAndYearEnds) {
    TOmDate date;
    ASSERT_TRUE(date.YMDSet("20181231"));
    ASSERT_TRUE(date.NextDay());
    EXPECT_EQ(date.TextYMD(), "20190101");
    ASSERT_TRUE(date.PrevDay());
    EXPECT_EQ(date.TextYMD(), "20181231");
    ASSERT_TRUE(date.YMDSet("20160301"));
    ASSERT_TRUE(date.PrevDay());
    EXPECT_EQ(date.TextYMD(), "20160229");
}

// PrevDay on the first day fails with ErrorYear and leaves the date where it was; the stored form
// pads year 1 to four digits.
TEST(OmDate, NoDayBeforeTheFirstDayOfTheCalendar) {
    TOmDate date;
    ASSERT_TRUE(date.DateSet(1, 1, 1));
    EXPECT_FALSE(date.PrevDay());
    EXPECT_EQ(date.ErrorBits(), TOmDate::ErrorYear);
    EXPECT_EQ(date.TextYMD(), "00010101");
}

// DMYSet keeps the separator it read, so "05/07/2018" comes back with slashes from TextDMY. Texts
// of the wrong length fail with ErrorLength, and the earlier date survives both refused calls.
TEST(OmDate, TextFormsAndSeparator) {
    TOmDate date;
    ASSERT_TRUE(date.DMYSet("05/07/2018"));
    EXPECT_EQ(date.TextYMD(), "20180705");
    EXPECT_EQ(date.TextDMY(), "05/07/2018");
    EXPECT_EQ(date.TextMonthFirst(), "20180701");
    EXPECT_EQ(date.TextMonthLast(), "20180731");
    ASSERT_TRUE(date.DMYSet("05.07x2018"));  // the sixth character is not looked at
    EXPECT_FALSE(date.DMYSet("5.7.2018"));
    EXPECT_EQ(date.ErrorBits(), TOmDate::ErrorLength);
    EXPECT_FALSE(date.YMDSet("2018075"));
    EXPECT_EQ(date.ErrorBits(), TOmDate::ErrorLength);
    EXPECT_EQ(date.TextYMD(), "20180705");  // a refused text changes nothing
}

// The rows show the split into whole years, whole months and leftover days. 2018-01-31 to
// 2018-03-01 gives one month and one day. 2000-02-29 to 2018-02-28 is one day short of 18 years,
// so it gives 17 years, 11 months and 28 days.
TEST(OmDate, DiffYMD) {
    struct Case {
        const char* from;
        const char* to;
        int years, months, days;
    } cases[] = {
        {"20180131", "20180301", 0, 1, 1},
        {"20180115", "20190114", 0, 11, 30},
        {"20000229", "20180228", 17, 11, 28},
        {"20180301", "20180301", 0, 0, 0},
    };
    for (const Case& c : cases) {
        TOmDate date;
        ASSERT_TRUE(date.YMDSet(c.from));
        // The -9 sentinels show whether DiffYMD wrote its outputs; the last check relies on them
        // to prove that a refused target leaves them alone.
        int years = -9, months = -9, days = -9;
        ASSERT_TRUE(date.DiffYMD(c.to, years, months, days)) << c.from << " " << c.to;
        EXPECT_EQ(years, c.years) << c.from << " " << c.to;
        EXPECT_EQ(months, c.months) << c.from << " " << c.to;
        EXPECT_EQ(days, c.days) << c.from << " " << c.to;
    }
    TOmDate date;
    int years = -9, months = -9, days = -9;
    EXPECT_FALSE(date.DiffYMD("20180231", years, months, days));
    EXPECT_EQ(years, -9);
}

// The checked converters return the default for a wrong length, year 0, month 0 or 13, or a day
// that the month lacks, and the default is empty when it is omitted. The Plain forms only move
// fields by position without checking. So "20180231" becomes "31.02.2018", and a bare "2018"
// becomes "..2018" with empty day and month.
TEST(OmDate, ConversionsBetweenStoredAndShownForms) {
    EXPECT_EQ(DMYToYMD("05/07/2018", "-"), "20180705");
    EXPECT_EQ(DMYToYMD("5.7.2018", "-"), "-");
    EXPECT_EQ(DMYToYMD("29.02.2019", "-"), "-");
    EXPECT_EQ(YMDToDMY("20180705", "-"), "05.07.2018");
    EXPECT_EQ(YMDToDMY("20180231", "-"), "-");
    EXPECT_EQ(YMDToDMY("00010101", "-"), "01.01.0001");
    EXPECT_EQ(YMDToDMY("00000101", "-"), "-");
    EXPECT_EQ(YMDToDMY("20201330", "-"), "-");
    EXPECT_EQ(YMDToDMY("20200229", "-"), "29.02.2020");
    EXPECT_EQ(YMDToDMY("19000229", "-"), "-");
    EXPECT_EQ(YMDToDMY("20000229", "-"), "29.02.2000");
    EXPECT_EQ(YMDToDMY("20210431", "-"), "-");
    EXPECT_EQ(YMDToDMY("20211200", "-"), "-");
    EXPECT_EQ(YMDToDMY("2018", "-"), "-");
    EXPECT_EQ(YMDToDMY("bad"), "");
    EXPECT_EQ(YMDToDMYPlain("2018"), "..2018");
    EXPECT_EQ(YMDToDMYPlain("20180231"), "31.02.2018");
    EXPECT_EQ(YMDToDMYPlain(""), "");
    EXPECT_EQ(DMYToYMDPlain("31.02.2018"), "20180231");
    EXPECT_EQ(DMYToYMDPlain(""), "");
    EXPECT_EQ(YMDWithSeparator("20180705", "-"), "2018-07-05");
    EXPECT_EQ(YMDWithSeparator("", "-"), "");
}

// A count of zero or below leaves the date unchanged in both directions. Any result before
// 0001-01-01 and any invalid input gives the default. 366 days from 2018-07-05 crosses no 29
// February, so it lands on 2019-07-06 going forward and on 2017-07-04 going back.
TEST(OmDate, DayArithmetic) {
    struct Case {
        const char* text;
        int n;
        const char* added;
        const char* subtracted;
    } cases[] = {
        {"20181231", 1, "20190101", "20181230"},
        {"20180301", 1, "20180302", "20180228"},
        {"20160301", 1, "20160302", "20160229"},
        {"00010101", 1, "00010102", "-"},
        {"00010102", 1, "00010103", "00010101"},
        {"00010102", 2, "00010104", "-"},
        {"20180705", 0, "20180705", "20180705"},
        {"20180705", -3, "20180705", "20180705"},
        {"20180705", 366, "20190706", "20170704"},
        {"99991231", 1, "-", "99991230"},  // no stored form for the year 10000
        {"20180231", 1, "-", "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YMDAddDays(c.text, c.n, "-"), c.added) << c.text << " + " << c.n;
        EXPECT_EQ(YMDSubDays(c.text, c.n, "-"), c.subtracted) << c.text << " - " << c.n;
    }
}

// Month bounds follow the leap rule, and an impossible month or year 0 gives the default.
TEST(OmDate, MonthBounds) {
    EXPECT_EQ(MonthLastYMD(2016, 2, "-"), "20160229");
    EXPECT_EQ(MonthLastYMD(2018, 2, "-"), "20180228");
    EXPECT_EQ(MonthFirstYMD(2016, 2, "-"), "20160201");
    EXPECT_EQ(MonthFirstYMD(2016, 13, "-"), "-");
    EXPECT_EQ(MonthLastYMD(0, 1, "-"), "-");
}

// The clock is read before and after the two TodayAddYMD calls. If the day changed in between,
// "today" and "tomorrow" could come from different days, so the test skips instead of failing.
TEST(OmDate, Today) {
    const std::string today = TodayYMD();
    const std::string tomorrow = TodayAddYMD(1, "-");
    const std::string same = TodayAddYMD(0, "-");
    if (TodayYMD() != today) GTEST_SKIP() << "midnight passed during the test";
    EXPECT_NE(YMDToDMY(today), "");
    EXPECT_EQ(same, today);
    EXPECT_EQ(tomorrow, YMDAddDays(today, 1, "?"));
}

// 19 June 2018 was a Tuesday and 17 June 2018 a Sunday. Text that does not parse returns the
// default unchanged. Names is one flat table whose month blocks start at MonthFirst and
// MonthGenitiveFirst and count from zero, so +4 is May and +11 is December.
TEST(OmDate, Names) {
    EXPECT_EQ(DMYWeekDayName("19.06.2018", "-"), "Вторник"_cp);
    EXPECT_EQ(DMYWeekDayName("17.06.2018", "-"), "Воскресенье"_cp);
    EXPECT_EQ(DMYWeekDayName("ДД.ММ.ГГГГ"_cp, "ДД.ММ.ГГГГ"_cp), "ДД.ММ.ГГГГ"_cp);
    EXPECT_EQ(DateNames.Names[TOmDateName::MonthFirst + 4], "Май"_cpv);
    EXPECT_EQ(DateNames.Names[TOmDateName::MonthGenitiveFirst + 11], "Декабря"_cpv);
}

// The expected outputs show where each argument goes: the second goes before the day, the third
// after it, the fourth between month and year, and the last is the default. YMDToLongTextSep puts
// one separator in both gaps.
TEST(OmDate, DatesInWordsWithTheGenitiveMonth) {
    const std::string quote = "\"";
    EXPECT_EQ(DMYToGenitive("05.07.2017", "с "_cp + quote, quote + " ", " ", ""), "с \"05\" Июля 2017"_cp);
    EXPECT_EQ(DMYToGenitive("05/07/2017", "", " ", " ", "-"), "05 Июля 2017"_cp);
    EXPECT_EQ(DMYToGenitive("5.07.2017", "", " ", " ", "-"), "-");
    EXPECT_EQ(DMYToGenitive("31.06.2017", "", " ", " ", "-"), "-");
    EXPECT_EQ(YMDToLongText("20171201", "<", ">", "|", "-"), "<01>Декабря|2017"_cp);
    EXPECT_EQ(YMDToLongText("20171301", "<", ">", "|", "-"), "-");
    EXPECT_EQ(YMDToLongTextSep("20180101", " ", "-"), "01 Января 2018"_cp);
}

// Each row gives the current text, the caret, the selection length and the key, then the text the
// filter inserts. A comma is turned into a dot. A digit typed right after a complete two-digit day
// or month comes back with a dot in front. A dot after a single digit or in a full date is
// refused, and backspace always passes. Letters and spaces are refused.
TEST(OmDate, EditKeyFilter) {
    constexpr char backspace = 8;
    const std::string bs(1, backspace);
    struct Case {
        const char* text;
        int selStart, selLength;
        char key;
        std::string typed;
    } cases[] = {
        {"12", 2, 0, '.', "."},          {"12", 2, 0, ',', "."},          {"12", 2, 0, '3', ".3"},
        {"12.04", 5, 0, ',', "."},       {"12.04", 5, 0, '1', ".1"},      {"1", 1, 0, '.', ""},
        {"1", 1, 0, '9', "9"},           {"12.04.2018", 10, 0, '1', ""},  {"12.04.2018", 10, 0, '.', ""},
        {"12.04.2018", 2, 0, '.', ""},   {"12.04.2018", 0, 2, '3', "3"},  {"12.04.2018", 2, 1, ',', "."},
        {"12.04.2018", 2, 8, '5', ".5"}, {"12.04.2018", 2, 1, '5', ""},   {"1204", 2, 0, '5', ""},
        {"12.04.2018", 10, 0, backspace, bs},                            {"", 0, 0, backspace, bs},
        {"", 0, 0, 'a', ""},             {"", 0, 0, ' ', ""},             {"12.04.20181", 2, 0, '5', ""},
        {"12.04.20181", 2, 0, ',', "."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateEditKeyPress(c.text, c.selStart, c.selLength, c.key), c.typed)
            << '"' << c.text << "\" at " << c.selStart << "+" << c.selLength << " key " << int(c.key);
}

// Typed at the end of the edit, as a clerk types a date.
static std::string typedDate(std::string_view keys) {
    std::string text;
    for (char key : keys) text += DateEditKeyPress(text, int(text.size()), 0, key);
    return text;
}

TEST(OmDate, EditKeyFilterPutsTheDotsIn) {
    EXPECT_EQ(typedDate("15031985"), "15.03.1985");
    EXPECT_EQ(typedDate("15.03.1985"), "15.03.1985");
    EXPECT_EQ(typedDate("15,031985"), "15.03.1985");
    EXPECT_EQ(typedDate("150319851"), "15.03.1985");
}
