// The leave calculation note T-60: the personnel part of the note (the
// employee, the work period, the main leave of section А, the additional
// leaves of section Б as lines, the whole leave of section В and the HR
// worker who signs); no amount is kept or printed.
#pragma once

#include "document/DocumentModule.h"

namespace mopa08a {

const fw::DocumentModule& LeaveNote();

// The additional leaves of section Б: kind, code, first and last day, days
// and basis, listed and saved by first, then last day.
const fw::LineTable& LeaveLines();
// What the sections' buttons compute, beside the frame's day buttons.
std::vector<fw::EditorAction> SectionActions();
// The printed form T-60 with the editor's values.
fw::PrintForm PrintedT60();

// "с "05" Июля 2017 года  по "01" Августа 2017 года": a period of two
// DD.MM.YYYY dates, each empty when it is no valid date.
std::string PeriodText(const std::string& Start, const std::string& End);

}  // namespace mopa08a
