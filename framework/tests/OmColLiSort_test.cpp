/*
 * These tests check how caption clicks sort the list. Each column's sort kind decides how a click
 * moves its state among off, ascending and descending. Sorting orders rows by every sorted column
 * from the left, and the data index breaks ties. A table of cases covers each data kind. Further
 * tests cover two sorted columns, the state table of the kinds, clicks during an update, case
 * variants sharing a rank, keeping the selection across a sort, the time-paced message loop,
 * selection by data index and clearing the rows.
 */
#include "ColLiFixture.h"

#include <chrono>

using namespace colli_test;
namespace t = ui::testing;

namespace {

// The default sort kind 3 cycles from off to ascending, to descending, and back to off.
fw::TOmColLiColumn sortable(int dataKind, int sortKind = 3) {
    return {.WidthKind = fw::ColWidth::Share, .Width = 100, .SortKind = fw::ColSort(sortKind), .DataKind = fw::ColData(dataKind), .ValueKind = fw::ColValues::Stored};
}

struct SortCase {
    const char* name;
    int dataKind;
    std::vector<std::string> values;
    int clicks;  // on the caption of a column of sort kind 3: 1 ascending, 2 descending
    std::vector<std::string> expected;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

// Decimals accept a comma, so "2,45" lands between -1.5 and 2.5. Text ignores case and ranks Ё as
// Е, so ежов, Ёлкин, Елов follow from ж before л and к before о, and Latin Zimin precedes all the
// Cyrillic names. Twelve integers check that 10 to 12 come after 9, not after 1 as they would by
// text.
std::vector<SortCase> sortCases() {
    return {
        {"integers", 3, {"10", "7", "120"}, 1, {"7", "10", "120"}},
        {"integers descending", 3, {"10", "7", "120"}, 2, {"120", "10", "7"}},
        {"negative integers", 3, {"-5", "10", "-20", "3", "0"}, 1, {"-20", "-5", "0", "3", "10"}},
        {"decimals", 4, {"2.5", "10.25", "-1.5", "2,45", "-10"}, 1, {"-10", "-1.5", "2,45", "2.5", "10.25"}},
        {"dates", 2, {"05.03.2016", "28.11.2015", "01.01.2016"}, 1, {"28.11.2015", "01.01.2016", "05.03.2016"}},
        {"money", 5, {"1234.50", "999.99", "-0.01", "0", "-100"}, 1, {"-100", "-0.01", "0", "999.99", "1234.50"}},
        {"right-aligned text", 1, {"9", "10", "1", "100"}, 1, {"1", "9", "10", "100"}},
        {"Russian text with Ё",
         0,
         {"Жуков"_cp, "Ёлкин"_cp, "Елов"_cp, "Абрамов"_cp, "ежов"_cp, "Zimin"},
         1,
         {"Zimin", "Абрамов"_cp, "ежов"_cp, "Ёлкин"_cp, "Елов"_cp, "Жуков"_cp}},
        {"Russian text descending",
         0,
         {"Яковлев"_cp, "Ёлкин"_cp, "Абрамов"_cp},
         2,
         {"Яковлев"_cp, "Ёлкин"_cp, "Абрамов"_cp}},
        {"twelve integers",
         3,
         {"12", "3", "11", "1", "10", "2", "9", "4", "8", "5", "7", "6"},
         1,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    };
}

}  // namespace

class SortTable : public ListTest, public ::testing::WithParamInterface<SortCase> {};

// The rows are sorted once before the clicks, and each click then moves the state and sorts again.
TEST_P(SortTable, CaptionClicksOrderTheRows) {
    const SortCase& c = GetParam();
    defineColumns(*list, {sortable(c.dataKind)});
    for (const std::string& v : c.values) addRow(*list, {v});
    list->RowsSort();
    for (int i = 0; i < c.clicks; ++i) clickCaption(*list, 0);
    EXPECT_EQ(shown(*list, 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SortTable, ::testing::ValuesIn(sortCases()),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(ListTest, TwoSortedColumnsTheLeftDecides) {
    // With both columns sorted, letters decide first and numbers order rows within each letter, as
    // integers: 9 before 10.
    defineColumns(*list, {sortable(0), sortable(3)});
    addRow(*list, {"b", "2"});
    addRow(*list, {"a", "10"});
    addRow(*list, {"b", "1"});
    addRow(*list, {"a", "9"});
    list->RowsSort();
    clickCaption(*list, 0);  // by letter
    clickCaption(*list, 1);  // then by number
    EXPECT_EQ(shown(*list, 0), (std::vector<std::string>{"a", "a", "b", "b"}));
    EXPECT_EQ(shown(*list, 1), (std::vector<std::string>{"9", "10", "1", "2"}));

    clickCaption(*list, 1);  // the right column turns; the left one stays
    EXPECT_EQ(list->columnOf(0)->SortState, fw::ColSortState::Ascending);
    EXPECT_EQ(list->columnOf(1)->SortState, fw::ColSortState::Descending);
    EXPECT_EQ(shown(*list, 1), (std::vector<std::string>{"10", "9", "2", "1"}));

    clickCaption(*list, 1);  // off: rows of equal letters in entry order
    EXPECT_EQ(shown(*list, 1), (std::vector<std::string>{"10", "9", "2", "1"}));
    // With the number column off, entry order means data index: a10 (index 1) comes before a9
    // (index 3), and b2 (index 0) before b1 (index 2). Here that matches the descending order.
    EXPECT_EQ(list->RowSortKey(0), "1");
}

TEST_F(ListTest, EqualKeysKeepTheDataIndexOrder) {
    defineColumns(*list, {sortable(0, 2)});
    // Even indices get "y" and odd ones "x".
    for (int i = 0; i < 12; ++i) addRow(*list, {i % 2 ? "x" : "y"});
    std::vector<int> rows;
    // RowAt maps a display position to the data index of the row shown there.
    for (int p = 0; p < list->rowCount(); ++p) rows.push_back(list->RowAt(p));
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 10, 11, 2, 3, 4, 5, 6, 7, 8, 9}));  // unsorted: text order

    // After RowsSort the indices come in numeric order, although no column is sorted.
    list->RowsSort();
    rows.clear();
    for (int p = 0; p < list->rowCount(); ++p) rows.push_back(list->RowAt(p));
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    clickCaption(*list, 0);  // sort kind 2: ascending on
    // The "x" rows, at odd indices, come before the "y" rows, each group in index order.
    rows.clear();
    for (int p = 0; p < list->rowCount(); ++p) rows.push_back(list->RowAt(p));
    EXPECT_EQ(rows, (std::vector<int>{1, 3, 5, 7, 9, 11, 0, 2, 4, 6, 8, 10}));
}

TEST_F(ListTest, SortKindsTurnTheStateAsTheTableSays) {
    struct Step {
        int sortKind;
        int from;
        int to;
    };
    // Read as kind, from, to. Kind 1 always goes to ascending. Kind 2 toggles between off and
    // ascending. Kind 3 cycles off, ascending, descending. Kind 4 goes from off to ascending, then
    // alternates ascending and descending. Kind -2 toggles between off and descending, and -1 goes
    // from off to descending. A kind outside these, such as 7, turns the state off.
    for (Step s : {Step{1, 0, 1}, Step{1, -1, 1}, Step{2, 0, 1}, Step{2, 1, 0}, Step{3, 0, 1}, Step{3, 1, -1},
                   Step{3, -1, 0}, Step{4, 0, 1}, Step{4, 1, -1}, Step{4, -1, 1}, Step{-2, 0, -1},
                   Step{-2, -1, 0}, Step{-1, 0, -1}, Step{7, 1, 0}}) {
        fw::TOmColLiColumn c = sortable(3, s.sortKind);
        c.SortState = fw::ColSortState(s.from);
        // The column is defined again on each step, so the click starts from that step's state.
        defineColumns(*list, {c});
        clickCaption(*list, 0);
        EXPECT_EQ(int(list->columnOf(0)->SortState), s.to) << "sort kind " << s.sortKind << " from " << s.from;
    }
}

TEST_F(ListTest, ClicksWhileUpdatingAreIgnored) {
    defineColumns(*list, {sortable(3)});
    list->BeginUpdate();
    EXPECT_FALSE(list->headerTop()->enabled());
    // SectionClick is called directly, past the disabled header, and the list still ignores it
    // while updating.
    list->SectionClick(list->headerTop()->section(0));
    EXPECT_EQ(list->columnOf(0)->SortState, fw::ColSortState::Off);
    list->EndUpdate();
    EXPECT_TRUE(list->headerTop()->enabled());
    clickCaption(*list, 0);
    EXPECT_EQ(list->columnOf(0)->SortState, fw::ColSortState::Ascending);
}

TEST_F(ListTest, CaseVariantsShareARank) {
    defineColumns(*list, {sortable(0)});
    addRow(*list, {"иванов"_cp});
    addRow(*list, {"Петров"_cp});
    addRow(*list, {"Иванов"_cp});
    list->RowsSort();
    clickCaption(*list, 0);
    EXPECT_EQ(list->RowSortKey(0), list->RowSortKey(2));
    EXPECT_EQ(shown(*list, 0), (std::vector<std::string>{"иванов"_cp, "Иванов"_cp, "Петров"_cp}));
}

TEST_F(ListTest, SortKeepsTheSelectedRowAndShowsTheGaugeOnlyWhileSorting) {
    defineColumns(*list, {sortable(3)});
    for (const char* v : {"30", "10", "20"}) addRow(*list, {v});
    // Row 0 holds 30, so after the ascending sort it is shown last, at position 2, and stays
    // selected.
    list->RowSelect(0);  // "30"
    int clicks = 0;
    list->OnListClick = [&](fw::TOmColLi&) { ++clicks; };
    clickCaption(*list, 0);
    EXPECT_EQ(list->RowSelected(), 0);
    EXPECT_EQ(list->PositionSelected(), 2);
    EXPECT_GT(clicks, 0);
    // The sort panel is hidden again once the sort ends, with its gauge left full.
    EXPECT_FALSE(list->panelSort()->visible());
    EXPECT_EQ(list->gaugeSort()->maxValue(), 6);
    EXPECT_EQ(list->gaugeSort()->progress(), 6);
}

// The message loop runs by time during a sort, not after each row of each
// of its passes: a pass of the message loop advances the test clock by a
// step, and there is at most one per interval of the pacing (and one that
// fell due while the rows were added).
TEST_F(ListTest, SortLetsTheMessagesRunByTimeNotPerRow) {
    defineColumns(*list, {sortable(3)});
    // 7919 shares no factor with 3000, so i × 7919 mod 3000 takes each value from 0 to 2999
    // exactly once, in mixed order. The smallest value, 0, must come first after sorting.
    for (int i = 0; i < 3000; ++i) addRow(*list, {std::to_string((i * 7919) % 3000)});
    list->RowsSort();
    const std::int64_t clockBefore = t::now();
    const auto start = std::chrono::steady_clock::now();
    clickCaption(*list, 0);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Each pass of the pump moves the test clock one step. The steps may not exceed the pacing
    // intervals in the real time spent, plus the one that fell due while rows were added.
    EXPECT_LE(t::now() - clockBefore, elapsed / ui::PacedPump::kEvery + 1);
    EXPECT_EQ(shown(*list, 0).front(), "0");
}

TEST_F(ListTest, RowsAddedAfterASortAreSelectedByTheirIndex) {
    defineColumns(*list, {sortable(3)});
    // Values 100 down to 90 go in at data indices 0 to 10.
    for (int i = 0; i < 11; ++i) addRow(*list, {std::to_string(100 - i)});
    clickCaption(*list, 0);
    addRow(*list, {"5"});  // index 11, written unpadded
    list->RowSelect(11);
    EXPECT_EQ(list->RowSelected(), 11);
    list->RowSelect(1);
    EXPECT_EQ(list->RowSelected(), 1);
    list->RowSelect(42);  // no such row: the selection stays
    EXPECT_EQ(list->RowSelected(), 1);
    // -1 clears the selection, leaving no position selected.
    list->RowSelect(-1);
    EXPECT_EQ(list->PositionSelected(), -1);
}

TEST_F(ListTest, SelectingByIndexWorksInUnsortedLongLists) {
    defineColumns(*list, {sortable(0)});
    // Indices 10 to 14 have two digits, and as text "10" sorts before "2". Each selection must
    // still land on the row with that data index.
    for (int i = 0; i < 15; ++i) addRow(*list, {"r" + std::to_string(i)});
    for (int row : {0, 1, 2, 10, 14}) {
        list->RowSelect(row);
        EXPECT_EQ(list->RowSelected(), row);
        EXPECT_EQ(list->CellGet(0, list->RowSelected()), "r" + std::to_string(row));
    }
}

TEST_F(ListTest, SortStatesSurviveClearingTheRows) {
    defineColumns(*list, {sortable(3)});
    addRow(*list, {"2"});
    clickCaption(*list, 0);
    // Clearing drops the rows and column 0's keys but keeps the column's ascending state. The next
    // RowsSort therefore orders the new rows without a click.
    list->RowsClear();
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(list->columnOf(0)->Keys->count(), 0);
    for (const char* v : {"3", "1", "2"}) addRow(*list, {v});
    list->RowsSort();
    EXPECT_EQ(shown(*list, 0), (std::vector<std::string>{"1", "2", "3"}));
}
