#include "ColLiFixture.h"
#include "lists/ColumnPresets.h"
#include "lists/ColumnTotals.h"
#include "lists/ColumnsWidth.h"

#include <algorithm>

using namespace colli_test;
namespace t = ui::testing;

namespace {

fw::TOmColLiColumn valued(int totalsKind, int dataKind = 0) {
    return {.WidthKind = fw::ColWidth::Share, .Width = 100, .SortKind = fw::ColSort::Cycle, .DataKind = fw::ColData(dataKind), .TotalsKind = fw::ColTotals(totalsKind),
            .ValueKind = fw::ColValues::Stored};
}

std::string totalsOf(const fw::TOmColLi& list, int key) { return list.columnOf(key)->SectionDown->text(); }

// Icons of 16 x 16 and 8 x 8 pixels under ids 0, 1 and 2.
class Icons {
public:
    explicit Icons(om::TOmImageList& images) {
        std::vector<ui::Color> big(16 * 16, ui::clRed), small(8 * 8, ui::clBlue);
        bitmaps_ = {ui::Bitmap::fromPixels(16, 16, big), ui::Bitmap::fromPixels(8, 8, small),
                    ui::Bitmap::fromPixels(16, 16, big)};
        om::TOmImageItem* next = nullptr;
        for (int id = 2; id >= 0; --id)
            next = om::TOmImageList::ItemNew(id, &bitmaps_[std::size_t(id)], false, ui::clOlive, next);
        images.Head().Next = next;
    }

private:
    std::vector<ui::Bitmap> bitmaps_;
};

std::vector<t::DrawOp> opsOf(const std::vector<t::DrawOp>& ops, t::DrawOp::Kind kind) {
    std::vector<t::DrawOp> out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out), [&](const t::DrawOp& op) { return op.kind == kind; });
    return out;
}

}  // namespace

TEST_F(ListTest, TotalsAddUpByKind) {
    defineColumns(*list, {valued(2), valued(3), valued(4), valued(1), valued(5), valued(0)});
    addRow(*list, {"7", "1.5", "10.10", "a", "x", "q"});
    addRow(*list, {"-2", "2.25", "0.95", "b", "y", "r"});
    addRow(*list, {"x", "0,1", "-1", "c", "z", "s"});
    EXPECT_EQ(totalsOf(*list, 0), "5");
    EXPECT_EQ(totalsOf(*list, 1), "3.85");  // exact, "," read as the point
    EXPECT_EQ(totalsOf(*list, 2), "10.05");
    EXPECT_EQ(totalsOf(*list, 3), "3");
    EXPECT_EQ(totalsOf(*list, 4), "3");
    EXPECT_EQ(totalsOf(*list, 5), "");

    list->CellSet(1, 0, "100");  // totals stay until recomputed
    EXPECT_EQ(totalsOf(*list, 1), "3.85");
    list->RowDelete(list->rowCount() - 1);
    EXPECT_EQ(totalsOf(*list, 0), "5");
    list->TotalsUpdate();
    EXPECT_EQ(totalsOf(*list, 0), "5");  // x was 0
    EXPECT_EQ(totalsOf(*list, 1), "102.25");
    EXPECT_EQ(totalsOf(*list, 3), "2");

    list->RowsClear();
    EXPECT_EQ(totalsOf(*list, 1), "");
    list->TotalsUpdate();
    EXPECT_EQ(totalsOf(*list, 0), "0");
    EXPECT_EQ(totalsOf(*list, 2), "0.00");
}

