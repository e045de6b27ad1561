// The card editor of T-2GS(MS) opened alone: what it derives from the
// loaded card, the "+" key, the tables' commands, and what a save writes.
#include <gtest/gtest.h>

#include "AnswerBox.h"
#include "DocumentEditor.h"
#include "LineAnswer.h"
#include "document/LineDialog.h"
#include "lists/OmColLi.h"
#include "personalcard/CardVariant.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using fw::operator""_fld;

// The module under test, given as a function so it can be the non-type argument of EditorTestOf.
const fw::DocumentModule& editorCard() { return personalcard::ThisVariant().Document; }

class CardEditorTest : public EditorTestOf<editorCard> {
protected:
    // The control Name focused, its page shown.
    void focusOn(ui::WinControl& Control) {
        // Each TabSheet from the control up to the top is made active, so the focus is asked for
        // with the control's page shown.
        for (ui::Control* c = &Control; c; c = c->parent())
            if (auto* sheet = dynamic_cast<ui::TabSheet*>(c)) editor->PageControl->setActivePage(sheet);
        ASSERT_TRUE(ui::testing::focus(Control)) << Control.name();
    }
    std::string page() const { return editor->PageControl->activePage()->name(); }
    // "-" stands for no active control, so a failing comparison prints a readable value.
    std::string focused() const { return editor->activeControl() ? editor->activeControl()->name() : "-"; }
    fw::TLineList& lines(const std::string& Panel) { return *editor->LinesOf(Panel); }
    // The family's lines as the list shows them: surname of each.
    std::vector<std::string> surnamesShown() {
        std::vector<std::string> names;
        // Column 0 of a family line is the surname, as the line {"Борина", "Новое", "", "дочь",
        // "20020202"} shows further down.
        for (const fw::Line& line : editor->LinesShown("PanelFamily")) names.push_back(line[0]);
        return names;
    }
};

// The card is loaded with ФП "2". Endings -ИЧ and ОГЛЫ turn the sex to "Мужской"; -НА, КЫЗЫ and an
// unknown name such as "ДЖОН" leave "Женский"; spaces around the name are trimmed before the
// ending is read.
TEST_F(CardEditorTest, PatronymicNamesTheSex) {
    struct Case {
        std::string typed;
        std::string sex;  // the loaded card is "Женский"
        std::string left;
    } cases[] = {
        {"ИВАНОВИЧ"_cp, "Мужской"_cp, "ИВАНОВИЧ"_cp},   {"ПЕТРОВНА"_cp, "Женский"_cp, "ПЕТРОВНА"_cp},
        {"МАМЕД ОГЛЫ"_cp, "Мужской"_cp, "МАМЕД ОГЛЫ"_cp}, {"АЛИ КЫЗЫ"_cp, "Женский"_cp, "АЛИ КЫЗЫ"_cp},
        {"ДЖОН"_cp, "Женский"_cp, "ДЖОН"_cp},           {"  ИВАНОВИЧ  "_cp, "Мужской"_cp, "ИВАНОВИЧ"_cp},
    };
    for (const Case& c : cases) {
        // Reopening gives every case a fresh editor, so the sex starts from the loaded card and
        // not from the previous case.
        reopen();
        load({{"ФП"_cp, "2"}});
        set("EditName2", c.typed);
        // The sex is derived only when the edit is left, so onExit is fired after the text is set.
        control("EditName2").onExit();
        EXPECT_EQ(control<ui::ComboBox>("ComboBoxSex").text(), c.sex) << c.typed;
        EXPECT_EQ(text("EditName2"), c.left);
        EXPECT_EQ(savedValue("ФП"_cp), "-") << "the sex is the card index's: never written";
    }
}

// Traced: the 12-digit INN gives "12 - Ошибок нет"; "5 / 6" counts the series "45 06" with its
// space as 5 and "123456" as 6; the dates 20170301 and 20160105 give their weekdays.
TEST_F(CardEditorTest, NotesBesideTheIdentityNumbers) {
    load({{"ФИНН"_cp, "500100732259"}, {"ФПФН"_cp, ""}, {"ФМс"_cp, "45 06"}, {"ФМн"_cp, "123456"},
          {"ФДр"_cp, "20170301"}, {"КАД"_cp, "20160105"}});
    EXPECT_EQ(label("LabelINNInfo"), "12 - Ошибок нет"_cp);
    EXPECT_EQ(label("LabelDocNumInfo"), "5 / 6");
    EXPECT_EQ(label("LabelDateBornInfo"), "Среда"_cp);
    EXPECT_EQ(label("LabelDateDocInfo"), "Вторник"_cp);
    EXPECT_FALSE(enabled("LabelINNInfo")) << "drawn grey";
    for (const char* shown : {"EditDateBorn", "EditDocDate", "EditInvDate", "EditInvDate1", "EditInvDate2", "EditJobDate"})
        EXPECT_TRUE(control<ui::Edit>(shown).readOnly()) << shown << " is the card index's";
    set("EditDocNum", "12");
    // Only the number's length changes: "12" makes the note "5 / 2".
    EXPECT_EQ(label("LabelDocNumInfo"), "5 / 2");
    set("EditDateSostav", "31.02.2017");
    // A date naming no day shows the mask in its note, yet the typed text is what a save writes.
    EXPECT_EQ(label("LabelDateSostavInfo"), "ДД.ММ.ГГГГ"_cp);
    EXPECT_EQ(savedValue("РСО"_cp), "31.02.2017") << "kept as typed";
}

