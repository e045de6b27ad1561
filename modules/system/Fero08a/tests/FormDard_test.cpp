/*
 * Drives the code-book pick windows through their modal loop. Each test installs an onModal
 * handler that inspects the list and acts as a person would (click, double-click, keys, buttons),
 * then calls Card or View and checks the answer and the caller's code. Card starts with the
 * caller's code selected and writes back a code only when a row is chosen; View shows the rows
 * without offering a choice. Rows come from a book written for each test; the list sorts them and
 * leaves out deleted records and rows that are not valid at the window's date. Further tests cover
 * cancelling while loading, reloading a file changed on disk, the quick search's hold on Enter and
 * Esc, and each window's captions, size and columns.
 */
#include "Fero08a/books/FormDard.h"

#include "AnswerBox.h"
#include "BookFixture.h"

#include <filesystem>

using namespace fero;
using namespace fero_test;

namespace {

// The codes of the list, in display order.
std::vector<std::string> shownCodes(TDardView& list) {
    std::vector<std::string> codes;
    // RowAt maps a display position to an index into Codes, so the result follows the list's
    // sorting, not the order of the file.
    for (int p = 0; p < list.rowCount(); ++p) codes.push_back(list.Codes[static_cast<std::size_t>(list.RowAt(p))]);
    return codes;
}

std::string selectedCode(TDardView& list) {
    int row = list.RowSelected();
    // A negative row means nothing is selected.
    return row < 0 ? "(none)" : list.Codes[static_cast<std::size_t>(row)];
}

// Selects the row of the code as the person's click does.
void clickRow(TDardView& list, const std::string& code) {
    list.CodeSelect(code);
    // CodeSelect only moves the selection; the click also runs the list box's click handling, as a
    // person's click would.
    list.listBox()->click();
}

class PickWindowTest : public BookTest {
protected:
    // The true on the last row marks a deleted record.
    std::string documents = book("Document.cod", kCod,
                                 {{{"21", "Паспорт гражданина Российской Федерации"_cp}},
                                  {{"03", "Свидетельство о рождении"_cp}},
                                  {{"91", "Иные документы"_cp}},
                                  {{"07", "Военный билет"_cp}, true}});
};

}  // namespace

TEST_F(PickWindowTest, ChoosingStartsOnTheCallersCodeAndReturnsTheChosenOne) {
    TFormCDoc form;
    ui::testing::onModal([](ui::Form& f) {
        auto& list = static_cast<TFormCDoc&>(f).List();
        // Sorted by code; "07" is missing because its record is deleted.
        EXPECT_EQ(shownCodes(list), (std::vector<std::string>{"03", "21", "91"}));
        EXPECT_EQ(selectedCode(list), "21");
        EXPECT_TRUE(static_cast<TFormCDoc&>(f).BitBtnOK->enabled());
        clickRow(list, "91");
        // press finds the button by its caption and answers whether it found and pressed one.
        EXPECT_TRUE(ui::testing::press(f, "Выбор"_cp));
        return ui::mrNone;
    });
    std::string code = "21";
    EXPECT_TRUE(form.Card(documents, code));
    EXPECT_EQ(code, "91");
}

TEST_F(PickWindowTest, DoubleClickChoosesAndCancelKeepsTheCode) {
    {
        TFormCDoc form;
        ui::testing::onModal([](ui::Form& f) {
            auto& list = static_cast<TFormCDoc&>(f).List();
            clickRow(list, "03");
            // The double-click alone closes the window with a choice.
            list.listBox()->dblClick();
            return ui::mrNone;
        });
        std::string code = "21";
        EXPECT_TRUE(form.Card(documents, code));
        EXPECT_EQ(code, "03");
    }
    for (bool byEsc : {false, true}) {
        TFormCDoc form;
        ui::testing::onModal([byEsc](ui::Form& f) {
            clickRow(static_cast<TFormCDoc&>(f).List(), "03");
            if (byEsc) ui::testing::key(f, ui::VK_ESCAPE);
            else EXPECT_TRUE(ui::testing::press(f, "Отмена"_cp));
            return ui::mrNone;
        });
        std::string code = "21";
        EXPECT_FALSE(form.Card(documents, code));
        EXPECT_EQ(code, "21");
    }
}

// The only "07" record is deleted, so no row matches, nothing is selected and OK stays disabled.
TEST_F(PickWindowTest, AnUnknownCodeSelectsNothing) {
    TFormCDoc form;
    ui::testing::onModal([](ui::Form& f) {
        auto& pick = static_cast<TFormCDoc&>(f);
        EXPECT_EQ(selectedCode(pick.List()), "(none)");
        EXPECT_FALSE(pick.BitBtnOK->enabled());
        return ui::mrCancel;
    });
    std::string code = "07";  // only in a deleted record
    EXPECT_FALSE(form.Card(documents, code));
    EXPECT_EQ(code, "07");
}

