/*
 * Typing into a focused list opens a search line, and each character moves the selection to the
 * first row whose value in the search column starts with the text typed. SearchTest defines the
 * columns before naming the search column and enabling the search. fill then adds the rows, sorts
 * them and focuses the list box so typed keys go to the list. A table of cases runs this over
 * text, dates, integers, decimals and money, sorted or not. Further tests cover opening and
 * closing the line, when search is possible, its layout and its replaceable hooks.
 */
#include "ColLiFixture.h"

using namespace colli_test;
namespace t = ui::testing;

namespace {

// Builds a stored column with 100 shares that cycles its sort. The data kind and sort state come
// in as numbers: kinds 0 text, 2 date, 3 integer, 4 decimal and 5 money; states 1 ascending, -1
// descending and 0 off.
fw::TOmColLiColumn searchable(int dataKind, int sortState) {
    return {.WidthKind = fw::ColWidth::Share, .Width = 100, .SortKind = fw::ColSort::Cycle, .DataKind = fw::ColData(dataKind), .SortState = fw::ColSortState(sortState),
            .ValueKind = fw::ColValues::Stored};
}

struct SearchCase {
    const char* name;
    int dataKind;
    int sortState;
    std::vector<std::string> values;
    std::string typed;     // into the list: the first character opens the search line
    std::string expected;  // the selected row's value; empty for none
};

// Lets Google Test print a case by its name in messages.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

// In "date descending" the typed "2" matches 28.02.2016 and 28.11.2015, and the earlier date wins
// although the column is descending. In "negative integer", "-1" matches both -15 and -1, and the
// lower value, -15, is chosen. In "integer, letters refused" the x is dropped, leaving "12", which
// matches 120.
std::vector<SearchCase> searchCases() {
    return {
        {"unsorted text ignores case", 0, 0, {"Петров"_cp, "иванов"_cp, "Иванова"_cp}, "ИВ"_cp, "иванов"_cp},
        {"unsorted text from the start only", 0, 0, {"Петров"_cp, "Сидоров"_cp}, "ров"_cp, ""},
        {"sorted text", 0, 1, {"Сидоров"_cp, "Петров"_cp, "Пестов"_cp}, "пе"_cp, "Пестов"_cp},
        {"sorted text, Ё as typed", 0, 1, {"Елов"_cp, "Ёлкин"_cp}, "Ё"_cp, "Ёлкин"_cp},
        {"date by its day", 2, 1, {"05.03.2016", "28.11.2015", "28.02.2016", "01.01.2016"}, "28", "28.11.2015"},
        {"date by day and month", 2, 1, {"05.03.2016", "28.11.2015", "28.02.2016"}, "28.0", "28.02.2016"},
        // The keys are scanned from the lowest, whatever the direction.
        {"date descending", 2, -1, {"28.02.2016", "28.11.2015", "01.01.2016"}, "2", "28.11.2015"},
        {"integer descending", 3, -1, {"7", "10", "120"}, "1", "10"},
        {"integer, letters refused", 3, 1, {"7", "10", "120"}, "12x", "120"},
        {"negative integer", 3, 1, {"-15", "7", "-1"}, "-1", "-15"},
        {"decimal with the column's fraction", 4, 1, {"2.5", "10.25"}, "2.50", "2.5"},
        {"money", 5, 1, {"1234.50", "99"}, "99.0", "99"},
        {"no match", 0, 1, {"a", "b"}, "z", ""},
    };
}

// RowSelected gives a data index and is negative when no row is selected, which is the case the
// empty result stands for.
std::string selectedValue(const fw::TOmColLi& list, int key) {
    int row = list.RowSelected();
    return row < 0 ? "" : list.CellGet(key, row);
}

class SearchTest : public ListTest {
protected:
    // The search column is checked against the defined columns, so defineColumns must run before
    // SearchColumnSet.
    void build(std::vector<fw::TOmColLiColumn> columns, int searchColumn) {
        defineColumns(*list, std::move(columns));
        list->SearchColumnSet(searchColumn);
        list->SearchEnable();
    }
    // Each value becomes a one-cell row. The rows are then sorted by the column's state, and the
    // list box is focused so the typed keys go to it.
    void fill(const std::vector<std::string>& values) {
        for (const std::string& v : values) addRow(*list, {v});
        list->RowsSort();
        t::focus(*list->listBox());
    }
};

}  // namespace

class SearchTable : public SearchTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTable, TypingSelectsTheFirstMatch) {
    const SearchCase& c = GetParam();
    build({searchable(c.dataKind, c.sortState)}, 0);
    fill(c.values);
    t::type(form, c.typed);
    // The line stays open after typing, whether or not a row matched.
    EXPECT_TRUE(list->SearchActive());
    EXPECT_EQ(selectedValue(*list, 0), c.expected);
}