TEST_F(ListTest, RowDeleteReselectsAndRenumbers) {
    defineColumns(*list, {valued(0, 3), valued(0)});
    for (int i = 0; i < 12; ++i) addRow(*list, {std::to_string(100 - i), "v" + std::to_string(i)});
    clickCaption(*list, 0);  // ascending: rows 11, 10, ... 0
    ASSERT_EQ(list->RowAt(0), 11);

    list->PositionSet(list->rowCount() - 1);  // "100", row 0
    list->RowDelete(list->PositionSelected());
    EXPECT_EQ(list->rowCount(), 11);
    EXPECT_EQ(list->PositionSelected(), 10);  // the new last position
    EXPECT_EQ(list->CellGet(0, list->RowSelected()), "99");
    EXPECT_EQ(list->CellGet(1, list->RowSelected()), "v1");

    list->PositionSet(3);  // "92", once row 8, now row 7
    EXPECT_EQ(list->CellGet(0, list->RowSelected()), "92");
    list->RowDelete(3);
    EXPECT_EQ(list->PositionSelected(), 3);
    EXPECT_EQ(list->CellGet(0, list->RowSelected()), "93");  // the row that moved into the place
    EXPECT_EQ(shown(*list, 0), (std::vector<std::string>{"89", "90", "91", "93", "94", "95", "96", "97", "98", "99"}));
    EXPECT_EQ(shown(*list, 1), (std::vector<std::string>{"v11", "v10", "v9", "v7", "v6", "v5", "v4", "v3", "v2", "v1"}));

    // Data indexes stay 0 .. n-1, so selecting by index still finds each row.
    for (int row = 0; row < list->rowCount(); ++row) {
        list->RowSelect(row);
        EXPECT_EQ(list->RowSelected(), row);
    }
    list->RowDelete(-1);
    EXPECT_EQ(list->rowCount(), 10);
    while (list->rowCount() > 0) list->RowDelete(0);
    EXPECT_EQ(list->PositionSelected(), -1);
}

TEST_F(ListTest, ClickChainsCallTheEventOrTheOperation) {
    defineColumns(*list, {valued(0)});
    for (const char* v : {"a", "b"}) addRow(*list, {v});
    std::vector<std::string> heard;
    list->OnRowClick = [&](fw::TOmColLi&, int row) { heard.push_back("row " + std::to_string(row)); };
    list->PositionSet(1);
    list->OnPositionClick = [&](fw::TOmColLi&, int p) { heard.push_back("position " + std::to_string(p)); };
    list->PositionSet(0);
    list->OnListClick = [&](fw::TOmColLi&) { heard.push_back("list"); };
    list->PositionSet(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"row 1", "position 0", "list"}));

    auto* other = form.add<ui::Edit>("Other");
    t::focus(*other);
    heard.clear();
    list->OnRowEnter = [&](fw::TOmColLi&, int row) { heard.push_back("enter " + std::to_string(row)); };
    list->OnRowExit = [&](fw::TOmColLi&, int row) { heard.push_back("exit " + std::to_string(row)); };
    t::focus(*list->listBox());
    t::focus(*other);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 1", "exit 1"}));
}

TEST_F(ListTest, ColumnWidthsFromFixedTextMetrics) {
    // Headless text: 6 pixels a character at 8 points; the list fills 400
    // pixels.
    defineColumns(*list, {
                             {.WidthKind = fw::ColWidth::Pixels, .Width = 16},
                             {.WidthKind = fw::ColWidth::Share, .Width = 0},  // weight 0 counts as 1
                             {.WidthKind = fw::ColWidth::FillChars, .Width = 5, .FillChar = '0'},
                             {.WidthKind = fw::ColWidth::Sample, .WidthText = "Sample"},
                             {.WidthKind = fw::ColWidth::ShareAtLeastSample, .Width = 3, .WidthText = "Fairly long sample"},
                         });
    auto width = [&](int key) { return list->columnOf(key)->SectionTop->width(); };
    // Fixed: 20 + 4 + 34 + 40 + 4 = 102; free 400 - 102 - 4 = 294; weights 4.
    EXPECT_EQ(width(0), 20);
    EXPECT_EQ(width(2), 34);
    EXPECT_EQ(width(3), 40);
    EXPECT_EQ(width(1), 294 / 4 + 4);
    EXPECT_EQ(width(4), 3 * 294 / 4 + 4);
    EXPECT_EQ(list->columnOf(4)->SectionDown->width(), width(4));
    // The shares' remainder of a pixel: the panel is no narrower than the view.
    EXPECT_EQ(20 + 77 + 34 + 40 + 224 + 4, 399);
    EXPECT_EQ(list->panelMain()->width(), 400);
    EXPECT_TRUE(list->columnOf(1)->WidthText.empty());
}

