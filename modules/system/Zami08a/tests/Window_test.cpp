// The category window: picking with and without a date, keeping the cards,
// importing, and what the exports make of a cancelled window.
#include "Zami08a/book/CategoryCalls.h"
#include "Zami08a/book/FormMain.h"
#include "ZamiFixture.h"

namespace zami_test {
namespace {

class WindowTest : public ZamiTest {
protected:
    void SetUp() override {
        ZamiTest::SetUp();
        bookWrite(book(), {
                              {"01", "Рабочие"_cp, "", "", "20091231"},
                              {"02", "Служащие"_cp, "Все"_cp},
                              {"03", "Пенсионеры"_cp, "", "20180101", ""},
                              {"04", "Студенты"_cp, "", "20170101", "20170101"},
                          });
        schema.FileNameSet(book());
    }

    // Opens the window as the exports do (Date null: ExecuteCard) with the
    // buffer preset to Preset; Answer acts on it. The export's answer and
    // what the buffer holds then.
    std::pair<bool, std::string> pick(const char* date, const std::string& preset,
                                      std::function<int(zami::TFormMain&)> answer) {
        ui::testing::onModal([answer](ui::Form& f) {
            auto* window = dynamic_cast<zami::TFormMain*>(&f);
            if (window) return answer(*window);
            ADD_FAILURE() << "not the category window";
            return int(ui::mrCancel);
        });
        fw::TOutBuffer buffer(preset, 1024);
        bool result = zami::CategoryPickCall(&schema, 0, dir.path(), "", date, buffer.Data(), buffer.Length());
        return {result, buffer.ByLength()};
    }

    // The names the list shows, top to bottom.
    static std::vector<std::string> names(zami::TFormMain& w) {
        std::vector<std::string> shown;
        zami::TMainView& view = w.MainView();
        for (int p = 0; p < view.rowCount(); ++p) shown.push_back(view.CellGet(view.NameKey(), view.RowAt(p)));
        return shown;
    }

    // Selects the row of the category with that К, as a click would.
    static void select(zami::TFormMain& w, const std::string& k) {
        zami::TMainView& view = w.MainView();
        view.RowSelect(view.itemCode().ItemFind(0, k));
        view.DoListClick();
    }