// Test names may hold only letters, digits and underscores, so every other byte becomes '_',
// including each byte of a multibyte character. The cast keeps bytes above 127 from reaching
// isalnum as negative values.
INSTANTIATE_TEST_SUITE_P(Kinds, SearchTable, ::testing::ValuesIn(searchCases()), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST_F(SearchTest, TheSearchLineOpensOnAKeyAndClosesOnEscOrEnter) {
    build({searchable(0, 1)}, 0);
    fill({"abc", "abd"});
    t::key(form, ui::VK_BACK);  // no search yet: ignored
    EXPECT_FALSE(list->SearchActive());
    EXPECT_FALSE(list->panelSearch()->visible());

    t::type(form, "ab");
    EXPECT_TRUE(list->panelSearch()->visible());
    EXPECT_TRUE(list->editSearch()->focused());
    EXPECT_EQ(list->editSearch()->text(), "ab");
    // The caret stands after the two typed characters, so further keys append to the text.
    EXPECT_EQ(list->editSearch()->selStart(), 2);
    t::key(form, ui::VK_BACK);  // kept while searching
    EXPECT_EQ(list->editSearch()->text(), "a");
    t::key(form, ui::VK_ESCAPE);
    EXPECT_FALSE(list->SearchActive());
    EXPECT_FALSE(list->panelSearch()->visible());
    // Esc hands the focus back to the list box and keeps the row the search found for "a", which
    // is "abc".
    EXPECT_TRUE(list->listBox()->focused());
    EXPECT_EQ(selectedValue(*list, 0), "abc");

    t::type(form, "abd");
    // Enter also closes the line and leaves the matched "abd" selected.
    t::key(form, ui::VK_RETURN);
    EXPECT_FALSE(list->SearchActive());
    EXPECT_TRUE(list->listBox()->focused());
    EXPECT_EQ(selectedValue(*list, 0), "abd");

    t::type(form, "a");  // leaving the line ends the search too
    auto* other = form.add<ui::Edit>("Other");
    t::focus(*other);
    EXPECT_FALSE(list->SearchActive());
}

TEST_F(SearchTest, NoSearchWithoutEnableOrColumn) {
    build({searchable(0, 1)}, 0);
    list->SearchDisable();
    fill({"abc"});
    t::type(form, "a");
    EXPECT_FALSE(list->SearchActive());

    list->SearchEnable();
    list->SearchColumnSet(1);  // past the last column: none, and disabled again
    EXPECT_FALSE(list->SearchPossible());
    // Enabling again does not help while the search column is out of range.
    list->SearchEnable();
    EXPECT_FALSE(list->SearchPossible());
    list->SearchColumnSet(0);
    EXPECT_TRUE(list->SearchPossible());
}

TEST_F(SearchTest, TheRankIsFoundBehindTheSortedColumnsToTheLeft) {
    // Two ascending columns, text then integer, with the search set on the integer column.
    build({searchable(0, 1), searchable(3, 1)}, 1);
    for (auto [letter, number] : std::vector<std::pair<std::string, std::string>>{
             {"a", "10"}, {"a", "9"}, {"b", "9"}, {"b", "1"}, {"a", "1"}})
        addRow(*list, {letter, number});
    list->RowsSort();
    t::focus(*list->listBox());
    // The rows show as a1, a9, a10, b1, b9. The first whose number starts with 9 is a9 at position
    // 1, ahead of b9.
    t::type(form, "9");
    EXPECT_EQ(list->PositionSelected(), 1);  // a1, a9, a10, b1, b9
    EXPECT_EQ(selectedValue(*list, 0), "a");
    EXPECT_EQ(selectedValue(*list, 1), "9");
}

TEST_F(SearchTest, TheLineMakesRoomForItsEdit) {
    build({searchable(0, 1)}, 0);
    fill({"a"});
    list->SearchCaptionSet("Быстрый поиск"_cp, "Поиск по номеру"_cp, "Номер, который требуется найти"_cp);
    // The second text given to SearchCaptionSet becomes the label and the third the edit's hint.
    t::type(form, "a");
    // The label is 15 characters of 6 pixels; the panel is 400 wide.
    EXPECT_EQ(list->labelSearch()->caption(), "Поиск по номеру"_cp);
    // The label is 15 × 6 = 90 pixels wide. The edit starts 16 pixels after it at 106 and stops 8
    // before the right edge, so it is 400 - 106 - 8 = 286 wide, 21 high, at top 4.
    EXPECT_EQ(list->editSearch()->boundsRect(), ui::Rect::bounds(90 + 16, 4, 400 - 106 - 8, 21));
    EXPECT_EQ(list->editSearch()->hint(), "Номер, который требуется найти"_cp);
    t::key(form, ui::VK_ESCAPE);

    // At 200 wide, the edit's 120 pixels plus its 8-pixel margin put it at 72. The label gets what
    // is left before the 16-pixel gap: 72 - 16 = 56.
    form.setClientSize(200, 300);  // too narrow: the edit keeps 120 pixels
    t::type(form, "a");
    EXPECT_EQ(list->editSearch()->boundsRect(), ui::Rect::bounds(200 - 128, 4, 120, 21));
    EXPECT_EQ(list->labelSearch()->width(), 200 - 144);
}

TEST_F(SearchTest, HooksAndFiltersCanBeReplaced) {
    build({searchable(0, 1)}, 0);
    fill({"abc", "xyz"});
    std::vector<std::string> heard;
    // OnSearchEnter fires when the line opens and OnSearchEnd when it closes, giving "enter" then
    // "end".
    list->OnSearchEnter = [&](fw::TOmColLi&) { heard.push_back("enter"); };
    list->OnSearchEnd = [&](fw::TOmColLi&) { heard.push_back("end"); };
    // The key hook receives the key by reference and must pass it on to SearchKeyPress itself.
    // Here q is rewritten to x first, so the line reads "x" and "xyz" is selected.
    list->OnSearchKeyPress = [&](fw::TOmColLi& l, char& key) {
        if (key == 'q') key = 'x';
        l.SearchKeyPress(key);
    };
    t::type(form, "q");
    EXPECT_EQ(list->editSearch()->text(), "x");
    EXPECT_EQ(selectedValue(*list, 0), "xyz");
    t::key(form, ui::VK_ESCAPE);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "end"}));
}
