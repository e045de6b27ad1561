// The leave calculation note: numbered in its own journal, dated in the
// journal's year, for one employee and signed by an HR worker.
#include "LeaveNote.h"

#include "document/DocumentHead.h"
#include "document/FormDocument.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace mopa08a {

using namespace fw;
using om::operator""_cp;
using om::operator""_cpv;
using enum EditorControlKind;

namespace {

// Assembles the leave note's module description from its parts: field dictionary, editor layout,
// field bindings, journal columns, card picks, section actions, the lines table and the printed
// form. LeaveNote places them all in one static DocumentModule. The document head's own dictionary
// and bindings come first, and kDictionary and kBindings are joined after them. Controls are found
// by name: the bindings, the picks, SectionActions and the lines table all look up the names given
// in the layout. A renamed control must therefore be renamed in each of them.
constexpr const char* kNumberEdit = "EditNumber";
// Shared by the layout and DocumentHeadBindings. The section actions also refer to "EditDocDate"
// by its literal name, so both must change together.
constexpr const char* kDateEdit = "EditDocDate";

// After the document's head, in the order of the system record.
const std::vector<DictionaryEntry> kDictionary{
    {"КК"_fld, "G-код кадровика"_cp},
    {"КП"_fld, "Расшифровка подписи"_cp},
    {"КД"_fld, "Должность"_cp},
    {"ОН"_fld, "Организация"_cp},
    {"ОКПО"_fld, "ОКПО"_cp},
    {"СП"_fld, "Структурное подразделение"_cp},
    {"ДН"_fld, "Должность"_cp},
    {"АН"_fld, "Период работы (начало)"_cp},
    {"АК"_fld, "Период работы (конец)"_cp},
    {"А1"_fld, "Отпуск (начало)"_cp},
    {"А2"_fld, "Отпуск (конец)"_cp},
    {"АД"_fld, "Отпуск (дней)"_cp},
    {"БИ"_fld, "Нет/И/Или"_cp},
    {"БД"_fld, "Отпуск (дней)"_cp},
    {"Бв"_fld, "Отпуск (вид)"_cp},
    {"Бк"_fld, "Отпуск (код)"_cp},
    {"Б1"_fld, "Отпуск (начало)"_cp},
    {"Б2"_fld, "Отпуск (конец)"_cp},
    {"Бд"_fld, "Отпуск (дней)"_cp},
    {"Бо"_fld, "Отпуск (основание)"_cp},
    {"В1"_fld, "Всего отпуск (начало)"_cp},
    {"В2"_fld, "Всего отпуск (конец)"_cp},
    {"ВД"_fld, "Всего отпуск (дней)"_cp},
};

// After the document's head, in the order a save writes them.
const std::vector<FieldBinding> kBindings{
    BindKept("КК"_fld),
    BindText("КП"_fld, "EditKadrFIO"),
    BindText("КД"_fld, "EditKadrJob"),
    BindText("ОН"_fld, "EditFirmName"),
    BindText("ОКПО"_fld, "EditFirmOKPO"),
    BindText("СП"_fld, "EditDep"),
    BindText("ДН"_fld, "EditJob"),
    BindDate("АН"_fld, "EditAPeriod1"),
    BindDate("АК"_fld, "EditAPeriod2"),
    BindDate("А1"_fld, "EditADate1"),
    BindDate("А2"_fld, "EditADate2"),
    BindInteger("АД"_fld, "EditADay"),
    BindDate("В1"_fld, "EditCDate1"),
    BindDate("В2"_fld, "EditCDate2"),
    BindInteger("ВД"_fld, "EditCDay"),
    BindComboIndex("БИ"_fld, "ComboBoxB"),
    BindInteger("БД"_fld, "EditBDay"),
};

// The HR worker who signs: his post and his surname with initials.
CardPick hrWorkerPick() {
    // The picked card's code is saved as КК through BindKept, since no edit shows it. Its short
    // name and job go into the two edits from which КП and КД are saved.
    return {"BitBtnKadr", "КК"_fld, {{CardDatum::ShortName, "EditKadrFIO"}, {CardDatum::Job, "EditKadrJob"}}};
}

// kCountHint and kEndHint repeat the row dialog's hints in LeaveLines word for word.
const std::string kDayHint = "Количество дней отпуска"_cp;
const std::string kCountHint = "Расчет количества дней на основе дат начала и окончания"_cp;
const std::string kEndHint = "Расчет даты окончания на основе даты начала и количества дней"_cp;

// Each inner list is one row laid out left to right, each control followed by its width. Only the
// head's date edit refreshes its weekday on every change.
std::vector<EditorRow> headRows() {
    return {
        {{Label, "LabelNumber", 110, "ЗАПИСКА-РАСЧЕТ"_cp},
         {Edit, kNumberEdit, 50, {}, "Номер расчета"_cp},
         {Button, "ButtonNumber", 120, "Найти следующий"_cp, "Определить следующий номер расчета"_cp},
         {Label, "LabelDocDate", 30, "Дата"_cp},
         {DateEdit, kDateEdit, 80, {}, "Дата составления расчета"_cp, {}, 0, {}, {}, WeekdayRefresh::OnChange}},
        {{Button, "BitBtnRost", 110, "&2. Фамилия"_cp, "Выбор из картотеки отдела кадров"_cp},
         {Edit, "EditName0", 344, {}, "Фамилия"_cp},
         {ReadOnlyEdit, "EditTN", 60, {}, "Табельный номер"_cp}},
        {{Label, "LabelName1", 110, "Имя, Отчество"_cp},
         {Edit, "EditName1", 200, {}, "Имя"_cp},
         {Edit, "EditName2", 204, {}, "Отчество"_cp}},
        {{Label, "LabelDep", 110, "Подразделение"_cp}, {Edit, "EditDep", 410, {}, "Структурное подразделение"_cp}},
        {{Label, "Label3", 110, "Должность..."_cp},
         {Edit, "EditJob", 410, {},
          "Должность (специальность, профессия), разряд, класс (категория), квалификация"_cp}},
        {{Button, "BitBtnKadr", 170, "Работник кадровой службы"_cp, "Выбор работника кадровой службы"_cp},
         {Edit, "EditKadrJob", 170, {}, "Должность работника кадровой службы"_cp},
         {Edit, "EditKadrFIO", 174, {}, "Расшифровка подписи работника кадровой службы"_cp}},
        {{Label, "LabelFirmName", 110, "Организация"_cp},
         {Edit, "EditFirmName", 290},
         {Label, "LabelFirmOKPO", 34, "ОКПО"_cp},
         {Edit, "EditFirmOKPO", 74}},
    };
}

// Section А: the main leave, the work period it is for, its days and dates.
EditorControl sectionRowsA() {
    // SectionActions wires ButtonADay and ButtonADate2 through kSectionA. The first counts the
    // days from the two dates; the second sets the last day from the first day and the days, and
    // with no first day the last day stays.
    return {Group, "PanelA", 526, {}, "Расчет ежегодного основного отпуска"_cp, {}, 0,
            {{{Label, "Label2", 520, "&А. Предоставляется ежегодный основной оплачиваемый отпуск."_cp}},
             {{Label, "Label9", 130, "За период работы: с"_cp},
              {DateEdit, "EditAPeriod1", 80, {}, "Дата начала периода"_cp},
              {Label, "Label5", 20, "по"_cp},
              {DateEdit, "EditAPeriod2", 80, {}, "Дата окончания периода"_cp}},
             {{Button, "ButtonADay", 30, "на"_cp, kCountHint},
              {Edit, "EditADay", 40, {}, kDayHint},
              {Label, "Label8", 44, "дней с"_cp},
              {DateEdit, "EditADate1", 80, {}, "Дата начала отпуска"_cp},
              {Button, "ButtonADate2", 30, "по"_cp, kEndHint},
              {DateEdit, "EditADate2", 80, {}, "Дата окончания отпуска"_cp}}}};
}

// Section Б: how it joins А, its days, and the list of its leaves.
// Its lines list widens with the window, so that the kinds of leave read whole.
EditorControl sectionRowsB() {
    // This panel is only a placeholder 130 high. The lines list is put into the panel whose name
    // equals kLeaveTable, so the two names must match.
    EditorControl table{Panel, "PanelBTable", 526, {}, {}, {}, 130};
    table.Widens = true;
    // The items' order gives the indices that linesChanged sets and that BindComboIndex saves as
    // БИ, so reordering them changes what saved notes mean.
    EditorControl group{Group, "PanelB", 526, {}, "Расчет дополнительныйх отпусков"_cp, {}, 0,
                        {{{Label, "Label18", 20, "&Б."_cp},
                          {Combo, "ComboBoxB", 60, {}, {}, {"Нет"_cp, "И"_cp, "Или"_cp}},
                          {Label, "Label19", 260, "ежегодный дополнительный (другой) отпуск"_cp},
                          {Button, "ButtonBDay", 30, "на"_cp},
                          {Edit, "EditBDay", 40, {}, kDayHint},
                          {Label, "Label20", 40, "дней"_cp}},
                         {std::move(table)}}};
    // Both must widen: the editor test expects the group and the table each to grow by the
    // window's extra width while the first row's controls stay put.
    group.Widens = true;
    return group;
}

// Section В: the whole leave, its days and dates.
EditorControl sectionRowsC() {
    // ButtonCDate1 copies section А's first day as it stands. ButtonCDay asks whether to add А's
    // and Б's days or to count В's dates.
    return {Group, "PanelC", 526, {}, "Итоговый расчет отпуска"_cp, {}, 0,
            {{{Label, "Label12", 100, "&В. Всего отпуск"_cp},
              {Button, "ButtonCDay", 30, "на"_cp, kCountHint},
              {Edit, "EditCDay", 40, {}, kDayHint},
              {Label, "Label14", 30, "дней"_cp}},
             {{Button, "ButtonCDate1", 30, "c", "Выбор даты начала отпуска из разделов \"А\" и \"Б\""_cp},
              {DateEdit, "EditCDate1", 80, {}, "Дата начала отпуска"_cp},
              {Button, "ButtonCDate2", 30, "по"_cp, kEndHint},
              {DateEdit, "EditCDate2", 80, {}, "Дата окончания отпуска"_cp}}}};
}

// The rows are the head's rows, then one row holding each section group, top to bottom: А, Б, В.
EditorLayout layout() {
    std::vector<EditorRow> rows = headRows();
    // Each section is copied into the loop variable and then moved into its own row.
    for (EditorControl section : {sectionRowsA(), sectionRowsB(), sectionRowsC()}) rows.push_back({std::move(section)});
    // The dates of the sections show their weekdays once the window opens.
    return {.Width = 592, .Height = 500, .Minimum = true, .MinWidth = 560, .Rows = std::move(rows),
            .Weekdays = WeekdayRefresh::Opened, .Focused = kNumberEdit};
}

// "Отпуск": the whole leave's first and last day.
GardColumn leaveColumn() {
    // Shows the period of В1 and В2 in one cell. The clerk can sort by it with a click, but it
    // starts unsorted.
    TOmColLiColumn look = Sorted(ColumnText("Отпуск"_cp, 20, " 00.00.0000-00.00.0000 "), ColSort::Toggle,
                                 ColSortState::Off);
    look.CellAlign = ColAlign::Centre;
    return PeriodColumn(look, "В1"_fld, "В2"_fld);
}

GardColumn daysColumn() {
    TOmColLiColumn look = Sorted(ColumnText("Дни"_cp, 10, " 000 "), ColSort::Toggle, ColSortState::Off);
    // Integer data makes a sort compare numbers, so 9 comes before 14.
    look.DataKind = ColData::Integer;
    look.CellAlign = ColAlign::Right;
    return FieldColumn(look, "ВД"_fld);
}

// "Дата" and "N" sorted when the journal opens, then "Таб.N" as integers.
std::vector<GardColumn> columns() {
    // The Joined order is the journal's left-to-right order: date, number, employee columns,
    // period, days and a filler.
    const std::vector<GardColumn> head{DateColumn(Sorted(ColumnDate("Дата"_cp)), "МД"_fld),
                                       FieldColumn(Sorted(ColumnDocNumber()), "МН"_fld)};
    return Joined(Joined(head, EmployeeColumns({.TabNumberSorted = true})),
                  {leaveColumn(), daysColumn(), FillerColumn()});
}

}  // namespace

