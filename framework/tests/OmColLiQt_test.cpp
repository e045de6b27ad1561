// A full list on the Qt backend: a few hundred rows with icons, both header
// rows and totals, sorted by a caption click and scrolled both ways. The
// pictures go to $OM_PICTURES_DIR when it is set (to look at them), else to
// a temporary folder.
#include "ColLiFixture.h"
#include "TempFolder.h"
#include "dialogs/OmForm.h"
#include "lists/CellLayout.h"
#include "lists/ColumnPresets.h"
#include "lists/ColumnsWidth.h"
#include "QtArgs.h"

#include <cstdlib>
#include <filesystem>

using namespace colli_test;
namespace t = ui::testing;

namespace {

// 16 x 16 pictures on olive, the colour drawn transparent.
ui::Bitmap picture(const std::vector<std::string>& rows, ui::Color ink) {
    // Each character becomes one pixel: '#' takes the ink, '+' white, and anything else olive, the
    // colour the image list is told to draw transparent. The width is fixed at 16, so this holds
    // only when every row has 16 characters.
    std::vector<ui::Color> pixels;
    for (const std::string& row : rows)
        for (char ch : row) pixels.push_back(ch == '#' ? ink : ch == '+' ? ui::clWhite : ui::clOlive);
    return ui::Bitmap::fromPixels(16, int(rows.size()), pixels);
}

// Builds the three images that the columns refer to by number: 0 is an upward navy triangle and 1
// a downward one, used as sort marks, and 2 is a teal card used as the row icon.
std::vector<ui::Bitmap> icons() {
    std::vector<std::string> up(16, std::string(16, '.')), down = up, card = up;
    // Row y is filled from column 8-(y-4) to 7+(y-4), which is 2(y-4) cells centred on columns 7
    // and 8. Row 5 gets columns 7 and 8, and row 10 gets columns 2 to 13. The down arrow writes
    // the same cells into row 15-y, so its wide end is at the top.
    for (int y = 4; y < 11; ++y)
        for (int x = 8 - (y - 4); x <= 7 + (y - 4); ++x) {
            up[std::size_t(y)][std::size_t(x)] = '#';
            down[std::size_t(15 - y)][std::size_t(x)] = '#';
        }
    // The card has an ink border on rows 1 and 14 and on columns 3 and 12, with a white inside.
    // Three ink lines cover columns 5 to 10 on rows 4, 7 and 10, and everything else stays olive.
    for (int y = 1; y < 15; ++y)
        for (int x = 3; x < 13; ++x) card[std::size_t(y)][std::size_t(x)] = (y == 1 || y == 14 || x == 3 || x == 12) ? '#' : '+';
    for (int y : {4, 7, 10}) card[std::size_t(y)].replace(5, 6, "######");
    return {picture(up, ui::clNavy), picture(down, ui::clNavy), picture(card, ui::clTeal)};
}

// Fixture for the Qt tests: it picks the folder for the pictures and holds a Qt backend scope for
// the length of each test.
class QtListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // When the variable is unset, the pictures go to the fixture's temporary folder.
        const char* dir = std::getenv("OM_PICTURES_DIR");
        pictures = std::filesystem::path(dir ? std::string(dir) : temp.path());
    }

    // Pending messages run first so the form is laid out and painted before it is captured. A save
    // counts only if the file was written and is not empty.
    bool save(ui::Form& form, const char* name) {
        ui::application().processMessages();
        std::filesystem::path png = pictures / name;
        return t::savePicture(form, png.string()) && std::filesystem::file_size(png) > 0;
    }

    TempFolder temp;
    std::filesystem::path pictures;
    // Members are built in the order they are declared, so the backend scope is built last and
    // destroyed first, before the folder and path.
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
};

}  // namespace

