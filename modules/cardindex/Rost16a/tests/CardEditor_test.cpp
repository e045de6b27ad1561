// The card editor's main tab: its live notes, the rules of its own fields,
// the remembered main data and the "+" key, on an editor of an instance
// whose system modules are not loaded.
#include "Rost16a/editor/FormGardCard.h"

#include <gtest/gtest.h>

#include <functional>

#include "AnswerBox.h"
#include "TempFolder.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

namespace t = ui::testing;
using om::operator""_cp;
using rost16a::TFormGardCard;

// Each test gets a fresh instance whose system and year folders are a new temporary folder, with a
// settings file Init.OmB in it under its database-settings key. The reference-book and address
// modules are not loaded.
class CardEditorTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::int32_t id = fw::HeadVarItemNew();
    rost16a::THeadVarItem& item = *rost16a::HeadVarItemGet(id);

    void SetUp() override {
        // Starts from a reset testing state; TearDown checks that every queued answer was used and
        // that no message box went unanswered.
        t::reset();
        item.Year = 2017;
        item.SystemFolder = dir.path();
        item.YearFolder = dir.path();
        item.IniDUse = std::make_unique<fw::TIniDUse>();
        item.IniDUse->Key = "Настройки базы данных"_cp;
        item.IniDUse->FileNameSet(dir.path() + "Init.OmB");
    }
    void TearDown() override {
        // The instance is freed before the answer checks, so boxes shown while it is torn down are
        // counted too.
        fw::HeadVarItemFree(id);
        EXPECT_EQ(t::pendingAnswers(), 0);
        EXPECT_TRUE(t::unanswered().empty());
        t::reset();
    }

    // DataShow runs on creation, so the notes already hold their load-time values before a test
    // looks.
    std::unique_ptr<TFormGardCard> editor() {
        auto form = om::CloneFormCreate<TFormGardCard>(nullptr, id);
        form->DataShow();
        return form;
    }
    // Runs Body while the editor is shown, then cancels it.
    static void whileShown(TFormGardCard& form, const std::function<void()>& Body) {
        t::onModal([&Body](ui::Form&) {
            Body();
            return int(ui::mrCancel);
        });
        form.showModal();
    }
};

// The two-letter endings first; a patronymic without a known ending leaves
// the sex as it was.
TEST_F(CardEditorTest, PatronymicIsTrimmedAndNamesTheSex) {
    // Sex index 0 follows the -ИЧ and ОГЛЫ patronymics, and index 1 follows -НА and КЫЗЫ. For
    // example, "  МАМЕД ОГЛЫ  " is kept as "МАМЕД ОГЛЫ" and the sex turns from 1 to 0, while
    // "ПЕТРОВ" keeps 1.
    struct Case {
        std::string typed;
        int sexBefore;
        std::string kept;
        int sexAfter;
    } cases[] = {
        {"ИВАНОВИЧ"_cp, 1, "ИВАНОВИЧ"_cp, 0},    {"ИВАНОВНА"_cp, 0, "ИВАНОВНА"_cp, 1},
        {"  МАМЕД ОГЛЫ  "_cp, 1, "МАМЕД ОГЛЫ"_cp, 0}, {"АЛИ КЫЗЫ "_cp, 0, "АЛИ КЫЗЫ"_cp, 1},
        {"ПЕТРОВ"_cp, 1, "ПЕТРОВ"_cp, 1},         {"ИВАНОВИЧ "_cp, 1, "ИВАНОВИЧ"_cp, 0},
    };
    auto form = editor();
    for (const Case& c : cases) {
        SCOPED_TRACE(om::cp1251ToUtf8(c.typed));
        whileShown(*form, [&] {
            form->ComboBoxSex->setItemIndex(c.sexBefore);
            ASSERT_TRUE(t::focus(*form->EditName2));
            form->EditName2->setText(c.typed);
            // Moving the focus to the INN field is what makes the patronymic field's leave handler
            // trim it and set the sex.
            ASSERT_TRUE(t::focus(*form->EditINN));
            EXPECT_EQ(form->EditName2->text(), c.kept);
            EXPECT_EQ(form->ComboBoxSex->itemIndex(), c.sexAfter);
        });
    }
}