TEST_F(PickWindowTest, ViewModeChoosesNothing) {
    TFormCDoc form;
    ui::testing::onModal([](ui::Form& f) {
        auto& pick = static_cast<TFormCDoc&>(f);
        clickRow(pick.List(), "03");
        EXPECT_FALSE(pick.BitBtnOK->enabled());
        pick.List().listBox()->dblClick();
        // In view mode the double-click does not close the window, so the modal result is still
        // mrNone.
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        EXPECT_TRUE(ui::testing::press(f, "Отмена"_cp));
        return ui::mrNone;
    });
    EXPECT_EQ(form.View(documents), ui::mrCancel);
    // View leaves ChosenCode empty even though a row was clicked.
    EXPECT_EQ(form.Reader().ChosenCode, "");
}

TEST_F(PickWindowTest, DatedWindowListsTheRowsValidAtItsDate) {
    // At the window's date, the first РКС row has ended and the ЧАЭС row has not started, so only
    // МКС and the second РКС row are shown.
    std::string territor = book("TERRITOR.MOD", kMod,
                                {{{"РКС"_cp, "Старое"_cp, "20020101", "20071231"}},
                                 {{"РКС"_cp, "Новое"_cp, "20080101", ""}},
                                 {{"МКС"_cp, "Местности"_cp, "20020101", ""}},
                                 {{"ЧАЭС"_cp, "Позже"_cp, "20200101", ""}}});
    TFormMTer form;
    ui::testing::onModal([](ui::Form& f) {
        auto& list = static_cast<TFormMTer&>(f).List();
        EXPECT_EQ(shownCodes(list), (std::vector<std::string>{"МКС"_cp, "РКС"_cp}));
        // Column 2 holds the name, so the later РКС row is the one listed.
        EXPECT_EQ(list.CellGet(2, list.RowAt(1)), "Новое"_cp);
        clickRow(list, "РКС"_cp);
        list.listBox()->dblClick();
        return ui::mrNone;
    });
    std::string code;
    EXPECT_TRUE(form.Card(territor, "20100101", code));
    EXPECT_EQ(code, "РКС"_cp);
}

TEST_F(PickWindowTest, CancelWhileLoadingAsksAndAbortKeepsTheRowsReadSoFar) {
    std::vector<Row> rows;
    for (int n = 10; n < 40; ++n) rows.push_back({{std::to_string(n), "Строка"_cp}});
    std::string big = book("Big.cod", kCod, rows);
    for (const char* answer : {"Нет", "Прервать"}) {
        TFormCDoc form;
        // A click on "Отмена" while the rows come in.
        ui::Timer clicker(nullptr);
        clicker.setInterval(5);
        clicker.onTimer = [&] {
            clicker.setEnabled(false);
            if (form.List().Loading) form.BitBtnCancel->click();
        };
        // Scripts the answer to the confirmation box that Cancel raises during loading.
        answerBoxExpect("Внимание!"_cp, "\rПрервать выполнение операции?\r"_cp, om::utf8ToCp1251(answer));
        int shown = 0;
        ui::testing::onModal([&](ui::Form& f) {
            shown = static_cast<TFormCDoc&>(f).List().rowCount();
            return ui::mrCancel;
        });
        std::string code;
        EXPECT_FALSE(form.Card(big, code));
        // "Нет" lets loading finish, so all 30 rows are shown; "Прервать" stops it, keeping the
        // rows read before the stop.
        if (std::string(answer) == "Нет") {
            EXPECT_EQ(shown, 30);
        } else {
            EXPECT_LT(shown, 30);
            EXPECT_GT(shown, 0);
        }
    }
}

TEST_F(PickWindowTest, ABookChangedOnDiskIsReloadedKeepingTheSelection) {
    TFormCDoc form;
    ui::testing::onModal([&](ui::Form& f) {
        auto& list = static_cast<TFormCDoc&>(f).List();
        clickRow(list, "91");
        textTableWrite(documents, kCod, {{{"01", "Новый"_cp}}, {{"91", "Иные"_cp}}, {{"21", "Паспорт"_cp}}});
        // Moving the modification time two seconds later makes the change visible even when the
        // file system stores times coarsely.
        std::filesystem::last_write_time(documents,
                                         std::filesystem::last_write_time(documents) + std::chrono::seconds(2));
        // Lets the list's timer run, notice the new time and reload.
        ui::testing::advance(1000);
        EXPECT_EQ(shownCodes(list), (std::vector<std::string>{"01", "21", "91"}));
        // The selection is kept by code, not by position: "91" moves from the last to the last of
        // a new set.
        EXPECT_EQ(selectedCode(list), "91");
        EXPECT_TRUE(list.timer()->enabled());
        return ui::mrCancel;
    });
    std::string code;
    EXPECT_FALSE(form.Card(documents, code));
    // Once the window has closed, the timer is stopped.
    EXPECT_FALSE(form.List().timer()->enabled());
}

