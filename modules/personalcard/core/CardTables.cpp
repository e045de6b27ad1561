/*
 * Builds the repeating tables of a personal card. Each function returns a fw::LineTable that names
 * its panel, the columns its list shows or only holds, and the edits of the row dialog. Most
 * tables go through CardLineTable, which supplies the shared list texts, the copy-of-selected
 * start, the shown save order and the row buttons. The disability history hands its rows to the
 * certificate dialog through RowDialog. The service periods are built directly and are never
 * written. The leave dialog's three buttons call the Leave functions, which read and write the
 * open dialog's edits by field code.
 */
#include "CardTables.h"

#include "carddialogs/FormInvCard.h"
#include "document/DayButtons.h"
#include "document/LineDialog.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace personalcard {

using om::operator""_cp;
using fw::Field;
using fw::LineCell;
using fw::LineColumn;
using fw::LineEdit;
using fw::LineTable;
using fw::operator""_fld;

namespace {

// A column the list shows as text, a share of the free width by Weight.
LineColumn shown(Field Code, std::string Caption, int Weight = 60) {
    // The default weight is 60. The education list's qualification column passes 40 and the
    // service code columns pass 10, so those columns take a smaller share of the free width than
    // their neighbours.
    return {Code, LineCell::Text, fw::ColumnText(std::move(Caption), Weight)};
}

// What a date column holds at least, where its caption is shorter.
const std::string kDateSample = " 00.00.0000 ";

// A date column as wide as Sample, centred, sorted by a caption click.
LineColumn date(Field Code, std::string Caption, std::string Sample) {
    // Callers pass the caption padded with spaces as Sample, so the column fits its caption. Where
    // the caption is shorter than a date, as with "Дата", they pass kDateSample so the date still
    // fits.
    fw::TOmColLiColumn look = fw::ColumnFitted(std::move(Caption), std::move(Sample));
    look.CellAlign = fw::ColAlign::Centre;
    // Sorting starts Off and toggles on a caption click. Because every table built by
    // CardLineTable saves in the order shown, such a re-sort also changes the order in which the
    // lines are written.
    return {Code, LineCell::Date, fw::Sorted(std::move(look), fw::ColSort::Toggle, fw::ColSortState::Off)};
}

// A column held for the row dialog and the printed form, not shown.
LineColumn held(Field Code, LineCell Kind = LineCell::Text) { return {Code, Kind}; }

// Adds the toggled sort to a column built elsewhere and keeps its code and cell kind. It is used
// where date() does not apply: the disability number and group columns and every service column.
LineColumn toggled(LineColumn Column) {
    Column.Look = fw::Sorted(std::move(Column.Look), fw::ColSort::Toggle, fw::ColSortState::Off);
    return Column;
}

}  // namespace

// For example, What "сведений об отпуске" gives "Добавление сведений об отпуске..." for the add
// caption. Record "об отпуске" gives "Удалить запись об отпуске?" framed by carriage returns. A
// new line starts as a copy of the selected one. Lines are saved in the list's shown order.
LineTable CardLineTable(std::string Panel, std::vector<LineColumn> Columns, const std::string& What,
                        const std::string& Record, std::string Caption, int Width, int Height, std::vector<LineEdit> Edits) {
    return {
        .Name = std::move(Panel),
        .Columns = std::move(Columns),
        .AddCaption = "Добавление "_cp + What + "...",
        .EditCaption = "Исправление "_cp + What + "...",
        .DeleteQuestion = "\rУдалить запись "_cp + Record + "?\r",
        .Edits = std::move(Edits),
        .DialogWidth = Width,
        .DialogHeight = Height,
        .DialogCaption = std::move(Caption),
        .AddStart = fw::LineCopyOfSelected,
        .SaveOrder = fw::LineOrder::Shown,
        .Rules = {.RowButtons = true},
    };
}

