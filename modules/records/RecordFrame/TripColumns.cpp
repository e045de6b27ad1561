/*
 * Builds the journal's columns in display order: the number and date, the shared employee columns,
 * then the term, the destination and a closing filler.
 */
#include "TripColumns.h"

#include "document/DocumentHead.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace records {

using namespace fw;
using om::operator""_cp;

namespace {

// The number, counting the rows in the bottom header row.
GardColumn numberColumn() {
    TOmColLiColumn look = Sorted(ColumnDocNumber());
    look.TotalsKind = ColTotals::Count;
    look.TotalsAlign = ColAlign::Right;
    return FieldColumn(look, "МН"_fld);
}

GardColumn termColumn() {
    // The sample text sizes the column to hold two dates with a dash between them.
    TOmColLiColumn look = ColumnText("Срок"_cp, 10, " 00.00.0000-00.00.0000 ");
    look.CellAlign = ColAlign::Centre;
    // One cell shows КН and КК together as a period.
    return PeriodColumn(look, "КН"_fld, "КК"_fld);
}

}  // namespace

std::vector<GardColumn> TripColumns() {
    const std::vector<GardColumn> head{numberColumn(), DateColumn(Sorted(ColumnDate("Дата"_cp)), "МД"_fld)};
    const std::vector<GardColumn> employee =
        EmployeeColumns({.TabNumberAsText = true, .TabNumberSample = "  Таб.N  "_cp});
    // The destination can be sorted by toggling but starts unsorted.
    return Joined(Joined(head, employee),
                  {termColumn(),
                   FieldColumn(Sorted(ColumnText("Куда"_cp, 40), ColSort::Toggle, ColSortState::Off), "МЗ"_fld),
                   FillerColumn()});
}

}  // namespace records
