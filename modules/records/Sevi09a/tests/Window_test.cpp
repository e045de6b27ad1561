// The card list of the record card in-process: a card is opened in the
// T-4 editor and saved into the card base, the card index's fields kept;
// adding a card is left to the card index.
#include <filesystem>
#include <functional>
#include <memory>

#include "AnswerBox.h"
#include "CardFixture.h"
#include "HeadlessTest.h"
#include "LineAnswer.h"
#include "TempFolder.h"
#include "document/FormDocument.h"
#include "document/LineList.h"
#include "journal/GardExecute.h"
#include "personalcard/FormGard.h"
#include "plugin/HeadVar.h"

using namespace card_test;

namespace {

class RecordCardWindowTest : public HeadlessTest {
protected:
    TempFolder dir;
    TempFolder base;
    std::int32_t id = -1;
    std::string cards() const { return dir.path() + "Tamo/Data/2017/Main.OmB"; }

    void SetUp() override {
        HeadlessTest::SetUp();
        id = fw::HeadVarItemNew();
        fw::THeadVarItem* item = fw::HeadVarItemGet(id);
        item->PathOmBase = baseFolderMake(base.path(), {});
        item->PathBD = item->PathSys = item->PathExp = dir.path();
        item->Year = 2017;
        ASSERT_TRUE(fw::HeadVarAlarm(id));
        cardsWrite(cards(), {{{"К"_cp, "20170001"}, {"П"_cp, " "}, {"ФН"_cp, "15"}, {"ФФ"_cp, "Петрова"_cp},
                              {"ФИ"_cp, "Анна"_cp}, {"ФО"_cp, "Ивановна"_cp}, {"ФП"_cp, "2"}, {"ПТел"_cp, "12-34"}},
                             {{"Г"_cp, "20170005"}, {"П"_cp, " "}, {"Н"_cp, "Кафедра"_cp}}});
    }
    void TearDown() override {
        static_cast<void>(fw::HeadVarRetreat(id));
        fw::HeadVarItemFree(id);
        HeadlessTest::TearDown();
    }
    // Runs the card list; Body acts on it while it is shown.
    void run(std::function<void(personalcard::TFormGard&)> Body) const {
        auto w = fw::GardFormCreate<personalcard::TFormGard>(fw::DocumentJournal(), fw::GardSchemaOf(id), id, "", 0);
        w->Chooser().Path = "\\ ";
        ui::testing::onModal([&](ui::Form&) {
            Body(*w);
            return ui::mrCancel;
        });
        w->RunMaximized(true, true, true);
    }
};

TEST_F(RecordCardWindowTest, AddingACardIsLeftToTheCardIndex) {
    run([](personalcard::TFormGard& w) {
        answerBoxExpect("Внимание!"_cp, "\rДобавление производится только в\r\"Картотеке отдела кадров\"!\r"_cp,
                        "Отмена"_cp);
        w.BitBtnCardAdd->click();
        EXPECT_FALSE(w.MenuEditItemDel->enabled());
    });
}

// A group row is deleted as the list allows, a card row never; the service
// menu holds the address panel's switch alone.
TEST_F(RecordCardWindowTest, DeleteFollowsTheRowAndTheServiceMenuHoldsTheAddressSwitch) {
    run([](personalcard::TFormGard& w) {
        std::vector<std::string> service;
        for (const ui::MenuItem* item : w.MenuServ->items())
            if (item->visible()) service.push_back(item->caption());
        EXPECT_EQ(service, (std::vector<std::string>{"Отображать панель адреса"_cp}));

        struct Case {
            int kind;
            const char* code;
            bool deletable;
            std::string caption;
        };
        for (const Case& c : {Case{1, "20170005", true, "Удалить группу"_cp},
                              Case{0, "20170001", false, "Удалить карточку"_cp}}) {
            fw::TGardView& view = w.View();
            view.RowSelect(view.itemCode().ItemFind(c.kind, c.code));
            view.ClickNotify();
            EXPECT_EQ(w.MenuEditItemDel->caption(), c.caption);
            EXPECT_EQ(w.BitBtnItemDel->enabled(), c.deletable) << c.code;
            const ui::ShortCut key = c.deletable ? ui::ShortCut{ui::VK_DELETE, {}} : ui::ShortCut{};
            EXPECT_EQ(w.MenuEditItemDel->shortCut(), key) << c.code;
        }
    });
}

// The card opens in the T-4 editor; a save writes the form's fields and
// its first education line, which is the personal card T-2's document
// series and number, and keeps the card index's own.
TEST_F(RecordCardWindowTest, ACardIsEditedAndSaved) {
    run([&](personalcard::TFormGard& w) {
        fw::TGardView& view = w.View();
        view.RowSelect(view.itemCode().ItemFind(0, "20170001"));
        view.ClickNotify();
        ui::testing::onModal([&](ui::Form& form) {
            auto* editor = dynamic_cast<fw::TFormDocument*>(&form);
            EXPECT_TRUE(editor);
            if (!editor) return ui::mrCancel;
            dynamic_cast<ui::Edit*>(form.findComponent("EditAbc"))->setText("П"_cp);
            dynamic_cast<ui::Edit*>(form.findComponent("EditSpecialPFTel"))->setText("00-00");
            lineDialogAnswer({{"EditODocSeria", "АБ"_cp}, {"EditODocNum", "123"}, {"EditODateEnd", "30.06.1995"}});
            editor->LinesOf("PanelObrazov")->Add();
            EXPECT_TRUE(ui::testing::press(form, "Сохранить"_cp));
            return ui::mrNone;
        });
        w.MenuEditItemEditClick();
    });
    EXPECT_EQ(cardValue(cards(), "20170001", "Абс"_cp), "П"_cp);
    EXPECT_EQ(cardValue(cards(), "20170001", "ПТел"_cp), "12-34");
    EXPECT_EQ(cardValue(cards(), "20170001", "ФП"_cp), "2");
    EXPECT_EQ(cardValue(cards(), "20170001", "ОДС"_cp), "АБ"_cp);
    EXPECT_EQ(cardValue(cards(), "20170001", "ОДН"_cp), "123");
    EXPECT_EQ(cardValue(cards(), "20170001", "ОДО"_cp), "19950630");
    EXPECT_EQ(cardValue(cards(), "20170001", "И"_cp), "-");
}

}  // namespace