namespace {

// The education dialog's edits over the nine fields of one education
// table, in their stored order.
std::vector<LineEdit> educationEdits(const std::vector<Field>& f) {
    // The dialog's order differs from the stored order: the edits run over f[0] to f[4], then
    // f[6], f[7], f[5], f[8], so the issue date comes after qualification and direction. f must
    // hold at least nine codes, since operator[] does not check the index.
    return {
        {.Code = f[0], .Caption = "Образовательное учреждение"_cp, .Hint = "Наименование образовательного учреждения"_cp,
         .Name = "EditDoName", .Heading = "ОБРАЗОВАНИЕ"_cp},
        {.Code = f[1], .Caption = "наименование документа"_cp,
         .Hint = "Документ об образовании, о квалификации или наличии специальных знаний"_cp, .Name = "EditDoDocName",
         .Heading = "Документ об образовании"_cp},
        {.Code = f[2], .Caption = "серия"_cp, .Hint = "Серия документа"_cp, .Name = "EditDoDocSeria"},
        {.Code = f[3], .Caption = "№"_cp, .Hint = "Номер документа"_cp, .Name = "EditDoDocNum"},
        {.Code = f[4], .Caption = "дата окончания"_cp, .Hint = "Дата окончания"_cp, .Name = "EditDoDocDate"},
        {.Code = f[6], .Caption = "Квалификация по документу"_cp, .Hint = "Квалификация по документу об образовании"_cp,
         .Name = "EditDoKvalificDoc"},
        {.Code = f[7], .Caption = "Направление по документу"_cp, .Hint = "Направление или специаотность по документу"_cp,
         .Name = "EditDoNaprDoc"},
        {.Code = f[5], .Caption = "Дата выдачи документы"_cp, .Hint = "Дата выдачи документа"_cp,
         .Name = "EditDoDateVbId"},
        {.Code = f[8], .Caption = "Код по ОКСО"_cp, .Hint = "Код по ОКСО"_cp, .Name = "EditDoKod1"},
    };
}

// An education table: institution, document, series, number, date of the
// document, date of issue, qualification, direction, code by OKSO. Its
// dialog's buttons have no hint on either form.
LineTable educationLines(std::string Panel, const std::vector<Field>& f, const std::string& What,
                         const std::string& Record) {
    // The list shows only the institution, the end date and the qualification. The other six
    // fields are held for the dialog and the printed form. Both education tables share the caption
    // "Образование" and a 507 by 250 dialog.
    LineTable lines = CardLineTable(std::move(Panel),
                                    {shown(f[0], "Наименование"_cp), held(f[1]), held(f[2]), held(f[3]),
                                     date(f[4], "Дата окончания"_cp, " Дата окончания "_cp), held(f[5], LineCell::Date),
                                     shown(f[6], "Квалификация"_cp, 40), held(f[7]), held(f[8])},
                                    What, Record, "Образование"_cp, 507, 250, educationEdits(f));
    // Set off here, so both education tables keep a button panel without the hint whatever the
    // table default is.
    lines.DialogButtonsHint = false;
    return lines;
}

// Returns an empty string when the dialog has no edit for Code, so the leave buttons treat a
// missing edit like an empty one.
std::string textOf(const fw::TFormLine& Dialog, Field Code) {
    const ui::Edit* edit = Dialog.EditOf(Code);
    return edit ? edit->text() : std::string();
}

// Does nothing when the dialog has no edit for Code, so a button never fails on an absent field.
void textSet(fw::TFormLine& Dialog, Field Code, const std::string& Text) {
    if (ui::Edit* edit = Dialog.EditOf(Code)) edit->setText(Text);
}

// The history's rows go through the card index's certificate dialog, which
// takes and gives the five values in their stored form, in column order.
bool DisabilityAsk(const std::string& Caption, fw::Line& Line) {
    // Line[0] to Line[4] are the table's five columns in their order: number, issue date, group,
    // start, end. The certificate dialog edits them in place, and its return value becomes the row
    // dialog's answer. Line must hold at least five values.
    fw::TFormInvCard dialog;
    dialog.setCaption(Caption);
    return dialog.EditInvalid(Line[0], Line[1], Line[2], Line[3], Line[4]);
}

}  // namespace

