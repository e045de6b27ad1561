// The card editor of T-2 opened alone: where it differs from T-2GS(MS)
// (the profession, the service for the allowance, the post-graduate
// education, the notes, the awards' caption, no class ranks) and what a save
// writes from it.
#include <gtest/gtest.h>

#include "DocumentEditor.h"
#include "personalcard/CardVariant.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

const fw::DocumentModule& editorCard() { return personalcard::ThisVariant().Document; }

class CardEditorTest : public EditorTestOf<editorCard> {
protected:
    void focusOn(const std::string& Name) {
        auto& target = control<ui::WinControl>(Name);
        for (ui::Control* c = &target; c; c = c->parent())
            if (auto* sheet = dynamic_cast<ui::TabSheet*>(c)) editor->PageControl->setActivePage(sheet);
        ASSERT_TRUE(ui::testing::focus(target)) << Name;
    }
    std::string focused() const { return editor->activeControl() ? editor->activeControl()->name() : "-"; }
    bool exists(const std::string& Name) const { return editor->findComponent(Name) != nullptr; }
};

// The profession comes first on "Ста&ж", in the tab order main, its code,
// other, its code, then the post; "&2. Профессия" focuses the main one.
TEST_F(CardEditorTest, ProfessionAboveThePost) {
    load({{"ПФО"_cp, "Токарь"_cp}, {"ПФК1"_cp, "19149"}, {"ПФД"_cp, "Фрезеровщик"_cp}, {"ПФК2"_cp, "абв"_cp}});
    EXPECT_EQ(text("EditProfOsn"), "Токарь"_cp);
    EXPECT_EQ(text("EditKodDr"), "абв"_cp) << "free text, checked against nothing";
    EXPECT_EQ(control<ui::Label>("LabelProfession").focusControl(), &control<ui::WinControl>("EditProfOsn"));
    focusOn("EditProfOsn");
    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) {
        editor->selectNext(editor->activeControl());
        order.push_back(focused());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"EditKodOsn", "EditProfDr", "EditKodDr", "EditJobName", "EditJobDate"}));
    struct Case {
        const char* edit;
        std::string hint;
    } hints[] = {{"EditProfOsn", "Основная профессия"_cp}, {"EditKodOsn", "Код по ОКПДТР"_cp},
                 {"EditProfDr", "Другая профессия"_cp},   {"EditKodDr", "Код по ОКПДТР"_cp},
                 {"EditNadDays", "Стаж, дающий право на подработку (дней)"_cp},
                 {"EditNadYears", "Дающий право на подработку (лет)"_cp},
                 {"EditPoslevuz", "Послевузовское профессиональное образование"_cp}};
    for (const Case& c : hints) EXPECT_EQ(control<ui::Control>(c.edit).hint(), c.hint) << c.edit;
    EXPECT_EQ(label("LabelJobName"), "&3. Должность"_cp);
    EXPECT_EQ(label("LabelStag"), "&4. Стаж работы "_cp);
}

// One row of service for the allowance in place of the civil service's two.
TEST_F(CardEditorTest, ServiceForTheAllowance) {
    load({{"СПД"_cp, "5"}, {"СПМ"_cp, "6"}, {"СПГ"_cp, "7"}});
    EXPECT_EQ(label("LabelNad"), "ДАЮЩИЙ ПРАВО НА НАДБАВКУ"_cp);
    EXPECT_EQ(text("EditNadMonths"), "6");
    for (const char* gone : {"EditSlujbaDays", "EditDoplataDays", "LabelSlujbaTitle"})
        EXPECT_FALSE(exists(gone)) << gone;
    set("EditNadYears", " 8 ");
    EXPECT_EQ(savedValue("СПГ"_cp), "8");
}

TEST_F(CardEditorTest, PostgraduateEducationAndMilitaryRank) {
    load({{"ОП"_cp, "Аспирантура"_cp}, {"УЗ"_cp, "Рядовой"_cp}, {"ОДС"_cp, "АБ"_cp}, {"ОДс"_cp, "ЯЯ"_cp}});
    EXPECT_EQ(label("LabelPoslevuz"), "Послевузовское образование"_cp);
    EXPECT_EQ(text("EditPoslevuz"), "Аспирантура"_cp);
    EXPECT_EQ(text("EditZvanie"), "Рядовой"_cp);
    EXPECT_EQ(text("EditDoDocSeria"), "АБ"_cp);
    EXPECT_FALSE(exists("EditUchenStep"));
    EXPECT_FALSE(exists("EditZvan"));
}

// The notes are drawn enabled here.
TEST_F(CardEditorTest, NotesDrawnEnabled) {
    load({{"ФИНН"_cp, "500100732259"}, {"ФДр"_cp, "20170301"}, {"ФМд"_cp, "20170302"}});
    EXPECT_EQ(label("LabelINNInfo"), "12 - Ошибок нет"_cp);
    for (const char* note :
         {"LabelINNInfo", "LabelPFNInfo", "LabelDocNumInfo", "LabelDateBornInfo", "LabelDocDateInfo"})
        EXPECT_TRUE(enabled(note)) << note;
    for (const char* picker : {"ButtonDoc", "ButtonCitizen", "ComboBoxSex"}) EXPECT_FALSE(enabled(picker)) << picker;
}

// "Увол&ьнение" holds the dismissal alone: class ranks another module
// wrote are not shown.
TEST_F(CardEditorTest, NoClassRanks) {
    load({{"ЗД"_cp, "20150601"}, {"ЗН"_cp, "Советник"_cp}});
    EXPECT_FALSE(exists("PanelZvanie"));
    EXPECT_EQ(label("LabelZvanie"), "2. Воинское звание"_cp) << "the military rank's, on \"&ВУ\"";
    EXPECT_EQ(editor->LinesOf("PanelZvanie"), nullptr);
    EXPECT_EQ(label("LabelNagr"), "&2. Награды (поощрения), почетные звания"_cp);
}

// The buttons' panels have the hint "Кнопки завершения": the editor's and
// every row dialog's but the education dialog's.
TEST_F(CardEditorTest, ButtonsPanelsHint) {
    load({});
    EXPECT_EQ(control<ui::Control>("PanelDown").hint(), "Кнопки завершения"_cp);
    const std::string buttons = "Кнопки завершения"_cp;
    for (const auto& [panel, hint] : {std::pair{"PanelFamily", buttons}, std::pair{"PanelNagr", buttons},
                                      std::pair{"PanelObrazov1", std::string()},
                                      std::pair{"PanelObrazov2", std::string()}}) {
        std::string shown = "?";
        ui::testing::onModal([&shown](ui::Form& Dialog) {
            shown = dynamic_cast<ui::Control&>(*Dialog.findComponent("PanelDown")).hint();
            return ui::mrCancel;
        });
        editor->LinesOf(panel)->Add();
        EXPECT_EQ(shown, hint) << panel;
    }
}

}  // namespace
