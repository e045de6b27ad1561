/*
 * Checks the master list that sits on a panel: its add, edit and delete buttons, the key handler
 * whose return value picks one of those events, the default columns of a master with no events,
 * and cell text rewritten only for display. Each test gets a fresh form with a 500 by 300 client
 * panel. The fixture wires the three events to push their names onto fired, so a test compares
 * fired with the expected order. The master is released in TearDown, before the form it lives on
 * is destroyed with the fixture.
 */
#include "lists/OmMaster.h"
#include "text/cp1251.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

using om::operator""_cp;
namespace t = ui::testing;

namespace {

class MasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        t::reset();
        form.setClientSize(500, 300);
        host = form.add<ui::Panel>("PanelTable");
        host->setBevelOuter(ui::bvNone);
        host->setAlign(ui::alClient);
        master = std::make_unique<fw::TOmMaster>(host);
        master->OnAdd = [this](fw::TOmMaster&) { fired.push_back("add"); };
        master->OnEdit = [this](fw::TOmMaster&) { fired.push_back("edit"); };
        master->OnDelete = [this](fw::TOmMaster&) { fired.push_back("delete"); };
        form.show();
    }
    void TearDown() override { master.reset(); }

    ui::Form form;
    ui::Panel* host = nullptr;
    std::unique_ptr<fw::TOmMaster> master;
    std::vector<std::string> fired;
};

}  // namespace

TEST_F(MasterTest, ButtonsFireTheirEvents) {
    EXPECT_TRUE(t::press(form, "Добавить"_cp));
    EXPECT_TRUE(t::press(form, "Исправить"_cp));
    EXPECT_TRUE(t::press(form, "Удалить"_cp));
    EXPECT_EQ(fired, (std::vector<std::string>{"add", "edit", "delete"}));
    EXPECT_EQ(master->bitBtnEdit()->boundsRect(), ui::Rect::bounds(4, 32, 100, 25));
    EXPECT_EQ(master->bitBtnDel()->hint(), "Удалить"_cp);
    // The button panel hugs the right edge of the 500-wide client: it is 108 wide, so its left is
    // 500 - 108 = 392, and it spans the full 300 height.
    EXPECT_EQ(master->panelButton()->boundsRect(), ui::Rect::bounds(500 - 108, 0, 108, 300));
}

TEST_F(MasterTest, KeyResultsChooseTheEvent) {
    struct Case {
        ui::Key key;
        std::vector<std::string> expected;
    };
    // The return value chooses the event: 1 add, 2 edit, 3 delete, 0 none. The Delete case also
    // clears the key it was passed.
    master->OnKey = [](fw::TOmMaster&, ui::Key& key, ui::ShiftState) {
        switch (key) {
        case ui::VK_INSERT: return 1;
        case ui::VK_RETURN: return 2;
        case ui::VK_DELETE: key = 0; return 3;
        default: return 0;
        }
    };
    // Keys go to the form with the list box focused, so they reach OnKey through the list.
    t::focus(*master->list().listBox());
    // VK_F1 + 1 falls to the default branch, returns 0 and must fire nothing.
    for (const Case& c : {Case{ui::VK_INSERT, {"add"}}, Case{ui::VK_RETURN, {"edit"}},
                          Case{ui::VK_DELETE, {"delete"}}, Case{ui::VK_F1 + 1, {}}}) {
        fired.clear();
        t::key(form, c.key);
        EXPECT_EQ(fired, c.expected) << "key " << c.key;
    }
}

TEST_F(MasterTest, WithoutEventsTheDefaultColumnsShowAndNothingFires) {
    // The fixture's master is released first, so only the bare master, with no events set, lives
    // on the panel.
    master.reset();
    fw::TOmMaster bare(host);
    EXPECT_FALSE(bare.list().headerDown()->visible());
    const fw::TOmColLiItem* c = bare.list().columns();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Width, 16);
    EXPECT_EQ(c->ValueKind, fw::ColValues::Computed);
    EXPECT_EQ(c->CellIcon, 2);
    c = c->Next;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->SortKind, fw::ColSort::Toggle);
    EXPECT_EQ(c->SortState, fw::ColSortState::Ascending);
    EXPECT_EQ(c->CaptionAlign, fw::ColAlign::Centre);
    c = c->Next;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Width, 10);
    EXPECT_EQ(c->ValueKind, fw::ColValues::None);
    EXPECT_EQ(c->Next, nullptr);

    bare.bitBtnAdd()->click();
    bare.EditClick();
    t::focus(*bare.list().listBox());
    t::key(form, ui::VK_RETURN);
    // fired is filled only by the fixture's handlers, which bare never had, so this shows that the
    // button, EditClick and Return run without any handler set.
    EXPECT_TRUE(fired.empty());
}

TEST_F(MasterTest, CellTextShowsWithoutChangingTheStoredValue) {
    // The columns are rebuilt between BeginUpdate and EndUpdate, then two rows of YYYYMMDD text
    // are added and sorted.
    master->OnFill = [](fw::TOmMaster&, fw::TOmColLi& list) {
        list.BeginUpdate();
        list.ColumnsClear();
        list.setColumns(list.ColumnNew({.WidthKind = fw::ColWidth::Share, .Width = 100, .SortKind = fw::ColSort::Cycle, .SortState = fw::ColSortState::Ascending, .ValueKind = fw::ColValues::Computed}));
        list.HeadersBuild();
        list.ColumnsWidthCalc();
        list.EndUpdate();
        for (const char* ymd : {"20160305", "20151128"}) {
            list.CellAdd(0, ymd);
            list.RowAdd();
        }
        list.RowsSort();
    };
    // Only the shown copy changes: 20160305 gives substr(6,2) = 05, substr(4,2) = 03 and
    // substr(0,4) = 2016, so 05.03.2016.
    master->OnCellText = [](fw::TOmMaster&, fw::TOmColLi&, int, int, std::string& text) {
        text = text.substr(6, 2) + "." + text.substr(4, 2) + "." + text.substr(0, 4);
    };
    master->Fill();
    fw::TOmColLi& list = master->list();
    std::string shown;
    // Row 0 is still the first card added, even though painting draws it second, so sorting
    // reorders only what is shown.
    list.CellText(0, 0, {}, shown);
    EXPECT_EQ(shown, "05.03.2016");
    EXPECT_EQ(list.CellGet(0, 0), "20160305");
    t::RecordingCanvas canvas;
    list.listBox()->paint(canvas);
    EXPECT_EQ(canvas.texts(), (std::vector<std::string>{"28.11.2015", "05.03.2016"}));
}
