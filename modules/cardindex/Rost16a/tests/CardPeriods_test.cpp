// The card editor's period lists: the default start, the overlaps, the
// closing of an open period, and the boxes, on lists whose dialog is
// scripted; the texts the lists show.
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "AnswerBox.h"
#include "Rost16a/CardRecord.h"
#include "Rost16a/editor/PeriodRules.h"
#include "Rost16a/editor/PeriodTexts.h"
#include "document/LineList.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

namespace t = ui::testing;
using om::operator""_cp;
using rost16a::PeriodBounds;
using Line = fw::Line;

// Dates are read in the context of this year. An empty start counts as its first day, and an empty
// list starts the default on its 1 January.
constexpr int kYear = 2017;

// The default start is the day after the latest bound among all periods. {20170401–20170430,
// 20170101–20170131} gives 20170501. An open period counts from its start, and so does an end that
// is not a date, so both cases give 20170316. The result is never before the year but may fall in
// the next one.
TEST(PeriodRulesTest, DefaultStartFollowsTheLatestBoundInTheOrderAdded) {
    struct Case {
        const char* what;
        std::vector<PeriodBounds> periods;
        std::string start;
    } cases[] = {
        {"no period", {}, "20170101"},
        {"the whole year", {{"20170101", "20171231"}}, "20180101"},
        {"one open period", {{"20170315", ""}}, "20170316"},
        {"a period before the year", {{"20150101", "20151231"}}, "20170101"},
        {"added late but earlier", {{"20170401", "20170430"}, {"20170101", "20170131"}}, "20170501"},
        {"an end that is no date", {{"20170315", "2017AB01"}}, "20170316"},
        {"an empty start", {{"", "20170228"}}, "20170301"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rost16a::PeriodDefaultStart(c.periods, kYear), c.start);
    }
}

