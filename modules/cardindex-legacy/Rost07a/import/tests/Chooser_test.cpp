// The chooser over Rostum.dbf: marks, the buttons that follow them, the
// numbers it hands over, the question while it loads, and a missing table.
#include <gtest/gtest.h>

#include <functional>

#include "ImportFixture.h"
#include "import/FormDRsm.h"
#include "import/FormGardImp.h"

using namespace import_test;

namespace {

// Each test gets a chooser for instance 0 over the fixture's bases; one test replaces it per case.
class Chooser : public ImportTest {
protected:
    std::unique_ptr<rost07a::TFormDRsm> chooser = rost07a::TFormDRsm::CreateForInstance(0, bases);

    // The chooser shown; Act works on it and closes it.
    std::vector<std::string> choose(const std::function<void(rost07a::TFormDRsm&)>& Act) {
        // The hook runs Act once the chooser is shown modally; returning mrNone leaves the
        // window's result to whatever Act pressed.
        ui::testing::onModal([&](ui::Form& f) {
            Act(dynamic_cast<rost07a::TFormDRsm&>(f));
            return ui::mrNone;
        });
        return chooser->ChooseRun();
    }
};

// The surnames in the order the list shows them.
std::vector<std::string> shown(const rost07a::TDRsmView& View) {
    // RowAt maps a display position to a stored row, so this reads the list in its sorted order.
    std::vector<std::string> surnames;
    for (int position = 0; position < View.rowCount(); ++position)
        surnames.push_back(View.CellGet(rost07a::TDRsmView::kSurnameColumn, View.RowAt(position)));
    return surnames;
}

// The row clicked, as the person does.
void select(rost07a::TDRsmView& View, const std::string& Surname) {
    // Focusing the list first makes the selection act as a user's click would.
    ui::testing::focus(*View.listBox());
    for (int position = 0; position < View.rowCount(); ++position)
        if (View.CellGet(rost07a::TDRsmView::kSurnameColumn, View.RowAt(position)) == Surname)
            return View.PositionSelect(position);
    // Reached only when no row carries the surname.
    ADD_FAILURE() << "no row " << om::cp1251ToUtf8(Surname);
}

// The list shows rows sorted by surname, yet the chosen numbers come out in file order. After
// Отметить marks Абрамов, the selection has moved on to Борисова. Яковлев is selected again after
// Ins so the caption is checked on that row.
TEST_F(Chooser, RowsMarkedInDisplayOrderImportInFileOrder) {
    rostumWrite(threeEmployees());
    const std::vector<std::string> chosen = choose([](rost07a::TFormDRsm& f) {
        rost07a::TDRsmView& view = f.View();
        EXPECT_EQ(shown(view), (std::vector<std::string>{"Абрамов"_cp, "Борисова"_cp, "Яковлев"_cp}));
        select(view, "Абрамов"_cp);
        EXPECT_TRUE(ui::testing::press(f, "Отметить"_cp));
        EXPECT_EQ(view.CellGet(rost07a::TDRsmView::kSurnameColumn, view.RowSelected()), "Борисова"_cp);
        select(view, "Яковлев"_cp);
        ui::testing::key(f, ui::VK_INSERT);
        select(view, "Яковлев"_cp);
        EXPECT_EQ(f.BitBtnSelect->caption(), "Снять отметку"_cp);
        EXPECT_TRUE(ui::testing::press(f, "Импорт"_cp));
    });
    ASSERT_EQ(chosen, (std::vector<std::string>{"12", "3"}));

    // The same numbers then become cards in the same order.
    rost07a::TFormGardImp protocol;
    protocol.Chosen = &chosen;
    protocol.Rob = &rob;
    ui::testing::onModal([](ui::Form& f) {
        ui::testing::advance(100);
        ui::testing::press(f, "Закрыть"_cp);
        return ui::mrNone;
    });
    protocol.DiskMenuFill();
    EXPECT_EQ(cardNumbers(), (std::vector<std::string>{"12", "3"}));
}

// + marks all three, turning Import on and Mark All off. - clears them, turning Import off and
// Mark All on. Ins marks one row, turning both on. Typed as characters, "+-" neither opens the
// search nor changes the count.
TEST_F(Chooser, NumpadKeysMarkAndUnmarkAllAndTheButtonsFollow) {
    rostumWrite(threeEmployees());
    const std::vector<std::string> chosen = choose([](rost07a::TFormDRsm& f) {
        rost07a::TDRsmView& view = f.View();
        struct Step {
            ui::Key key;
            int marked;
            bool importOn, markAllOn;
        };
        EXPECT_FALSE(f.BitBtnOK->enabled());
        for (const Step& step : {Step{ui::VK_ADD, 3, true, false}, Step{ui::VK_SUBTRACT, 0, false, true},
                                 Step{ui::VK_INSERT, 1, true, true}}) {
            SCOPED_TRACE(step.key);
            ui::testing::key(f, step.key);
            EXPECT_EQ(view.MarkedCount(), step.marked);
            EXPECT_EQ(f.BitBtnOK->enabled(), step.importOn);
            EXPECT_EQ(f.BitBtnSelectAll->enabled(), step.markAllOn);
            EXPECT_EQ(f.BitBtnDeselectAll->enabled(), step.marked > 0);
        }
        ui::testing::type(f, "+-");
        EXPECT_FALSE(view.SearchActive());
        EXPECT_EQ(view.MarkedCount(), 1);
        EXPECT_TRUE(ui::testing::press(f, "Отмена"_cp));
    });
    EXPECT_TRUE(chosen.empty());
}

// Answering "Нет" lets the load reach all 3 rows, while "Прервать" stops it after the first. The
// chooser is rebuilt for each case because a form loads only once.
TEST_F(Chooser, CancelWhileLoadingAsksAndNoGoesOn) {
    rostumWrite(threeEmployees());
    struct Case {
        std::string answer;
        int rows;
    };
    for (const Case& c : {Case{"Нет"_cp, 3}, Case{"Прервать"_cp, 1}}) {
        SCOPED_TRACE(om::cp1251ToUtf8(c.answer));
        chooser = rost07a::TFormDRsm::CreateForInstance(0, bases);
        // The first message pump of the load presses "Отмена".
        ui::Timer poke(nullptr);
        // A 1 ms timer fires at the first message pump of the load and presses Cancel there.
        poke.setInterval(1);
        poke.onTimer = [&] {
            poke.setEnabled(false);
            chooser->BitBtnCancel->click();
        };
        answerBoxExpect("Внимание!"_cp, "\rПрервать выполнение операции?\r"_cp, c.answer);
        const std::vector<std::string> chosen = choose([&](rost07a::TFormDRsm& f) {
            EXPECT_EQ(f.View().rowCount(), c.rows);
            EXPECT_TRUE(ui::testing::press(f, "Отмена"_cp));
        });
        EXPECT_TRUE(chosen.empty());
    }
}

TEST_F(Chooser, WithoutRostumTheBoxSaysSoAndNothingIsChosen) {
    // With no table written, ChooseRun shows the box, logs its line and returns empty.
    answerBoxExpect("Сообщение"_cp, "\rНет базы данных программы \"Фаюлия\"!\r"_cp, "Отмена"_cp);
    EXPECT_TRUE(chooser->ChooseRun().empty());
    const std::vector<std::string> lines = logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "- Нет БД программы \"Фаюлия\""_cp), lines.end());
}

// Both forms must report no layout faults.
TEST_F(Chooser, ItsLayoutAndThatOfTheProtocolHoldTogether) {
    rost07a::TFormGardImp protocol;
    for (ui::Form* form : std::initializer_list<ui::Form*>{chooser.get(), &protocol})
        EXPECT_EQ(ui::testing::layoutFaults(*form), std::vector<std::string>{}) << form->className();
}

}  // namespace
