// The journal columns of the trip documents (the travel certificate and the
// official assignment, whose records use the same fields for them): the
// number and date, the employee, the trip's first and last day, and where
// to.
#pragma once

#include <vector>

#include "journal/GardColumn.h"

namespace records {

// "N" and "Дата" sorted when the journal opens; "Таб.N" sorted as text;
// "Срок" (КН-КК) not sortable; "Куда" (МЗ); the filler.
std::vector<fw::GardColumn> TripColumns();

}  // namespace records
