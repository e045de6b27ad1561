// The vacation schedule T-7: its module description, its schedule lines
// and its printed form.
#pragma once

#include "document/DocumentModule.h"

namespace liro09a {

const fw::DocumentModule& VacationSchedule();
// One line an employee: his card, tab number and names, department, post,
// the days of leave, the planned and the actual date, the transfer's basis
// and date, a note; kept in the order entered.
const fw::LineTable& ScheduleLines();
fw::PrintForm ScheduleForm();

}  // namespace liro09a