// The row dialog is DisabilityAsk, so the generic dialog's caption, size (0 by 0) and edits are
// passed empty. Every column is shown and sortable by a caption click. The number column gets
// weight 10 and a seven-digit sample.
LineTable DisabilityLines() {
    fw::TOmColLiColumn group = fw::ColumnFitted("Группа"_cp, " Группа "_cp);
    group.CellAlign = fw::ColAlign::Centre;
    LineTable lines =
        CardLineTable("PanelInv",
                      {toggled(LineColumn{"иН"_fld, LineCell::Text, fw::ColumnText("Номер"_cp, 10, " 0000000 ")}),
                       date("иД"_fld, "Дата выдачи"_cp, " Дата выдачи "_cp), toggled({"иГ"_fld, LineCell::Text, group}),
                       date("иДН"_fld, "Дата начала"_cp, " Дата начала "_cp),
                       date("иДК"_fld, "Дата окончания"_cp, " Дата окончания "_cp)},
                      "справки об инвалидности"_cp, "об инвалидности"_cp, {}, 0, 0, {});
    lines.RowDialog = DisabilityAsk;
    return lines;
}

LineTable HigherEducationLines() {
    // The nine codes follow the stored order that educationEdits expects: institution, document
    // name, series, number, end date, issue date, qualification, direction and OKSO code.
    LineTable lines = educationLines(
        "PanelObrazov1",
        {"ОВУ"_fld, "ОВД"_fld, "ОВДс"_fld, "ОВДн"_fld, "ОВДд"_fld, "ОВДВд"_fld, "ОВДк"_fld, "ОВДна"_fld, "ОВК1"_fld},
        "сведений о высшем образовании"_cp, "о высшем образовании"_cp);
    // A code of an older layout of the table, written no more.
    lines.Removed = {"ОВК2"_fld};
    return lines;
}

LineTable PostgraduateLines() {
    // The same shape as the higher education table, over the ОП codes, with no removed code.
    return educationLines(
        "PanelObrazov2",
        {"ОПУ"_fld, "ОПД"_fld, "ОПДс"_fld, "ОПДн"_fld, "ОПДд"_fld, "ОПДВд"_fld, "ОПДк"_fld, "ОПДна"_fld, "ОПК1"_fld},
        "сведений о послевузовском образовании"_cp, "о послевузовском образовании"_cp);
}

// The list shows the names first; the dialog asks the relation first.
LineTable FamilyLines() {
    // Every column is shown, so the list alone shows the whole family row. The dialog is 315 by
    // 210.
    return CardLineTable("PanelFamily",
                 {shown("СЕФ"_fld, "Фамилия"_cp), shown("СЕИ"_fld, "Имя"_cp), shown("СЕО"_fld, "Отчество"_cp),
                  shown("СЕР"_fld, "Степень родства"_cp), date("СЕД"_fld, "Дата рождения"_cp, " Дата рождения "_cp)},
                 "сведений о составе семьи"_cp, "о составе семьи"_cp, "Состав семьи"_cp, 315, 210,
                 {
                     {.Code = "СЕР"_fld, .Caption = "Степень родства "_cp,
                      .Hint = "Степень родства (ближайшие родственники)"_cp, .Name = "EditFRod"},
                     {.Code = "СЕФ"_fld, .Caption = "Фамилия"_cp, .Hint = "Фамилия"_cp, .Name = "EditFName0"},
                     {.Code = "СЕИ"_fld, .Caption = "Имя"_cp, .Hint = "Имя"_cp, .Name = "EditFName1"},
                     {.Code = "СЕО"_fld, .Caption = "Отчество"_cp, .Hint = "Отчество"_cp, .Name = "EditFName2"},
                     {.Code = "СЕД"_fld, .Caption = "Год рождения"_cp, .Hint = "Дата рождения"_cp,
                      .Name = "EditFDateBorn"},
                 });
}

