// The T-4 editor on its own: what it shows of a card, what a save writes
// back and what it keeps of the card index's, the two tables in date
// order, and the sex a patronymic names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "DocumentEditor.h"
#include "LineAnswer.h"
#include "document/PlusKey.h"
#include "lists/OmColLi.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

class CardEditorTest : public EditorTestOf<fw::ThisDocument> {
protected:
    ui::ComboBox& combo(const std::string& Name) { return control<ui::ComboBox>(Name); }
    fw::TLineList& education() { return *editor->LinesOf("PanelObrazov"); }
    fw::TLineList& degrees() { return *editor->LinesOf("PanelUchStep"); }
    // The values of Field a save writes, in order.
    std::vector<std::string> savedValues(const std::string& Field) {
        std::vector<std::string> values;
        for (const auto& [name, value] : saved())
            if (name == Field) values.push_back(value);
        return values;
    }
    // A line added through the row dialog, its edits typed as given.
    void added(fw::TLineList& Lines, EditTexts Texts) {
        lineDialogAnswer(std::move(Texts));
        Lines.Add();
    }
};

// Every field the form writes comes back as it was stored; the four dates
// of the sheets as typed, whatever they hold.
TEST_F(CardEditorTest, FieldsRoundTrip) {
    const Fields stored = {
        {"Абс"_cp, "П"_cp},          {"ВР"_cp, "1"},
        {"ФСП"_cp, "Кафедра физики"_cp}, {"ФД"_cp, "Доцент"_cp},
        {"ЗУ"_cp, "Доцент"_cp},      {"ЗК1"_cp, "02"},
        {"ЗА"_cp, "ДЦ"_cp},          {"ЗНА"_cp, "012345"},
        {"ЗДП"_cp, "31.02.2005"},     {"ЗИО"_cp, "ВАК"_cp},
        {"ЗС"_cp, "Физика"_cp},      {"ЗК2"_cp, "010701"},
        {"СТО"_cp, "15 лет"_cp},     {"СТП"_cp, "10 лет"_cp},
        {"СТТ"_cp, "1"},             {"СТИ"_cp, "0"},
        {"ПНУ"_cp, "МГУ"_cp},        {"ПДО"_cp, "30.06.1995"},
        {"ППНУ"_cp, "Аспирантура МГУ"_cp}, {"ППК"_cp, "03"},
        {"УСт"_cp, "Кандидат наук"_cp}, {"УСК"_cp, "04"},
        {"УСО"_cp, "Физ.-мат."_cp},  {"УСД"_cp, "12.12.2000"},
        {"УСС"_cp, "Д 501.001"_cp},  {"УСДН"_cp, "123"},
        {"УСДС"_cp, "КТ"_cp},        {"УСДД"_cp, "01.02.2001"},
        {"УСНО"_cp, "ВАК России"_cp}, {"КР"_cp, "\\ \\00012"},
        {"КАР"_cp, "Инспектор"_cp},  {"КАИ"_cp, "Петрова Анна Ивановна"_cp},
    };
    load(stored);
    const Fields written = saved();
    for (const auto& [field, value] : stored) {
        const auto it = std::find_if(written.begin(), written.end(), [&](const auto& p) { return p.first == field; });
        ASSERT_NE(it, written.end()) << om::cp1251ToUtf8(field);
        EXPECT_EQ(it->second, value) << om::cp1251ToUtf8(field);
    }
}

