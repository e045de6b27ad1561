// The order (instruction) rewarding an employee: the motive, the kind of
// award and, for a money award, its sum as typed, on the orders' shared
// frame.
#include "Award.h"

#include "OrderFrame/OrderEditor.h"
#include "OrderFrame/OrderModule.h"
#include "document/DocumentHead.h"
#include "document/FormDocument.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace tuvo09a {

using namespace fw;
using om::operator""_cp;
using enum EditorControlKind;

namespace {

// Maps each stored field code to its readable name, including the sum's "ПС".
const std::vector<DictionaryEntry> kDictionary{
    {"СП"_fld, "Структурное подразделение"_cp}, {"ДН"_fld, "Должность"_cp},
    {"ПМ"_fld, "Мотив поощрения"_cp},           {"ПВ"_fld, "Вид поощрения"_cp},
    {"ПС"_fld, "Сумма поощрения"_cp},           {"РО"_fld, "С приказом ознакомлен"_cp},
};

// The sum is kept as typed: it is no amount the system computes with.
const std::vector<FieldBinding> kBindings{
    BindText("СП"_fld, "EditDep"), BindText("ДН"_fld, "EditJob"), BindText("ПМ"_fld, "EditMotiv"),
    BindText("ПВ"_fld, "EditVid"), BindText("ПС"_fld, "EditSum"), BindDate("РО"_fld, "EditPriDate"),
};

// The layout is shorter than the trip order's (height 460). Its rows are order number, employee,
// department, post, motive, kind of award, sum, head's signature and acquaintance date.
EditorLayout layout() {
    std::vector<EditorRow> rows{orders::OrderNumberRow("EditDocDate", "Дата приказа"_cp)};
    rows = Joined(rows, orders::EmployeeRows());
    rows = Joined(rows, orders::EditOverCaption("EditDep", "Структурное подразделение"_cp, "LabelDep",
                                                "структурное подразделение"_cp));
    rows = Joined(rows, orders::EditOverCaption("EditJob", "Должность (специальность, профессия)"_cp, "LabelJob",
                                                "должность (специальность, профессия)"_cp));
    rows = Joined(rows, orders::EditOverCaption("EditMotiv", "Мотив поощрения"_cp, "LabelMotiv", "мотив поощрения"_cp));
    rows = Joined(rows, orders::EditOverCaption("EditVid", "Вид поощрения"_cp, "LabelVid",
                                                "вид поощрения (благодарность, ценный подарок, премия)"_cp));
    // A plain edit with no number check. " 1500,50 " is saved trimmed as "1500,50", and an empty
    // sum saves no "ПС" field at all.
    rows.push_back({{Label, "LabelSum", 60, "в сумме"_cp}, {Edit, "EditSum", 150, {}, "Сумма поощрения"_cp}});
    rows = Joined(rows, orders::HeadRows("Расшифровка подписи руководителя"_cp));
    // "EditPriDate" is bound to "РО" as a date, so 02.03.2017 is stored as 20170302.
    rows.push_back({{Label, "LabelPri", 150, "С приказом работник\nознакомлен"_cp, {}, {}, 30},
                    {DateEdit, "EditPriDate", 90, {}, "Дата ознаомления"_cp}});
    return {.Width = 600, .Height = 460, .Minimum = true, .Rows = std::move(rows), .Weekdays = WeekdayRefresh::Loaded};
}

// The column is sized to fit the sample " 0000000.00 " and aligned right. It shows "ПС" as stored,
// so text such as "премия 12345678901234" appears unchanged.
GardColumn sumColumn() {
    TOmColLiColumn look = ColumnFitted("Сумма"_cp, " 0000000.00 ");
    look.CellAlign = ColAlign::Right;
    return FieldColumn(look, "ПС"_fld);
}

}  // namespace

// Built once, on the first call; the printed form is built then as well.
const DocumentModule& Award() {
    static const DocumentModule module = orders::OrderModuleOf({
        .Name = "Tuvo09a",
        .Version = "20170918",
        .Prefix = "Nagr",
        .Title = "Приказы о поощрении работника"_cp,
        .Column = sumColumn(),
        .Dictionary = kDictionary,
        .Bindings = kBindings,
        .Editor = layout(),
        .Print = PrintedT11(),
    });
    return module;
}

}  // namespace tuvo09a