// An empty number stays empty, so that the card check still refuses it.
TEST_F(CardEditorTest, LeavingTheNumberKeepsItsIntegerOrNothing) {
    // Leading zeros go, so "007" becomes "7", while "0" stays "0".
    const std::pair<std::string, std::string> cases[] = {{"007", "7"}, {"120", "120"}, {"", ""}, {"0", "0"}};
    auto form = editor();
    for (const auto& [typed, kept] : cases) {
        whileShown(*form, [&] {
            ASSERT_TRUE(t::focus(*form->EditNumber));
            form->EditNumber->setText(typed);
            ASSERT_TRUE(t::focus(*form->EditName));
            EXPECT_EQ(form->EditNumber->text(), kept) << typed;
        });
    }
}

TEST_F(CardEditorTest, TypedFieldsUpdateTheirNotes) {
    auto form = editor();
    EXPECT_EQ(form->LabelINNInfo->caption(), "0 - Неверная длина"_cp);  // refreshed by the load
    whileShown(*form, [&] {
        ASSERT_TRUE(t::focus(*form->EditINN));
        // Ten digits give the note "10 - Неверная длина".
        t::type(*form, "5001007322");
        EXPECT_EQ(form->LabelINNInfo->caption(), "10 - Неверная длина"_cp);
        t::type(*form, "5x9");  // only digits get in
        EXPECT_EQ(form->EditINN->text(), "500100732259");
        EXPECT_EQ(form->LabelINNInfo->caption(), "12 - Ошибок нет"_cp);
        ASSERT_TRUE(t::focus(*form->EditDateBorn));
        // The comma is shown as a dot. 14.03.1985 fell on a Thursday, which the note names.
        t::type(*form, "14,03.1985");
        EXPECT_EQ(form->EditDateBorn->text(), "14.03.1985");
        EXPECT_EQ(form->LabelDateBornInfo->caption(), "Четверг"_cp);
        ASSERT_TRUE(t::focus(*form->EditDocNum));
        t::type(*form, "123");
        EXPECT_EQ(form->LabelDocNumInfo->caption(), "0 / 3");
    });
}

// "+" is never typed: it moves the focus as Tab does, and from the
// membership panel's buttons back to the number.
// The editor opens on its main tab with the focus on the number; coming
// back from one of its own dialogs keeps the tab the user was on.
TEST_F(CardEditorTest, OpensOnTheMainTabAndKeepsTheTabAfterItsDialogs) {
    auto form = editor();
    // The PFR tab is chosen before showing, to prove that showing itself returns to the main tab.
    form->PageControl->setActivePage(form->TabSheetPFR);
    whileShown(*form, [&] {
        EXPECT_EQ(form->PageControl->activePage(), form->TabSheetMain);
        EXPECT_EQ(form->activeControl(), form->EditNumber);
        form->PageControl->setActivePage(form->TabSheetPFR);
        answerBox("OK");
        // A message box shown while the editor is modal stands in for one of its own dialogs; the
        // tab chosen just before must survive it.
        om::MessageOK("Сообщение"_cp, "\rПериод сохранен\r"_cp, "OK");
        EXPECT_EQ(form->PageControl->activePage(), form->TabSheetPFR);
    });
    // Showing the editor again starts on the main tab once more.
    whileShown(*form, [&] { EXPECT_EQ(form->PageControl->activePage(), form->TabSheetMain); });
}

TEST_F(CardEditorTest, PlusMovesTheFocusAndLeavesTheText) {
    auto form = editor();
    whileShown(*form, [&] {
        ASSERT_TRUE(t::focus(*form->EditName));
        form->EditName->setText("ПЕТРОВ"_cp);
        // The "+" does not enter the text; the focus moves to the given name as Tab would move it.
        t::type(*form, "+");
        EXPECT_EQ(form->EditName->text(), "ПЕТРОВ"_cp);
        EXPECT_EQ(form->activeControl(), form->EditName1);

        form->PageControl->setActivePage(form->TabSheetGroup);
        ui::GlyphButton* add = form->GrpPanel->bitBtnAdd();
        ui::GlyphButton* del = form->GrpPanel->bitBtnDel();
        ASSERT_TRUE(t::focus(*add));
        // Both with the delete button disabled and enabled, "+" on a membership panel button lands
        // on the number and brings the main tab back.
        del->setEnabled(false);
        t::type(*form, "+");
        EXPECT_EQ(form->activeControl(), form->EditNumber);
        EXPECT_EQ(form->PageControl->activePage(), form->TabSheetMain);
        del->setEnabled(true);
        form->PageControl->setActivePage(form->TabSheetGroup);
        ASSERT_TRUE(t::focus(*del));
        t::type(*form, "+");
        EXPECT_EQ(form->activeControl(), form->EditNumber);
    });
}

