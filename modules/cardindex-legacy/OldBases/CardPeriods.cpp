/*
 * Pairs the card's service-period table with Period.dbf by matching each column's code to a
 * field's Card code.
 */
#include "CardPeriods.h"

#include <algorithm>

#include "Rost16a/CardRecord.h"

namespace oldbases {

const fw::LineTable& CardServiceTable() {
    // Found on the first call and kept; the card must have a table named kServiceList.
    static const fw::LineTable& table = *std::find_if(
        rost16a::CardTables().begin(), rost16a::CardTables().end(),
        [](const fw::LineTable& t) { return t.Name == rost16a::kServiceList; });
    return table;
}

const fw::TOldField* PeriodFieldOf(const fw::LineColumn& Column) {
    const auto& fields = fw::PeriodFields();
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const fw::TOldField& f) { return f.Card == Column.Code.code(); });
    return found == fields.end() ? nullptr : &*found;
}

}  // namespace oldbases