TEST_F(ListTest, NarrowShareWidensToItsSample) {
    form.setClientSize(400, 300);
    defineColumns(*list, {
                             {.WidthKind = fw::ColWidth::ShareAtLeastSample, .Width = 1, .WidthText = std::string(20, 'x')},
                             {.WidthKind = fw::ColWidth::Share, .Width = 1},
                             {.WidthKind = fw::ColWidth::Share, .Width = 2},
                         });
    auto width = [&](int key) { return list->columnOf(key)->SectionTop->width(); };
    // Fixed 12, free 384, share 384 / 4 = 96 < 120: the sample's 120 + 4;
    // then fixed 132, free 264 for weights 3.
    EXPECT_EQ(width(0), 124);
    EXPECT_EQ(width(1), 264 / 3 + 4);
    EXPECT_EQ(width(2), 2 * 264 / 3 + 4);
    EXPECT_EQ(list->columnOf(0)->WidthCalc, 124);

    form.setClientSize(800, 300);  // the host panel's resize recomputes
    EXPECT_EQ(width(0), (800 - 12 - 4) / 4 + 4);
    EXPECT_EQ(list->columnOf(0)->WidthCalc, 0);
}

// A list too narrow for its shared columns' captions and typical values
// keeps each at that width and scrolls sideways; its header holds each
// section to it, which the readability check reads.
TEST_F(ListTest, TooNarrowListKeepsItsColumnsAndScrolls) {
    form.setClientSize(200, 300);
    defineColumns(*list, {
                             {.WidthKind = fw::ColWidth::ShareAtLeastSample, .Width = 1, .WidthText = std::string(20, 'x')},
                             {.WidthKind = fw::ColWidth::Share, .Width = 1, .Caption = "A long caption of a column"},
                             {.WidthKind = fw::ColWidth::Share, .Width = 2},
                         });
    for (int key : {0, 1, 2}) {
        const ui::HeaderSection& s = *list->columnOf(key)->SectionTop;
        EXPECT_EQ(s.width(), fw::ColumnLeastWidth(*list, *list->columnOf(key))) << key;
        EXPECT_GT(s.leastWidth(), 0);
    }
    EXPECT_EQ(list->columnOf(0)->SectionTop->width(), 124);
    EXPECT_GT(list->columnOf(1)->SectionTop->width(), list->columnOf(2)->SectionTop->width());
    EXPECT_GT(list->panelMain()->width(), list->scrollBox()->clientWidth());
    EXPECT_EQ(ui::testing::readabilityFaults(form), std::vector<std::string>{});
    // A section the person drags narrower reads cut, its caption too.
    list->headerTop()->userResize(1, 20);
    const std::vector<std::string> faults = ui::testing::readabilityFaults(form);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("column 1 \"A long caption of a column\" needs"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("PanelListOmColLiHeaderTop: it shows \""), std::string::npos) << faults[1];
}

