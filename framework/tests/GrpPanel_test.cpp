/*
 * Tests the panel that lists the groups an edited item belongs to: a two-column list of code and
 * name, Add and Delete buttons, and a select line that offers the schema's groups not yet listed.
 * The fixture builds the panel on the host panel over a schema of three groups, and fill() loads
 * the list as an editor would before each test acts. Adding a group through the panel sets that
 * group's "З" value in the schema and removing one lowers it; removal asks first and is refused
 * while only one group is listed.
 */
#include "groups/GrpPanel.h"

#include "ColLiFixture.h"
#include "GroupFixture.h"

namespace {

using namespace group_test;

class GrpPanelTest : public GroupTest {
protected:
    // Owned here so TearDown can destroy it before the base fixture tears down the host and form
    // it was built on.
    std::unique_ptr<fw::TGrpPanel> panel;
    // Points into the panel, so it is valid only while panel lives.
    fw::TGrpPanelColLi* list = nullptr;

    void SetUp() override {
        GroupTest::SetUp();
        addGroups({{"1", "Отдел"_cp}, {"2", "Сектор"_cp}, {"3", "Бюро"_cp}});
        append({{{"К"_cp, "7"}, {"П"_cp, "1"}, {"Н"_cp, "Card"}}});  // a card is no group
        panel = std::make_unique<fw::TGrpPanel>(host);
        panel->Schema = &schema;
        list = &panel->list();
        form.show();
    }
    void TearDown() override {
        panel.reset();
        GroupTest::TearDown();
    }
    // The groups of the edited item, as its editor fills them.
    void fill(const std::vector<std::pair<std::string, std::string>>& groups) {
        for (auto& [code, name] : groups) {
            list->RowAdd();
            list->CellAdd(0, code);
            list->CellAdd(1, name);
        }
        // Rows are sorted after filling so positions follow the column's ascending name order;
        // ClickNotify then lets the panel set its buttons for the filled list, which the one-group
        // test relies on to find Delete disabled.
        list->RowsSort();
        list->ClickNotify();
    }
    std::vector<std::string> offered() const { return panel->comboBoxSelect()->items().list(); }
    // Names in display order, not in the order they were added.
    std::vector<std::string> groups() const { return colli_test::shown(*list, 1); }
    void selectGroup(const std::string& name) {
        // RowAt maps a display position to its row; if several rows share the name, the last one
        // found stays selected.
        for (int p = 0; p < list->rowCount(); ++p)
            if (list->CellGet(1, list->RowAt(p)) == name) list->PositionSelect(p);
    }
};

// Components found on the form are named by the host panel's name, then "GrpPanel", then the
// component's own name; the select line starts hidden and disabled, and column 1 is the
// ascending-sorted name column.
TEST_F(GrpPanelTest, ComponentsAreNamedAfterTheHostPanel) {
    EXPECT_EQ(panel->labelTop()->caption(), "Принадлежит группам:"_cp);
    EXPECT_EQ(form.findComponent("PanelGroupsGrpPanelBitBtnAdd"), panel->bitBtnAdd());
    EXPECT_EQ(form.findComponent("PanelGroupsGrpPanelComboBoxSelect"), panel->comboBoxSelect());
    EXPECT_EQ(panel->bitBtnDel()->caption(), "Удалить"_cp);
    EXPECT_EQ(panel->bitBtnAdd()->hint(), "Добавить группу в список"_cp);
    EXPECT_FALSE(panel->panelSelect()->visible());
    EXPECT_FALSE(panel->panelSelect()->enabled());
    EXPECT_FALSE(list->headerDown()->visible());
    ASSERT_NE(list->columnAt(1), nullptr);
    EXPECT_EQ(list->columnAt(1)->Caption, "Группа"_cp);
    EXPECT_EQ(list->columnAt(1)->SortState, fw::ColSortState::Ascending);
}

// The "x" placed beforehand shows that CellText overwrites the text with an empty string for
// column 0, while CellGet still returns the stored code.
TEST_F(GrpPanelTest, TheCodeColumnShowsNoText) {
    fill({{"1", "Отдел"_cp}});
    std::string text = "x";
    list->CellText(0, 0, "1", text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(list->CellGet(0, 0), "1");
}

TEST_F(GrpPanelTest, AddOffersTheOtherGroupsAndAppliesTheBusyCounterAtOnce) {
    fill({{"2", "Сектор"_cp}});
    ASSERT_TRUE(ui::testing::click(*panel->bitBtnAdd()));
    // Only groups 1 and 3 are offered since 2 is listed; each item is the code between backslashes
    // followed by the name.
    EXPECT_EQ(offered(), (std::vector<std::string>{"\\1\\"_cp + "Отдел"_cp, "\\3\\"_cp + "Бюро"_cp}));
    EXPECT_TRUE(panel->panelSelect()->visible());
    EXPECT_TRUE(panel->panelSelect()->enabled());
    EXPECT_EQ(panel->comboBoxSelect()->itemIndex(), 0);
    EXPECT_EQ(form.activeControl(), panel->comboBoxSelect());

    panel->comboBoxSelect()->setItemIndex(1);
    // Moving the focus off the combo box is what adds the chosen item (index 1, group 3) and hides
    // the line.
    ASSERT_TRUE(ui::testing::focus(*list->listBox()));  // the select line loses the focus
    EXPECT_FALSE(panel->panelSelect()->visible());
    // "Бюро" sorts before "Сектор", so the new row comes first.
    EXPECT_EQ(groups(), (std::vector<std::string>{"Бюро"_cp, "Сектор"_cp}));
    EXPECT_EQ(list->CellGet(1, list->RowSelected()), "Бюро"_cp);  // the new row, wherever it sorted
    // Group 3's value becomes "1", while group 2, listed by fill() without touching the schema,
    // keeps "-".
    EXPECT_EQ(groupValue("3", "З"_cp), "1");
    EXPECT_EQ(groupValue("2", "З"_cp), "-");

    panel->GroupAdd();  // a focus loss after the line closed adds nothing
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(groupValue("3", "З"_cp), "1");
}

// Enter in the select line adds the group before the window's default
// button acts on it, as a click on that button would.
TEST_F(GrpPanelTest, EnterAddsTheGroupBeforeTheDefaultButton) {
    // With no alignment the host no longer fills the form, leaving room for the button placed at
    // the given bounds.
    host->setAlign(ui::alNone);
    auto* save = form.add<ui::Button>("BitBtnOK");
    save->setBounds(300, 270, 90, 25);
    save->setDefault(true);
    std::vector<std::string> saved;
    // Captures the list at the moment the default button fires; finding the new group there shows
    // the add ran first.
    save->onClick = [&] { saved = groups(); };
    fill({{"2", "Сектор"_cp}});
    ASSERT_TRUE(ui::testing::click(*panel->bitBtnAdd()));
    panel->comboBoxSelect()->setItemIndex(1);
    ui::testing::key(form, ui::VK_RETURN);
    EXPECT_EQ(saved, (std::vector<std::string>{"Бюро"_cp, "Сектор"_cp}));
    EXPECT_FALSE(panel->panelSelect()->visible());
    EXPECT_EQ(groupValue("3", "З"_cp), "1");
}

TEST_F(GrpPanelTest, CodesAlreadyListedAreComparedWithoutCase) {
    addGroups({{"a1", "Латинский"_cp}});
    // The schema's "a1" and the listed "A1" differ only in case, yet the group is not offered.
    fill({{"A1", "Латинский"_cp}, {"1", "Отдел"_cp}, {"2", "Сектор"_cp}});
    panel->AvailableShow();
    EXPECT_EQ(offered(), (std::vector<std::string>{"\\3\\"_cp + "Бюро"_cp}));
    // Moves the focus off the select line so it closes before TearDown.
    ASSERT_TRUE(ui::testing::focus(*list->listBox()));
}

TEST_F(GrpPanelTest, AnItemInEveryGroupGetsABoxAndNoSelectLine) {
    fill({{"1", "Отдел"_cp}, {"2", "Сектор"_cp}, {"3", "Бюро"_cp}});
    SeenBox seen;
    answerBox("OK", &seen);
    // All three schema groups are listed, so nothing is offered, not even the card record from
    // SetUp; a single OK box is shown instead.
    panel->AvailableShow();
    EXPECT_TRUE(offered().empty());
    EXPECT_FALSE(panel->panelSelect()->visible());
    EXPECT_EQ(seen.caption, "Сообщение"_cp);
    EXPECT_EQ(seen.text, "\rКарточка\rпринадлежит ко всем имеющимся группам!\rДобавление невозможно!\r"_cp);
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"OK"}));
}

