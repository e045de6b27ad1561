// The order (instruction) sending an employee on a business trip: where,
// for how many calendar days and from which day to which, with what
// purpose, at whose expense and on what basis, on the orders' shared frame.
#include "Trip.h"

#include <climits>

#include "OrderFrame/OrderEditor.h"
#include "OrderFrame/OrderModule.h"
#include "document/DayButtons.h"
#include "document/DocumentHead.h"
#include "document/FormDocument.h"
#include "text/cp1251.h"

namespace ravi09a {

using namespace fw;
using om::operator""_cp;
using enum EditorControlKind;

namespace {

// The order's own date edit. The order number row and the day-row actions both use it.
constexpr const char* kDateEdit = "EditNDocDate";

// Maps each stored field code to its readable name.
const std::vector<DictionaryEntry> kDictionary{
    {"СП"_fld, "Структурное подразделение"_cp},
    {"ДН"_fld, "Должность"_cp},
    {"Мн"_fld, "Место назначения"_cp},
    {"СД"_fld, "Срок (дней)"_cp},
    {"А1"_fld, "Срок (начало)"_cp},
    {"А2"_fld, "Срок (конец)"_cp},
    {"КЦ"_fld, "Цель командировки"_cp},
    {"КФ"_fld, "Командировка за счет средств"_cp},
    {"КД"_fld, "На основании (документ)"_cp},
    {"РО"_fld, "С приказом ознакомлен"_cp},
};

// Date bindings store dates as YYYYMMDD, so 06.03.2017 is saved as 20170306. "СД" is bound as
// text, so "5 дней" is saved exactly as typed.
const std::vector<FieldBinding> kBindings{
    BindText("СП"_fld, "EditDep"),    BindText("ДН"_fld, "EditJob"),     BindText("Мн"_fld, "EditCity"),
    BindText("СД"_fld, "EditSrok"),   BindDate("А1"_fld, "EditSroki0"),  BindDate("А2"_fld, "EditSroki1"),
    BindText("КЦ"_fld, "EditCel"),    BindText("КФ"_fld, "EditFinans"), BindText("КД"_fld, "EditOsn"),
    BindDate("РО"_fld, "EditOznDate"),
};

// The three day buttons and their three edits, in the order the tests pass them: "с", "по", "на",
// start, end and day count. The same names are used by the editor rows and by the day-row actions,
// so they must match.
const fw::DayRow kTrip{"ButtonSroki", "ButtonSroki1", "ButtonSrok", "EditSroki0", "EditSroki1", "EditSrok"};

// The width of the full-width hint labels under the funding and basis edits, just inside the
// 600-wide editor.
constexpr int kWide = 580;

// The "на" button sits between the label and the day-count edit. Its tab position is moved to the
// end when an order is loaded.
EditorRow dayCountRow() {
    return {{Label, "LabelSrok", 60, "сроком "_cp},
            {Button, kTrip.CountButton, 30, "на"_cp, "Расчет срока командировки"_cp},
            {Edit, kTrip.CountEdit, 50, {}, "Число календарных дней"_cp},
            {Label, "LabelSrokDays", 120, "календарных дней"_cp}};
}

// Each date edit is preceded by the button that fills it.
EditorRow datesRow() {
    return {{Button, kTrip.FromButton, 30, "с"_cp, "Выбрать дату начала командировки"_cp},
            {DateEdit, kTrip.StartEdit, 90, {}, "Дата начала командировки"_cp},
            {Button, kTrip.ToButton, 30, "по"_cp, "Выбрать дату окончания командировки"_cp},
            {DateEdit, kTrip.EndEdit, 90, {}, "Дата окончания командировки"_cp}};
}

// Rows run top to bottom: order number and date, employee, department, post, destination, days and
// dates, purpose, funding, basis, head's signature, acquaintance date.
EditorLayout layout() {
    std::vector<EditorRow> rows{orders::OrderNumberRow(kDateEdit, "Дата составления приказа"_cp)};
    rows = Joined(rows, orders::EmployeeRows());
    rows = Joined(rows, orders::EditOverCaption("EditDep", "Структурное подразделение"_cp, "LabelDep",
                                                "структурное подразделение"_cp));
    rows = Joined(rows, orders::EditOverCaption("EditJob", "Должность (специальность, профессия)"_cp, "LabelJob",
                                                "должность (специальность, профессия)"_cp));
    rows = Joined(rows, orders::EditOverCaption("EditCity", "Место назначения (страна, город, организация)"_cp,
                                                "LabelCity", "место назначения (страна, город, организация)"_cp));
    rows = Joined(rows, {dayCountRow(), datesRow(),
                         orders::CaptionedEdit("LabelCel", "С целью"_cp, "EditCel", "Цель командировки"_cp),
                         orders::CaptionedEdit("LabelFinans", "Командировка за счет средств"_cp, "EditFinans",
                                               "Указать источник финансирования командировки"_cp),
                         {{Label, "LabelFinansUnder", kWide, "указать источник финансирования"_cp}},
                         orders::CaptionedEdit("LabelOsn", "Основание (документ, номер, дата)"_cp, "EditOsn",
                                               "На основании документа"_cp),
                         {{Label, "LabelOsnUnder", kWide, "служебное задание, другое основание (указать)"_cp}}});
    rows = Joined(rows, orders::HeadRows("Расшишровка подписи руководителя"_cp));
    // The acquaintance label spans two lines. Its date edit is "EditOznDate", which is bound to
    // "РО" as a date.
    rows.push_back({{Label, "LabelOzn", 150, "С приказом работник\nознакомлен"_cp, {}, {}, 30},
                    {DateEdit, "EditOznDate", 90, {}, "Дата ознакомления"_cp}});
    // WeekdayRefresh::Loaded is set so that, after a load, every weekday label shows either a
    // weekday or "ДД.ММ.ГГГГ" instead of "___".
    return {.Width = 600, .Height = 540, .Minimum = true, .Rows = std::move(rows), .Weekdays = WeekdayRefresh::Loaded};
}

// "на" is reached last by the tab key, after every edit of the form.
void loaded(TFormDocument& editor, om::TOmBase&) {
    // If the component is missing or is not a windowed control, the cast gives null and the tab
    // order is left as it was. INT_MAX places the button after every other control.
    if (auto* count = dynamic_cast<ui::WinControl*>(editor.findComponent(kTrip.CountButton)))
        count->setTabOrder(INT_MAX);
}

}  // namespace

// Built once, on the first call, as a function-local static; later calls return the same module.
// The journal column "Срок" joins "А1" and "А2" as DD.MM.YYYY with "-" between them.
const DocumentModule& Trip() {
    static const DocumentModule module = orders::OrderModuleOf({
        .Name = "Ravi09a",
        .Version = "20170918",
        .Prefix = "Komn",
        .Title = "Приказы о направлении работника в командировку"_cp,
        .DateEdit = kDateEdit,
        .Column = orders::OrderPeriodColumn("А1"_fld, "А2"_fld, "Срок"_cp),
        .Dictionary = kDictionary,
        .Bindings = kBindings,
        .Editor = layout(),
        .Actions = fw::DayRowActions(kTrip, kDateEdit),
        .Print = PrintedT9(),
        .OnLoad = loaded,
    });
    // Callers keep a reference to this static, so it lives for the whole program.
    return module;
}

}  // namespace ravi09a