const DocumentModule& LeaveNote() {
    // Built on the first call and shared afterwards. Words holds "расчет" in six singular and six
    // plural case forms, so the nominative and accusative forms each appear twice. Dictionary and
    // Bindings put the head's entries first.
    static const DocumentModule module{
        .Name = "Mopa08a",
        .Version = "20170918",
        .FilePrefix = "ZOtp",
        .Title = "Записки-расчеты о предоставлении отпуска работнику"_cp,
        .TitleCaption = true,
        .Dictionary = Joined(DocumentHeadDictionary(), kDictionary),
        .Words = {"расчет"_cpv, "расчета"_cpv, "расчету"_cpv, "расчет"_cpv, "расчетом"_cpv, "расчете"_cpv,
                  "расчеты"_cpv, "расчетов"_cpv, "расчетам"_cpv, "расчеты"_cpv, "расчетами"_cpv, "расчетах"_cpv},
        .Columns = columns(),
        .Editor = layout(),
        .Bindings = Joined(DocumentHeadBindings(kNumberEdit, kDateEdit), kBindings),
        .Picks = {EmployeePick("BitBtnRost", "EditJob"), hrWorkerPick()},
        .Actions = SectionActions(),
        .Tables = {LeaveLines()},
        .Print = PrintedT60(),
        .Numbering = {"ButtonNumber"},
    };
    return module;
}

}  // namespace mopa08a
