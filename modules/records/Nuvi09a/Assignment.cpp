// The official assignment: who is sent where and for how long, who pays
// and on what ground, what the task is and how it was done, with the heads
// of the department and of the organisation who sign the conclusion;
// numbered in its own journal, listed with the travel certificates'
// columns.
#include "Assignment.h"

#include "RecordFrame/TripColumns.h"
#include "document/DayButtons.h"
#include "document/DocumentHead.h"
#include "text/cp1251.h"

namespace nuvi09a {

using namespace fw;
using om::operator""_cp;
using om::operator""_cpv;
using enum EditorControlKind;

namespace {

// Describes the assignment to the document framework as one DocumentModule: captions for its
// fields, bindings from fields to editor controls, an editor layout stacked from three groups of
// rows, card picks for the employee and the two signing heads, the trip's day-button actions and
// the printed form. The head bindings come first and refer to "EditNum" and kDateEdit, so those
// names must stay the ones the top rows create. kDateEdit is shared by the head bindings, the
// first row and the day-row actions, so all three address the same control.
constexpr const char* kDateEdit = "EditNumDocDate";

// In the order of the system record, the captions as the journal has them.
const std::vector<DictionaryEntry> kDictionary{
    {"МГ"_fld, "Год"_cp},
    {"МН"_fld, "Номер приказа"_cp},
    {"МД"_fld, "Дата составления"_cp},
    {"ФК"_fld, "G-код работника"_cp},
    {"ФФ"_fld, "Фамилия работника"_cp},
    {"ФИ"_fld, "Имя работника"_cp},
    {"ФО"_fld, "Отчество работника"_cp},
    {"ФН"_fld, "Табельный номер работника"_cp},
    {"СП"_fld, "Структурное подразделение"_cp},
    {"ДН"_fld, "Должность"_cp},
    {"МЗ"_fld, "Место назначения"_cp},
    {"КН"_fld, "Дата командировки (начало)"_cp},
    {"КК"_fld, "Дата командировки (конец)"_cp},
    {"КД"_fld, "Командтровка (дней)"_cp},
    {"КП"_fld, "Нахождение в пути (дней)"_cp},
    {"ОП"_fld, "Организация-плательщик"_cp},
    {"ОС"_fld, "Основание"_cp},
    {"СЗ"_fld, "Содержание задания"_cp},
    {"КО"_fld, "Краткий отчет о выполнении"_cp},
    {"РпК"_fld, "G-код руководителя подразделения"_cp},
    {"РпД"_fld, "Должность руководителя подразделения"_cp},
    {"РпИ"_fld, "Имя руководителя подразделения"_cp},
    {"РоК"_fld, "G-код руководителя организации"_cp},
    {"РоД"_fld, "Должность руководителя организации"_cp},
    {"РоИ"_fld, "Имя руководителя организации"_cp},
    {"ЛЗ"_fld, "Заключение"_cp},
    {"ДД"_fld, "Дата документа"_cp},
};

// After the head (DocumentHeadBindings), in the order of the save.
const std::vector<FieldBinding> kBindings{
    BindText("СП"_fld, "EditDep"),          BindText("ДН"_fld, "EditJob"),
    BindText("МЗ"_fld, "EditCity"),         BindDate("КН"_fld, "EditDocDate1"),
    BindDate("КК"_fld, "EditDocDate2"),     BindText("КД"_fld, "EditVsegoDay"),
    BindText("КП"_fld, "EditDoroga"),       BindText("ОП"_fld, "EditOrgPlat"),
    BindText("ОС"_fld, "EditOsn"),          BindText("СЗ"_fld, "EditZadanie"),
    BindText("КО"_fld, "EditOtchet"),       BindKept("РпК"_fld),
    BindText("РпД"_fld, "EditRukDepJob"),   BindText("РпИ"_fld, "EditRukDepFIO"),
    BindKept("РоК"_fld),                    BindText("РоД"_fld, "EditRukOrgJob"),
    BindText("РоИ"_fld, "EditRukOrgFIO"),   BindText("ЛЗ"_fld, "EditRabZakl"),
    BindDate("ДД"_fld, "EditDocDate"),
};

// The travelling days (EditDoroga) take no part in the day buttons.
const DayRow kTrip{"ButtonC", "ButtonPo", "ButtonNa", "EditDocDate1", "EditDocDate2", "EditVsegoDay"};

// A head who signs: his full name and his post.
CardPick headPick(const char* Button, Field Code, const char* NameEdit, const char* JobEdit) {
    // Code is one of the fields bound by BindKept, which has no edit of its own. The picked card's
    // full name goes to NameEdit and its post to JobEdit. Callers pass the name edit before the
    // job edit, while the bindings and rows list job before name.
    return {Button, Code, {{CardDatum::FullName, NameEdit}, {CardDatum::Job, JobEdit}}};
}

// Widths of a captioned row: 170 + 352 = 522, the width the other rows fill (120 + 402, or the
// single 522 label).
constexpr int kCaption = 170;  // the captions' column
constexpr int kValue = 352;    // an edit beside a caption

// One row of a caption label and an edit with its hint, placed at the two fixed widths so every
// captioned row lines up in the same columns.
EditorRow captioned(const std::string& LabelName, const std::string& Caption, const char* EditName,
                    const std::string& Hint) {
    return {{Label, LabelName, kCaption, Caption}, {Edit, EditName, kValue, {}, Hint}};
}

// The number row holds "EditNum", the date edit and "ButtonNum", which the head bindings and the
// module's Numbering use by name; renaming a control here means renaming it there too. The
// personnel number edit is read-only, so only the employee pick fills it.
std::vector<EditorRow> top() {
    return {{{Label, "LabelNum", 120, "Служебное задание"_cp},
             {Edit, "EditNum", 50, {}, "Номер документа"_cp},
             {Button, "ButtonNum", 120, "Найти следующий"_cp, "Определить следующий номер документа"_cp},
             {Label, "LabelNumDocDate", 34, "Дата"_cp},
             {DateEdit, kDateEdit, 86, {}, "Дата составления документа"_cp}},
            {{Button, "BitBtnRab", 120, "&2. Фамилия"_cp, "Выбор из картотеки отдела кадров"_cp},
             {Edit, "EditName0", 300, {}, "Фамилия работника"_cp},
             {ReadOnlyEdit, "EditTN", 96, {}, "Табельный номер работника"_cp}},
            {{Label, "LabelName", 120, "Имя, Отчество"_cp},
             {Edit, "EditName1", 198, {}, "Имя работника"_cp},
             {Edit, "EditName2", 198, {}, "Отчество работника"_cp}},
            {{Label, "LabelDep", 120, "Структурное \nподразделение"_cp, {}, {}, 30},
             {Edit, "EditDep", 402, {}, "Структурное подразделение"_cp}},
            {{Label, "LabelJob", 120, "Должность"_cp},
             {Edit, "EditJob", 402, {}, "Должность (специальность, профессия)"_cp}},
            {{Label, "LabelCity", 120, "Место назначения"_cp},
             {Edit, "EditCity", 402, {}, "Место назначения командировки (страна, город, организация)"_cp}}};
}

// The trip's buttons and edits take their names from kTrip, so the layout and DayRowActions
// address the same controls. "EditDoroga" sits in the count row but is not in kTrip, so the day
// buttons leave it unchanged.
std::vector<EditorRow> middle() {
    return {{{Label, "LabelDateKom", 522, "Дата командировки"_cp}},
            {{Button, kTrip.FromButton, 25, "с"_cp, "Выбрать дату начала командировки"_cp},
             {DateEdit, kTrip.StartEdit, 86, {}, "Дата начала командировки"_cp},
             {Button, kTrip.ToButton, 25, "по"_cp, "Выбрать дату конца командировки"_cp},
             {DateEdit, kTrip.EndEdit, 86, {}, "Дата конца командировки"_cp}},
            {{Button, kTrip.CountButton, 25, "на"_cp, "Общее число дней командировки"_cp},
             {Edit, kTrip.CountEdit, 50, {}, "Число календарных дней "_cp},
             {Label, "LabelVsegoDay", 112, "календарных дней "_cp},
             {Label, "LabelDoroga1", 62, "не считая"_cp},
             {Edit, "EditDoroga", 40, {}, "Число дней, затраченных на дорогу"_cp},
             {Label, "LabelDoroga2", 120, "нахождения в пути"_cp}},
            captioned("LabelOrgPlat", "Организация-плательщик"_cp, "EditOrgPlat", "Организация плательщик"_cp),
            captioned("LabelOsn", "Основание"_cp, "EditOsn", "Основание"_cp),
            captioned("LabelZadanie", "Содержание задания"_cp, "EditZadanie", "Содержание задания (цель)"_cp),
            captioned("LabelOtchet", "Краткий отчет о выполнении"_cp, "EditOtchet",
                      "Краткий отчет о выполнении задания"_cp)};
}

// Both heads' rows use the same three widths (190 + 140 + 186 = 516), so the single captions row
// below puts "должность" and "расшифровка подписи" under both pairs of edits. LabelRukGap has no
// text and only takes the button column.
std::vector<EditorRow> bottom() {
    constexpr int button = 190, job = 140, name = 186;
    return {{{Button, "ButtonRukDep", button, "Руководитель подразделения"_cp},
             {Edit, "EditRukDepJob", job, {}, "Должность руководителя структурного подразделения"_cp},
             {Edit, "EditRukDepFIO", name, {}, "Фамилия, имя, отчество руководителя структурного подразделения"_cp}},
            {{Button, "ButtonRukOrg", button, "Руководитель организации"_cp},
             {Edit, "EditRukOrgJob", job, {}, "Должность руководителя организации"_cp},
             {Edit, "EditRukOrgFIO", name, {}, "Фамилия, имя, отчество руководителя организации"_cp}},
            {{Label, "LabelRukGap", button},
             {Label, "LabelRukJobUnder", job, "должность"_cp},
             {Label, "LabelRukFIOUnder", name, "расшифровка подписи"_cp}},
            captioned("LabelRabZakl", "Заключение"_cp, "EditRabZakl", "Заключение о выполнении задания"_cp),
            {{Label, "LabelDocDate", kCaption, "Дата"_cp},
             {DateEdit, "EditDocDate", 86, {}, "Дата составления документа"_cp}}};
}

// Rows run top, middle, bottom in screen order. WeekdayRefresh::Loaded matches the editor test,
// which expects the weekday labels to be filled as soon as an assignment is loaded.
EditorLayout layout() {
    std::vector<EditorRow> rows = Joined(Joined(top(), middle()), bottom());
    return {.Width = 550, .Height = 555, .Minimum = true, .Rows = std::move(rows), .Weekdays = WeekdayRefresh::Loaded};
}

}  // namespace

// A function-local static, so it is built on the first call and every call returns the same
// instance. The head bindings are joined before kBindings, which gives the order of the save.
const DocumentModule& Assignment() {
    static const DocumentModule module{
        .Name = "Nuvi09a",
        .Version = "20170918",
        .FilePrefix = "KomZ",
        .Title = "Служебные задания для направления в командировку"_cp,
        .Dictionary = kDictionary,
        .Words = DocumentWords(),
        .Columns = records::TripColumns(),
        .Editor = layout(),
        .Bindings = Joined(DocumentHeadBindings("EditNum", kDateEdit), kBindings),
        .Picks = {EmployeePick("BitBtnRab", "EditJob"),
                  headPick("ButtonRukDep", "РпК"_fld, "EditRukDepFIO", "EditRukDepJob"),
                  headPick("ButtonRukOrg", "РоК"_fld, "EditRukOrgFIO", "EditRukOrgJob")},
        .Actions = DayRowActions(kTrip, kDateEdit),
        .Print = Printed(),
        // Numbered in its own journal; no check before saving, so an
        // assignment of another year is kept as it is. The save's log line
        // names the conclusion's date.
        .Numbering = {"ButtonNum"},
        .YearCheck = false,
        .SaveLog = {.Date = "ДД"_cpv},
    };
    // Returned by reference; the static outlives every caller.
    return module;
}

}  // namespace nuvi09a