TEST_F(QtListTest, AFullListShowsSortsAndScrolls) {
    om::TOmFormMain form;
    form.setCaption("Сотрудники"_cp);
    form.setClientSize(640, 420);
    auto* host = form.add<ui::Panel>("PanelList");
    host->setBevelOuter(ui::bvNone);
    host->setAlign(ui::alClient);
    fw::TOmColLi list(host);
    std::vector<ui::Bitmap> bitmaps = icons();
    om::TOmImageItem* next = nullptr;
    // Items are made from id 2 down to 0, each given the item made before it as its next. Hung
    // behind the list's head, the chain therefore runs 0, 1, 2.
    for (int id = 2; id >= 0; --id)
        next = om::TOmImageList::ItemNew(id, &bitmaps[std::size_t(id)], false, ui::clOlive, next);
    list.imageList().Head().Next = next;

    // There are six columns: the icon, then name, birth date, salary and length of service, then a
    // 10-pixel filler. Name, date, salary and service cycle their sort on caption clicks and show
    // marks 0 and 1 at the right edge. In the totals row, name counts the rows while salary and
    // service are summed.
    defineColumns(list, {
                            {.WidthKind = fw::ColWidth::Pixels, .Width = 16, .ValueKind = fw::ColValues::Computed, .CellIcon = 2},
                            {.WidthKind = fw::ColWidth::ShareAtLeastSample, .Width = 3, .WidthText = "Фамилия Имя Отчество"_cp, .SortKind = fw::ColSort::Cycle,
                             .SortIconUp = 0, .SortIconDown = 1, .SortIconPlace = fw::IconPlace::RightEdge,
                             .Caption = "Фамилия Имя Отчество"_cp, .CaptionAlign = fw::ColAlign::Centre, .TotalsKind = fw::ColTotals::Count,
                             .TotalsAlign = fw::ColAlign::Centre, .ValueKind = fw::ColValues::Stored},
                            {.WidthKind = fw::ColWidth::Sample, .WidthText = " 00.00.0000 ", .SortKind = fw::ColSort::Cycle, .DataKind = fw::ColData::Date,
                             .SortIconUp = 0, .SortIconDown = 1, .SortIconPlace = fw::IconPlace::RightEdge, .Caption = "Родился"_cp,
                             .CaptionAlign = fw::ColAlign::Centre, .ValueKind = fw::ColValues::Stored, .CellAlign = fw::ColAlign::Centre},
                            {.WidthKind = fw::ColWidth::Share, .Width = 1, .SortKind = fw::ColSort::Cycle, .DataKind = fw::ColData::Money, .SortIconUp = 0,
                             .SortIconDown = 1, .SortIconPlace = fw::IconPlace::RightEdge, .Caption = "Оклад"_cp, .CaptionAlign = fw::ColAlign::Centre,
                             .TotalsKind = fw::ColTotals::MoneySum, .TotalsAlign = fw::ColAlign::Right, .ValueKind = fw::ColValues::Stored, .CellAlign = fw::ColAlign::Right},
                            {.WidthKind = fw::ColWidth::FillChars, .Width = 5, .FillChar = '0', .SortKind = fw::ColSort::Cycle, .DataKind = fw::ColData::Integer,
                             .SortIconUp = 0, .SortIconDown = 1, .SortIconPlace = fw::IconPlace::RightEdge, .Caption = "Стаж"_cp,
                             .CaptionAlign = fw::ColAlign::Centre, .TotalsKind = fw::ColTotals::IntegerSum, .TotalsAlign = fw::ColAlign::Right, .ValueKind = fw::ColValues::Stored, .CellAlign = fw::ColAlign::Right},
                            {.WidthKind = fw::ColWidth::Pixels, .Width = 10},
                        });
    const std::vector<std::string> surnames = {"Иванов"_cp, "Петрова"_cp, "Ёлкин"_cp, "Сидоров"_cp,
                                               "Абрамова"_cp, "Жуков"_cp, "Яковлев"_cp, "Елисеева"_cp};
    const std::vector<std::string> names = {"Андрей Петрович"_cp, "Мария Ивановна"_cp, "Олег Юрьевич"_cp,
                                            "Анна Сергеевна очень длинное отчество"_cp};
    // The rows are added between BeginUpdate and EndUpdate and sorted only after the update ends.
    list.BeginUpdate();
    // A fixed seed gives the same rows on every run, and unsigned arithmetic wraps instead of
    // overflowing. Each seed yields day 10 to 27, month 01 to 09, year 1950 to 1999, salary
    // 15000.50 to 54999.50 and service 0 to 39.
    unsigned seed = 11;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        addRow(list, {"", surnames[seed % surnames.size()] + " " + names[(seed >> 4) % names.size()],
                      std::to_string(10 + seed % 18) + ".0" + std::to_string(1 + seed % 9) + "." +
                          std::to_string(1950 + seed % 50),
                      std::to_string(15000 + seed % 40000) + ".50", std::to_string(seed % 40)});
    }
    list.EndUpdate();
    list.RowsSort();
    form.show();
    EXPECT_TRUE(save(form, "colli_1_filled.png"));
    // The name column's count total sits in its lower header section and must equal the 300 rows
    // added.
    EXPECT_EQ(list.columnOf(1)->SectionDown->text(), "300");

    list.headerTop()->userClick(1);  // by name, ascending
    // shown gives the column's values in display order. Under the Russian comparison, with its
    // third argument true, each value must not rank below the one before it.
    std::vector<std::string> sorted = shown(list, 1);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](const std::string& a, const std::string& b) { return om::compareRu(a, b, true) < 0; }));
    // Positions count rows as they are displayed, not in the order they were added.
    list.PositionSet(3);
    EXPECT_TRUE(save(form, "colli_2_sorted.png"));
    EXPECT_EQ(list.PositionSelected(), 3);

    // The name column stays ascending, so the salary click adds a second key that breaks ties
    // between equal names.
    list.headerTop()->userClick(3);  // and by salary within equal names
    // RowSelect takes a row's data index, wherever the sort has placed that row.
    list.RowSelect(150);
    EXPECT_EQ(list.RowSelected(), 150);
    EXPECT_TRUE(save(form, "colli_3_scrolled_down.png"));

    // At 250 pixels the fixed-width columns no longer fit. After the widths are recalculated a
    // horizontal bar appears, and scrolling it to 1000 gives the main panel a negative left edge.
    form.setClientSize(250, 420);  // narrower than the fixed columns: sideways
    list.ColumnsWidthCalc();
    EXPECT_TRUE(list.scrollBox()->horzScrollBarShowing());
    list.scrollBox()->setHorzPosition(1000);
    EXPECT_LT(list.panelMain()->left(), 0);
    EXPECT_TRUE(save(form, "colli_4_scrolled_sideways.png"));
    form.hide();
}