// A hidden column takes no room, its caption and sample aside, and a drag
// on its edge leaves it hidden; the others share the width as without it.
// Neither its caption nor its values show, not even as "...". A column
// fixed at no pixels is hidden too: it takes not even the cell margin.
TEST_F(ListTest, HiddenColumnTakesNoWidth) {
    const fw::TOmColLiColumn hiddenLooks[] = {
        {.WidthKind = fw::ColWidth::Hidden, .Width = 50, .WidthText = "Sample", .Caption = "Hidden",
         .ValueKind = fw::ColValues::Stored},
        {.WidthKind = fw::ColWidth::Pixels, .Width = 0, .Caption = "Fixed 0", .ValueKind = fw::ColValues::Stored},
    };
    for (const fw::TOmColLiColumn& hidden : hiddenLooks) {
        SCOPED_TRACE(hidden.Caption);
        defineColumns(*list, {{.WidthKind = fw::ColWidth::Pixels, .Width = 16}, hidden,
                              {.WidthKind = fw::ColWidth::Share, .Width = 1}, hidden});
        auto width = [&](int key) { return list->columnOf(key)->SectionTop->width(); };
        EXPECT_EQ(width(1), 0);
        EXPECT_EQ(width(3), 0);
        EXPECT_EQ(list->columnOf(3)->SectionDown->width(), 0);
        EXPECT_EQ(width(2), 400 - 20 - 4);
        EXPECT_EQ(list->panelMain()->width(), 400);
        EXPECT_EQ(fw::ColumnsWidthLacking(*list), 0);
        list->headerTop()->userResize(1, 30);
        EXPECT_EQ(width(1), 0);
        EXPECT_EQ(list->columnOf(1)->SectionDown->width(), 0);
        addRow(*list, {"", "20170001", "Value", "20170001"});
        list->RowsSort();
        EXPECT_EQ(ui::testing::readabilityFaults(form), std::vector<std::string>{});
    }
}

// A value wider than its column of a fixed width is cut to "...", which
// the readability check reports; the same list with a wider sample reads
// whole.
TEST_F(ListTest, ReadabilityCheckSeesAValueCut) {
    struct Case {
        const char* sample;
        std::vector<std::string> faults;
    } cases[] = {{" 000 ", {"PanelListOmColLiListBox: it shows \"12...\" cut"}}, {" 1245/00-12 ", {}}};
    for (const Case& c : cases) {
        defineColumns(*list, {{.WidthKind = fw::ColWidth::Sample, .WidthText = c.sample, .Caption = "N",
                               .ValueKind = fw::ColValues::Stored}});
        addRow(*list, {"1245/00-12"});
        list->RowsSort();
        EXPECT_EQ(ui::testing::readabilityFaults(form), c.faults) << c.sample;
    }
}

// A fixed column opens as wide as its caption, with room for the sort mark
// only where it has sort pictures to show: one kept in a fixed order
// without them is as wide as one that never sorts.
TEST_F(ListTest, CaptionRoomForTheSortMarkOnlyWithItsPictures) {
    const fw::TOmColLiColumn plain{.WidthKind = fw::ColWidth::Sample, .WidthText = "0", .Caption = "Дата выдачи"_cp,
                                   .ValueKind = fw::ColValues::Stored};
    fw::TOmColLiColumn ordered = plain;
    ordered.SortKind = fw::ColSort::On;
    ordered.SortState = fw::ColSortState::Ascending;
    fw::TOmColLiColumn marked = ordered;
    marked.SortIconUp = 0;
    marked.SortIconDown = 1;
    defineColumns(*list, {plain, ordered, marked});
    auto width = [&](int key) { return list->columnOf(key)->SectionTop->width(); };
    EXPECT_EQ(width(1), width(0));
    EXPECT_EQ(width(2), width(0) + 16);
}

TEST_F(ListTest, ResizingASectionResizesBothRows) {
    defineColumns(*list, {{.WidthKind = fw::ColWidth::Pixels, .Width = 50, .Caption = "A"},
                          {.WidthKind = fw::ColWidth::Pixels, .Width = 60, .Caption = "B"}});
    list->headerTop()->userResize(1, 2);
    EXPECT_EQ(list->columnOf(1)->SectionTop->width(), 4);
    EXPECT_EQ(list->columnOf(1)->SectionDown->width(), 4);
    list->headerDown()->userResize(0, 500);
    EXPECT_EQ(list->columnOf(0)->SectionTop->width(), 500);
    EXPECT_EQ(list->panelMain()->width(), 508);
}