LineTable AttestationLines() {
    // All five columns are shown. The heading "Документ (протокол)" groups the document date and
    // number edits in the dialog.
    return CardLineTable("PanelAttestat",
                 {date("АД"_fld, "Дата аттестации"_cp, " Дата аттестации "_cp), shown("АК"_fld, "Решение комиссии"_cp),
                  date("АДД"_fld, "Дата документа"_cp, " Дата документа "_cp), shown("АДН"_fld, "Номер документа"_cp),
                  shown("АО"_fld, "Основание"_cp)},
                 "сведений об аттестации"_cp, "об аттестации"_cp, "Аттестация"_cp, 370, 220,
                 {
                     {.Code = "АД"_fld, .Caption = "Дата аттестации"_cp, .Hint = "Дата аттестации"_cp,
                      .Name = "EditDateAtt"},
                     {.Code = "АК"_fld, .Caption = "Решение комиссии"_cp, .Hint = "Разрешение комиссии"_cp,
                      .Name = "EditReshenKom"},
                     {.Code = "АДД"_fld, .Caption = "Дата"_cp, .Hint = "Дата документа"_cp, .Name = "EditDateDoc",
                      .Heading = "Документ (протокол)"_cp},
                     {.Code = "АДН"_fld, .Caption = "Номер"_cp, .Hint = "Номер документа"_cp, .Name = "EditNumDoc"},
                     {.Code = "АО"_fld, .Caption = "Основание"_cp, .Hint = "Основание"_cp, .Name = "EditOsn"},
                 });
}

LineTable QualificationLines() {
    // The list shows only the study dates, kind, institution and place. The document name, series,
    // number, date and basis are held for the dialog and the printed form, and КД is held as a
    // date cell, so it keeps the date format though hidden.
    return CardLineTable(
        "PanelKvalifik",
        {date("КДНо"_fld, "Дата начала обучения"_cp, " Дата начала обучения "_cp),
         date("КДОо"_fld, "Дата окончания обучения"_cp, " Дата окончания обучения "_cp),
         shown("КВП"_fld, "Вид повышения квалификации"_cp), shown("КНУ"_fld, "Образовательное учреждение"_cp),
         shown("КМН"_fld, "Местонахождение"_cp), held("КДН"_fld), held("КСД"_fld), held("КНД"_fld),
         held("КД"_fld, LineCell::Date), held("КО"_fld)},
        "сведений о квалификации"_cp, "о квалификации"_cp, "Повышение квалификации"_cp, 381, 325,
        {
            {.Code = "КДНо"_fld, .Caption = "Начала обучения"_cp, .Hint = "Дата начала обучения"_cp,
             .Name = "EditKDateBegin", .Heading = "ДАТА"_cp},
            {.Code = "КДОо"_fld, .Caption = "Окончания обучения"_cp, .Hint = "Дата окончания обучения"_cp,
             .Name = "EditKDateEnd"},
            {.Code = "КВП"_fld, .Caption = "Вид повышения квалификации"_cp, .Hint = "Вид повышения квалификации"_cp,
             .Name = "EditKVid"},
            {.Code = "КНУ"_fld, .Caption = "учреждения"_cp, .Hint = "Наименование образовательного учреждения"_cp,
             .Name = "EditKInstit", .Heading = "Наименование образовательного"_cp},
            {.Code = "КМН"_fld, .Caption = "его место нахождения"_cp,
             .Hint = " Место нахождения образовательного учреждения"_cp, .Name = "EditKPlace"},
            {.Code = "КДН"_fld, .Caption = "Наименование документа"_cp, .Hint = "Наименование документа"_cp,
             .Name = "EditKDoc"},
            {.Code = "КСД"_fld, .Caption = "серия"_cp, .Hint = "Серия документа"_cp, .Name = "EditKSeria"},
            {.Code = "КНД"_fld, .Caption = "№"_cp, .Hint = "Номер документа"_cp, .Name = "EditKNum"},
            {.Code = "КД"_fld, .Caption = "дата"_cp, .Hint = "Дата документа"_cp, .Name = "EditKDate"},
            {.Code = "КО"_fld, .Caption = "Основание"_cp, .Hint = "Основание"_cp, .Name = "EditKOsn"},
        });
}