TEST_F(CardEditorTest, ForeignInnIsWritableOnlyForAnotherCitizenship) {
    // Citizenship 643 and no citizenship keep the foreign INN read-only; 840 makes it writable.
    const std::pair<std::string, bool> cases[] = {{"643", false}, {"", false}, {"840", true}};
    auto form = editor();
    for (const auto& [country, writable] : cases) {
        SCOPED_TRACE(country);
        // The same form is reused, so each DataShow must set readOnly and the label both ways from
        // the kept citizenship.
        form->Data.Editor.Kept["ФГ"_cp] = country;
        form->Data.Editor.Values["EditINNOther"] = "DE 123";
        form->DataShow();
        EXPECT_EQ(form->EditINNOther->readOnly(), !writable);
        EXPECT_EQ(form->LabelINNOther->enabled(), writable);
        EXPECT_EQ(form->EditINNOther->text(), "DE 123");  // kept either way
    }
}

// Without the reference-book and address modules the displays show the
// codes with empty names and the pickers change nothing.
TEST_F(CardEditorTest, WithoutTheSystemModulesPickersChangeNothing) {
    auto form = editor();
    EXPECT_EQ(form->EditDoc->text(), "---=== ОТСУТСТВУЕТ ===---"_cp);
    form->Data.Editor.Kept["ФМ"_cp] = "21";
    form->Data.Editor.Kept["ФГ"_cp] = "643";
    form->DataShow();
    // Without a reference book the code is shown with an empty name in quotes.
    EXPECT_EQ(form->EditDoc->text(), "21 - \"\"");
    for (ui::Button* pick : {form->ButtonDoc, form->ButtonCitizen, form->ButtonARus, form->ButtonAOtherCountry})
        pick->click();
    EXPECT_EQ(form->Data.Editor.KeptValue("ФМ"_cp), "21");
    EXPECT_EQ(form->Data.Editor.KeptValue("ФГ"_cp), "643");
    EXPECT_EQ(form->EditCitizen->text(), "");
}

TEST_F(CardEditorTest, NoFreeNumberIsToldAndLeavesTheNumberEmpty) {
    auto form = editor();  // no card base
    form->EditNumber->setText("5");
    // Expects this exact title and text and answers "OK"; with no card base there is no free
    // number, and the typed "5" is cleared.
    answerBoxExpect("Сообщение"_cp, "\rСтранно, но свободных номеров больше нет!\r"_cp, "OK");
    form->ButtonNumber->click();
    EXPECT_EQ(form->EditNumber->text(), "");
}

class RememberTest : public CardEditorTest {
protected:
    // The surname carries spaces on both sides, to show that it is remembered trimmed. The kept
    // codes give a foreign citizenship (276) and an address in Russia with just the name ТВЕРЬ and
    // flat 3.
    void fill(TFormGardCard& form) {
        form.EditName->setText(" ПЕТРОВА "_cp);
        form.EditName1->setText("АННА"_cp);
        form.EditName2->setText("ИВАНОВНА"_cp);
        form.ComboBoxSex->setItemIndex(1);
        form.EditINN->setText("500100732259");
        form.EditDateBorn->setText("01.02.1990");
        form.EditDocSer->setText("45 06");
        form.EditDocNum->setText("123456");
        form.ComboBoxStatus->setItemIndex(1);
        form.EditAOther->setText("BERLIN");
        form.Data.Editor.Kept["ФМ"_cp] = "21";
        form.Data.Editor.Kept["ФГ"_cp] = "276";
        form.Data.Editor.Kept["ЖС"_cp] = "276";
        form.Data.Editor.Kept["РГН"_cp] = "ТВЕРЬ"_cp;
        form.Data.Editor.Kept["РК"_cp] = "3";
    }
    // Answers are queued in the order the boxes appear: the main data is confirmed, then the
    // address question is answered, and only "Запомнить" brings a second confirmation.
    void remember(TFormGardCard& form, const std::string& address) {
        answerBoxExpect("Сообщение"_cp, "\rОсновные сведения запомнены!\r"_cp, "OK");
        answerBox(address);
        if (address == "Запомнить"_cp) answerBoxExpect("Сообщение"_cp, "\r\"Адрес в России\" запомнен!\r"_cp, "OK");
        form.BitBtnMainSave->click();
    }
    void restore(TFormGardCard& form, const std::string& main, const std::string& address) {
        // The main-data question comes before the address question, each with its own queued
        // answer.
        answerBoxExpect("Внимание!"_cp, "\rЗаменить имеющиеся основные сведения\rна ранее запомненные?\r"_cp, main);
        answerBoxExpect("Внимание!"_cp, "\rЗаменить указанный адрес в России\rна ранее запомненный?\r"_cp, address);
        form.BitBtnMainLoad->click();
    }
};

