/*
 * Builds the rows of the code-book lists. A record's fields are read into a TCodeCard, the view
 * decides whether the card is shown and how it is marked, and its values follow the columns chosen
 * for the current mode. Without a date filter the list leads with start and end columns; with one,
 * those are dropped and the sort column goes through SortOnly. TNDFLView overrides each step to
 * add the rate column and to filter and mark by its TNdflFilter joined with the view's date.
 */
#include "MainView.h"

#include "BookFields.h"
#include "MainJob.h"
#include "lists/ColumnPresets.h"
#include "periods/PeriodBook.h"
#include "db/OmBCnt.h"

using om::operator""_cp;

namespace xano {

namespace {

std::string valueOf(const om::TOmBase& Base, std::string_view Field) { return Base.ValueGet(Field, ""); }

const std::string kDateSample = " 00000000 ";

fw::TOmColLiColumn startColumn() { return fw::Sorted(fw::ColumnFitted("Начало"_cp, kDateSample)); }
fw::TOmColLiColumn endColumn() { return fw::Sorted(fw::ColumnFitted("Конец"_cp, kDateSample)); }
fw::TOmColLiColumn sortColumn(bool shown) {
    fw::TOmColLiColumn c = fw::Sorted(fw::ColumnText({}, 3, " ШШ "_cp));
    return shown ? c : fw::SortOnly(c);
}
fw::TOmColLiColumn kodColumn() { return fw::Sorted(fw::ColumnText("Код"_cp, 7, " ШШШШ "_cp)); }
fw::TOmColLiColumn nameColumn(int weight) { return fw::ColumnText("Наименование"_cp, weight, " Наименование "_cp); }

}  // namespace

TCodeCard CodeCardOf(const om::TOmBase& Base) {
    return {valueOf(Base, om::kEditLockField), valueOf(Base, om::kBusyField), valueOf(Base, kBlocked),
            valueOf(Base, kStart),             valueOf(Base, kEnd),           valueOf(Base, kTax),
            valueOf(Base, kRed)};
}

TMainView::TMainView(ui::WinControl* HostPanel) : fw::TCodeBookView(HostPanel) {}

om::TOmForm* TMainView::EditorCreate() { return new TFormMainJob(nullptr); }

std::vector<fw::TOmColLiColumn> TMainView::Columns() const {
    // With no date filter there are five columns (start, end, sort, code, name), matching the five
    // strings that Values returns.
    if (DateFilter.empty()) return {startColumn(), endColumn(), sortColumn(true), kodColumn(), nameColumn(90)};
    // The pension-fund widths apply only when a date filter is set. The uncaptioned weight-0 first
    // column takes the sort-group value.
    if (PensionFund)
        return {fw::SortOnly(fw::Sorted(fw::ColumnText({}, 0))),
                fw::Sorted(fw::ColumnText("Код"_cp, 20, " ШШШШШШШ "_cp)), fw::ColumnText("Наименование"_cp, 80)};
    return {sortColumn(false), kodColumn(), fw::ColumnText("Наименование"_cp, 90)};
}

void TMainView::ColumnsDefine() { ColumnsBuild(Columns()); }

bool TMainView::Shown(const TCodeCard& Card) const {
    return fw::PeriodHolds(DateFilter, Card.Start, Card.End);
}

std::vector<std::string> TMainView::Values(const om::TOmBase& Base) const {
    std::vector<std::string> values;
    // Start and end lead only when there is no date filter, matching Columns. With a filter the
    // values are sort, code and name.
    if (DateFilter.empty()) values = {valueOf(Base, kStart), valueOf(Base, kEnd)};
    for (std::string_view field : {kSort, kKod, kName}) values.push_back(valueOf(Base, field));
    return values;
}

void TMainView::RowFill(om::TOmBase& Base) {
    const std::string code = valueOf(Base, om::kCodeField);
    const TCodeCard card = CodeCardOf(Base);
    if (!Shown(card)) return;
    // Blocked cards still get a row and are flagged by the non-empty blocked value. Name, comment,
    // start and end are kept as details in the Detail enum's order.
    CardRowAdd(0, code, Mark(card), Values(Base), !card.Blocked.empty(),
               {valueOf(Base, kName), valueOf(Base, kRem), card.Start, card.End});
}

// ---------------------------------------------------------------------------

TNDFLView::TNDFLView(ui::WinControl* HostPanel) : TMainView(HostPanel) {}

om::TOmForm* TNDFLView::EditorCreate() { return new TFormNDFLJob(nullptr); }

std::vector<fw::TOmColLiColumn> TNDFLView::Columns() const {
    const fw::TOmColLiColumn rates = fw::ColumnText({}, 5, " ШШШ "_cp);
    if (DateFilter.empty())
        return {startColumn(), endColumn(), sortColumn(true), kodColumn(), nameColumn(85), rates};
    return {sortColumn(false), kodColumn(), fw::ColumnText("Наименование"_cp, 85), rates};
}

TNdflFilter TNDFLView::filter() const {
    // Each call copies Filter and takes the date from DateFilter, so the view's date counts
    // whatever Filter.Date held.
    TNdflFilter f = Filter;
    f.Date = DateFilter;
    return f;
}

bool TNDFLView::Shown(const TCodeCard& Card) const { return NdflShown(Card, filter()); }

std::string TNDFLView::Mark(const TCodeCard& Card) const { return NdflMark(Card, filter()); }

std::vector<std::string> TNDFLView::Values(const om::TOmBase& Base) const {
    std::vector<std::string> values = TMainView::Values(Base);
    // The rate letters and deduction codes are joined with a dash. For example, tax "B" with
    // deductions "12" gives "B-12", and with no deductions gives "B-".
    values.push_back(valueOf(Base, kTax) + "-" + valueOf(Base, kRed));
    return values;
}

}  // namespace xano
