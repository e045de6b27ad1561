// The printed orders' shared frame, as parts of a printed form (PrintForm)
// for the frame's one RTF writer: the word processor's header, the form
// header, the code box, the number box, the title row, the signature block
// and the acquaintance block. Every order's form is made of these and of
// its own body. Cells hold Arial 10 pt: captions plain, values bold.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "document/PrintForm.h"

namespace orders {

// The alignments the order forms name most, in short.
constexpr fw::PrintAlign kCentre = fw::PrintAlign::Centre;
constexpr fw::PrintAlign kLeft = fw::PrintAlign::Left;
constexpr fw::PrintAlign kJustified = fw::PrintAlign::Justified;
constexpr fw::PrintVAlign kMiddle = fw::PrintVAlign::Centre;

// The word processor's header of the forms T-5 onwards; each form adds its
// own font base and, where it has them, its right-to-left words and
// document information.
fw::PrintOffice LaterFormOffice(int FontBase, bool RightToLeft = false,
                                std::optional<fw::PrintInfo> Info = std::nullopt);

// The page of every order: A4 portrait, margins 1134 left and right, 567 top,
// 1134 bottom.
fw::PrintPage OrderPage(int MarginRight = 1134);

// "Унифицированная форма N Т-" FormNumber: the form's name line, which is
// also the title of its template's information.
std::string FormName(const std::string& FormNumber);
// The form's name line, "Утверждена Постановлением", "Госкомстата России
// от 05.01.2004 N 1", right-aligned.
std::vector<fw::PrintBlock> FormHeader(const std::string& FormNumber);
// The template's information (Stats) of the form FormNumber, titled by its
// name line.
fw::PrintInfo FormInfo(const std::string& FormNumber, fw::PrintInfo Stats);

// "Код", "Форма по ОКУД" Okud, "по ОКПО" (empty), and the line of the
// organisation's name over "наименование организации".
fw::PrintTable CodeBox(const std::string& Okud);

// "Номер документа" and "Дата составления" over the order's number and
// date; "ПРИКАЗ" in row 2, "(распоряжение)" in row 3, the number and date
// in row ValuesRow (2 or 3) and empty boxes in the other.
std::vector<fw::PrintRow> NumberBox(int ValuesRow, fw::Field Number, fw::Field Date);
// The number box with the order's number and date (МН, МД) in row 2 and, in
// row 3, only the lines under their boxes; then the title row of Title.
fw::PrintTable NumberBoxOverLines(const std::string& Title);
// The order's title, bold and centred.
fw::PrintRow TitleRow(const std::string& Title);

// A cell without text, centred (as the form's cells are unless named
// otherwise).
fw::PrintCell EmptyCell(int Width, unsigned Borders = fw::pbNone);
// A value in a box, bold and centred.
fw::PrintCell BoxedValue(int Width, fw::Field Code);
// A value on a line (bold, centred, ruled under) and the caption under it.
fw::PrintCell ValueOnLine(int Width, fw::PrintText What);
fw::PrintCell CaptionUnderLine(int Width, const std::string& Caption);
// The two rows of a value on a line of one cell over its caption,
// vertically centred.
std::vector<fw::PrintRow> ValueOverCaption(int Width, fw::Field Code, const std::string& Caption);

// The department Dep over "структурное подразделение" and the post Job
// over "должность (специальность, профессия)", across the page.
fw::PrintTable DepartmentAndPost(fw::Field Dep, fw::Field Job);

// "Руководитель организации", the head's post РД over "должность", the
// signature line over "личная подпись", the head's name РП over
// "расшифровка подписи", with gaps between.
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
