// The repeating tables of a personal card, each a group of multi-valued
// fields of the employee's card, with the columns its list shows and the
// row dialog that edits one line (the leave's with its day buttons). The
// lines are saved in the order the list shows them; dates are stored
// YYYYMMDD. The card modules pick the tables of their form.
#pragma once

#include <string>
#include <vector>

#include "document/LineTable.h"

namespace personalcard {

// The frame of every card table: its panel, columns, the three texts of
// its list ("Добавление " / "Исправление " + What + "...", "Удалить запись
// " + Record + "?"), the row dialog's caption, size and edits; saved as
// the list shows it. "Добавить" starts from a copy of the selected line;
// "Исправить" and "Удалить" wait for a selected row.
fw::LineTable CardLineTable(std::string Panel, std::vector<fw::LineColumn> Columns, const std::string& What,
                            const std::string& Record, std::string Caption, int Width, int Height,
                            std::vector<fw::LineEdit> Edits);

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
