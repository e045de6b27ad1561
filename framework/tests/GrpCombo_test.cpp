/*
 * Tests the group chooser combo against a base with groups 1 "Отдел" and 2 "Сектор" and an unnamed
 * group 3. Each combo line is built as separator, kind, separator, code, separator, name, where
 * the separator is the path's first character. The fixture counts OnChange and OnPathChange calls
 * so each test can check how many notifications an action fires. PathShow fills the lines from
 * Path, GroupEnter and LevelUp move the selection, and SelectedLevelGo cuts Path back to the
 * chosen level.
 */
#include "groups/GrpCombo.h"

#include "GroupFixture.h"

namespace {

using namespace group_test;

class GrpComboTest : public GroupTest {
protected:
    std::unique_ptr<fw::TGrpComboBox> chooser;
    int changes = 0;
    int pathChanges = 0;

    void SetUp() override {
        GroupTest::SetUp();
        addGroups({{"1", "Отдел"_cp}, {"2", "Сектор"_cp}});
        append({{{"Г"_cp, "3"}}});  // a group without a name
        chooser = std::make_unique<fw::TGrpComboBox>(host);
        chooser->Schema = &schema;
        // The handler also checks that the chooser passes itself, not some other instance.
        chooser->OnChange = [this](fw::TGrpComboBox& c) {
            EXPECT_EQ(&c, chooser.get());
            ++changes;
        };
        chooser->OnPathChange = [this](fw::TGrpComboBox&) { ++pathChanges; };
        form.show();
    }
    // The chooser is destroyed before the base fixture tears down, while its host panel and schema
    // still exist.
    void TearDown() override {
        chooser.reset();
        GroupTest::TearDown();
    }
    std::vector<std::string> lines() const { return chooser->comboBox()->items().list(); }
    int selected() const { return chooser->comboBox()->itemIndex(); }
};

TEST_F(GrpComboTest, PathShowReadsTheNamesAndSelectsTheDeepestLevel) {
    // Code 9 has no record, so its line is only separators: "\\\\\\" is three backslashes. Group 3
    // has no name, so its line ends after the code. The deepest level, index 3, is selected, and
    // PathShow fires one change.
    chooser->Path = "\\1\\9\\2\\3";  // 9: a group deleted meanwhile
    chooser->PathShow();
    EXPECT_EQ(lines(), (std::vector<std::string>{"\\0\\1\\"_cp + "Отдел"_cp, "\\\\\\", "\\0\\2\\"_cp + "Сектор"_cp,
                                                 "\\0\\3\\"}));
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(changes, 1);

    // A path holding only its separator names no level, so the combo is emptied, which still
    // counts as a change.
    chooser->Path = "\\";
    chooser->PathShow();
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(changes, 2);
}

TEST_F(GrpComboTest, AFileThatDoesNotOpenLeavesPlaceholders) {
    // With '/' as the separator and a base file in a missing folder, the box shown is answered
    // Cancel. Each level then shows "///", with empty kind, code and name.
    chooser->Path = "/1/2";  // any first character is the separator
    om::TOmBUseIt missing;
    missing.FileNameSet(dir.path() + "None/Gard.OmB");
    chooser->Schema = &missing;
    ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
    chooser->PathShow();
    EXPECT_EQ(lines(), (std::vector<std::string>{"///", "///"}));
}

TEST_F(GrpComboTest, GroupEnterSelectsOrAppendsAndLevelUpStopsAtTheTop) {
    chooser->PathShow();  // the root "\" alone: no lines
    chooser->GroupEnter(0, "1", "Отдел"_cp);
    chooser->GroupEnter(4, "12", "Склад"_cp);
    // "\\\\1\\12" is the text \\1\12: the root "\" followed by "\1" and "\12".
    EXPECT_EQ(chooser->Path, "\\\\1\\12");  // the root's separator, then each code after one
    EXPECT_EQ(lines(), (std::vector<std::string>{"\\0\\1\\"_cp + "Отдел"_cp, "\\4\\12\\"_cp + "Склад"_cp}));
    EXPECT_EQ(selected(), 1);

    chooser->GroupEnter(0, "1", "ignored");  // shown already: only selected
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(lines().size(), 2u);
    EXPECT_EQ(chooser->Path, "\\\\1\\12");

    chooser->comboBox()->setItemIndex(1);
    chooser->LevelUp();
    EXPECT_EQ(selected(), 0);
    chooser->LevelUp();
    EXPECT_EQ(selected(), 0);
    // The second LevelUp already stands at the top, yet it still counts as a change: 1 + 2 + 1 + 2
    // = 6.
    EXPECT_EQ(changes, 1 + 2 + 1 + 2);  // PathShow, two enters, one enter, two level-ups
}

TEST_F(GrpComboTest, SelectedLevelGoDropsTheLevelsBelow) {
    chooser->Path = "\\1\\2\\3";
    chooser->PathShow();
    std::string code = "unchanged";
    // With the deepest level selected there is nothing below to drop. The code stays as given, and
    // pathChanges stays at the 1 from PathShow.
    chooser->SelectedLevelGo(code);  // the deepest is selected: nothing to drop
    EXPECT_EQ(code, "unchanged");
    EXPECT_EQ(pathChanges, 1);

    chooser->comboBox()->setItemIndex(0);
    chooser->SelectedLevelGo(code);
    // Going to index 0 leaves Path "\1" with one line. The code returned is 2, the first level
    // dropped.
    EXPECT_EQ(code, "2");  // the level just below the one gone to
    EXPECT_EQ(chooser->Path, "\\1");
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(pathChanges, 2);
}

TEST_F(GrpComboTest, ClicksInTheDroppedDownListFireOneChangeAtCloseUp) {
    chooser->Path = "\\1\\2\\3";
    chooser->PathShow();
    changes = 0;
    ui::ComboBox& combo = *chooser->comboBox();
    // While the list is dropped down, user selections are only remembered. A single change fires
    // when it closes, and only if a selection happened.
    combo.setDroppedDown(true);
    combo.userSelect(0);
    combo.userSelect(1);
    EXPECT_EQ(changes, 0);
    combo.setDroppedDown(false);
    EXPECT_EQ(changes, 1);

    combo.setDroppedDown(true);  // a drop-down without a click
    combo.setDroppedDown(false);
    EXPECT_EQ(changes, 1);

    combo.userSelect(2);  // closed: at once
    EXPECT_EQ(changes, 2);
}

TEST_F(GrpComboTest, LevelsAreIndentedByDepthWithTheirIcons) {
    ui::Bitmap icon = ui::Bitmap::fromPixels(16, 16, std::vector<ui::Color>(256, ui::clOlive));
    // An icon is registered for kind 4 only, so kind 0 draws text without an icon.
    chooser->imageList().Head().Next = om::TOmImageList::ItemNew(4, &icon, false, ui::clOlive, nullptr);
    chooser->GroupEnter(0, "1", "Отдел"_cp);    // icon 0: not registered
    chooser->GroupEnter(4, "2", "Сектор"_cp);
    ui::testing::RecordingCanvas canvas;
    chooser->ComboDrawItem(canvas, 0, {0, 0, 200, 18});
    chooser->ComboDrawItem(canvas, 1, {0, 18, 200, 36});
    ASSERT_EQ(canvas.texts(), (std::vector<std::string>{"Отдел"_cp, "Сектор"_cp}));
    std::vector<ui::Point> texts, draws;
    for (const ui::testing::DrawOp& op : canvas.ops) {
        if (op.kind == ui::testing::DrawOp::Text) texts.push_back({op.rect.left, op.rect.top});
        if (op.kind == ui::testing::DrawOp::Draw) draws.push_back({op.rect.left, op.rect.top});
    }
    EXPECT_EQ(texts, (std::vector<ui::Point>{{2, 1}, {8 + 16 + 2, 19}}));
    EXPECT_EQ(draws, (std::vector<ui::Point>{{8 + 1, 19}}));
}

}  // namespace