// In the program's font a journal's number column, sorted when it opens,
// shows its caption whole beside the sort mark, not the mark and "...".
TEST_F(QtListTest, ANarrowNumberColumnShowsItsCaptionBesideTheSortMark) {
    om::TOmFormMain form;
    form.setClientSize(640, 200);
    auto* host = form.add<ui::Panel>("PanelList");
    host->setAlign(ui::alClient);
    fw::TOmColLi list(host);
    std::vector<ui::Bitmap> bitmaps = icons();
    om::TOmImageItem* next = nullptr;
    for (int id = 2; id >= 0; --id)
        next = om::TOmImageList::ItemNew(id, &bitmaps[std::size_t(id)], false, ui::clOlive, next);
    list.imageList().Head().Next = next;
    // Columns are icon, a number column sized to the sample " 000 ", a date column, surname text
    // and a filler. The number and date columns are sorted from the start.
    defineColumns(list, {fw::ColumnIcon(), fw::Sorted(fw::ColumnNumber("N", " 000 ")),
                         fw::Sorted(fw::ColumnDate("Дата"_cp)), fw::ColumnText("Фамилия"_cp, 1), fw::ColumnFiller()});
    addRow(list, {"", "7", "01.02.2018", "Иванов"_cp});
    form.show();
    EXPECT_TRUE(save(form, "colli_5_number_column.png"));
    // Each caption is placed again using the header's own font. It goes inside the section less
    // the header inset on the left, beside one icon as wide as the sort marks at the column's
    // sort-icon place. The text placeCell returns must be the whole caption.
    const ui::Font font = list.headerTop()->font();
    auto textWidth = [&font](std::string_view text) { return ui::application().textExtent(font, text).width; };
    for (int key : {1, 2}) {
        const fw::TOmColLiItem& column = *list.columnOf(key);
        const fw::CellPlacement placed = fw::placeCell(fw::kHeaderInset, column.SectionTop->width() - fw::kHeaderInset,
                                                       int(column.CaptionAlign), column.Caption,
                                                       {{bitmaps[0].width(), int(column.SortIconPlace)}}, textWidth);
        EXPECT_EQ(placed.text, column.Caption) << key;
    }
    form.hide();
}