TEST_F(GrpPanelTest, RemoveAsksAndLowersTheBusyCounter) {
    // Starts group 1's value at "2" so the later removal can be seen lowering it by one.
    EXPECT_TRUE(schema.ItemValueSet(1, "1", "З"_cp, "2"));  // two editors have it in their lists
    fill({{"1", "Отдел"_cp}, {"2", "Сектор"_cp}});
    selectGroup("Отдел"_cp);
    EXPECT_TRUE(panel->bitBtnDel()->enabled());

    // A "No" answer leaves both the rows and the value untouched.
    answerBox("Нет"_cp);
    panel->GroupRemove();
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(groupValue("1", "З"_cp), "2");

    SeenBox seen;
    answerBox("Да"_cp, &seen);
    ui::Key del = 46;
    // Key 46 is Delete; a plain press asks the same question, and the handler sets the key to 0 to
    // mark it consumed.
    list->ListKeyDown(del, {});
    EXPECT_EQ(del, 0);
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    EXPECT_EQ(seen.text, "\rУбрать принадлежность карточки\rк группе\r(Отдел)?\r"_cp);
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"Да"_cp, "Нет"_cp}));
    EXPECT_EQ(groups(), (std::vector<std::string>{"Сектор"_cp}));
    EXPECT_EQ(groupValue("1", "З"_cp), "1");
    // Removing the row at position 0 leaves "Сектор" there, which becomes selected; with one row
    // left Delete is disabled again.
    EXPECT_EQ(list->PositionSelected(), 0);  // the row that took the place
    EXPECT_FALSE(panel->bitBtnDel()->enabled());
    EXPECT_EQ(form.activeControl(), list->listBox());
}