TEST_F(PickWindowTest, QuickSearchTakesEnterAndEscWhileOpen) {
    TFormCCzn form;
    std::string countries = book("Country.cod", kCod,
                                 {{{"643", "РОССИЯ"_cp}}, {{"112", "БЕЛАРУСЬ"_cp}}, {{"398", "КАЗАХСТАН"_cp}}});
    ui::testing::onModal([](ui::Form& f) {
        auto& pick = static_cast<TFormCCzn&>(f);
        // Sorted by name: БЕЛАРУСЬ, КАЗАХСТАН, РОССИЯ.
        EXPECT_EQ(shownCodes(pick.List()), (std::vector<std::string>{"112", "398", "643"}));  // by name
        ui::testing::type(f, "К"_cp);
        EXPECT_TRUE(pick.List().SearchActive());
        EXPECT_EQ(selectedCode(pick.List()), "398");
        // While the search is active, OK is not the default button and Cancel is not the cancel
        // button, so Enter and Esc go to the search instead of closing the window.
        EXPECT_FALSE(pick.BitBtnOK->isDefault());
        EXPECT_FALSE(pick.BitBtnCancel->cancel());
        ui::testing::key(f, ui::VK_ESCAPE);  // ends the search, not the window
        EXPECT_FALSE(pick.List().SearchActive());
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        EXPECT_TRUE(pick.BitBtnOK->isDefault());
        EXPECT_TRUE(pick.BitBtnCancel->cancel());
        // With the search closed, Enter reaches the default OK button and chooses "398".
        ui::testing::key(f, ui::VK_RETURN);
        return ui::mrNone;
    });
    std::string code = "643";
    EXPECT_TRUE(form.Card(countries, code));
    EXPECT_EQ(code, "398");
}

TEST_F(PickWindowTest, EachBookHasItsOwnWindow) {
    struct Case {
        std::unique_ptr<TFormDard> form;
        const char *caption, *listHint;
        int width, height;
        std::vector<std::string> captions;  // of the columns between the icon and the filler
    };
    const std::vector<std::string> cod = {"Код"_cp, "Наименование"_cp};
    const std::vector<std::string> attr = {"Код"_cp, "Наименование"_cp, "Атр."_cp};
    Case cases[] = {
        {std::make_unique<TFormCDoc>(), "Виды документов", "Список видов документов", 480, 360, cod},
        {std::make_unique<TFormCCzn>(), "Гражданство", "Список стран", 480, 360, cod},
        {std::make_unique<TFormCSts>(), "Статус физического лица", "Список", 400, 240, cod},
        {std::make_unique<TFormMDay>(), "Дополнительные сведения", "Список", 480, 360, cod},
        {std::make_unique<TFormMTer>(), "Территориальные условия", "Список", 480, 360, cod},
        {std::make_unique<TFormMLen>(), "Дополнительные сведения", "Список", 480, 360, cod},
        {std::make_unique<TFormMCnd>(), "Особые условия труда", "Список", 600, 400, cod},
        {std::make_unique<TFormMLng>(), "Основания исчисления выслуги лет", "Список", 600, 400, cod},
        {std::make_unique<TFormMPro>(), "Виды доходов", "Список видов доходов", 540, 420, attr},
        {std::make_unique<TFormMDed>(), "Виды вычетов", "Список видов вычетов", 540, 420, attr},
    };
    for (Case& c : cases) {
        TFormDard& f = *c.form;
        EXPECT_EQ(f.caption(), om::utf8ToCp1251(c.caption)) << f.className();
        EXPECT_EQ(f.PanelMain->hint(), om::utf8ToCp1251(c.listHint)) << f.className();
        EXPECT_EQ(f.width(), c.width) << f.className();
        EXPECT_EQ(f.height(), c.height) << f.className();
        std::vector<std::string> captions;
        // Starts at column 1 and stops before the last column, which skips the icon column and the
        // filler.
        for (int k = 1; f.List().columnOf(k + 1); ++k) captions.push_back(f.List().columnOf(k)->Caption);
        EXPECT_EQ(captions, c.captions) << f.className();
        EXPECT_EQ(ui::testing::layoutFaults(f), std::vector<std::string>{}) << f.className();
    }
}

TEST_F(PickWindowTest, IncomeKindsShowTheirAttribute) {
    std::string profit = book("PROFIT.MOD", {"CODE", "NAME", "START", "FINISH", "NDFLRUS", "NDFL2DED"},
                              {{{"2760", "Материальная помощь"_cp, "", "", "13", "503"}}});
    TFormMPro form;
    ui::testing::onModal([](ui::Form& f) {
        auto& list = static_cast<TFormMPro&>(f).List();
        // Column 3 joins NDFLRUS and NDFL2DED with a dash.
        EXPECT_EQ(list.CellGet(3, list.RowAt(0)), "13-503");
        return ui::mrCancel;
    });
    EXPECT_EQ(form.View(profit, "20200101"), ui::mrCancel);
}
