// The "+" key of the card editors as data: its jumps by control name, the
// group panel's two buttons, and the next tab stop from anywhere else.
#include <gtest/gtest.h>

#include <memory>

#include "HeadlessTest.h"
#include "document/DocumentModule.h"
#include "document/FormDocument.h"
#include "lists/OmColLi.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using om::operator""_cp;

namespace {

using fw::EditorControlKind;

fw::DocumentModule plusModule(bool moves) {
    fw::DocumentModule m{.Name = "Plus09a", .Version = "20170101", .FilePrefix = "Plus", .Editor = {.Rows = {}}};
    m.Editor.Rows = {{{EditorControlKind::ReadOnlyEdit, "EditNumber", 80}, {EditorControlKind::Edit, "EditAbc", 80}},
                     {{EditorControlKind::Edit, "EditAOther", 80}}};
    m.Editor.Pages = {{"TabSheetInv", "Инвал&идность"_cp,
                       {{{EditorControlKind::Edit, "EditInvNum", 80}, {EditorControlKind::Edit, "EditInvDate2", 80}}}}};
    m.Editor.Plus.Moves = moves;
    m.Editor.Plus.Jumps = fw::GroupPanelPlusJumps("EditNumber");
    m.Editor.Plus.Jumps.push_back({"EditAOther", "EditInvNum"});
    m.Editor.Plus.Jumps.push_back({"EditInvDate2", std::string(fw::kGroupList)});
    return m;
}

class PlusKeyTest : public HeadlessTest {
protected:
    void open(bool moves) {
        module = plusModule(moves);
        editor.reset(fw::DocumentEditorNew(module, nullptr));
    }
    ui::WinControl& named(std::string_view name) { return *fw::PlusTarget(*editor, name); }
    // "+" typed with the focus on From, its page shown.
    void plusFrom(std::string_view from) {
        for (ui::Control* c = &named(from); c; c = c->parent())
            if (auto* sheet = dynamic_cast<ui::TabSheet*>(c)) editor->PageControl->setActivePage(sheet);
        ASSERT_TRUE(ui::testing::focus(named(from))) << from;
        ui::testing::type(*editor, "+");
    }
    std::string focusedName() const {
        ui::WinControl* c = editor->activeControl();
        return c ? c->name() : "-";
    }

    fw::DocumentModule module;
    std::unique_ptr<fw::TFormDocument> editor;
};

TEST_F(PlusKeyTest, JumpsShowTheTargetsPageAndInsertNothing) {
    open(true);
    struct Case {
        std::string_view from;
        std::string_view to;
        const char* page;
    } cases[] = {
        {"EditNumber", "EditAbc", "TabSheetMain"},      // no jump: the next tab stop
        {"EditAOther", "EditInvNum", "TabSheetInv"},
        {"EditInvDate2", fw::kGroupList, "TabSheetGroup"},
        {fw::kGroupDel, "EditNumber", "TabSheetMain"},
    };
    for (const Case& c : cases) {
        plusFrom(c.from);
        EXPECT_EQ(editor->activeControl(), &named(c.to)) << c.from << " went to " << focusedName();
        EXPECT_EQ(editor->PageControl->activePage()->name(), c.page) << c.from;
    }
    EXPECT_EQ(static_cast<ui::Edit&>(named("EditAbc")).text(), "");
    EXPECT_EQ(static_cast<ui::Edit&>(named("EditAOther")).text(), "");
}

// "Добавить" of the group panel goes on to "Удалить" while that can remove
// a group, and back to the main page while it cannot.
TEST_F(PlusKeyTest, GroupAddButtonJumpsOnlyWhileRemoveIsDisabled) {
    open(true);
    named(fw::kGroupDel).setEnabled(true);
    plusFrom(fw::kGroupAdd);
    EXPECT_EQ(editor->activeControl(), &named(fw::kGroupDel)) << focusedName();

    named(fw::kGroupDel).setEnabled(false);
    plusFrom(fw::kGroupAdd);
    EXPECT_EQ(editor->activeControl(), &named("EditNumber")) << focusedName();
    EXPECT_EQ(editor->PageControl->activePage(), editor->TabSheetMain);
}

TEST_F(PlusKeyTest, OffPlusIsTyped) {
    open(false);
    plusFrom("EditAbc");
    EXPECT_EQ(static_cast<ui::Edit&>(named("EditAbc")).text(), "+");
    EXPECT_EQ(focusedName(), "EditAbc");
}

}  // namespace