// Without the reference books the kind shows its code and an empty name.
TEST_F(CardEditorTest, DocumentKindWithoutTheBooks) {
    load({});
    // An empty card shows the absence marker in place of a kind.
    EXPECT_EQ(text("EditDoc"), "---=== ОТСУТСТВУЕТ ===---"_cp);
    reopen();
    load({{"ФМ"_cp, "21"}, {"ФГ"_cp, "643"}});
    EXPECT_EQ(text("EditDoc"), "21 - \"\"");
    EXPECT_EQ(text("EditCitizen"), "") << "no address module, no message";
}

// Each empty part is left out together with its type: РЙН empty drops "р-н", РО empty drops the
// building. The index is trimmed, all is upper-cased and joined with ", ", and the house and flat
// get "Д." and "КВ.".
TEST_F(CardEditorTest, AddressLinesOfTenParts) {
    load({{"РС"_cp, "643"},       {"РСН"_cp, "Россия"_cp},  {"РИ"_cp, " 170000 "},     {"РРН"_cp, "Тверская"_cp},
          {"РРС"_cp, "обл"_cp},   {"РЙН"_cp, ""},           {"РЙС"_cp, "р-н"_cp},      {"РГН"_cp, "Тверь"_cp},
          {"РГС"_cp, "г"_cp},     {"РУН"_cp, "Советская"_cp}, {"РУС"_cp, "ул"_cp},    {"РД"_cp, "7"},
          {"РО"_cp, ""},          {"РК"_cp, "3"},           {"ПРСН"_cp, "Россия"_cp},  {"ПРД"_cp, "1"}});
    EXPECT_EQ(text("EditARus"), "РОССИЯ, 170000, ТВЕРСКАЯ ОБЛ, ТВЕРЬ Г, СОВЕТСКАЯ УЛ, Д. 7, КВ. 3"_cp);
    // The second address holds only a country and a house, so only those two appear.
    EXPECT_EQ(text("EditSpecialPFARus"), "РОССИЯ, Д. 1"_cp);
}

TEST_F(CardEditorTest, CountryClearButtonShowsThatThereIsACountry) {
    // Both "" and "0" count as no country; only a real code such as "840" enables the clear
    // button.
    for (const auto& [code, shown] : {std::pair{"", false}, std::pair{"0", false}, std::pair{"840", true}}) {
        reopen();
        load({{"ЖС"_cp, code}});
        EXPECT_EQ(enabled("BitBtnAOtherCountryClear"), shown) << code;
    }
}

// "+" moves the focus to a fixed next control and switches to that control's page. The last case
// lands on the group list.
TEST_F(CardEditorTest, PlusKeyMovesTheFocus) {
    load({});
    struct Case {
        std::string from;
        std::string to;
        std::string page;
    } cases[] = {
        {"EditAbc", "EditDateSostav", "TabSheetMain"},
        {"EditAOther", "EditInvNum", "TabSheetInv"},
        {"EditInvDate2", editor->GrpPanel->list().listBox()->name(), "TabSheetGroup"},
    };
    for (const Case& c : cases) {
        focusOn(control<ui::WinControl>(c.from));
        ui::testing::type(*editor, "+");
        EXPECT_EQ(focused(), c.to) << c.from;
        EXPECT_EQ(page(), c.page) << c.from;
    }
    EXPECT_EQ(text("EditAbc"), "") << "the key inserts nothing";

    ui::GlyphButton* add = editor->GrpPanel->bitBtnAdd();
    ui::GlyphButton* del = editor->GrpPanel->bitBtnDel();
    // Удалить is enabled by hand so both branches from Добавить can be checked: with it enabled
    // the focus stops there, and with it disabled it is skipped.
    del->setEnabled(true);
    focusOn(*add);
    ui::testing::type(*editor, "+");
    EXPECT_EQ(editor->activeControl(), del) << "Добавить with Удалить enabled: the next tab stop";
    ui::testing::type(*editor, "+");
    EXPECT_EQ(focused(), "EditNumber") << "from Удалить";
    EXPECT_EQ(page(), "TabSheetMain");
    del->setEnabled(false);
    focusOn(*add);
    ui::testing::type(*editor, "+");
    EXPECT_EQ(focused(), "EditNumber") << "Добавить with Удалить disabled";
}

