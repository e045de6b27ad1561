// The printed blocks the calculation notes (T-60, T-61) share: the title
// with the note's number and date in boxes, and the employee's names on a
// line beside the personnel number.
#pragma once

#include <string>

#include "document/PrintForm.h"

namespace records {

// "Номер документа" and "Дата составления" over МН and МД in boxes beside
// "ЗАПИСКА-РАСЧЕТ", then Subtitle ("\n" breaks it) bold and centred
// across; columns ending at 2551, 5103, 6521, 7939 and 9640 twips.
fw::PrintTable NoteTitle(const std::string& Subtitle);

// "Табельный номер" over ФН in a box beside ФФ, ФИ and ФО on a line, one
// blank between each two, over "фамилия, имя, отчество".
fw::PrintTable NoteEmployee();

}  // namespace records
