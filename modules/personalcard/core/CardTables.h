// The repeating tables of a personal card, each a group of multi-valued
// fields of the employee's card, with the columns its list shows and the
// row dialog that edits one line (the leave's with its day buttons). The
// lines are saved in the order the list shows them; dates are stored
// YYYYMMDD. The card modules pick the tables of their form.
#pragma once

#include "document/LineTable.h"

namespace personalcard {

// The disability history иН ... иДК.
fw::LineTable DisabilityLines();
// Higher and post-graduate education, both in the education dialog.
fw::LineTable HigherEducationLines();
fw::LineTable PostgraduateLines();
fw::LineTable FamilyLines();
fw::LineTable AttestationLines();
fw::LineTable QualificationLines();
fw::LineTable RetrainingLines();
fw::LineTable AwardLines();
fw::LineTable BenefitLines();
fw::LineTable TransferLines();
fw::LineTable LeaveLines();
fw::LineTable RankLines();
// The service periods С1 ... СДк: the card index's, shown and never
// written.
fw::LineTable ServiceLines();

// The leave dialog's buttons: "с" (the start of the work period as the
// leave's start), "по" (the end from the start and the days) and
// "Количество календарных дней" (the days from start to end).
void LeaveStartFromPeriod(fw::TFormLine& Dialog);
void LeaveEndFromDays(fw::TFormLine& Dialog);
void LeaveDaysFromDates(fw::TFormLine& Dialog);

}  // namespace personalcard
