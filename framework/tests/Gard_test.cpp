#include "journal/Gard.h"

#include <fstream>

#include <gtest/gtest.h>

#include "JournalFixture.h"
#include "journal/GardExecute.h"

using namespace journal_test;
using om::operator""_cp;

namespace {

class GardWindowTest : public CertificateJournalTest {
protected:
    std::unique_ptr<fw::TFormGard> window;

    void SetUp() override {
        CertificateJournalTest::SetUp();
        append({group("5", "Бухгалтерия"_cp), document("1", "", "2009"), document("2", "", "2009", {"5"})});
        window = fw::GardFormCreate(doc_fixture::certificateJournal(), &schema, 0, "", 0);
        window->setCaption("Справки"_cp);
        window->Chooser().Path = "\\ ";
    }

    // Selects the row of that item and clicks it, as the person does.
    void select(int kind, const std::string& code) {
        fw::TGardView& view = window->View();
        view.RowSelect(view.itemCode().ItemFind(kind, code));
        view.ClickNotify();
    }
    // Runs the window maximised; Body looks at it while it is shown.
    void runMaximized(std::function<void(fw::TFormGard&)> body) {
        ui::testing::onModal([&](ui::Form&) {
            body(*window);
            return ui::mrCancel;
        });
        window->RunMaximized(true, true, true);
    }
};

TEST_F(GardWindowTest, CaptionsFollowTheWordFormsOfTheSelectedRow) {
    runMaximized([this](fw::TFormGard& w) {
        EXPECT_EQ(w.windowState(), ui::wsMaximized);
        EXPECT_EQ(w.caption(), "Справки"_cp);
        EXPECT_EQ(w.MenuFile->caption() + "|" + w.MenuEdit->caption() + "|" + w.MenuServ->caption(),
                  "Файл|Правка|Сервис"_cp);
        EXPECT_EQ(w.MenuEditCardAdd->caption(), "Добавить справку"_cp);
        EXPECT_EQ(w.PopupMenuCardAdd->caption(), "Добавить справку"_cp);
        EXPECT_EQ(w.ToolButtonCardAdd->hint(), "Добавить справку"_cp);
        EXPECT_EQ(w.MenuEditGrpAdd->caption(), "Добавить группу"_cp);
        EXPECT_EQ(w.BitBtnGrpAdd->caption(), "Новая группа"_cp);

        select(0, "1");
        EXPECT_EQ(w.MenuEditItemEdit->caption(), "Исправить справку"_cp);
        EXPECT_TRUE(w.MenuEditItemEdit->visible());
        EXPECT_EQ(w.MenuEditItemEdit->shortCut(), (ui::ShortCut{ui::VK_SPACE, {}}));
        EXPECT_EQ(w.MenuEditItemUnlock->caption(), "Разрешить доступ к справке"_cp);
        EXPECT_EQ(w.MenuEditItemUnlock->imageIndex(), fw::gcItemUnlock);
        // Documents are not chosen here, and nothing is deleted unasked.
        EXPECT_FALSE(w.MenuFileOK->enabled());
        EXPECT_FALSE(w.ToolButtonOK->enabled());
        EXPECT_FALSE(w.MenuEditItemDel->enabled());
        EXPECT_FALSE(w.MenuEditItemDel->visible());
        EXPECT_FALSE(w.BitBtnItemDel->enabled());
        EXPECT_TRUE(w.MenuEditItemDel->shortCut().empty());

        w.MenuServDelEnable->click();
        EXPECT_TRUE(w.MenuServDelEnable->checked());
        EXPECT_TRUE(w.MenuEditItemDel->enabled());
        EXPECT_EQ(w.MenuEditItemDel->caption(), "Удалить справку"_cp);
        EXPECT_EQ(w.MenuEditItemDel->shortCut(), (ui::ShortCut{ui::VK_DELETE, {}}));

        select(1, "5");
        EXPECT_TRUE(w.MenuFileOK->enabled());
        EXPECT_EQ(w.MenuFileOK->caption(), "Открыть группу"_cp);
        EXPECT_EQ(w.MenuFileOK->shortCut(), (ui::ShortCut{ui::VK_RETURN, {}}));
        EXPECT_EQ(w.PopupMenuItemEdit->caption(), "Исправить группу"_cp);
        EXPECT_EQ(w.PopupMenuItemEdit->imageIndex(), fw::gcGroupEdit);
        EXPECT_EQ(w.ToolButtonItemDel->imageIndex(), fw::gcGroupDelete);
        EXPECT_EQ(w.MenuEditItemDel->caption(), "Удалить группу"_cp);

        // At the root there is no level above.
        EXPECT_FALSE(w.MenuFileGrpUp->enabled());
        EXPECT_FALSE(w.MenuFileGrpUp->visible());
        EXPECT_FALSE(w.ToolButtonGrpUp->enabled());
        EXPECT_EQ(w.MenuFileCancel->shortCut(), (ui::ShortCut{ui::VK_ESCAPE, {}}));
    });
    EXPECT_EQ(window->modalResult(), ui::mrCancel);
}

// Choosing a group row opens the group; one level up stands on it again.
TEST_F(GardWindowTest, GroupNavigation) {
    runMaximized([this](fw::TFormGard& w) {
        select(1, "5");
        w.MenuFileOKClick();
        EXPECT_EQ(w.View().OpenGroup, "5");
        EXPECT_EQ(rows(w.View()), (std::vector<std::string>{"0-2"}));
        EXPECT_EQ(w.Chooser().Path, "\\ \\5");
        select(0, "2");
        EXPECT_TRUE(w.MenuFileGrpUp->visible());
        EXPECT_EQ(w.MenuFileGrpUp->shortCut(), (ui::ShortCut{ui::VK_BACK, {}}));

        w.MenuFileGrpUpClick();
        EXPECT_EQ(w.View().OpenGroup, " ");
        EXPECT_EQ(rows(w.View()), (std::vector<std::string>{"0-1", "1-5"}));
        int kind;
        std::string code;
        w.View().itemCode().ItemGet(w.View().RowSelected(), kind, code);
        EXPECT_EQ(kind, 1);
        EXPECT_EQ(code, "5");
    });
}

// A path that ends in its separator names no group: the root is open, and
// a document added there belongs to it, not to a group that does not exist.
TEST_F(GardWindowTest, PathEndingInItsSeparatorOpensTheRoot) {
    window->Chooser().Path = "\\";
    runMaximized([this](fw::TFormGard& w) {
        EXPECT_EQ(w.View().OpenGroup, " ");
        EXPECT_EQ(rows(w.View()), (std::vector<std::string>{"0-1", "1-5"}));
    });
}

// While the quick search has the keys, Esc, Backspace, Space, Delete and
// Enter reach its edit instead of the commands.
TEST_F(GardWindowTest, QuickSearchTakesTheKeys) {
    runMaximized([this](fw::TFormGard& w) {
        w.MenuServDelEnable->click();
        select(1, "5");
        ASSERT_FALSE(w.MenuEditItemEdit->shortCut().empty());
        ui::testing::focus(*w.View().listBox());
        ui::testing::type(w, "1");
        ASSERT_TRUE(w.View().SearchActive());
        auto keysGone = [&] {
            for (ui::MenuItem* item :
                 {w.MenuFileCancel, w.MenuFileGrpUp, w.MenuEditItemEdit, w.MenuEditItemDel, w.MenuFileOK})
                EXPECT_TRUE(item->shortCut().empty()) << item->name();
        };
        keysGone();
        w.View().ClickNotify();  // a row click meanwhile gives none back
        keysGone();
        ui::testing::key(w, ui::VK_ESCAPE);  // ends the search, not the window
        EXPECT_FALSE(w.View().SearchActive());
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        EXPECT_EQ(w.MenuFileCancel->shortCut(), (ui::ShortCut{ui::VK_ESCAPE, {}}));
    });
}

// A row command pressed on its button hands the focus to the list, on the
// row it left: Space then edits that row instead of adding once more.
TEST_F(GardWindowTest, FocusReturnsToTheListOnTheRowACommandLeft) {
    runMaximized([this](fw::TFormGard& w) {
        ASSERT_TRUE(ui::testing::focus(*w.BitBtnGrpAdd));
        std::vector<std::string> captions;
        ui::testing::onModal([&](ui::Form& editor) {
            captions.push_back(editor.caption());
            dynamic_cast<ui::Edit&>(*editor.findComponent("EditName")).setText("Склад"_cp);
            EXPECT_TRUE(ui::testing::press(editor, "Сохранить"_cp));
            return ui::mrNone;
        });
        ui::testing::key(w, ui::VK_SPACE);
        ASSERT_EQ(w.ItemKind, 1);
        const std::string added = w.ItemCode;
        EXPECT_EQ(w.activeControl(), w.View().listBox());
        int kind = -1;
        std::string code;
        w.View().itemCode().ItemGet(w.View().RowSelected(), kind, code);
        EXPECT_EQ(code, added);

        ui::testing::onModal([&](ui::Form& editor) {
            captions.push_back(editor.caption());
            EXPECT_EQ(dynamic_cast<ui::Edit&>(*editor.findComponent("EditName")).text(), "Склад"_cp);
            return ui::mrCancel;
        });
        ui::testing::key(w, ui::VK_SPACE);
        ASSERT_EQ(captions.size(), 2u);
        EXPECT_NE(captions[0], captions[1]);
        EXPECT_EQ(w.activeControl(), w.View().listBox());
    });
}

// A picker keeps its normal size, changes nothing and closes with the
// chosen document.
TEST_F(GardWindowTest, PickerRun) {
    ui::testing::onModal([this](ui::Form&) {
        fw::TFormGard& w = *window;
        EXPECT_EQ(w.windowState(), ui::wsNormal);
        EXPECT_FALSE(w.PanelEdit->visible());
        EXPECT_FALSE(w.Chooser().comboBox()->enabled());
        EXPECT_FALSE(w.MenuServDelEnable->enabled());
        select(0, "1");
        EXPECT_FALSE(w.MenuEditItemEdit->enabled());
        EXPECT_FALSE(w.MenuEditCardAdd->enabled());
        EXPECT_EQ(w.MenuFileOK->caption(), "Выбрать справку"_cp);
        w.MenuFileOKClick();
        return ui::mrNone;
    });
    window->Run(true, true, false);
    EXPECT_EQ(window->modalResult(), ui::mrOk);
    EXPECT_EQ(window->ItemKind, 0);
    EXPECT_EQ(window->ItemCode, "1");
}

// The run rewrites the system records, so the module's dictionary is the
// one in the base; a row the caller names is selected at the start.
TEST_F(GardWindowTest, RunWritesTheDictionaryAndSelectsTheCallersRow) {
    {
        om::TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        ASSERT_TRUE(b.RecordGo(1) && b.RecordEdit());
        b.PropClear();
        b.PropAdd("К"_cp, "Код"_cp);
        ASSERT_TRUE(b.RecordUpdate());
        ASSERT_TRUE(b.BaseClose());
    }
    window->ItemKind = 0;
    window->ItemCode = "1";
    runMaximized([this](fw::TFormGard& w) {
        int kind;
        std::string code;
        w.View().itemCode().ItemGet(w.View().RowSelected(), kind, code);
        EXPECT_EQ(code, "1");
    });
    om::TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    ASSERT_TRUE(b.RecordGo(1) && b.RecordRead());
    EXPECT_EQ(b.ValueGet("КМ"_cp, ""), "Комментарий"_cp);
    b.BaseClose();
}

// Execute answers whether the journal was shown: a journal file that is no
// record base ends the run after the database layer's boxes, and that is
// not reported as done.
class GardExecuteTest : public CertificateJournalTest {
protected:
    fw::TDllRost16a rost;

    void SetUp() override {
        CertificateJournalTest::SetUp();
        base_test::cardIndexStart(rost, dir.path());
    }
    void TearDown() override {
        rost.Retreat();
        CertificateJournalTest::TearDown();
    }
    bool execute() { return fw::GardExecute(doc_fixture::certificateJournal(), schema, rost, 0, "", "", 0); }
};

TEST_F(GardExecuteTest, ShownJournalIsDoneUnusableOneIsNot) {
    ui::testing::onModal([](ui::Form& f) {
        EXPECT_EQ(f.name(), "FormGard");
        return ui::mrCancel;
    });
    EXPECT_TRUE(execute());

    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f << "not a record base, not a record base";
    }
    std::vector<std::string> shown;
    ui::testing::onEveryModal([&](ui::Form& f) {
        shown.push_back(f.name());
        return ui::mrCancel;
    });
    EXPECT_FALSE(execute());
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "FormGard"), 0);
}

}  // namespace
