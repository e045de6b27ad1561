/*
 * Builds the journal columns shared by the registers: number, date and comment bound to МН, МД and
 * КМ, then a filler.
 */
#include "RegisterColumns.h"

#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace registers {

using namespace fw;
using om::operator""_cp;

// Only the comment passes Toggle and Off; the number and the date take Sorted's defaults.
std::vector<GardColumn> RegisterColumns() {
    return {FieldColumn(Sorted(ColumnDocNumber()), "МН"_fld),
            DateColumn(Sorted(ColumnDate("Дата"_cp)), "МД"_fld),
            FieldColumn(Sorted(ColumnText("Комментарий"_cp, 30), ColSort::Toggle, ColSortState::Off), "КМ"_fld),
            FillerColumn()};
}

}  // namespace registers