// Periods that share a single day overlap, as the two containing 20170531 do. An empty start means
// 20170101, so {"", 20170115} misses December 2016. Two open ends always meet.
TEST(PeriodRulesTest, OverlapCountsAnEmptyStartAsTheYearsFirstDayAndAnEmptyEndAsForever) {
    struct Case {
        PeriodBounds fresh, existing;
        bool overlap;
    } cases[] = {
        {{"20170601", "20170630"}, {"20170101", "20170531"}, false},
        {{"20170531", "20170630"}, {"20170101", "20170531"}, true},
        {{"20170101", "20171231"}, {"20170301", "20170331"}, true},  // inside
        {{"20170301", "20170331"}, {"20170101", "20171231"}, true},  // around
        {{"", "20170115"}, {"20170101", "20170110"}, true},          // empty start: 1 January
        {{"", "20170115"}, {"20161201", "20161231"}, false},
        {{"20300101", ""}, {"20170101", ""}, true},                  // open ends meet
        {{"20170201", "20170228"}, {"", "20170131"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fresh.Start + "-" + c.fresh.End + " / " + c.existing.Start + "-" + c.existing.End);
        // Both orders are checked, so the answer must not depend on which period is the new one.
        EXPECT_EQ(rost16a::PeriodsOverlap(c.fresh, c.existing, kYear), c.overlap);
        EXPECT_EQ(rost16a::PeriodsOverlap(c.existing, c.fresh, kYear), c.overlap);
    }
    // The closing day is the day before the start. An empty start counts as 20170101 and gives
    // 20161231, and a start that is not a date comes back unchanged.
    EXPECT_EQ(rost16a::PeriodClosingDay({"20170301", ""}, kYear), "20170228");
    EXPECT_EQ(rost16a::PeriodClosingDay({"", ""}, kYear), "20161231");
    EXPECT_EQ(rost16a::PeriodClosingDay({"2017XX01", ""}, kYear), "2017XX01");
}

// A known status shows as "code - text", an unknown code shows a marker, and an unknown sign shows
// "?". Empty input stays empty in both.
TEST(PeriodTextsTest, StatusAndSignDisplays) {
    struct Case {
        std::string (*shown)(const std::string&);
        std::string stored, text;
    } cases[] = {
        {rost16a::StatusShown, "1", "1 - Резидент"_cp},
        {rost16a::StatusShown, "6", "6 - Иностранный гражданин (труд по патенту)"_cp},
        {rost16a::StatusShown, "7", "7 - === НЕИЗВЕСТНО ==="_cp},
        {rost16a::StatusShown, "", ""},
        {rost16a::SignShown, "1", "Да"_cp},
        {rost16a::SignShown, "2", "Нет"_cp},
        {rost16a::SignShown, "3", "?"},
        {rost16a::SignShown, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Both sides are turned from CP1251 to UTF-8 before they are compared.
        EXPECT_EQ(om::cp1251ToUtf8(c.shown(c.stored)), om::cp1251ToUtf8(c.text));
    }
}

// The words of the open-period box and of the removal question. The flag is false here, and the
// box texts then leave out the period's quoted code.
const rost16a::PeriodWords kServiceWords = {"\rОбнаружен открытый период стажа:\r("_cp,
                                            "\rУдалить запись о стаже?\r"_cp, false};
// With the flag true, the overlap and removal texts quote the code, as the status lines below
// show.
const rost16a::PeriodWords kStatusWords = {"\rОбнаружен открытый период действия статуса:\r("_cp,
                                           "\rУдалить запись о статусе?\r"_cp, true};

TEST(PeriodTextsTest, BoxTextsOfCodedAndUncodedLists) {
    const rost16a::PeriodShown open = {{"20170301", ""}, "1"};
    const rost16a::PeriodShown fresh = {{"20170601", ""}, "2"};
    // Dates are shown as dd.mm.yyyy. An open end shows as question marks in the open-period box
    // and as nothing in the other texts.
    EXPECT_EQ(om::cp1251ToUtf8(rost16a::PeriodOpenText(kServiceWords, open, "20170531")),
              "\rОбнаружен открытый период стажа:\r(01.03.2017-??.??.???" "?).\r\rОткрытый период нужно закрыть!\r"
              "\r\"Выполнить\" - открытый период будет ЗАКРЫТ:\r(01.03.2017-31.05.2017).\r"
              "\r\"Вернуться\" - период останется без изменений,\rбудет осуществлен возврат к редактированию "
              "периода.\r");
    EXPECT_EQ(om::cp1251ToUtf8(rost16a::PeriodOverlapText(kStatusWords, open, fresh)),
              "\rСохраняемый период пересекается с уже существующим:\r\rСуществующий (01.03.2017-) \"1\""
              "\rСохраняемый (01.06.2017-) \"2\".\r");
    EXPECT_EQ(om::cp1251ToUtf8(rost16a::PeriodOverlapText(kServiceWords, open, fresh)),
              "\rСохраняемый период пересекается с уже существующим:\r\rСуществующий (01.03.2017-)"
              "\rСохраняемый (01.06.2017-).\r");
    EXPECT_EQ(om::cp1251ToUtf8(rost16a::PeriodRemovalText(kStatusWords, open)),
              "\rУдалить запись о статусе?\r(01.03.2017-) \"1\"\r");
}

// The card's status list on a window, its dialog answered from a script:
// each run takes the next values, or is cancelled when there are none.
class PeriodListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This clears the scripted box answers and modal handlers left by other tests.
        t::reset();
        form.setClientSize(600, 300);
        auto* host = form.add<ui::Panel>("PanelStatus");
        host->setAlign(ui::alClient);
        // The status list's table is taken from the card's tables, so the test runs its real
        // columns.
        for (const fw::LineTable& described : rost16a::CardTables())
            if (described.Name == rost16a::kStatusList) table = described;
        // The dialog records the row it was offered. It cancels when the script is empty;
        // otherwise it returns the next scripted row as the entered values.
        table.RowDialog = [this](const std::string&, Line& values) {
            seen.push_back(values);
            if (script.empty()) return false;
            values = script.front();
            script.pop_front();
            return true;
        };
        // The rules are given the year through a callable that always returns kYear.
        table.Rules = rost16a::PeriodLineRules({kStatusWords, 2, {2}}, [] { return kYear; });
        // The list is built last, once the table's dialog and rules are set.
        list.emplace(*host, table, data, nullptr);
    }
    void TearDown() override {
        // The list is destroyed first. Then every queued answer must have been used and no box may
        // have gone unanswered.
        list.reset();
        EXPECT_EQ(t::pendingAnswers(), 0);
        EXPECT_TRUE(t::unanswered().empty());
        t::reset();
    }
    void linesSet(std::vector<Line> lines) {
        // Show refreshes the list from the new data.
        data = std::move(lines);
        list->Show();
    }
    void select(std::size_t position) { list->Master().list().PositionSelect(int(position)); }
    std::vector<Line> lines() { return list->LinesShown(); }

    ui::Form form;
    fw::LineTable table;
    std::vector<Line> data;
    std::optional<fw::TLineList> list;
    std::deque<Line> script;  // what the dialog returns, run by run
    std::vector<Line> seen;   // what it was given
};

