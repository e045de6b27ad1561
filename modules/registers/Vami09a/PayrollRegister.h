// The register of payroll sheets T-53a: its module description, its sheet
// lines and its printed form.
#pragma once

#include "document/DocumentModule.h"

namespace vami09a {

const fw::DocumentModule& PayrollRegister();
// One line a payroll sheet: its number in order, date and number, the
// payment, the department, the sum as typed, and who handed it over and
// who accepted it (their cards and names); kept in the order entered.
const fw::LineTable& SheetLines();
fw::PrintForm RegisterForm();

}  // namespace vami09a
