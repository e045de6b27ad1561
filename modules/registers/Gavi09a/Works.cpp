// The act's work lines and the journal's columns, which name the works.
#include "Act.h"
#include "Money.h"
#include "document/DocumentHead.h"
#include "document/FormDocument.h"
#include "journal/RecordColumns.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"
#include "ui/ui.h"

namespace gavi09a {

using namespace fw;
using om::operator""_cp;

namespace {

// Returns a copy of the column look with its footer total set. The argument is taken by value, so
// the preset passed in stays unchanged.
TOmColLiColumn totalled(TOmColLiColumn look, ColTotals kind) {
    look.TotalsKind = kind;
    return look;
}

TOmColLiColumn rightAligned(TOmColLiColumn look) {
    look.CellAlign = ColAlign::Right;
    return look;
}

}  // namespace

// Recomputes "EditVsego" from the "ТС" sum of every work line and the advance in "EditAvans". A
// missing advance edit counts as an empty advance, and nothing is written when "EditVsego" is
// absent. WorkLines' OnChanged calls this after each line change.
void PayableShow(TFormDocument& editor) {
    std::vector<std::string> sums;
    // Sums are collected as the raw cell text, and AmountPayable does the parsing.
    for (const Line& line : editor.Lines(kWorks)) sums.push_back(LineValues(WorkLines(), line)["ТС"_fld]);
    const auto* advance = dynamic_cast<ui::CustomEdit*>(editor.findComponent("EditAvans"));
    if (auto* payable = dynamic_cast<ui::CustomEdit*>(editor.findComponent("EditVsego")))
        payable->setText(AmountPayable(sums, advance ? advance->text() : std::string()));
}

namespace {

// The names of the works, each trimmed, in stored order, joined by ", ".
std::string worksRead(om::TOmBase& act) {
    std::string names;
    // Only "ТР" is requested, so row[0] is the work name. The separator goes before every name but
    // the first: "Кладка" then "Штукатурка" gives "Кладка, Штукатурка".
    for (const RecordRow& row : RecordTableRead(act, {"ТР"_cpv}).Rows) names += (names.empty() ? "" : ", ") + row[0];
    return names;
}

}  // namespace

const LineTable& WorkLines() {
    // Built once on the first call, then shared by every caller. The "ТН" footer counts lines, and
    // the "ТС" footer adds the sums as decimals.
    static const LineTable table{
        .Name = kWorks,
        .Columns = {{"ТН"_fld, LineCell::Text, totalled(Sorted(ColumnText("Номер п/п"_cp, 10)), ColTotals::Count)},
                    {"ТР"_fld, LineCell::Text, ColumnText("Наименование работы"_cp, 40)},
                    {"ТС"_fld, LineCell::Text,
                     totalled(rightAligned(ColumnText("Сумма, руб"_cp, 10)), ColTotals::DecimalSum)}},
        .AddCaption = "Список работ"_cp,
        .EditCaption = "Список работ"_cp,
        .DeleteQuestion = "\rУдалить запись о выполненной работе?\r"_cp,
        .Edits = {{"ТН"_fld, "Номер п/п"_cp, "Номер п/п"_cp, "EditNum1"},
                  {"ТР"_fld, "Наименование работы"_cp, "Наименование работы"_cp, "EditName"},
                  {"ТС"_fld, "Сумма, руб"_cp, "Сумма, руб."_cp, "EditSum"}},
        .DialogWidth = 400,
        .DialogHeight = 140,
        .AddStart = LineCopyOfSelected,
        .Totals = true,
        .OnChanged = [](TFormDocument& editor, LineChange) { PayableShow(editor); },
    };
    return table;
}

std::vector<GardColumn> ActColumns() {
    // The document number column shows its row count in the footer, aligned right.
    TOmColLiColumn number = totalled(Sorted(ColumnDocNumber()), ColTotals::Count);
    number.TotalsAlign = ColAlign::Right;
    // The "Работы" text comes from worksRead over the act's "ТР" values. The column sorts on a
    // click and starts unsorted.
    const GardColumn works{Sorted(ColumnText("Работы"_cp, 50), ColSort::Toggle, ColSortState::Off), worksRead, nullptr,
                           {"ТР"_cp}};
    // Columns in order: number, date, the employee columns, the works, then a filler.
    return Joined(Joined({FieldColumn(number, "МН"_fld), DateColumn(Sorted(ColumnDate("Дата"_cp)), "МД"_fld)},
                         EmployeeColumns({.TabNumberSample = " 00000 "_cp,
                                          .SurnameWeight = 20,
                                          .NameWeight = 15,
                                          .PatronymicWeight = 15})),
                  {works, FillerColumn()});
}

}  // namespace gavi09a
