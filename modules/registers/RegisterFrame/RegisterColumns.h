// The journal columns the registers share (the staffing table, the
// vacation schedule and the register of payroll sheets): the number, the
// date and the comment, where a group shows its name.
#pragma once

#include <vector>

#include "journal/GardColumn.h"

namespace registers {

// "N" (МН, as integers) and "Дата" (МД) sorted when the journal opens, a
// click switching each off and on; "Комментарий" (КМ) not sorted at first;
// the filler.
std::vector<fw::GardColumn> RegisterColumns();
// The column of "Комментарий", where a group row shows its name.
inline constexpr int kRegisterNameColumn = 4;

}  // namespace registers