TEST_F(ListTest, WideColumnsScrollSideways) {
    defineColumns(*list, {{.WidthKind = fw::ColWidth::Pixels, .Width = 300}, {.WidthKind = fw::ColWidth::Pixels, .Width = 300}});
    EXPECT_EQ(list->panelMain()->width(), 612);
    EXPECT_TRUE(list->scrollBox()->horzScrollBarShowing());
    list->scrollBox()->setHorzPosition(100);
    EXPECT_EQ(list->panelMain()->left(), -100);
}

TEST_F(ListTest, RowsDrawCellsWithIconsAndShortenedText) {
    Icons icons(list->imageList());
    defineColumns(*list, {
                             {.WidthKind = fw::ColWidth::Pixels, .Width = 16, .ValueKind = fw::ColValues::Computed, .CellIcon = 2},
                             {.WidthKind = fw::ColWidth::Pixels, .Width = 60, .ValueKind = fw::ColValues::Stored, .CellIcon = 1, .CellIconPlace = fw::IconPlace::RightEdge},
                             {.WidthKind = fw::ColWidth::Pixels, .Width = 60, .ValueKind = fw::ColValues::Stored, .CellAlign = fw::ColAlign::Right},
                         });
    addRow(*list, {"hidden", "abcdefghijkl", "12"});
    list->OnCellIconGet = [](fw::TOmColLi&, int key, int, int& icon) {
        if (key == 2) icon = 0;
    };
    std::vector<t::DrawOp> ops = t::paint(*list->listBox());
    std::vector<t::DrawOp> texts = opsOf(ops, t::DrawOp::Text);
    ASSERT_EQ(texts.size(), 3u);
    // Column 0 (inner area 16 pixels, all of it the icon's): its value
    // through CellText leaves only the dots.
    EXPECT_EQ(texts[0].text, "...");
    // Column 1 (inner area 22..82): 52 pixels beside the 8-pixel icon hold
    // "abcde" and the dots.
    EXPECT_EQ(texts[1].text, "abcde...");
    EXPECT_EQ(texts[1].rect.left, 22);
    // Column 2 (inner area 86..146): right-aligned, the icon at the left edge.
    EXPECT_EQ(texts[2].text, "12");
    EXPECT_EQ(texts[2].rect.right, 146);
    std::vector<t::DrawOp> bitmaps = opsOf(ops, t::DrawOp::Draw);
    ASSERT_EQ(bitmaps.size(), 3u);
    EXPECT_EQ(bitmaps[0].rect, ui::Rect::bounds(2, 2, 16, 16));
    EXPECT_EQ(bitmaps[1].rect, ui::Rect::bounds(82 - 8, 2 + 4, 8, 8));  // centred in the row's 16 pixels
    EXPECT_EQ(bitmaps[2].rect, ui::Rect::bounds(86, 2, 16, 16));
}