// Focusing EditNumber and leaving it again changes nothing: "0012" keeps its zeros and the edit
// stays read-only.
TEST_F(CardEditorTest, NumberStaysAsTheCardIndexKeepsIt) {
    load({{"ФН"_cp, "0012"}});
    focusOn(control<ui::WinControl>("EditNumber"));
    focusOn(control<ui::WinControl>("EditAbc"));
    EXPECT_EQ(text("EditNumber"), "0012");
    EXPECT_TRUE(control<ui::Edit>("EditNumber").readOnly());
}

// An empty card shows the kind "основная" and saves "0"; a stored "1" is saved back unchanged; the
// drop-down-list style lets no free text in.
TEST_F(CardEditorTest, KindOfWork) {
    load({});
    EXPECT_EQ(control<ui::ComboBox>("ComboBoxVid").text(), "основная"_cp);
    EXPECT_EQ(savedValue("РВ"_cp), "0");
    EXPECT_EQ(control<ui::ComboBox>("ComboBoxVid").style(), ui::csDropDownList) << "nothing typed is lost";
    reopen();
    load({{"РВ"_cp, "1"}});
    EXPECT_EQ(savedValue("РВ"_cp), "1");
}

// Deleting the first of three lines keeps the list and the lines in step:
// each remaining line is edited as itself.
TEST_F(CardEditorTest, DeleteTheFirstOfThreeThenEditEach) {
    // Each run of СЕР, СЕФ, СЕИ, СЕО, СЕД makes one family line. The list shows surname, name,
    // patronymic, relation and date, and the " " patronymic shows as "".
    load({{"СЕР"_cp, "сын"_cp},  {"СЕФ"_cp, "Аверин"_cp}, {"СЕИ"_cp, "А"_cp}, {"СЕО"_cp, " "}, {"СЕД"_cp, "20010101"},
          {"СЕР"_cp, "дочь"_cp}, {"СЕФ"_cp, "Борина"_cp}, {"СЕИ"_cp, "Б"_cp}, {"СЕО"_cp, " "}, {"СЕД"_cp, "20020202"},
          {"СЕР"_cp, "мать"_cp}, {"СЕФ"_cp, "Ванина"_cp}, {"СЕИ"_cp, "В"_cp}, {"СЕО"_cp, " "}, {"СЕД"_cp, "19600303"}});
    fw::TOmColLi& list = lines("PanelFamily").Master().list();
    list.PositionSelect(0);
    // The confirmation is answered before Delete asks it.
    answerBoxExpect("Внимание!"_cp, "Удалить запись о составе семьи?"_cp, "Удалить"_cp);
    lines("PanelFamily").Delete();
    EXPECT_EQ(surnamesShown(), (std::vector<std::string>{"Борина"_cp, "Ванина"_cp}));
    for (int position = 0; position < 2; ++position) {
        list.PositionSelect(position);
        std::string before;
        // Each dialog gets "Новое" as the name and records the surname it opened with, proving
        // that after the deletion a list position still opens its own line.
        lineDialogAnswer({{"EditFName1", "Новое"_cp}}, [&before](ui::Form& d) {
            before = dynamic_cast<ui::CustomEdit*>(d.findComponent("EditFName0"))->text();
        });
        lines("PanelFamily").Edit();
        EXPECT_EQ(before, surnamesShown()[std::size_t(position)]);
    }
    const std::vector<fw::Line> shown = editor->LinesShown("PanelFamily");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], (fw::Line{"Борина"_cp, "Новое"_cp, "", "дочь"_cp, "20020202"}));
    EXPECT_EQ(shown[1], (fw::Line{"Ванина"_cp, "Новое"_cp, "", "мать"_cp, "19600303"}));
}

// "Добавить" starts from the selected line; "Отменить" in the question keeps the line.
TEST_F(CardEditorTest, AddStartsAsACopyOfTheSelectedLine) {
    // One rank line whose date 20150601 is shown in the dialog as "01.06.2015"; the dialog is
    // answered with no changes, so Add leaves a copy and the count becomes 2.
    load({{"ЗД"_cp, "20150601"}, {"ЗН"_cp, "Советник 3 класса"_cp}, {"ЗР"_cp, "10"}, {"ЗО"_cp, "Приказ 5"_cp}});
    fw::TOmColLi& list = lines("PanelZvanie").Master().list();
    list.PositionSelect(0);
    std::string caption;
    std::string startedAt;
    lineDialogAnswer({}, [&](ui::Form& d) {
        caption = d.caption();
        startedAt = dynamic_cast<fw::TFormLine&>(d).EditOf("ЗД"_fld)->text();
    });
    lines("PanelZvanie").Add();
    EXPECT_EQ(caption, "Добавление сведений о разряде, чине, ранге, звании..."_cp);
    EXPECT_EQ(startedAt, "01.06.2015");
    EXPECT_EQ(editor->Lines("PanelZvanie").size(), 2u);
    // "Отменить" refuses the deletion question, so the count stays 2.
    answerBox("Отменить"_cp);
    lines("PanelZvanie").Delete();
    EXPECT_EQ(editor->Lines("PanelZvanie").size(), 2u);
}