TEST_F(GrpPanelTest, TheLastGroupIsNeverRemoved) {
    fill({{"1", "Отдел"_cp}});
    // Selecting the only row still leaves Delete disabled, and neither GroupRemove nor the Delete
    // key asks anything or removes the row.
    list->PositionSelect(0);
    EXPECT_FALSE(panel->bitBtnDel()->enabled());
    EXPECT_TRUE(panel->bitBtnAdd()->enabled());
    panel->GroupRemove();
    ui::Key del = 46;
    list->ListKeyDown(del, {});
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_TRUE(ui::testing::unanswered().empty());
}

TEST_F(GrpPanelTest, InsertAndDeleteWorkOnlyWithoutShiftCtrlOrAlt) {
    fill({{"1", "Отдел"_cp}, {"2", "Сектор"_cp}});
    list->PositionSelect(0);
    // With Shift, Ctrl or Alt held, Insert (45) and Delete (46) stay unconsumed and do nothing.
    for (ui::ShiftState held : {ui::ShiftState{.shift = true}, ui::ShiftState{.ctrl = true},
                                ui::ShiftState{.alt = true}}) {
        for (ui::Key key : {45, 46}) {
            ui::Key k = key;
            list->ListKeyDown(k, held);
            EXPECT_EQ(k, key);
        }
    }
    EXPECT_FALSE(panel->panelSelect()->visible());
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_TRUE(ui::testing::unanswered().empty());

    ui::Key ins = 45;
    // A plain Insert is consumed and opens the select line as the Add button does; the focus
    // change afterwards closes it.
    list->ListKeyDown(ins, {});
    EXPECT_EQ(ins, 0);
    EXPECT_TRUE(panel->panelSelect()->visible());
    ASSERT_TRUE(ui::testing::focus(*list->listBox()));
}

}  // namespace