LineTable RetrainingLines() {
    // Like the qualification table, only the two study dates and the speciality are shown. The
    // document fields and the basis are held, and ПД is held as a date.
    return CardLineTable(
        "PanelPrPerepodg",
        {date("ПДНо"_fld, "Дата начала обучения"_cp, " Дата начала обучения "_cp),
         date("ПДОо"_fld, "Дата окончания обучения"_cp, " Дата окончания обучения "_cp),
         shown("ПС"_fld, "Специальность (профессия)"_cp), held("ПДД"_fld), held("ПДС"_fld), held("ПДН"_fld),
         held("ПД"_fld, LineCell::Date), held("ПО"_fld)},
        "сведений о профессиональной переподготовке"_cp, "о профессиональной переподготовке"_cp,
        "Профессиональная переподготовка"_cp, 380, 275,
        {
            {.Code = "ПДНо"_fld, .Caption = "Начала переподготовки"_cp, .Hint = "Дата начала обучения"_cp,
             .Name = "EditDateBeginPr", .Heading = "ДАТА"_cp},
            {.Code = "ПДОо"_fld, .Caption = "Окончания переподготовки"_cp, .Hint = "Дата окончания обучения"_cp,
             .Name = "EditDateEndPr"},
            {.Code = "ПС"_fld, .Caption = "Специальность (профессия)"_cp,
             .Hint = "Специальность (направление, профессия)"_cp, .Name = "EditJobPr"},
            {.Code = "ПДД"_fld, .Caption = "Документ (диплом)"_cp, .Hint = "Документ (диплом, свидетельство)"_cp,
             .Name = "EditDocPr"},
            {.Code = "ПДС"_fld, .Caption = "серия"_cp, .Hint = "Серия документа"_cp, .Name = "EditSeriaPr"},
            {.Code = "ПДН"_fld, .Caption = "№"_cp, .Hint = "Номер документа"_cp, .Name = "EditNumPr"},
            {.Code = "ПД"_fld, .Caption = "дата"_cp, .Hint = "Дата документа"_cp, .Name = "EditDatePr"},
            {.Code = "ПО"_fld, .Caption = "Основание"_cp, .Hint = "Основание"_cp, .Name = "EditOsnPr"},
        });
}

LineTable AwardLines() {
    // All four award columns are shown. Only the document date is a sortable date column.
    return CardLineTable("PanelNagr",
                 {shown("НН"_fld, "Наименование награды"_cp), shown("НД"_fld, "Документ"_cp),
                  shown("НДН"_fld, "Номер документа"_cp), date("НДД"_fld, "Дата документа"_cp, " Дата документа "_cp)},
                 "сведений о награждении"_cp, "о награждении"_cp, "Награды (поощрения), почетные звания"_cp, 400, 165,
                 {
                     {.Code = "НН"_fld, .Caption = "Наименование награды"_cp,
                      .Hint = "Наименование награды (поощрения)"_cp, .Name = "EditNName"},
                     {.Code = "НД"_fld, .Caption = "Документ "_cp, .Hint = "Наименование документа"_cp,
                      .Name = "EditNDoc"},
                     {.Code = "НДН"_fld, .Caption = "№"_cp, .Hint = "Номер документа"_cp, .Name = "EditNNum"},
                     {.Code = "НДД"_fld, .Caption = "дата"_cp, .Hint = "Дата документа"_cp, .Name = "EditNDate"},
                 });
}

LineTable BenefitLines() {
    // All four columns are shown. The "Документ " heading groups the number and date edits.
    return CardLineTable("PanelSocLg",
                 {shown("ЛН"_fld, "Наименование льготы"_cp), shown("ЛДН"_fld, "Номер документа"_cp),
                  date("ЛДД"_fld, "Дата документа"_cp, " Дата документа "_cp), shown("ЛО"_fld, "Основание"_cp)},
                 "сведений о социальной льготе"_cp, "о социальной льготе"_cp, "Социальные льготы"_cp, 371, 190,
                 {
                     {.Code = "ЛН"_fld, .Caption = "Наименование льготы"_cp, .Hint = "Наименование льготы"_cp,
                      .Name = "EditLName"},
                     {.Code = "ЛДН"_fld, .Caption = "Номер"_cp, .Hint = "Номер документа"_cp, .Name = "EditLNum",
                      .Heading = "Документ "_cp},
                     {.Code = "ЛДД"_fld, .Caption = "Дата"_cp, .Hint = "Дата документа"_cp, .Name = "EditLDate"},
                     {.Code = "ЛО"_fld, .Caption = "Основание"_cp, .Hint = "Основание"_cp, .Name = "EditLOsn"},
                 });
}