// A click on a selected row enables Edit; a click with no row selected (-1) leaves Add enabled and
// Edit and Delete disabled.
TEST_F(CardEditorTest, EditAndDeleteFollowTheClickedRow) {
    load({{"НН"_cp, "Медаль"_cp}, {"НД"_cp, "Указ"_cp}, {"НДН"_cp, "1"}, {"НДД"_cp, "20100101"}});
    fw::TOmMaster& master = lines("PanelNagr").Master();
    master.list().PositionSelect(0);
    master.list().ListClick();
    EXPECT_TRUE(master.bitBtnEdit()->enabled());
    master.list().PositionSelect(-1);
    master.list().ListClick();
    EXPECT_TRUE(master.bitBtnAdd()->enabled());
    EXPECT_FALSE(master.bitBtnEdit()->enabled());
    EXPECT_FALSE(master.bitBtnDel()->enabled());
}

// The card index's service periods are shown, never changed: the list
// takes the focus to be scrolled, its keys and buttons change nothing.
TEST_F(CardEditorTest, ServicePeriodsAreInert) {
    // The panel stays enabled so its list can take the focus, but Add is disabled. Insert, Space
    // and Delete, and calling Add, Edit and Delete directly, leave the one line and ask no
    // question.
    load({{"С1"_cp, "20170101"}, {"С2"_cp, "20171231"}, {"СТ"_cp, "РКС"_cp}});
    fw::TOmMaster& master = lines("PanelStag").Master();
    EXPECT_TRUE(enabled("PanelStag"));
    EXPECT_FALSE(master.bitBtnAdd()->enabled());
    master.list().PositionSelect(0);
    editor->PageControl->setActivePage(dynamic_cast<ui::TabSheet*>(editor->findComponent("TabSheetStag")));
    EXPECT_TRUE(ui::testing::focus(*master.list().listBox()));
    for (ui::Key key : {ui::VK_INSERT, ui::VK_SPACE, ui::VK_DELETE}) ui::testing::key(*editor, key);
    lines("PanelStag").Add();
    lines("PanelStag").Edit();
    lines("PanelStag").Delete();
    EXPECT_EQ(editor->Lines("PanelStag").size(), 1u);
    EXPECT_EQ(ui::testing::unanswered(), std::vector<std::string>{});
}

// The editor opens on "О&сновное" with EditNumber focused; a row dialog
// closing leaves the page the user is on.
TEST_F(CardEditorTest, PageAfterARowDialogCloses) {
    load({});
    // The checks run inside the modal handler because the editor's page and focus are in place
    // only while showModal runs. Each nested handler cancels a row dialog; the page stays on the
    // family sheet even after the rank panel's dialog.
    ui::testing::onModal([this](ui::Form&) {
        EXPECT_EQ(page(), "TabSheetMain");
        EXPECT_EQ(editor->TabSheetMain->caption(), "О&сновное"_cp);
        EXPECT_EQ(focused(), "EditNumber");
        editor->PageControl->setActivePage(dynamic_cast<ui::TabSheet*>(editor->findComponent("TabSheetFamily")));
        ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
        lines("PanelFamily").Add();
        EXPECT_EQ(page(), "TabSheetFamily");
        ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
        lines("PanelZvanie").Add();
        EXPECT_EQ(page(), "TabSheetFamily");
        return ui::mrCancel;
    });
    editor->showModal();
}

// "Сохранить" closes with every edit empty: nothing is checked.
TEST_F(CardEditorTest, SaveChecksNothing) {
    // The officer's date names no day and the labour date is free text, yet OK still closes the
    // editor.
    load({{"КАД"_cp, "20170101"}});
    set("EditKadrDateDoc", "31.02.2017");
    set("EditDateTrud", "пятое"_cp);
    ui::testing::onModal([this](ui::Form&) {
        // The handler returns mrNone, so the result showModal gives is the one the OK button sets.
        click("BitBtnOK");
        return ui::mrNone;
    });
    EXPECT_EQ(editor->showModal(), ui::mrOk);
    EXPECT_EQ(savedValue("КАД"_cp), "-") << "an officer's date that names no day is stored empty";
    EXPECT_EQ(savedValue("ТД"_cp), "пятое"_cp);
}

}  // namespace