TEST_F(ListTest, CaptionsDrawTextAndSortIcons) {
    Icons icons(list->imageList());
    defineColumns(*list, {{.WidthKind = fw::ColWidth::Pixels, .Width = 80, .SortKind = fw::ColSort::Cycle, .SortIconUp = 0, .SortIconDown = 1,
                           .SortIconPlace = fw::IconPlace::RightEdge, .Caption = "Name", .CaptionAlign = fw::ColAlign::Centre, .HeaderIcon = 1,
                           .HeaderIconPlace = fw::IconPlace::BeforeText, .TotalsKind = fw::ColTotals::Count, .TotalsAlign = fw::ColAlign::Right, .ValueKind = fw::ColValues::Stored}});
    addRow(*list, {"a"});
    auto caption = [&] { return t::paint(*list->headerTop()); };
    // Unsorted: only the header icon, right before the centred caption.
    std::vector<t::DrawOp> ops = caption();
    std::vector<t::DrawOp> bitmaps = opsOf(ops, t::DrawOp::Draw);
    ASSERT_EQ(bitmaps.size(), 1u);
    std::vector<t::DrawOp> texts = opsOf(ops, t::DrawOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Name");
    // Section 2..86, area 5..83 (78 wide); icon and text 32 wide, centred.
    EXPECT_EQ(bitmaps[0].rect.left, 5 + (78 - 32) / 2);
    EXPECT_EQ(texts[0].rect.left, bitmaps[0].rect.left + 8);

    clickCaption(*list, 0);  // ascending: the sort icon stands at the right edge
    bitmaps = opsOf(caption(), t::DrawOp::Draw);
    ASSERT_EQ(bitmaps.size(), 2u);
    EXPECT_EQ(bitmaps[0].rect, ui::Rect::bounds(83 - 16, 4, 16, 16));

    std::vector<t::DrawOp> totals = opsOf(t::paint(*list->headerDown()), t::DrawOp::Text);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].text, "1");
    EXPECT_EQ(totals[0].rect.right, 83);
}