// The card index's fields are shown, never written: a save keeps what the
// record held, whatever the editor shows. The telephones cannot be typed
// over at all.
TEST_F(CardEditorTest, TheCardIndexFieldsAreNeverWritten) {
    load({{"ФН"_cp, "0012"}, {"ФФ"_cp, "Иванов"_cp}, {"ФО"_cp, "Петрович"_cp}, {"ПТел"_cp, "123-45"}});
    EXPECT_TRUE(control("EditSpecialPFTel").readOnly());
    EXPECT_TRUE(control("EditNum").readOnly());
    EXPECT_FALSE(control<ui::Control>("ComboBoxSex").enabled());
    set("EditNum", "77");
    set("EditName", "Сидоров"_cp);
    set("EditSpecialPFTel", "000");
    combo("ComboBoxSex").setItemIndex(1);
    om::TOmBase record;
    for (const auto& [name, value] : Fields{{"ФН"_cp, "0012"}, {"ФФ"_cp, "Иванов"_cp}, {"ПТел"_cp, "123-45"}})
        record.PropAdd(name, value);
    editor->Fill(record);
    EXPECT_EQ(record.ValueGet("ФН"_cp, "-"), "0012");
    EXPECT_EQ(record.ValueGet("ФФ"_cp, "-"), "Иванов"_cp);
    EXPECT_EQ(record.ValueGet("ПТел"_cp, "-"), "123-45");
    EXPECT_EQ(record.ValueGet("ФП"_cp, "-"), "-");
}

// The number keeps its leading zeros when the focus passes through it:
// they name the printed file.
TEST_F(CardEditorTest, NumberKeepsItsLeadingZeros) {
    load({{"ФН"_cp, "0012"}});
    ui::CustomEdit& number = control("EditNum");
    if (number.onExit) number.onExit();
    EXPECT_EQ(text("EditNum"), "0012");
}

TEST_F(CardEditorTest, ChoicesLoadAndSave) {
    struct Case {
        const char* combo;
        const char* field;
        const char* stored;  // nullptr: absent
        int shown;
        const char* saved;
    } cases[] = {
        {"ComboBoxSex", "ФП", nullptr, 0, nullptr}, {"ComboBoxSex", "ФП", "2", 1, nullptr},
        {"ComboBoxSex", "ФП", "9", -1, nullptr},    {"ComboBoxTrud", "СТТ", nullptr, 0, "0"},
        {"ComboBoxTrud", "СТТ", "1", 1, "1"},        {"ComboBoxIzobr", "СТИ", "-1", -1, "-1"},
        {"ComboBoxIzobr", "СТИ", "7", -1, "-1"},     {"ComboBoxVid", "ВР", nullptr, 0, "0"},
        {"ComboBoxVid", "ВР", "1", 1, "1"},          {"ComboBoxVid", "ВР", "-1", -1, "-1"},
    };
    for (const Case& c : cases) {
        const std::string field = om::utf8ToCp1251(c.field);
        load(c.stored ? Fields{{field, c.stored}} : Fields{});
        EXPECT_EQ(combo(c.combo).itemIndex(), c.shown) << c.combo << " " << (c.stored ? c.stored : "absent");
        if (c.saved) {
            EXPECT_EQ(savedValue(field), c.saved) << c.combo << " " << (c.stored ? c.stored : "absent");
        }
    }
}

// A choice made and saved reads back as made; one left empty is stored as
// -1 and comes back empty. A typed text has no place: the lists take none.
TEST_F(CardEditorTest, ChoicesComeBackAsSaved) {
    for (const char* name : {"ComboBoxVid", "ComboBoxTrud", "ComboBoxIzobr"})
        EXPECT_EQ(combo(name).style(), ui::csDropDownList) << name;
    load({});
    combo("ComboBoxTrud").setItemIndex(1);
    combo("ComboBoxVid").setItemIndex(-1);
    const Fields written = saved();
    reopen();
    load(written);
    EXPECT_EQ(combo("ComboBoxTrud").text(), "Не имеет"_cp);
    EXPECT_EQ(combo("ComboBoxVid").itemIndex(), -1);
    EXPECT_EQ(combo("ComboBoxIzobr").text(), "Имеет"_cp);
}

TEST_F(CardEditorTest, ClearedTextRemovesItsField) {
    load({{"ЗУ"_cp, "Доцент"_cp}, {"УСДД"_cp, "01.02.2001"}});
    set("EditUchZv", "  ");
    set("EditDiplomDate", "");
    EXPECT_EQ(savedValue("ЗУ"_cp), "-");
    EXPECT_EQ(savedValue("УСДД"_cp), "-");
}

