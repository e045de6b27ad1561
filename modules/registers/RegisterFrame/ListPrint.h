// The print of the list documents' unified forms (T-7, T-53a): captions in
// 6 points, values in bold 9 points, framed head cells, the row of column
// numbers, a line's names each followed by one blank.
#pragma once

#include <string>
#include <vector>

#include "document/PrintColumns.h"
#include "document/PrintForm.h"

namespace registers {

// Sizes in half-points.
inline constexpr int kSmallSize = 12;
inline constexpr int kValueSize = 18;
inline constexpr fw::PrintFont kSmall{.Size = kSmallSize};
inline constexpr fw::PrintFont kValue{.Bold = true, .Size = kValueSize};

// A 6-point caption.
fw::PrintCell Small(int Width, const std::string& Text, unsigned Borders = fw::pbNone,
                    fw::PrintAlign Align = fw::PrintAlign::Centre, fw::PrintMerge Merge = fw::PrintMerge::None);
// A bold 9-point value.
fw::PrintCell Bold(int Width, fw::PrintText What, unsigned Borders = fw::pbNone,
                   fw::PrintAlign Align = fw::PrintAlign::Centre);
// A framed 6-point head cell spanning rows: Merge First with its text, or
// Continued under it.
fw::PrintCell Head(int Width, const std::string& Text, fw::PrintMerge Merge = fw::PrintMerge::None);

// A framed 6-point head cell over Across of a table's columns and Rows of
// its head's rows.
fw::ColumnCell HeadCell(const std::string& Text, int Across = 1, int Rows = 1);
// A bold 9-point value of a line, framed.
fw::ColumnCell LineValueCell(fw::PrintText What, fw::PrintAlign Align = fw::PrintAlign::Centre);

// The form's name lines in 6 points: "Унифицированная форма N Т-" Number ...
std::vector<fw::PrintBlock> SmallFormHeader(const std::string& Number);

// A line's surname, first name and patronymic, each followed by one blank.
std::vector<fw::PrintRun> LineNames(fw::Field Surname, fw::Field Name, fw::Field Patronymic);

using fw::WidthsOf;

}  // namespace registers
