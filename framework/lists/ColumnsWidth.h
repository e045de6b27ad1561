// The width of a list's column that does not share the free width, and how
// much wider a list must be for every column to show its caption and, in a
// column that shares the free width, a typical value.
#pragma once

namespace fw {

class TOmColLi;
struct TOmColLiItem;

// Fixed pixels, fill characters or a sample text, with the cell's margin.
int ColumnFixedWidth(const TOmColLi& List, const TOmColLiItem& Column);
// 0 when the list is wide enough.
int ColumnsWidthLacking(const TOmColLi& List);

}  // namespace fw
