// The order (instruction) granting leave to an employee: the working
// period the leave is for and three leave rows (the annual main paid
// leave, another leave of a typed kind, the whole leave), each with a day
// count and its dates, on the orders' shared frame.
#include "Leave.h"

#include "OrderFrame/OrderEditor.h"
#include "OrderFrame/OrderModule.h"
#include "document/DayButtons.h"
#include "document/DocumentHead.h"
#include "document/FormDocument.h"
#include "text/cp1251.h"

namespace hule09a {

using namespace fw;
using om::operator""_cp;
using enum EditorControlKind;

namespace {

// ОН is a common row's code: here it is the main leave's first day.
const std::vector<DictionaryEntry> kDictionary{
    {"ОН"_fld, "Отпуск (начало)"_cp},
    {"Сп"_fld, "Структурное подразделение"_cp},
    {"Дз"_fld, "Должность"_cp},
    {"ПО"_fld, "Отпуск (дней)"_cp},
    {"ПН"_fld, "Отпуск (начало)"_cp},
    {"ПК"_fld, "Отпуск (конец)"_cp},
    {"ОО"_fld, "Отпуск (дней)"_cp},
    {"ОК"_fld, "Отпуск (конец)"_cp},
    {"ДОо"_fld, "Дополнительный отпуск"_cp},
    {"ДО"_fld, "Отпуск (дней)"_cp},
    {"Дн"_fld, "Отпуск (начало)"_cp},
    {"Дк"_fld, "Отпуск (конец)"_cp},
    {"В1"_fld, "Всего отпуск (начало)"_cp},
    {"В2"_fld, "Всего отпуск (конец)"_cp},
    {"ВД"_fld, "Всего отпуск (дней)"_cp},
    {"Од"_fld, "Дата"_cp},
};

// Each record code is bound to the edit that shows it, as text or as a date. ОО, ДО and ВД hold
// the three rows' day counts as text. ПН and ПК, the working period, are the values PrintedT6
// turns into words.
const std::vector<FieldBinding> kBindings{
    BindText("Сп"_fld, "EditDep"),           BindText("Дз"_fld, "EditJob"),
    BindDate("ПН"_fld, "EditPriDocDate1"),   BindDate("ПК"_fld, "EditPriDocDate2"),
    BindText("ОО"_fld, "EditOsnDoc"),        BindDate("ОН"_fld, "EditOsnDocDate1"),
    BindDate("ОК"_fld, "EditOsnDocDate2"),   BindText("ДОо"_fld, "EditDop1"),
    BindText("ДО"_fld, "EditDopDoc"),        BindDate("Дн"_fld, "EditDopDocDate1"),
    BindDate("Дк"_fld, "EditDopDocDate2"),   BindText("ВД"_fld, "EditVsego"),
    BindDate("В1"_fld, "EditVsegoDocDate1"), BindDate("В2"_fld, "EditVsegoDocDate2"),
    BindDate("Од"_fld, "EditOznDocDate1"),
};

// Each row lists its с, по and на buttons, then its start, end and count edits. The same struct
// feeds dayRow and DayRowActions, so the controls and their handlers share one set of names.
const fw::DayRow kMain{"ButtonOsn1", "ButtonJsn2", "ButtonOsn", "EditOsnDocDate1", "EditOsnDocDate2",
                           "EditOsnDoc"};
const fw::DayRow kOther{"ButtonDop1", "ButtonDop2", "ButtonDop", "EditDopDocDate1", "EditDopDocDate2",
                            "EditDopDoc"};
const fw::DayRow kWhole{"ButtonVsego1", "ButtonVsego2", "ButtonVsego", "EditVsegoDocDate1", "EditVsegoDocDate2",
                            "EditVsego"};

// The buttons and edits of a leave row: "на" days "дней ", "с" start, "по" end.
EditorRow dayRow(const fw::DayRow& row, const std::string& daysLabel) {
    // Laid out left to right as на, count, "дней", с, start, по, end; the count button comes first
    // here even though it is third in DayRow.
    return {{Button, row.CountButton, 30, "на"_cp, "Расчет количества дней на основе дат начала и окончания"_cp},
            {Edit, row.CountEdit, 50, {}, "Количество дней отпуска"_cp},
            {Label, daysLabel, 40, "дней "_cp},
            {Button, row.FromButton, 30, "с"_cp, "Выбрать дату начала отпуска"_cp},
            {DateEdit, row.StartEdit, 90, {}, "Дата начала отпуска"_cp},
            {Button, row.ToButton, 30, "по"_cp, "Выбрать дату конца отпуска"_cp},
            {DateEdit, row.EndEdit, 90, {}, "Дата конца отпуска"_cp}};
}

// Rows go top to bottom in the order they are joined: number and date, employee, department, post,
// working period, the three captioned leave rows, the head, and the acquaintance row.
EditorLayout layout() {
    std::vector<EditorRow> rows{orders::OrderNumberRow("EditDocDate", "Дата приказа"_cp)};
    // Joined gives a new vector, so rows is reassigned at each step.
    rows = Joined(rows, orders::EmployeeRows());
    rows = Joined(
        rows,
        {orders::CaptionedEdit("LabelDep", "Структурное подразделение"_cp, "EditDep", "Структурное подразделение"_cp),
         orders::CaptionedEdit("LabelJob", "Должность"_cp, "EditJob", "Должность (специальность, профессия)"_cp),
         {{Label, "LabelPeriod", 120, "За период работы"_cp},
          {Label, "LabelPeriodFrom", 12, "с"_cp},
          {DateEdit, "EditPriDocDate1", 90, {}, "Начало периода"_cp},
          {Label, "LabelPeriodTo", 18, "по"_cp},
          {DateEdit, "EditPriDocDate2", 90, {}, "Окончание периода"_cp}},
         {{Label, "LabelOsn", 400, "&А. Ежегодный основной оплачиваемый отпуск "_cp}},
         dayRow(kMain, "LabelOsnDays"),
         {{Label, "LabelDop", 30, "&Б."_cp},
          {Edit, "EditDop1", 450, {},
           "Ежегодный дополнительный оплачиваемый отпуск, без сохранения заработной платы"_cp}},
         {{Label, "LabelDopGap", 30},
          {Label, "LabelDopUnder", 450,
           "ежегодный дополнительный оплачиваемый отпуск,\nбез сохранения заработной платы и другие (указать)"_cp, {},
           {}, 30}},
         dayRow(kOther, "LabelDopDays"),
         {{Label, "LabelVsego", 400, "&В. Всего отпуск "_cp}},
         dayRow(kWhole, "LabelVsegoDays")});
    rows = Joined(rows, orders::HeadRows("Расшифровка подписи руководителя"_cp));
    // The acquaintance row comes after the head's rows; its ButtonPri is the button actions() ties
    // to acquaintedOnOrderDate.
    rows.push_back({{Label, "LabelOzn", 150, "С приказом работник\nознакомлен"_cp, {}, {}, 30},
                    {Button, "ButtonPri", 30, "->", "Установить дату ознакомления равной дате документа"_cp},
                    {DateEdit, "EditOznDocDate1", 90, {}, "Дата ознакомления"_cp}});
    return {.Width = 640, .Height = 600, .Minimum = true, .Rows = std::move(rows)};
}

// "->": the acquaintance date is the order's date as it stands.
void acquaintedOnOrderDate(TFormDocument& editor) {
    // Both edits are found by name and cast; if either is missing or is not a CustomEdit, the
    // button does nothing.
    auto* date = dynamic_cast<ui::CustomEdit*>(editor.findComponent("EditDocDate"));
    auto* acquainted = dynamic_cast<ui::CustomEdit*>(editor.findComponent("EditOznDocDate1"));
    // The text is copied unchecked, so an empty order date also empties the acquaintance date.
    if (date && acquainted) acquainted->setText(date->text());
}

std::vector<EditorAction> actions() {
    // ButtonPri comes first, then each row's с, по and на. Every row's с reads EditDocDate, so any
    // of the three start dates can take the order's date.
    std::vector<EditorAction> all{{"ButtonPri", acquaintedOnOrderDate}};
    for (const fw::DayRow* row : {&kMain, &kOther, &kWhole})
        all = Joined(all, fw::DayRowActions(*row, "EditDocDate"));
    return all;
}

}  // namespace

// Built once, on the first call, as a function-local static. Every caller gets the same module,
// and layout() and actions() run only that once.
const DocumentModule& Leave() {
    // The journal's period column is built from the whole leave's В1 and В2, not from the main or
    // the other row.
    static const DocumentModule module = orders::OrderModuleOf({
        .Name = "Hule09a",
        .Version = "20170918",
        .Prefix = "Otps",
        .Title = "Приказы о предоставлении отпуска работнику"_cp,
        .HeadJobFirst = true,
        .Column = orders::OrderPeriodColumn("В1"_fld, "В2"_fld),
        .Dictionary = kDictionary,
        .Bindings = kBindings,
        .Editor = layout(),
        .Actions = actions(),
        .Print = PrintedT6(),
    });
    return module;
}

}  // namespace hule09a