TEST_F(CardEditorTest, BirthDateIsShownAsTheCardIndexStoredIt) {
    const struct {
        const char *stored, *shown;
    } cases[] = {{"19800102", "02.01.1980"}, {"19800230", "30.02.1980"}, {"1980012", ""}, {"", ""}};
    for (const auto& c : cases) {
        load({{"ФДр"_cp, c.stored}});
        EXPECT_EQ(text("EditDateBorn"), c.shown) << c.stored;
    }
    load({{"ФДр"_cp, "19800102"}});
    EXPECT_EQ(label("LabelDateBornInfo"), "Среда"_cp);
}

// The dates kept as typed still take only dates and name their weekday.
TEST_F(CardEditorTest, SheetDatesShowTheirWeekday) {
    for (const char* edit : {"EditDateSostav", "EditDatePrisv", "EditDateVuz", "EditDatePri", "EditDiplomDate"}) {
        const std::string weekday = fw::WeekdayLabelOf(edit);
        EXPECT_EQ(label(weekday), "___") << edit;
        set(edit, "01.09.2017");
        EXPECT_EQ(label(weekday), "Пятница"_cp) << edit;
        set(edit, "1.9.17");
        EXPECT_EQ(label(weekday), "ДД.ММ.ГГГГ"_cp) << edit;
        char key = 'x';
        control(edit).onKeyPress(key);
        EXPECT_EQ(key, 0) << edit;
    }
}

TEST_F(CardEditorTest, PatronymicNamesTheSex) {
    const struct {
        const char* patronymic;
        const char* loaded;
        int sex;
    } cases[] = {{"ИВАНОВИЧ", "2", 0},      {"ПЕТРОВНА", "1", 1}, {"МАМЕД ОГЛЫ", "2", 0},
                 {"АЛИ КЫЗЫ ", "1", 1},     {"ИВАНОВ", "2", 1},   {"", "1", 0}};
    for (const auto& c : cases) {
        load({{"ФО"_cp, om::utf8ToCp1251(c.patronymic)}, {"ФП"_cp, c.loaded}});
        control("EditName2").onExit();
        EXPECT_EQ(combo("ComboBoxSex").itemIndex(), c.sex) << c.patronymic;
        EXPECT_EQ(text("EditName2"), om::StrTrim(om::utf8ToCp1251(c.patronymic))) << c.patronymic;
        EXPECT_EQ(savedValue("ФП"_cp), "-") << c.patronymic;
    }
}

// A table is stored column by column, an empty cell as one blank; a card
// without lines stores none of the table's fields.
TEST_F(CardEditorTest, EmptyEducationLineIsStoredAsSevenBlanks) {
    load({});
    EXPECT_TRUE(savedValues("ОНУ"_cp).empty());
    added(education(), {});
    for (const char* field : {"ОНУ", "ОДм", "ОДС", "ОДН", "ОДО", "ОС", "ОК3"})
        EXPECT_EQ(savedValues(om::utf8ToCp1251(field)), std::vector<std::string>{" "}) << field;
    const Fields written = saved();
    reopen();
    load(written);
    ASSERT_EQ(editor->Lines("PanelObrazov").size(), 1u);
    EXPECT_EQ(editor->Lines("PanelObrazov")[0], fw::Line(7));
}

// Lines are saved in the order shown, by date: a date that is not valid
// is stored empty and comes first; lines of one date keep their order.
TEST_F(CardEditorTest, EducationIsSavedByEndDate) {
    load({});
    added(education(), {{"EditOName", "Второй"_cp}, {"EditODateEnd", "01.01.2000"}});
    added(education(), {{"EditOName", "Первый"_cp}, {"EditODateEnd", "31.12.1999"}});
    added(education(), {{"EditOName", "Третий"_cp}, {"EditODateEnd", "01.01.2000"}});
    added(education(), {{"EditOName", "Без даты"_cp}, {"EditODateEnd", "31.02.2000"}});
    EXPECT_EQ(savedValues("ОНУ"_cp),
              (std::vector<std::string>{"Без даты"_cp, "Первый"_cp, "Второй"_cp, "Третий"_cp}));
    EXPECT_EQ(savedValues("ОДО"_cp), (std::vector<std::string>{" ", "19991231", "20000101", "20000101"}));
}