TEST_F(RememberTest, RestoredMainDataAndAddressAreTheRemembered) {
    auto source = editor();
    fill(*source);
    remember(*source, "Запомнить"_cp);
    auto target = editor();
    // The number is set on the target to show that restoring leaves it alone.
    target->EditNumber->setText("9");
    restore(*target, "Заменить"_cp, "Заменить"_cp);
    EXPECT_EQ(target->EditName->text(), "ПЕТРОВА"_cp);
    EXPECT_EQ(target->EditName2->text(), "ИВАНОВНА"_cp);
    EXPECT_EQ(target->ComboBoxSex->itemIndex(), 1);
    EXPECT_EQ(target->ComboBoxStatus->itemIndex(), 1);
    EXPECT_EQ(target->EditDateBorn->text(), "01.02.1990");
    // 01.02.1990 fell on a Thursday; the note is refreshed by the restore.
    EXPECT_EQ(target->LabelDateBornInfo->caption(), "Четверг"_cp);
    EXPECT_EQ(target->EditDocNum->text(), "123456");
    EXPECT_EQ(target->EditAOther->text(), "BERLIN");
    EXPECT_EQ(target->EditNumber->text(), "9");  // not remembered
    EXPECT_EQ(target->Data.Editor.KeptValue("ФГ"_cp), "276");
    // The restored citizenship 276 is foreign, so the foreign INN becomes writable, as in the
    // citizenship test above.
    EXPECT_FALSE(target->EditINNOther->readOnly());
    EXPECT_TRUE(target->BitBtnAOtherCountryClear->enabled());
    EXPECT_EQ(target->Data.Editor.KeptValue("РК"_cp), "3");
    // Only the place name and flat were kept, so the address reads "ТВЕРЬ, КВ. 3".
    EXPECT_EQ(target->EditARus->text(), "ТВЕРЬ, КВ. 3"_cp);
}

TEST_F(RememberTest, AnsweringCancelFirstRestoresOnlyTheAddress) {
    auto source = editor();
    fill(*source);
    remember(*source, "Запомнить"_cp);
    auto target = editor();
    target->EditName->setText("СИДОРОВ"_cp);
    // Cancelling the main-data question keeps СИДОРОВ, yet the address question that follows still
    // replaces the address.
    restore(*target, "Отмена"_cp, "Заменить"_cp);
    EXPECT_EQ(target->EditName->text(), "СИДОРОВ"_cp);
    EXPECT_EQ(target->EditARus->text(), "ТВЕРЬ, КВ. 3"_cp);
}

// The address is remembered only when asked for; without a record every
// restored field is emptied.
TEST_F(RememberTest, WithoutARecordTheRestoredFieldsAreEmptied) {
    auto target = editor();
    fill(*target);
    // Nothing has been remembered yet, so replacing empties every restored field: the indexes drop
    // to 0 and the document shows its placeholder.
    restore(*target, "Заменить"_cp, "Заменить"_cp);
    EXPECT_EQ(target->EditName->text(), "");
    EXPECT_EQ(target->ComboBoxSex->itemIndex(), 0);
    EXPECT_EQ(target->ComboBoxStatus->itemIndex(), 0);
    EXPECT_EQ(target->EditDoc->text(), "---=== ОТСУТСТВУЕТ ===---"_cp);
    EXPECT_EQ(target->EditARus->text(), "");

    auto source = editor();
    fill(*source);
    // Answering "Нет" remembers the main data only, so the address restored afterwards has an
    // empty РГН although the source had ТВЕРЬ.
    remember(*source, "Нет"_cp);
    restore(*target, "Отмена"_cp, "Заменить"_cp);
    EXPECT_EQ(target->Data.Editor.KeptValue("РГН"_cp), "");
}

TEST_F(CardEditorTest, LayoutIsSound) {
    auto form = editor();
    // The layout is checked on the editor as created, without showing it.
    EXPECT_EQ(t::layoutFaults(*form), std::vector<std::string>{});
}

}  // namespace
