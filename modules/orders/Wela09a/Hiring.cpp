// The order (instruction) on hiring an employee: the period of the
// engagement, the department, post, qualification and conditions, pay,
// trial period and the labour contract, on the orders' shared frame.
#include "Hiring.h"

#include "OrderFrame/OrderEditor.h"
#include "OrderFrame/OrderModule.h"
#include "document/DocumentHead.h"
#include "document/FormDocument.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace wela09a {

using namespace fw;
using om::operator""_cp;
using enum EditorControlKind;

namespace {

// Captions for the order's own field codes, listed in the same order as kBindings. The saved-order
// test expects the own fields in the record in this order, with fields left out when their edit is
// empty or holds no valid date, such as 31.02.2017.
const std::vector<DictionaryEntry> kDictionary{
    {"Д1"_fld, "Дата-1"_cp},
    {"Д2"_fld, "Дата-2"_cp},
    {"СП"_fld, "Структурное подразделение"_cp},
    {"ПР"_fld, "Условия приема"_cp},  // the caption as stored, though the field holds the post
    {"КР"_fld, "Квалификация"_cp},
    {"УП"_fld, "Условия приема"_cp},
    {"ОР"_fld, "Оклад работника"_cp},
    {"НР"_fld, "Надбавка"_cp},
    {"ИС"_fld, "Испытательный срок"_cp},
    {"Од"_fld, "Трудовой договор (номер)"_cp},
    {"ДД"_fld, "Трудовой договор (дата)"_cp},
    {"ДО"_fld, "Дата ознакомления"_cp},
};

// Links each field code to an editor control by name, so every name here must match one in
// layout(). Date bindings turn the typed 06.03.2017 into the stored 20170306, and text bindings
// store the text trimmed, so " Отдел кадров " becomes "Отдел кадров".
const std::vector<FieldBinding> kBindings{
    BindDate("Д1"_fld, "EditDate1"),        BindDate("Д2"_fld, "EditDate2"),   BindText("СП"_fld, "EditDep"),
    BindText("ПР"_fld, "EditJob"),          BindText("КР"_fld, "EditKvalific"), BindText("УП"_fld, "EditUsl"),
    BindText("ОР"_fld, "EditOkl"),          BindText("НР"_fld, "EditNad"),     BindText("ИС"_fld, "EditSrok"),
    BindText("Од"_fld, "EditNumDoc"),       BindDate("ДД"_fld, "EditNumDocDate"), BindDate("ДО"_fld, "EditDate"),
};

// Caption, value edit, then a "цифрами" label named label + "Fig", so LabelOkl and LabelNad give
// the distinct names LabelOklFig and LabelNadFig.
EditorRow amountRow(const std::string& label, const std::string& caption, const std::string& edit,
                    const std::string& hint) {
    return {{Label, label, 120, caption}, {Edit, edit, 150, {}, hint}, {Label, label + "Fig", 70, "цифрами"_cp}};
}

EditorLayout layout() {
    // Rows run top to bottom in the order they are built here: number and date, hiring period, the
    // shared employee rows, department through contract, head, acquaintance. The five DateEdit
    // controls are the ones whose weekday labels the editor test checks.
    std::vector<EditorRow> rows{
        orders::OrderNumberRow("EditDocDate", "Дата приказа"_cp),
        {{Label, "LabelHire", 120, "Принять на работу "_cp},
         {Label, "LabelFrom", 12, "с"_cp},
         {DateEdit, "EditDate1", 90, {}, "Дата приема на работу"_cp},
         {Label, "LabelTo", 18, "по"_cp},
         {DateEdit, "EditDate2", 90, {}, "Дата окончания периода работы"_cp}}};
    rows = Joined(rows, orders::EmployeeRows());
    // Department, post, qualification and conditions each take one captioned edit. The trial
    // period's edit is narrow, with its unit label after it, and the contract's number and date
    // share the basis row.
    rows = Joined(rows, {orders::CaptionedEdit("LabelDep", "Подразделение"_cp, "EditDep", "Структурное подразделение"_cp),
                         orders::CaptionedEdit("LabelJob", "Должность"_cp, "EditJob", "Должность"_cp),
                         orders::CaptionedEdit("LabelKvalific", "Квалификация"_cp, "EditKvalific", "Квалификация"_cp),
                         orders::CaptionedEdit("LabelUsl", "Условия приема "_cp, "EditUsl", "Условия приема"_cp),
                         amountRow("LabelOkl", "с окладом"_cp, "EditOkl", "Оклад (цифрами)"_cp),
                         amountRow("LabelNad", "надбавкой"_cp, "EditNad", "Надбавка (цифрами)"_cp),
                         {{Label, "LabelSrok", 150, "с испытанием на срок"_cp},
                          {Edit, "EditSrok", 60, {}, "Испытательный срок"_cp},
                          {Label, "LabelSrokUnit", 80, "месяц (ев)"_cp}},
                         {{Label, "LabelBasis", 70, "Основание:"_cp},
                          {Label, "LabelNumDoc", 130, "Трудовой договор N "_cp},
                          {Edit, "EditNumDoc", 100, {}, "Номер договора"_cp},
                          {Label, "LabelNumDocFrom", 18, "от"_cp},
                          {DateEdit, "EditNumDocDate", 90, {}, "Дата договора"_cp}}});
    rows = Joined(rows, orders::HeadRows("Расшифровка подписи руководителя"_cp));
    rows = Joined(rows, {{{Label, "LabelAcquaint", 150, "С приказом работник"_cp}},
                         {{Label, "LabelAcquaint2", 150, "ознакомлен"_cp},
                          {DateEdit, "EditDate", 90, {}, "С приказом ознакомлен (дата)"_cp}}});
    // Once the editor opens, every weekday label shows its date's weekday,
    // or "ДД.ММ.ГГГГ"; then each follows its edit.
    return {.Width = 640, .Height = 540, .Minimum = true, .Rows = std::move(rows), .Weekdays = WeekdayRefresh::Opened};
}

}  // namespace

const DocumentModule& Hiring() {
    // Built once on the first call and shared by every later call. The prefix "Prin" matches the
    // journal file Prin.OmB that the tests read, and the journal column shows the period from Д1
    // to Д2.
    static const DocumentModule module = orders::OrderModuleOf({
        .Name = "Wela09a",
        .Version = "20170918",
        .Prefix = "Prin",
        .Title = "Приказы о приеме работника на работу"_cp,
        .Column = orders::OrderPeriodColumn("Д1"_fld, "Д2"_fld),
        .Dictionary = kDictionary,
        .Bindings = kBindings,
        .Editor = layout(),
        .Print = PrintedT1(),
    });
    return module;
}

}  // namespace wela09a
