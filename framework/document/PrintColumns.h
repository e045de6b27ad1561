// A printed table declared by its columns once: their widths stand in one
// place, and every row of the table is laid on them. A cell names how many
// columns it spans across and how many rows down; a cell spanning down is
// continued, in the rows under it, by cells of exactly its columns. So a
// heading cell cannot stand out of line with the columns, nor a merged
// cell between other edges than the cell it continues.
#pragma once

#include <cstddef>
#include <vector>

#include "PrintForm.h"

namespace fw {

// A cell of a table laid on its columns: framed and centred unless said.
struct ColumnCell {
    std::vector<PrintRun> Runs = {};
    int Across = 1;
    int Down = 1;
    unsigned Borders = pbAll;
    PrintAlign Align = PrintAlign::Centre;
    PrintIndent Indent = {};
};

// The cells of one row, left to right: each takes the next columns that no
// cell above it spanning down holds.
struct ColumnRow {
    std::vector<ColumnCell> Cells;
    int Height = 0;
    PrintVAlign VAlign = PrintVAlign::Top;
};

class PrintColumns {
public:
    // Columns by their widths; a form that draws its columns by their
    // right edges gives them through WidthsOf (PrintForm.h).
    explicit PrintColumns(std::vector<int> Widths);

    std::size_t size() const { return widths_.size(); }
    // The width of Count columns from First (from 0); past the last column,
    // nothing.
    int Width(std::size_t First, std::size_t Count = 1) const;
    const std::vector<int>& Widths() const { return widths_; }

    // The rows on these columns. A row's cells that would reach past the
    // last column end at it; a row whose cells end before it ends there.
    std::vector<PrintRow> Rows(const std::vector<ColumnRow>& Rows) const;
    // One row of one cell a column (none spanning down).
    PrintRow Row(const std::vector<ColumnCell>& Cells, int Height = 0, PrintVAlign VAlign = PrintVAlign::Top) const;
    // "1", "2" ... framed, one a column, in Font.
    PrintRow NumbersRow(PrintFont Font, PrintAlign Align = PrintAlign::Centre) const;

private:
    std::vector<int> widths_;
};

}  // namespace fw