TEST_F(PeriodListTest, OpenPeriodIsClosedTheDayBeforeTheNewStart) {
    linesSet({{"20170301", "", "1"}});
    select(0);
    script = {{"20170601", "", "2"}};
    SeenBox box;
    answerBox("Выполнить"_cp, &box);
    list->Add();
    EXPECT_EQ(seen, (std::vector<Line>{{"20170302", "", "1"}}));  // default start, the code copied
    EXPECT_EQ(box.caption, "Внимание!"_cp);
    EXPECT_EQ(box.buttons, (std::vector<std::string>{"Выполнить"_cp, "Вернуться"_cp}));
    EXPECT_EQ(lines(), (std::vector<Line>{{"20170301", "20170531", "1"}, {"20170601", "", "2"}}));
}

// The closing waits for the period it makes room for: sent back and then
// abandoned, the new period leaves the open one open.
TEST_F(PeriodListTest, ClosingIsUndoneWhenTheNewPeriodIsAbandoned) {
    const std::vector<Line> before = {{"20170301", "", "1"}, {"20170701", "20170731", "3"}};
    linesSet(before);
    script = {{"20170601", "", "2"}};
    answerBox("Выполнить"_cp);
    SeenBox overlap;
    answerBox("Вернуться"_cp, &overlap);
    list->Add();
    // Only the July period is named as the existing one, because the open one was about to be
    // closed.
    EXPECT_NE(overlap.text.find("Существующий (01.07.2017-31.07.2017)"_cp), std::string::npos);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], (Line{"20170601", "", "2"}));  // back with the values entered
    EXPECT_EQ(lines(), before);
}

TEST_F(PeriodListTest, OverlapsAreAnnouncedAndKeptOrSentBack) {
    struct Case {
        const char* what;
        std::vector<Line> rows;
        bool edit;  // change the first shown row instead of adding
        Line fresh;
        std::vector<std::string> answers;
        std::vector<Line> after;
    } cases[] = {
        {"an open period starting the same day is not closed",
         {{"20170601", "", "1"}},
         false,
         {"20170601", "20170630", "2"},
         {"Оставить так"_cp},
         {{"20170601", "", "1"}, {"20170601", "20170630", "2"}}},
        {"an empty start counts from the year's first day",
         {{"", "20170131", "1"}},
         false,
         {"20170115", "20170228", "2"},
         {"Оставить так"_cp},
         {{"", "20170131", "1"}, {"20170115", "20170228", "2"}}},
        {"a period never conflicts with itself",
         {{"20170101", "20170630", "1"}, {"20170701", "", "2"}},
         true,
         {"20170101", "20170630", "4"},
         {},
         {{"20170101", "20170630", "4"}, {"20170701", "", "2"}}},
        {"a change is sent back, then abandoned",
         {{"20170101", "20170630", "1"}, {"20170701", "", "2"}},
         true,
         {"20170101", "20170801", "1"},
         {"Вернуться"_cp},
         {{"20170101", "20170630", "1"}, {"20170701", "", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty record of what the dialog was offered.
        seen.clear();
        linesSet(c.rows);
        script = {c.fresh};
        // The answers are queued in the order the boxes are expected to appear.
        for (const std::string& answer : c.answers) answerBox(answer);
        if (c.edit) {
            select(0);
            list->Edit();
        } else {
            list->Add();
        }
        EXPECT_EQ(lines(), c.after);
        // Every queued answer must be used inside its own case, so an answer cannot leak into the
        // next case.
        EXPECT_EQ(t::pendingAnswers(), 0);
    }
}

TEST_F(PeriodListTest, DeleteAsksWithThePeriodAndItsCode) {
    linesSet({{"20170101", "20170630", "1"}, {"20170701", "", "2"}});
    // With no row selected, Delete asks nothing and removes nothing.
    list->Delete();  // nothing selected: no question
    select(1);
    // The question names the selected period and its code. "Отменить" keeps both rows.
    answerBoxExpect("Внимание!"_cp, "\rУдалить запись о статусе?\r(01.07.2017-) \"2\"\r"_cp, "Отменить"_cp);
    list->Delete();
    EXPECT_EQ(lines().size(), 2u);
    answerBox("Удалить"_cp);
    list->Delete();
    EXPECT_EQ(lines(), (std::vector<Line>{{"20170101", "20170630", "1"}}));
}

}  // namespace
