// The card's service periods as the package's Period.dbf mirrors them: the
// card's period table and, for each of its columns, the Period.dbf field.
#pragma once

#include "document/LineTable.h"
#include "oldpackage/OldFields.h"

namespace oldbases {

const fw::LineTable& CardServiceTable();
// The Period.dbf field of the table's column; null for a column it lacks.
const fw::TOldField* PeriodFieldOf(const fw::LineColumn& Column);

}  // namespace oldbases