LineTable TransferLines() {
    // The date column uses kDateSample because its caption "Дата" is shorter than a date. Its edit
    // has no caption, only a hint.
    return CardLineTable(
        "PanelPriPere",
        {date("ИДД"_fld, "Дата"_cp, kDateSample), shown("ИСП"_fld, "Структурное подразделение"_cp),
         shown("ИДЛ"_fld, "Должность"_cp), shown("ИОК"_fld, "Оклад"_cp), shown("ИНД"_fld, "Надбавка"_cp),
         shown("ИОС"_fld, "Основание"_cp)},
        "сведений о приеме и переводе"_cp, "о приеме и переводе"_cp, "Прием и переводы на другую работу"_cp, 360, 215,
        {
            {.Code = "ИДД"_fld, .Caption = {}, .Hint = "Дата приема (перевода)"_cp, .Name = "EditPriDate"},
            {.Code = "ИСП"_fld, .Caption = "Структурное подразделение"_cp, .Hint = "Структурное подразделение"_cp,
             .Name = "EditPriDep"},
            {.Code = "ИДЛ"_fld, .Caption = "Должность"_cp,
             .Hint = "Должность (специальность, профессия) разряд, класс (категория) квалификации"_cp,
             .Name = "EditPriJob"},
            {.Code = "ИОК"_fld, .Caption = "Оклад"_cp, .Hint = "Тарифная ставка (оклад)"_cp, .Name = "EditPriOkl"},
            {.Code = "ИНД"_fld, .Caption = "Надбавка"_cp, .Hint = "Тарифная ставка (надбавка)"_cp, .Name = "EditPriNad"},
            {.Code = "ИОС"_fld, .Caption = "Основание"_cp, .Hint = "Основание"_cp, .Name = "EditPriOsn"},
        });
}

// Copies the work period's start text into the leave start unchanged. A missing or empty ОТПН edit
// clears the leave start.
void LeaveStartFromPeriod(fw::TFormLine& Dialog) { textSet(Dialog, "ОТН"_fld, textOf(Dialog, "ОТПН"_fld)); }

void LeaveEndFromDays(fw::TFormLine& Dialog) {
    // The end is computed from the leave start and the day count by DayRowEnd. When that gives no
    // value, the end edit is cleared to an empty string.
    textSet(Dialog, "ОТО"_fld, fw::DayRowEnd(textOf(Dialog, "ОТН"_fld), textOf(Dialog, "ОТЧ"_fld)).value_or(""));
}

void LeaveDaysFromDates(fw::TFormLine& Dialog) {
    // Unlike LeaveEndFromDays, when DayRowCount gives no value the day count edit is left as it
    // was.
    if (auto days = fw::DayRowCount(textOf(Dialog, "ОТН"_fld), textOf(Dialog, "ОТО"_fld)))
        textSet(Dialog, "ОТЧ"_fld, *days);
}

LineTable LeaveLines() {
    // Each action ties a named button to one edit of the dialog. The leave start, end and day
    // edits carry no caption, so the button's label stands in for it. The work period ОТПН and
    // ОТПО is held as date columns and shown only in the dialog.
    const fw::LineAction from{"ButtonODateBegin", "с"_cp, "Выбрать дату начала отпуска"_cp, LeaveStartFromPeriod};
    const fw::LineAction to{"ButtonODateEnd", "по"_cp, "Выбрать дату окончания отпуска"_cp, LeaveEndFromDays};
    const fw::LineAction days{"ButtonODays", "Количество календарных дней"_cp,
                              "Количество календарных дней отпуска"_cp, LeaveDaysFromDates};
    return CardLineTable(
        "PanelOtp",
        {shown("ОТВ"_fld, "Вид"_cp), held("ОТПН"_fld, LineCell::Date), held("ОТПО"_fld, LineCell::Date),
         date("ОТН"_fld, "Дата начала отпуска"_cp, kDateSample), date("ОТО"_fld, "Дата окончания отпуска"_cp, kDateSample),
         shown("ОТЧ"_fld, "Всего календарных дней"_cp), shown("ОТОС"_fld, "Основание"_cp)},
        "сведений об отпуске"_cp, "об отпуске"_cp, "Отпуск"_cp, 395, 260,
        {
            {.Code = "ОТВ"_fld, .Caption = "Вид отпуска"_cp,
             .Hint = "Вид отпуска (ежегодный, учебный, без сохранения заработной платы)"_cp, .Name = "EditOVid"},
            {.Code = "ОТПН"_fld, .Caption = "с"_cp, .Hint = "Период работы (начало)"_cp, .Name = "EditOPeriod1",
             .Heading = "Период работы"_cp},
            {.Code = "ОТПО"_fld, .Caption = "по"_cp, .Hint = "Период работы (окончание)"_cp, .Name = "EditOPeriod2"},
            {.Code = "ОТН"_fld, .Caption = {}, .Hint = "Начало отпуска"_cp, .Name = "EditODateBegin", .Button = from,
             .Heading = "ОТПУСК"_cp},
            {.Code = "ОТО"_fld, .Caption = {}, .Hint = "Окончание отпуска"_cp, .Name = "EditODateEnd", .Button = to},
            {.Code = "ОТЧ"_fld, .Caption = {}, .Hint = "Количество календарных дней отпуска"_cp, .Name = "EditODays",
             .Button = days},
            {.Code = "ОТОС"_fld, .Caption = "Основание"_cp, .Hint = "Основание"_cp, .Name = "EditOOsn"},
        });
}

