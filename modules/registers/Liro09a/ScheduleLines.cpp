// The schedule lines: the list shows an employee's tab number and names
// (the count of lines under "Таб.N"); the line dialog picks the employee
// from the card index and takes the rest as typed.
#include "RegisterFrame/ListDocument.h"
#include "VacationSchedule.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace liro09a {

using namespace fw;
using om::operator""_cp;
using registers::KeptColumn;
using registers::ShownColumn;

namespace {

// The count of lines is shown under this column: 1 for one line, 0 once the only line is deleted.
// The column is never narrower than the sample " 00000 ", which fits the four-digit numbers the
// cards hold.
LineColumn tabNumberColumn() {
    LineColumn column = ShownColumn("ФН"_fld, "Таб.N"_cp, 10);
    column.Look.WidthKind = ColWidth::ShareAtLeastSample;
    column.Look.WidthText = " 00000 ";
    column.Look.TotalsKind = ColTotals::Count;
    column.Look.TotalsAlign = ColAlign::Right;
    return column;
}

// A surname, a name or a patronymic, never cut to less than a long one.
LineColumn nameColumn(Field Code, const std::string& Caption, NamePart Part) {
    // The column keeps what ShownColumn sets. Only its width kind and its width sample come from
    // ColumnName for the given part, so the column does not shrink below a long name.
    LineColumn column = ShownColumn(Code, Caption, 40);
    const TOmColLiColumn look = ColumnName(Caption, 40, Part);
    column.Look.WidthKind = look.WidthKind;
    column.Look.WidthText = look.WidthText;
    return column;
}

LineTable scheduleLines() {
    // The order of this list is the order of a line's values. Index 2 is the surname and index 8
    // the planned date, and an all-empty line is saved as thirteen blanks. The two captions are
    // the dialog's title when adding a line and when changing one.
    LineTable table = registers::ListLines(
        {KeptColumn("ФК"_fld, LineCell::CardRef), tabNumberColumn(), nameColumn("ФФ"_fld, "Фамилия"_cp, NamePart::Surname),
         nameColumn("ФИ"_fld, "Имя"_cp, NamePart::First), nameColumn("ФО"_fld, "Отчество"_cp, NamePart::Patronymic), KeptColumn("СП"_fld),
         KeptColumn("ДН"_fld), KeptColumn("ТД"_fld), KeptColumn("ЗД"_fld, LineCell::Date),
         KeptColumn("ФД"_fld, LineCell::Date), KeptColumn("ОП"_fld), KeptColumn("ПД"_fld, LineCell::Date),
         KeptColumn("ПР"_fld)},
        "Данные работника"_cp, "Исправление данных графика отпусков"_cp);
    // ФН is read-only, so the tab number comes only from the pick below. A Heading groups the
    // edits that follow it, as in the printed table's head.
    table.Edits = {
        {"ФФ"_fld, {}, "Фамилия работника"_cp, "EditName0"},
        {"ФИ"_fld, {}, "Имя работника"_cp, "EditName1"},
        {"ФО"_fld, {}, "Отчество работника"_cp, "EditName2"},
        {.Code = "ФН"_fld, .Caption = "Таб.N"_cp, .Hint = "Табельный номер работника"_cp, .Name = "EditTN",
         .ReadOnly = true},
        {"СП"_fld, "Структурное подразделение"_cp, "Структурное подразделение"_cp, "EditDep"},
        {"ДН"_fld, "Должность"_cp, "Должность (спецаильность, профессия) по штатному рассписанию"_cp, "EditJob"},
        {.Code = "ТД"_fld, .Caption = "Количество календарных дней"_cp, .Name = "EditDay", .Heading = "ОТПУСК"_cp},
        {"ЗД"_fld, "Запланированная"_cp, "Запланированная дата отпуска"_cp, "EditPlanDate"},
        {"ФД"_fld, "Фактическая"_cp, "Фактическая дата отпуска"_cp, "EditFactDate"},
        {.Code = "ОП"_fld, .Caption = "Основание "_cp,
         .Hint = "Основание (документ) свидетельствующий о перенесении отпуска"_cp, .Name = "EditOsn",
         .Heading = "ПЕРЕНЕСЕНИЕ ОТПУСКА"_cp},
        {"ПД"_fld, "Дата предполагаемого отпуска"_cp, "Дата предполагаемого отпуска"_cp, "EditOtpDate"},
        {"ПР"_fld, "ПРИМЕЧАНИЕ"_cp, "Примечание "_cp, "EditPrim"},
    };
    // The least size of the line dialog; every edit must fit inside it, above the button panel.
    table.DialogWidth = 540;
    table.DialogHeight = 280;
    // The department is typed: the card's is not the schedule's.
    table.Picks = {{"BitBtnName", "Фамилия, имя, отчество"_cp, "ФК"_fld,
                    {{CardDatum::Surname, "ФФ"_fld}, {CardDatum::Name, "ФИ"_fld},
                     {CardDatum::Patronymic, "ФО"_fld}, {CardDatum::Job, "ДН"_fld},
                     {CardDatum::TabNumber, "ФН"_fld}},
                    "Фамилия, имя, отчество работника"_cp}};
    // Turns on the row under the list that shows the count set on the tab-number column.
    table.Totals = true;
    return table;
}

}  // namespace

// Built once, on the first call. Every caller, including the module's Tables, gets this one
// object.
const LineTable& ScheduleLines() {
    static const LineTable lines = scheduleLines();
    return lines;
}

}  // namespace liro09a
