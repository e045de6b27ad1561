// The printed orders' shared frame, as parts of a printed form (PrintForm)
// for the frame's one RTF writer: the number box, the title row, the
// department and post, the head's signature, the employee's box and the
// acquaintance block. Every order's form is made of these, of the unified
// forms' parts (UnifiedForm.h) and of its own body. Cells hold Arial 10 pt:
// captions plain, values bold.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/UnifiedForm.h"

namespace orders {

// The alignments the order forms name most, in short.
constexpr fw::PrintAlign kCentre = fw::PrintAlign::Centre;
constexpr fw::PrintAlign kLeft = fw::PrintAlign::Left;
constexpr fw::PrintAlign kJustified = fw::PrintAlign::Justified;
constexpr fw::PrintVAlign kMiddle = fw::PrintVAlign::Centre;

// An empty paragraph of the order forms, 8 pt unless Size (half-points)
// says otherwise: the forms' gaps at the full 10 pt leave no room on the
// page for long values.
fw::PrintParagraph OrderGap(int Size = 16);

// "Номер документа" and "Дата составления" over the order's number and
// date; "ПРИКАЗ" in row 2, "(распоряжение)" in row 3, the number and date
// in row ValuesRow (2 or 3) and empty boxes in the other.
std::vector<fw::PrintRow> NumberBox(int ValuesRow, fw::Field Number, fw::Field Date);
// The number box with the order's number and date (МН, МД) in row 2 and, in
// row 3, only the lines under their boxes; then the title row of Title.
fw::PrintTable NumberBoxOverLines(const std::string& Title);
// The order's title, bold and centred.
fw::PrintRow TitleRow(const std::string& Title);

// The department Dep over "структурное подразделение" and the post Job
// over "должность (специальность, профессия)", across the page.
fw::PrintTable DepartmentAndPost(fw::Field Dep, fw::Field Job);

// "Руководитель организации" signs: his post РД and his name РП
// (SignatureRows).
fw::PrintTable SignatureBlock(const std::array<int, 6>& Widths);

// "С приказом (распоряжением) " over "работник ознакомлен", the employee's
// signature line over "личная подпись", a gap, the date of acquaintance
// Date on a line (captioned DateCaption, which may be empty); a fifth,
// empty cell when Widths has five. The employee's captions in CaptionFont.
fw::PrintTable AcquaintanceBlock(const std::vector<int>& Widths, fw::Field Date, const std::string& DateCaption,
                                 fw::PrintFont CaptionFont = fw::kPlain);

// The employee's box, two columns: Caption over the full name (between
// NameStart and NameEnd, in bold as the name), "Табельный номер" over the
// personnel number in a box, then "фамилия, имя, отчество"; vertically
// centred.
fw::PrintTable EmployeeBox(const std::string& Caption, const std::string& NameEnd,
                           const std::string& NameStart = {});

// The employee's surname, first name and patronymic, joined by one blank
// each (an empty part keeps its blanks).
fw::PrintText EmployeeFullName();

}  // namespace orders