TEST_F(CardEditorTest, DegreesAreSavedByDate) {
    load({{"УТД"_cp, "20050101"}, {"УТСД"_cp, "ДК"_cp}, {"УТНД"_cp, "1"}, {"УТО"_cp, " "}, {"УТС"_cp, " "},
          {"УТД"_cp, "20010101"}, {"УТСД"_cp, "КТ"_cp}, {"УТНД"_cp, "2"}, {"УТО"_cp, " "}, {"УТС"_cp, " "}});
    added(degrees(), {{"EditDate", "15.06.2003"}, {"EditDocSeria", "ПР"_cp}, {"EditDocNum", "3"}});
    EXPECT_EQ(savedValues("УТД"_cp), (std::vector<std::string>{"20010101", "20030615", "20050101"}));
    EXPECT_EQ(savedValues("УТНД"_cp), (std::vector<std::string>{"2", "3", "1"}));
}

// The degree list's date column, captioned "Дата", shows a whole date.
TEST_F(CardEditorTest, DegreeDatesShowWhole) {
    fw::TOmColLi& list = degrees().Master().list();
    const fw::TOmColLiItem* date = list.columnOf(1);
    ASSERT_TRUE(date && date->SectionTop);
    EXPECT_GE(date->SectionTop->width(), ui::application().textExtent(list.listBox()->font(), "10.10.2010").width + 4);
}

// "Добавить" with a line selected starts from a copy of it; Cancel adds
// nothing. The dialogs carry their captions.
TEST_F(CardEditorTest, NewLineStartsAsACopyOfTheSelectedOne) {
    load({{"ОНУ"_cp, "МГУ"_cp}, {"ОДм"_cp, "Диплом"_cp}, {"ОДС"_cp, "АБ"_cp}, {"ОДН"_cp, "123"},
          {"ОДО"_cp, "19950630"}, {"ОС"_cp, "Физика"_cp}, {"ОК3"_cp, "010701"}});
    education().Master().list().PositionSelect(0);
    std::string caption, name, date;
    ui::testing::onModal([&](ui::Form& d) {
        caption = d.caption();
        name = dynamic_cast<ui::Edit*>(d.findComponent("EditOName"))->text();
        date = dynamic_cast<ui::Edit*>(d.findComponent("EditODateEnd"))->text();
        return ui::mrCancel;
    });
    education().Add();
    EXPECT_EQ(caption, "Добавление сведений об образовании..."_cp);
    EXPECT_EQ(name, "МГУ"_cp);
    EXPECT_EQ(date, "30.06.1995");
    EXPECT_EQ(editor->Lines("PanelObrazov").size(), 1u);
    added(education(), {{"EditODocNum", "124"}});
    ASSERT_EQ(editor->Lines("PanelObrazov").size(), 2u);
    EXPECT_EQ(editor->Lines("PanelObrazov")[1],
              (fw::Line{"МГУ"_cp, "Диплом"_cp, "АБ"_cp, "124", "19950630", "Физика"_cp, "010701"}));
}

TEST_F(CardEditorTest, DegreeDialogIsItsOwn) {
    load({});
    std::string caption, weekday;
    int width = 0, height = 0;
    ui::testing::onModal([&](ui::Form& d) {
        caption = d.caption();
        width = d.width();
        height = d.height();
        weekday = dynamic_cast<ui::Label*>(d.findComponent("LabelDateInfo"))->caption();
        for (const char* edit : {"EditDocSeria", "EditDocNum", "EditDocOrg", "EditStepen"})
            EXPECT_TRUE(d.findComponent(edit)) << edit;
        return ui::mrCancel;
    });
    degrees().Add();
    EXPECT_EQ(caption, "Добавление сведений о ученой степени..."_cp);
    EXPECT_EQ(weekday, "___");
    EXPECT_GE(width, 375);
    EXPECT_GE(height, 221);
}

