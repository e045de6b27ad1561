#include "bindings/Xano10a.h"

#include <gtest/gtest.h>

#include "FixtureDll.h"

namespace {

using fw::TDllXano10a;

// A period list from "start-end" pairs: "|" between periods, Tab inside.
std::string listOf(std::initializer_list<std::pair<const char*, const char*>> periods) {
    std::string list = "|";
    for (const auto& [start, end] : periods) list += std::string("|\t") + start + "\t" + end;
    return list;
}

}  // namespace

TEST(PeriodRelation, Table) {
    const std::string listed = listOf({{"20160101", "20161231"}, {"20180101", "20181231"}});
    struct Case {
        std::string list, start, end;
        int expected;
    };
    const Case cases[] = {
        {listed, "20170101", "20160101", -1},  // reversed
        {"", "20160101", "20160201", -2},
        {"||", "20160101", "20160201", 0},     // nothing listed
        {listed, "20160301", "20160401", 1},   // within the first
        {listed, "20160601", "20170601", 3},   // starts within, ends after
        {listed, "20151201", "20160601", 2},   // the listed one starts within ours
        {listed, "20150101", "20170101", 4},   // the listed one lies within ours
        {listed, "20140101", "20141231", 5},   // ends before the first
        {listed, "20170101", "20170601", 5},   // after the first, before the second
        {listed, "20190101", "20191231", 6},   // after every listed one
        {listed, "20160601", "", 3},           // open end reaches past every listed end
        {listed, "2016", "2016", 4},           // a year: filled with "0" and "9"
        {"|\t201601\t201612", "20160315", "20160320", 1},     // listed months, filled to days
        {"||\t20200101\t", "20210101", "99999999", 1},       // a listed open end, ours open
        {"||\t20200101", "20210101", "20210201", 1},         // no end at all: filled with "9" to ours
        {"|x2016x2017|y2018y2019", "2018", "20181231", 1},   // separators of its own in each
        {"|\t20100101\t20151231|\t20160101\t", "20170101", "", 1},  // our end stays filled from the period before
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDllXano10a::PeriodRelation(c.list, c.start, c.end), c.expected) << c.start << "-" << c.end;
}

TEST(PeriodsMerge, Table) {
    struct Case {
        int kind;
        std::string list, expected;
    };
    const Case cases[] = {
        {2, "", ""},
        {0, listOf({{"1", "3"}, {"5", "7"}, {"2", "6"}}), "|\t1\t7"},
        {2, listOf({{"20170301", "20170303"}, {"20170305", "20170307"}, {"20170302", "20170306"}}),
         "|\t20170300\t20170307"},
        // a whole year and the next half year
        {2, listOf({{"20160101", "20161231"}, {"20170101", "20170630"}}), "|\t20160000\t20170630"},
        {2, listOf({{"20190101", "20191231"}, {"20200101", "20200630"}}), "|\t20190000\t20200630"},
        // the day after the end of a month, with 31 days and with 30
        {2, listOf({{"20170101", "20170731"}, {"20170801", "20170915"}}), "|\t20170000\t20170915"},
        {2, listOf({{"20170201", "20170630"}, {"20170701", "20170710"}}), "|\t20170200\t20170710"},
        {2, listOf({{"20170228", "20170228"}, {"20170301", "20170305"}}), "|\t20170228\t20170305"},
        // a day's gap keeps them apart; the result is sorted
        {2, listOf({{"20180110", "20180115"}, {"20170117", "20170120"}, {"20170110", "20170115"}}),
         "|\t20170110\t20170115|\t20170117\t20170120|\t20180110\t20180115"},
        // open bounds
        {2, listOf({{"", "20170115"}, {"20170110", ""}}), "|\t00000000\t99999999"},
        // a year next to a date
        {2, listOf({{"2016", "2016"}, {"20170101", "20170301"}}), "|\t2016\t20170301"},
        {2, "#\t20170510\t20170520##", "#\t20170510\t20170520"},
        {0, listOf({{"1", "3"}, {"4", "5"}}), "|\t1\t5"},  // adjacent by text
        {0, listOf({{"17", "17"}, {"19", "21"}}), "|\t17\t17|\t19\t21"},
    };
    for (const Case& c : cases) EXPECT_EQ(TDllXano10a::PeriodsMerge(c.kind, '0', '9', c.list), c.expected) << c.list;
}

TEST(PeriodsMerge, ResultIsStable) {
    std::string once = TDllXano10a::PeriodsMerge(
        2, '0', '9', listOf({{"20170301", "20170303"}, {"20170110", "20170120"}, {"20170302", "20170401"}}));
    EXPECT_EQ(once, "|\t20170110\t20170120|\t20170300\t20170401");
    EXPECT_EQ(TDllXano10a::PeriodsMerge(2, '0', '9', once), once);
}

namespace {

class Xano10aTest : public ::testing::Test {
protected:
    TDllXano10a xano;
    void SetUp() override {
        xano.Candidates = {fixturePath("Syso08a")};
        ASSERT_TRUE(xano.LoadQuiet());
    }
};

}  // namespace

TEST_F(Xano10aTest, ContributionCodeChoice) {
    EXPECT_EQ(xano.FileNBFvGet(), "/sys/Ktrf.OmB");
    std::string kod = "01";
    EXPECT_FALSE(xano.NBFvChoose("cancel", "20170101", kod));
    EXPECT_EQ(kod, "01");
    EXPECT_TRUE(xano.NBFvChoose("", "20170101", kod));
    EXPECT_EQ(kod, "02");
    std::string periods = "?";
    EXPECT_TRUE(xano.NBFvQPeriodKod("02", periods));
    EXPECT_EQ(periods, "\r|20170101|20171231");
}

TEST_F(Xano10aTest, MissingExportsGiveDefaults) {
    EXPECT_EQ(xano.FindNameOf("/sys/Ktrf.OmB", "7", "?"), "?");
    std::string k = "old";
    EXPECT_FALSE(xano.FindKOfPeriodKod("/sys/Ktrf.OmB", "20170101", "01", "default", k));
    EXPECT_EQ(k, "default");
    EXPECT_TRUE(xano.FindKOfNBFvPeriodKod("/sys/Ktrf.OmB", "20170101", "01", "default", k));
    EXPECT_EQ(k, "7");

    TDllXano10a missing;
    std::string kod = "01";
    EXPECT_EQ(missing.FileNBFvGet(), "");
    EXPECT_FALSE(missing.NBFvChoose("", "20170101", kod));
    EXPECT_EQ(kod, "01");
}
