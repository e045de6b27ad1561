/*
 * Tests the period helpers. PeriodHolds checks a date against optional start and end bounds,
 * inclusive and compared as text. PeriodBoundValid accepts only an empty bound or an eight-digit
 * calendar day. PeriodCodeFind and PeriodLinesGet search a base of cards by a code field and the
 * bound fields. The fixture creates the base file in a temporary folder, and add appends one card
 * per call, opening and closing the base each time so every card is in the file before a lookup.
 */
#include "periods/PeriodBook.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "db/OmBase.h"

namespace {

// Names of the start and end bound fields, used by every lookup below.
const fw::TPeriodFields kBounds{"S", "E"};

TEST(PeriodHolds, Table) {
    struct Case {
        const char* date;
        const char* start;
        const char* end;
        bool holds;
    };
    // An empty bound leaves that side open, and an empty date holds whatever the bounds are.
    const Case cases[] = {
        {"", "20170101", "20170101", true},  // no date: every card
        {"", "", "", true},
        {"20170101", "", "", true},
        {"20170101", "20170101", "", true},  // bounds are inclusive
        {"20161231", "20170101", "", false},
        {"20170101", "", "20170101", true},
        {"20170102", "", "20170101", false},
        {"20170515", "20170515", "20170515", true},  // equal bounds: that one day
        {"20170516", "20170515", "20170515", false},
        {"20170514", "20170515", "20170515", false},
        {"15.05.2017", "20170101", "20171231", false},  // compared as text
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::PeriodHolds(c.date, c.start, c.end), c.holds) << c.date << " " << c.start << "-" << c.end;
}

TEST(PeriodBoundValid, OnlyEmptyOrADayOfTheCalendar) {
    // 20160229 passes and 20170229 fails, so leap years are checked.
    for (const char* good : {"", "20170101", "20160229", "00010101", "99991231"})
        EXPECT_TRUE(fw::PeriodBoundValid(good)) << good;
    for (const char* bad :
         {"2017010", "201701011", "20170229", "20171301", "20170100", "00000101", "2017-1-1", " 2017010", "2017O101"})
        EXPECT_FALSE(fw::PeriodBoundValid(bad)) << bad;
}

// A book of cards with the code field C and the bounds S and E.
class PeriodBookTest : public ::testing::Test {
protected:
    TempFolder dir;
    om::TOmBUseIt schema;

    void SetUp() override {
        schema.FileNameSet(dir.path() + "Book.OmB");
        // The test stops here if the base file cannot be prepared.
        ASSERT_TRUE(schema.BaseControl(false, false, false));
    }
    void add(const std::string& k, const std::string& c, const std::string& s, const std::string& e) {
        om::TOmBase base;
        base.FileNameSet(schema.FileName());
        ASSERT_TRUE(base.BaseOpen());
        base.PropClear();
        // Empty values are not written, so that field stays unset on the card. Only the Cyrillic
        // key field name goes through the cp1251 conversion.
        for (const auto& [name, value] : {std::pair{"К", k}, {"C", c}, {"S", s}, {"E", e}})
            if (!value.empty()) base.ValueSet(om::utf8ToCp1251(name), value);
        ASSERT_TRUE(base.RecordAppend());
        base.BaseClose();
    }
    std::string find(const std::string& date, const std::string& c) {
        // k starts as "-", so a lookup that finds nothing leaves that marker in the result.
        std::string k = "-";
        fw::PeriodCodeFind(schema, kBounds, date, "C", c, k);
        return k;
    }
};

}  // namespace

TEST_F(PeriodBookTest, CachedCardsComeBeforeTheFileOrder) {
    add("10", "7", "20160101", "20161231");
    add("11", "7", "20170101", "");
    // Both cards have code 7. 20170601 falls only in card 11's open-ended period.
    EXPECT_EQ(find("20170601", "7"), "11");
    EXPECT_EQ(find("", "7"), "11");         // the cached card first
    schema.FileNameSet(schema.FileName());  // empties the cache
    EXPECT_EQ(find("", "7"), "10");         // the first in file order
    EXPECT_EQ(find("20170601", "7"), "11");
    // 20150601 is before both starts, so k keeps its "-".
    EXPECT_EQ(find("20150601", "7"), "-");
}

TEST_F(PeriodBookTest, NothingIsLookedForWithoutAValue) {
    add("10", "7", "", "");
    EXPECT_EQ(find("", ""), "-");
    std::string k = "-";
    // With no code field name, or with a base object that has no file name set, the lookup fails
    // and k is left as it was.
    EXPECT_FALSE(fw::PeriodCodeFind(schema, kBounds, "", "", "7", k));
    om::TOmBUseIt none;
    EXPECT_FALSE(fw::PeriodCodeFind(none, kBounds, "", "C", "7", k));
    EXPECT_EQ(k, "-");
}

TEST_F(PeriodBookTest, LinesInFileOrder) {
    add("10", "7", "20160101", "20161231");
    add("11", "8", "", "");
    add("12", "7", "20170101", "");
    add("", "7", "20180101", "");  // no item code: not listed
    std::vector<std::string> lines{"untouched"};
    // Each line is a tab, the start, a tab and the end. Code 7 gives two lines in file order, from
    // cards 10 and 12.
    ASSERT_TRUE(fw::PeriodLinesGet(schema, kBounds, "C", "7", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"\t20160101\t20161231", "\t20170101\t"}));
    lines = {"untouched"};
    // No card has code 9, so the call fails and lines is left as it was.
    EXPECT_FALSE(fw::PeriodLinesGet(schema, kBounds, "C", "9", lines));
    EXPECT_EQ(lines, std::vector<std::string>{"untouched"});
}