TEST_F(CardEditorTest, DeletingALineAsksFirst) {
    load({{"ОНУ"_cp, "МГУ"_cp}});
    education().Master().list().PositionSelect(0);
    answerBoxExpect("Внимание!"_cp, "\rУдалить запись об образовании?\r"_cp, "Отменить"_cp);
    education().Delete();
    EXPECT_EQ(editor->Lines("PanelObrazov").size(), 1u);
    answerBox("Удалить"_cp);
    education().Delete();
    EXPECT_TRUE(editor->Lines("PanelObrazov").empty());
}

// 599 wide (560 at least) would cut the captions of its lists side by side:
// the window is wider by what they lack.
TEST_F(CardEditorTest, OpensOnTheMainSheetAtItsSize) {
    EXPECT_EQ(editor->width(), 647);
    EXPECT_EQ(editor->height(), 560);
    EXPECT_EQ(editor->constraints().minWidth, 647);
    EXPECT_EQ(editor->constraints().minHeight, 560);
    std::vector<std::string> captions;
    for (int i = 0; i < editor->PageControl->pageCount(); ++i)
        captions.push_back(om::cp1251ToUtf8(editor->PageControl->page(i)->caption()));
    EXPECT_EQ(captions, (std::vector<std::string>{"Гру&ппа", "О&сновное", "Дополнительн&ые", "Ста&ж", "Обр&азование",
                                                  "Ученая степень"}));
    EXPECT_EQ(editor->TabSheetMain->hint(), "Основные данные физического лица"_cp);
    ui::testing::onModal([&](ui::Form& f) {
        EXPECT_EQ(editor->PageControl->activePage(), editor->TabSheetMain);
        EXPECT_EQ(f.activeControl(), &control<ui::WinControl>("EditAbc"));
        return ui::mrCancel;
    });
    editor->showModal();
}

// "+" never reaches a field: it moves on as Tab does, and from the group
// panel's "Удалить" (or "Добавить" while "Удалить" cannot remove) back to
// the number on the main sheet.
TEST_F(CardEditorTest, PlusMovesTheFocusAndInsertsNothing) {
    auto target = [&](std::string_view name) { return fw::PlusTarget(*editor, name); };
    auto plusFrom = [&](std::string_view from, ui::TabSheet* sheet) {
        editor->PageControl->setActivePage(sheet);
        ASSERT_TRUE(ui::testing::focus(*target(from))) << from;
        ui::testing::type(*editor, "+");
    };
    plusFrom("EditAbc", editor->TabSheetMain);
    EXPECT_EQ(text("EditAbc"), "");
    EXPECT_EQ(editor->activeControl(), target("EditName"));
    ui::TabSheet* stag = &control<ui::TabSheet>("TabSheetStag");
    plusFrom("EditStajNauch", stag);
    EXPECT_EQ(text("EditStajNauch"), "");
    EXPECT_EQ(editor->activeControl(), target("EditStajPed"));
    target(fw::kGroupDel)->setEnabled(false);
    plusFrom(fw::kGroupAdd, editor->TabSheetGroup);
    EXPECT_EQ(editor->activeControl(), target("EditNum"));
    EXPECT_EQ(editor->PageControl->activePage(), editor->TabSheetMain);
}

}  // namespace

// "Добавить" is always there; "Исправить" and "Удалить" only while a row of
// either table is selected.
TEST_F(CardEditorTest, EditAndDeleteWaitForASelectedRow) {
    load({{"ОНУ"_cp, "МГУ"_cp}, {"ОДО"_cp, "19950630"}, {"УТД"_cp, "20120515"}, {"УТС"_cp, "Кандидат наук"_cp}});
    for (fw::TLineList* lines : {&education(), &degrees()}) {
        fw::TOmMaster& master = lines->Master();
        master.list().PositionSelect(0);
        master.list().ListClick();
        EXPECT_TRUE(master.bitBtnEdit()->enabled());
        EXPECT_TRUE(master.bitBtnDel()->enabled());
        master.list().PositionSelect(-1);
        master.list().ListClick();
        EXPECT_TRUE(master.bitBtnAdd()->enabled());
        EXPECT_FALSE(master.bitBtnEdit()->enabled());
        EXPECT_FALSE(master.bitBtnDel()->enabled());
    }
}
