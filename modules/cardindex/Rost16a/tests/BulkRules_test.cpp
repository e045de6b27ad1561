// The rules of the bulk setters without a window: which periods the
// check-list counts, and what overlap prevention does with a new period.
#include "Rost16a/bulk/BulkRules.h"

#include <gtest/gtest.h>

#include "CardFixture.h"

using namespace card_test;

namespace {

// Working year 2018: an open period or one without a start touches it.
TEST(BulkPeriodCount, CountsThePeriodsThatTouchTheYear) {
    // Each case gives a card's period fields, then the expected counts with and without the year
    // limit. Repeated codes are several periods, paired in order, and a single space stands for an
    // empty date.
    struct Case {
        Props card;
        int inYear, all;
    } cases[] = {
        {{{"С1"_cp, "20160315"}, {"С2"_cp, " "}}, 1, 1},
        {{{"С1"_cp, "20170101"}, {"С2"_cp, "20171231"}}, 0, 1},
        {{{"С1"_cp, " "}, {"С2"_cp, " "}}, 1, 1},
        {{{"С1"_cp, " "}, {"С2"_cp, "20180105"}}, 1, 1},
        {{{"С1"_cp, " "}, {"С2"_cp, "20171231"}}, 0, 1},
        {{{"С1"_cp, "20190101"}, {"С2"_cp, " "}}, 0, 1},
        {{{"С1"_cp, "20170101"}, {"С1"_cp, "20180601"}, {"С2"_cp, "20180531"}, {"С2"_cp, " "}}, 2, 2},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        om::PropList record;
        propsSet(record, c.card);
        // true limits the count to the year "2018", and false counts every period, so a card
        // without period fields gives 0 both ways.
        EXPECT_EQ(rost16a::BulkPeriodCount(record, "С1"_cp, "С2"_cp, "2018", true), c.inYear);
        EXPECT_EQ(rost16a::BulkPeriodCount(record, "С1"_cp, "С2"_cp, "2018", false), c.all);
    }
}

// refusedBy is the index of the row that refuses the new period; when it is set, the other
// expectations are skipped.
struct PlanCase {
    const char* what;
    std::vector<rost16a::BulkRow> rows;
    std::string start, end;
    std::optional<std::size_t> refusedBy;
    std::vector<std::size_t> closed;
    std::string closingDay;
    std::string newEnd;
};

TEST(BulkPlanMake, FollowsTheOverlapTable) {
    // Each row is a start, an end and a code, and an empty end is open. In every accepted case
    // ClosingDay is the day before the new start, e.g. 20200229 for 20200301. In "later open
    // shortens", an existing period from 20180901 ends the new open period on 20180831.
    const PlanCase cases[] = {
        {"open earlier closed", {{"20180301", "", "A"}}, "20180601", "", {}, {0}, "20180531", ""},
        {"later open shortens", {{"20180901", "", "A"}}, "20180601", "", {}, {}, "20180531", "20180831"},
        {"later closed shortens", {{"20180901", "20181031", "A"}}, "20180601", "", {}, {}, "20180531", "20180831"},
        {"earliest later wins", {{"20180901", "", "A"}, {"20180801", "20180815", "B"}}, "20180601", "", {}, {},
         "20180531", "20180731"},
        {"closed around refuses", {{"20180101", "20181231", "A"}}, "20180601", "", 0, {}, "", ""},
        {"same start refuses", {{"20180601", "", "A"}}, "20180601", "", 0, {}, "", ""},
        {"closed new before open later", {{"20180701", "", "A"}}, "20180601", "20180630", {}, {}, "20180531",
         "20180630"},
        {"closed new meets open later", {{"20180615", "", "A"}}, "20180601", "20180630", 0, {}, "", ""},
        {"closed new closes open earlier", {{"20180101", "", "A"}}, "20180601", "20180630", {}, {0}, "20180531",
         "20180630"},
        {"leap day", {{"20200101", "", "A"}}, "20200301", "", {}, {0}, "20200229", ""},
        {"two open earlier", {{"20170101", "", "A"}, {"20180101", "", "B"}}, "20180601", "", {}, {0, 1}, "20180531",
         ""},
        {"closed earlier apart", {{"20170101", "20171231", "A"}}, "20180601", "", {}, {}, "20180531", ""},
        {"earlier ending on the start refuses", {{"20170101", "20180601", "A"}}, "20180601", "", 0, {}, "", ""},
        {"empty start open is closed", {{"", "", "A"}}, "20180601", "", {}, {0}, "20180531", ""},
        {"empty start reaching the start refuses", {{"", "20180701", "A"}}, "20180601", "", 0, {}, "", ""},
        {"second row refuses", {{"20170101", "", "A"}, {"20180601", "20180605", "B"}}, "20180601", "", 1, {}, "",
         ""},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        const rost16a::BulkPlan plan = rost16a::BulkPlanMake(c.rows, c.start, c.end);
        EXPECT_EQ(plan.RefusedBy, c.refusedBy);
        // A refused plan's other fields are not compared.
        if (c.refusedBy) continue;
        EXPECT_EQ(plan.Closed, c.closed);
        EXPECT_EQ(plan.ClosingDay, c.closingDay);
        EXPECT_EQ(plan.End, c.newEnd);
    }
}

// Without prevention the service periods are held to the card check's rule:
// an open end lasts for ever.
TEST(BulkOverlapFound, MeetsWhatTheCardCheckRefuses) {
    // A closed period from 2015 to 2016, then an open one from 20170301.
    const std::vector<rost16a::BulkRow> rows = {{"20150101", "20161231", ""}, {"20170301", "", ""}};
    // Fits the gap between the two periods.
    EXPECT_EQ(rost16a::BulkOverlapFound(rows, "20170101", "20170228"), std::nullopt);
    // Sharing the closed row's last day counts as an overlap, so that row's index 0 is returned.
    EXPECT_EQ(rost16a::BulkOverlapFound(rows, "20161231", "20170115"), 0u);
    EXPECT_EQ(rost16a::BulkOverlapFound(rows, "20180101", ""), 1u);
    // An open new period from 20170101 reaches the open row, which starts later.
    EXPECT_EQ(rost16a::BulkOverlapFound(rows, "20170101", ""), 1u);
}

TEST(BulkDateShow, ValidInvalidAndEmpty) {
    EXPECT_EQ(rost16a::BulkDateShow("20180531"), "31.05.2018");
    // An impossible date is still reordered, not refused: month 13 and day 40 stay as given.
    EXPECT_EQ(rost16a::BulkDateShow("20181340"), "40.13.2018");
    EXPECT_EQ(rost16a::BulkDateShow(""), "");
}

}  // namespace
