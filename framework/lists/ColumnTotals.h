// What the totals cell under a list's column shows for its values: the
// list keeps it up to date cell by cell, and a printed form that repeats
// the list's totals computes the same text from the same values.
#pragma once

#include <string>
#include <vector>

#include "ColumnKinds.h"

namespace fw {

// The totals cell before any value was added.
std::string ColumnTotalStart(ColTotals Kind);
// The totals cell Sum with Value added. A decimal sum reads "," as the
// point and ignores blanks; a value that is still no number adds nothing.
std::string ColumnTotalAdd(ColTotals Kind, const std::string& Sum, const std::string& Value);
// The totals of Values, added in their order from the start.
std::string ColumnTotal(ColTotals Kind, const std::vector<std::string>& Values);

}  // namespace fw