    zami::TMainUse schema;
};

TEST_F(WindowTest, WithoutADateTheWholeBookIsKeptInAMaximisedWindow) {
    auto answer = pick(nullptr, "1", [](zami::TFormMain& w) {
        EXPECT_EQ(w.caption(), "Категории"_cp);
        EXPECT_EQ(w.windowState(), ui::wsMaximized);
        EXPECT_TRUE(w.ToolBar1->visible());
        EXPECT_TRUE(w.PanelEdit->visible());
        EXPECT_EQ(names(w).size(), 4u);
        EXPECT_EQ(w.View().RowSelected(), w.View().itemCode().ItemFind(0, "1"));  // the caller's category
        for (fw::TCodeCommand c : {fw::ccOK, fw::ccAdd, fw::ccEdit, fw::ccDelete, fw::ccUnlock, fw::ccImport})
            EXPECT_TRUE(w.CommandEnabled(c)) << c;
        EXPECT_EQ(w.View().labelSearch()->caption(), "Поиск по наименованию"_cp);
        w.View().SearchSelect("пен"_cp);
        EXPECT_EQ(w.View().RowSelected(), w.View().itemCode().ItemFind(0, "2"));
        ui::testing::press(w, "Отмена"_cp);
        return 0;
    });
    EXPECT_EQ(answer, std::make_pair(false, std::string("1")));
}

TEST_F(WindowTest, OnADateOnlyTheValidCategoriesArePicked) {
    auto answer = pick("20170101", "", [](zami::TFormMain& w) {
        EXPECT_NE(w.windowState(), ui::wsMaximized);
        EXPECT_FALSE(w.ToolBar1->visible());
        EXPECT_FALSE(w.PanelEdit->visible());
        EXPECT_EQ(names(w), (std::vector<std::string>{"Служащие"_cp, "Студенты"_cp}));
        select(w, "3");
        for (fw::TCodeCommand c : {fw::ccAdd, fw::ccEdit, fw::ccDelete, fw::ccImport})
            EXPECT_FALSE(w.CommandEnabled(c)) << c;
        EXPECT_TRUE(w.CommandEnabled(fw::ccUnlock));
        EXPECT_TRUE(ui::testing::press(w, "Да"_cp));
        return 0;
    });
    EXPECT_EQ(answer, std::make_pair(true, std::string("3")));
}

TEST_F(WindowTest, TheEditorShowsAndKeepsTheCard) {
    pick(nullptr, "", [](zami::TFormMain& w) {
        select(w, "1");
        ui::testing::onModal([](ui::Form& f) {
            auto& editor = dynamic_cast<zami::TFormMainJob&>(f);
            EXPECT_EQ(editor.EditKod->text(), "02");
            EXPECT_EQ(editor.EditName->text(), "Служащие"_cp);
            EXPECT_EQ(editor.EditMsg->text(), "Все"_cp);
            EXPECT_EQ(editor.EditPeriod1->text(), "");
            editor.EditName->setText("  Служащие и ИТР  "_cp);
            editor.EditMsg->setText("");
            editor.EditPeriod2->setText("31.12.2020");  // not a day as the book keeps it: refused
            answerBox("OK");
            EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
            EXPECT_EQ(editor.modalResult(), ui::mrNone);
            editor.EditPeriod2->setText("20201231");
            EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
            return 0;
        });
        // The tool bar's button runs the command as the panel's does.
        EXPECT_TRUE(ui::testing::click(*w.Command(fw::ccEdit).Tool));
        ui::testing::press(w, "Отмена"_cp);
        return 0;
    });
    EXPECT_EQ(cardsOf(book())[1], "1|02|Служащие и ИТР|-|-|20201231"_cp);
}

TEST_F(WindowTest, TheImportCommandFillsTheList) {
    ASSERT_TRUE(textTableWrite(table(), kAllFields, {{{"", "", "05", "Совместители"_cp, ""}}}));
    pick(nullptr, "", [](zami::TFormMain& w) {
        answerBox("Импорт"_cp);
        answerBox("Импорт"_cp);
        EXPECT_TRUE(ui::testing::press(w, "Импорт"_cp));
        EXPECT_EQ(names(w).size(), 5u);
        ui::testing::press(w, "Отмена"_cp);
        return 0;
    });
}

// A record without К (written by hand, not by the job layer) is no card:
// it gets no row, so its empty code can never be "chosen".
TEST_F(WindowTest, ARecordWithoutItemCodeIsNotListed) {
    om::TOmBase base;
    base.FileNameSet(book());
    ASSERT_TRUE(base.BaseOpen());
    base.PropClear();
    base.ValueSet(zami::kKod, "09");
    base.ValueSet(zami::kName, "Без кода"_cp);
    ASSERT_TRUE(base.RecordAppend());
    base.BaseClose();
    auto answer = pick(nullptr, "1", [](zami::TFormMain& w) {
        EXPECT_EQ(names(w).size(), 4u);
        EXPECT_EQ(w.View().itemCode().ItemFind(0, ""), -1);
        w.View().RowSelect(w.View().rowCount() - 1);
        w.View().DoListClick();
        EXPECT_TRUE(ui::testing::press(w, "Да"_cp));
        return 0;
    });
    EXPECT_TRUE(answer.first);
    EXPECT_FALSE(answer.second.empty());
}

// Through the module file: a cancelled window leaves the caller's code.
TEST_F(WindowTest, ACancelledPickLeavesTheBuffer) {
    TZamiDll zami;
    ASSERT_TRUE(zami.LoadQuiet());
    zami.PathSystemSet(dir.path());
    ASSERT_TRUE(zami.Alarm());
    ui::testing::onModal([](ui::Form& f) {
        EXPECT_EQ(f.caption(), "Выбор"_cp);
        ui::testing::press(f, "Отмена"_cp);
        return 0;
    });
    std::string code = "2";
    EXPECT_FALSE(zami.ExecutePeriodCard("Выбор"_cp, "20200101", code));
    EXPECT_EQ(code, "2");
    zami.Retreat();
    zami.Unload();
}

}  // namespace
}  // namespace zami_test