// A column of fixed width opens wide enough for its caption beside the sort
// mark: a narrow number column must not read as the mark and "...". A
// column the user cannot sort keeps no room for the mark, and one without a
// caption keeps its own width.
TEST_F(ListTest, FixedColumnsHoldTheirCaptionBesideTheSortMark) {
    Icons icons(list->imageList());
    struct Case {
        const char* what;
        fw::TOmColLiColumn column;
        int width;  // headless text: 6 pixels a character
    };
    const Case cases[] = {
        {"sample", fw::Sorted(fw::ColumnNumber("Number", " 0 ")), 6 * 6 + 16 + 6},
        {"fill characters", fw::Sorted(fw::ColumnChars("Number", 2, '0')), 6 * 6 + 16 + 6},
        {"pixels", fw::Sorted({.WidthKind = fw::ColWidth::Pixels, .Width = 10, .Caption = "Number"}), 6 * 6 + 16 + 6},
        {"not sortable", fw::ColumnNumber("Number", " 0 "), 6 * 6 + 6},
        {"wider value", fw::Sorted(fw::ColumnNumber("N", " 000000000 ")), 11 * 6 + 4},
        {"no caption", fw::ColumnIcon(), 16 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        defineColumns(*list, {c.column});
        addRow(*list, {"1"});
        EXPECT_EQ(list->columnOf(0)->SectionTop->width(), c.width);
        for (const t::DrawOp& op : opsOf(t::paint(*list->headerTop()), t::DrawOp::Text))
            EXPECT_EQ(op.text, c.column.Caption);
    }
}

TEST_F(ListTest, NothingIsPaintedInsideAnUpdateBracket) {
    defineColumns(*list, {valued(0)});
    list->columnOf(0)->Caption = "Caption";
    addRow(*list, {"a"});
    list->BeginUpdate();
    list->BeginUpdate();
    EXPECT_TRUE(opsOf(t::paint(*list->listBox()), t::DrawOp::Text).empty());
    list->EndUpdate();
    EXPECT_TRUE(opsOf(t::paint(*list->headerTop()), t::DrawOp::Text).empty());
    EXPECT_TRUE(opsOf(t::paint(*list->listBox()), t::DrawOp::Text).empty());
    list->EndUpdate();
    EXPECT_FALSE(list->paintSuppressed());
    EXPECT_EQ(opsOf(t::paint(*list->listBox()), t::DrawOp::Text).size(), 1u);
}

TEST_F(ListTest, TextShowLastsUntilTheNextRepaint) {
    defineColumns(*list, {valued(0)});
    addRow(*list, {"a"});
    list->PositionSet(0);
    list->TextShow("Ожидайте..."_cp);
    EXPECT_TRUE(list->textShown());
    EXPECT_EQ(list->PositionSelected(), -1);
    EXPECT_EQ(list->rowCount(), 1);
    list->BeginUpdate();
    list->EndUpdate();
    EXPECT_FALSE(list->textShown());
}

TEST_F(ListTest, ComponentsAreNamedAfterTheHostPanel) {
    for (const char* suffix : {"OmColLiScrollBox", "OmColLiPanelMain", "OmColLiHeaderTop", "OmColLiHeaderDown",
                               "OmColLiPanelSearch", "OmColLiLabelSearch", "OmColLiEditSearch", "OmColLiPanelSort",
                               "OmColLiGaugeSort", "OmColLiListBox"})
        EXPECT_NE(form.findComponent(std::string("PanelList") + suffix), nullptr) << suffix;
    EXPECT_EQ(list->listBox()->itemHeight(), 20);
    EXPECT_EQ(list->headerTop()->height(), 21);
    EXPECT_FALSE(list->panelSearch()->visible());
    list.reset();
    EXPECT_EQ(form.findComponent("PanelListOmColLiListBox"), nullptr);
    EXPECT_EQ(form.findComponent("PanelListOmColLiEditSearch"), nullptr);
    EXPECT_FALSE(host->onResize);
}

TEST_F(ListTest, OperationsOnMissingColumnsDoNothing) {
    defineColumns(*list, {valued(0), {.WidthKind = fw::ColWidth::Pixels, .Width = 10}});
    list->CellAdd(7, "x");
    list->CellAdd(1, "x");  // stores no values
    list->RowAdd();
    EXPECT_EQ(list->CellGet(7, 0, "none"), "none");
    EXPECT_EQ(list->CellGet(1, 0, "none"), "none");
    EXPECT_EQ(list->CellGet(0, 5, "none"), "none");
    list->CellSet(0, 5, "y");
    EXPECT_EQ(list->RowOf(-1), -1);
    EXPECT_EQ(list->RowAt(3), -1);
}

// The filler that ends a row is no column: nothing past the last column
// takes the mouse (its edge grabs nothing, a drag there opens nothing) or
// is drawn as a section; and a column made narrower by the drag of its
// edge leaves the list its size, its row ending in blank, where a column
// made wider lets the list scroll sideways.
TEST_F(ListTest, NothingPastTheLastColumnTakesTheMouseOrResizesTheList) {
    defineColumns(*list, {{.WidthKind = fw::ColWidth::Pixels, .Width = 16},
                          {.WidthKind = fw::ColWidth::Share, .Width = 1, .Caption = "Name", .ValueKind = fw::ColValues::Stored},
                          fw::ColumnFiller()});
    ui::HeaderControl& header = *list->headerTop();
    const int lastEdge = header.sectionRect(1).right;
    const ui::Rect listBox = list->listBox()->boundsRect();
    const int panel = list->panelMain()->width();
    const int filler = header.section(2).width();
    for (int x = lastEdge + 4; x < header.width(); ++x) EXPECT_EQ(header.edgeAt(x), -1) << x;
    header.userResize(2, 200);
    EXPECT_EQ(header.section(2).width(), filler);
    EXPECT_EQ(list->panelMain()->width(), panel);
    for (const t::DrawOp& op : t::paint(header))
        if (op.kind != t::DrawOp::FillRect || op.rect != ui::Rect{0, 0, header.width(), header.height()}) {
            EXPECT_LE(op.rect.right, lastEdge) << "drawn past the last column";
        }

    ASSERT_EQ(header.edgeAt(lastEdge), 1);
    header.userResize(1, header.section(1).width() - 30);
    EXPECT_EQ(list->panelMain()->width(), panel);
    EXPECT_EQ(list->listBox()->boundsRect(), listBox);
    header.userResize(1, header.section(1).width() + 130);
    EXPECT_EQ(list->panelMain()->width(), panel + 100);
}
