// The staffing table T-3: its module description, its staff-unit lines and
// its printed form.
#pragma once

#include <string>

#include "document/DocumentModule.h"

namespace jeta09a {

const fw::DocumentModule& StaffingTable();
// The staff-unit lines: department, post, staff units, salary, three
// allowances, the month's total and a note, kept in the order entered.
const fw::LineTable& StaffLines();
// The month's total of a line: (salary + allowances) x staff units with
// two decimals, a half cent away from zero; empty, and logged, when an
// amount is no number.
std::string LineTotal(const fw::LineValues& Line);
fw::PrintForm StaffingForm();

}  // namespace jeta09a