LineTable RankLines() {
    // Per the card record, this table is loaded only where the form has class ranks. The allowance
    // edit shows the unit "руб." after it.
    return CardLineTable(
        "PanelZvanie",
        {date("ЗД"_fld, "Дата присвоения"_cp, kDateSample), shown("ЗН"_fld, "Наименование звания"_cp),
         shown("ЗР"_fld, "Размер надбавки"_cp), shown("ЗО"_fld, "Основание"_cp)},
        "сведений о разряде, чине, ранге, звании"_cp, "о разряде, чине, ранге, звании"_cp,
        "Присвоение разряда, чина, ранга, звания"_cp, 350, 180,
        {
            {.Code = "ЗД"_fld, .Caption = "Дата"_cp, .Hint = "Дата присвоения разряда, чина, ранга, звания"_cp,
             .Name = "EditZDate"},
            {.Code = "ЗН"_fld, .Caption = "Наименование"_cp,
             .Hint = "Квалификационный разряд, классный чин, дипломатический ранг, воинское звание"_cp,
             .Name = "EditZName"},
            {.Code = "ЗР"_fld, .Caption = "Размер надбавки "_cp, .Hint = "Размер надбавки"_cp, .Name = "EditZSum",
             .Unit = "руб."_cp},
            {.Code = "ЗО"_fld, .Caption = "Основание"_cp, .Hint = "Основание"_cp, .Name = "EditZOsn"},
        });
}

LineTable ServiceLines() {
    // Built directly rather than through CardLineTable, so it has no list texts, no dialog size
    // and no edits. Period columns are fitted to a date sample, and code columns get weight 10.
    // Every shown column is sortable by a caption click, while the СС1, СС2 and СД sub-fields are
    // only held.
    auto period = [](Field Code, std::string Caption) {
        return toggled({Code, LineCell::Date, fw::ColumnFitted(std::move(Caption), " 00.00.0000 ")});
    };
    auto code = [](Field Code, std::string Caption) { return toggled(shown(Code, std::move(Caption), 10)); };
    LineTable lines{.Name = "PanelStag",
                    .Columns = {period("С1"_fld, "Начало"_cp), period("С2"_fld, "Конец"_cp),
                                code("СТ"_fld, "Территориальные условия"_cp),
                                code("СО"_fld, "Особые условия труда"_cp),
                                code("СС"_fld, "Основание исчисления страхового стажа"_cp), held("СС1"_fld),
                                held("СС2"_fld), code("ССп"_fld, "Прочее"_cp),
                                code("СД"_fld, "Основание досрочного назначения пенсии"_cp), held("СД1"_fld),
                                held("СД2"_fld), held("СДс"_fld), held("СДк"_fld)},
                    .AddCaption = {},
                    .EditCaption = {},
                    .DeleteQuestion = {}};
    // The table is loaded and shown but not saved, so a save keeps the service periods the card
    // index stored.
    lines.Written = false;
    lines.Rules.RowButtons = true;
    return lines;
}

}  // namespace personalcard
