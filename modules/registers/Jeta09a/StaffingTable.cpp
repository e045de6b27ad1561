// The staffing table of the organisation: its departments' posts with
// their staff units, salaries and allowances for a period, approved by an
// order and signed by the head of the HR service and the chief accountant;
// numbered in its own journal.
#include "StaffingTable.h"

#include "RegisterFrame/ListDocument.h"
#include "RegisterFrame/RegisterColumns.h"
#include "document/DocumentHead.h"
#include "text/cp1251.h"

namespace jeta09a {

using namespace fw;
using om::operator""_cp;
using om::operator""_cpv;
using enum EditorControlKind;

namespace {

// One name serves both the year binding (МГ) and the date binding (МД) and the layout's DateEdit,
// so the year saved is always the year of the same date; renaming the control here keeps all three
// matched.
constexpr const char* kDateEdit = "EditDateSostav";

// In the order of the system record.
const std::vector<DictionaryEntry> kDictionary{
    {"МГ"_fld, "Год"_cp},
    {"МН"_fld, "Номер документа"_cp},
    {"МД"_fld, "Дата составления"_cp},
    {"КМ"_fld, "Комментарий"_cp},
    {"ШП"_fld, "Период штатного расписания (период)"_cp},
    {"ШО"_fld, "Период штатного расписания (дата)"_cp},
    {"ШД"_fld, "Дата приказа"_cp},
    {"ШН"_fld, "Номер приказа"_cp},
    {"ШЕ"_fld, "Количество штатных единиц"_cp},
    {"ТПН"_fld, "Наименование подразделения"_cp},
    {"ТПК"_fld, "Код подразделения"_cp},
    {"ТД"_fld, "Должность"_cp},
    {"ТШЕ"_fld, "Количество штатных единиц"_cp},
    {"ТО"_fld, "Оклад"_cp},
    {"ТН1"_fld, "Надбавка1"_cp},
    {"ТН2"_fld, "Надбавка2"_cp},
    {"ТН3"_fld, "Надбавка3"_cp},
    {"ТВ"_fld, "Всего за месяц"_cp},
    {"ТП"_fld, "Примечание"_cp},
    {"БК"_fld, "G-код главного бухгалтера"_cp},
    {"БД"_fld, "Должность главного бухгалтера"_cp},
    {"БИ"_fld, "Имя главного бухгалтера"_cp},
    {"КК"_fld, "G-код кадровика"_cp},
    {"КД"_fld, "Должность кадровика"_cp},
    {"КИ"_fld, "Имя кадровика"_cp},
};

// In the order a save writes them.
const std::vector<FieldBinding> kBindings{
    BindYearOfDate("МГ"_fld, kDateEdit),  BindText("МН"_fld, "EditNum"),        BindDate("МД"_fld, kDateEdit),
    BindText("ШП"_fld, "EditPeriod"),     BindDate("ШО"_fld, "EditPeriod1"),    BindDate("ШД"_fld, "EditDatePrik"),
    BindText("ШН"_fld, "EditNumPrik"),    BindText("ШЕ"_fld, "EditEd"),         BindText("КМ"_fld, "EditKomment"),
    BindKept("КК"_fld),                   BindText("КД"_fld, "EditKadrJob"),    BindText("КИ"_fld, "EditKadrFIO"),
    BindKept("БК"_fld),                   BindText("БД"_fld, "EditBuhJob"),     BindText("БИ"_fld, "EditBuhFIO"),
};

// A signatory's button, post and name, and the captions under them, at
// this form's own widths (a wider button and a narrower name than the
// registers' signatory rows).
std::vector<EditorRow> signatoryRows(const char* Who, const std::string& Caption, const std::string& JobHint,
                                     const std::string& NameHint) {
    // The control names are built from Who and must match kBindings and the picks: Who "Kadr"
    // gives ButtonKadr, EditKadrJob, EditKadrFIO and LabelKadr, and Who "Buh" gives the Buh
    // equivalents.
    const std::string button = std::string("Button") + Who, job = std::string("Edit") + Who + "Job",
                      name = std::string("Edit") + Who + "FIO", label = std::string("Label") + Who;
    // Two rows. The first holds the button, whose caption is also its hint, then the post and name
    // edits. The second holds labels at the same widths (190, 150, 160), so each caption sits
    // under its control and an empty gap label sits under the button.
    return {{{Button, button, 190, Caption, Caption}, {Edit, job, 150, {}, JobHint}, {Edit, name, 160, {}, NameHint}},
            {{Label, label + "Gap", 190},
             {Label, label + "JobUnder", 150, "должность"_cp},
             {Label, label + "FIOUnder", 160, "расшифровка подписи"_cp}}};
}

// Builds the editor rows from top to bottom: number and date, the period, the approving order, the
// staff count, the comment, the lines panel, and then the two signatories.
EditorLayout layout() {
    // PanelB holds the staff-lines list, and the editor finds that list by this name.
    std::vector<EditorRow> rows{
        {{Label, "LabelNum", 80, "РАСПИСАНИЕ"_cp},
         {Edit, "EditNum", 50, {}, "Номер документа"_cp},
         {Button, "ButtonNum", 120, "Найти следующий"_cp, "Определить следующий номер документа"_cp},
         {Label, "LabelDocDate", 30, "Дата"_cp},
         {DateEdit, kDateEdit, 80, {}, "Дата составления документа"_cp}},
        {{Label, "Label4", 140, "ШТАТНОЕ РАПИСАНИЕ"_cp},
         {Label, "Label1", 76, "на период с"_cp},
         {Edit, "EditPeriod", 70, {}, "Продолжительность периода"_cp},
         {DateEdit, "EditPeriod1", 80, {}, "Период (начало)"_cp}},
        {{Label, "Label2", 150, "Приказом организации от"_cp},
         {DateEdit, "EditDatePrik", 80, {}, "Утверждено приказом организации от"_cp},
         {Label, "Label11", 14, "№"_cp},
         {Edit, "EditNumPrik", 80, {}, "Номер приказа"_cp}},
        {{Label, "Label12", 110, "Штат в количестве"_cp},
         {Edit, "EditEd", 60, {}, "Количество штатных единиц"_cp},
         {Label, "Label13", 50, "единиц"_cp}},
        {{Label, "Label5", 80, "Комментарий"_cp}, {Edit, "EditKomment", 432, {}, "Комментарий"_cp}},
        {{.Kind = Panel, .Name = "PanelB", .Width = 518, .Height = 200, .Fills = true}},
    };
    // The HR head's rows come before the chief accountant's, the same order in which the printed
    // form lists the signatures.
    rows = Joined(rows, signatoryRows("Kadr", "Руководитель кадровой службы"_cp,
                                      "Должность руководителя кадровой службы"_cp,
                                      "Фамилия, имя, отчество руководителя кадровой службы"_cp));
    // "Buh" must match the prefix given to SignatoryPick below, otherwise the pick button would
    // fill edits that do not exist.
    rows = Joined(rows, signatoryRows("Buh", "Главный бухгалтер"_cp, "Должность главного бухгалтера"_cp,
                                      "Фамилия, имя, отчество главного бухгалтера"_cp));
    // Maximized makes the editor open maximized at the given size, which the journal test checks.
    return {.Width = 520, .Height = 500, .Minimum = true, .Maximized = true, .Rows = std::move(rows)};
}

}  // namespace

// The module is a function-local static, built once on the first call with thread-safe
// initialisation; that call also runs layout() and StaffingForm() and reaches StaffLines(), and
// every later call returns the same object.
const DocumentModule& StaffingTable() {
    // Each control name here ("ButtonNum", "ButtonKadr", "ButtonBuh") must exist in layout(). КК
    // and БК are bound with BindKept, so a save writes the code a pick stored rather than text
    // from an edit.
    static const DocumentModule module{
        .Name = "Jeta09a",
        .Version = "20170918",
        .FilePrefix = "Stat",
        .Title = "Штатные расписания"_cp,
        .Dictionary = kDictionary,
        .Words = DocumentWords(),
        .Columns = registers::RegisterColumns(),
        .NameColumn = registers::kRegisterNameColumn,
        .Editor = layout(),
        .Bindings = kBindings,
        .Picks = {registers::SignatoryPick("ButtonKadr", "КК"_fld, "Kadr"),
                  registers::SignatoryPick("ButtonBuh", "БК"_fld, "Buh")},
        .Tables = {StaffLines()},
        .Print = StaffingForm(),
        // Numbered in its own journal; a table may be drawn up for another
        // year than the journal's.
        .Numbering = {"ButtonNum"},
        .YearCheck = false,
        .SaveLog = {.Employee = false},
        .DeleteLog = CardRefsLog::Document,
    };
    // The returned reference stays valid for the rest of the program, so callers may keep it.
    return module;
}

}  // namespace jeta09a
