// The width of a list's column that does not share the free width and of its
// caption, and how
// much wider a list must be for every column to show its caption and, in a
// column that shares the free width, a typical value.
#pragma once

namespace fw {

class TOmColLi;
struct TOmColLiItem;

// A header section's text and pictures keep this far from either edge.
inline constexpr int kHeaderInset = 3;

// Fixed pixels, fill characters or a sample text, with the cell's margin,
// and never narrower than the column's caption; 0 for a hidden column.
int ColumnFixedWidth(const TOmColLi& List, const TOmColLiItem& Column);
// The caption beside its header picture and, in a sorted column with sort
// pictures, the sort mark, within the section's insets; 0 without a
// caption.
int ColumnCaptionWidth(const TOmColLi& List, const TOmColLiItem& Column);
// What the column needs to show its caption and a typical value whole: a
// column that shares the free width its sample (a surname, an amount) or,
// without one, a name as long as one usually is; any other column its
// fixed width; 0 for a hidden one. The list holds its header sections to it
// (ui::HeaderSection::leastWidth), which the readability check reads.
int ColumnLeastWidth(const TOmColLi& List, const TOmColLiItem& Column);
// 0 when the list is wide enough.
int ColumnsWidthLacking(const TOmColLi& List);

}  // namespace fw
