// What the totals cell under a column shows (ColTotals), as arithmetic on
// the column's texts: the list keeps its totals cells with it, and a printed
// form that repeats a list's total computes the same text from the same
// values.
#pragma once

#include <string>
#include <vector>

#include "ColumnKinds.h"

namespace fw {

// The totals text of no values, and of Sum with one more value. A decimal
// sum reads every value with the one amount parser ("," or "." as the point,
// blanks ignored); a value that is no number adds nothing, and the sum keeps
// as many decimals as the longest value read.
std::string TotalsStart(ColTotals Kind);
std::string TotalsAdd(ColTotals Kind, const std::string& Sum, const std::string& Value);
// The totals text of Values.
std::string TotalsOf(ColTotals Kind, const std::vector<std::string>& Values);

}  // namespace fw
