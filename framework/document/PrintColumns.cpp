/*
 * Lays rows of cells onto fixed column widths. Rows walks each row left to right with a column
 * cursor. At each column it first places the continuation of any cell above that spans down into
 * that column. Only then does it take the row's next cell. The spans still running are handed from
 * one row to the next, so each continuation gets exactly the width and borders of the cell it
 * continues. Row and NumbersRow are built on Rows.
 */
#include "PrintColumns.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace fw {

PrintColumns::PrintColumns(std::vector<int> Widths) : widths_(std::move(Widths)) {}

// Count is cut to the columns that are left. For widths {100, 200, 300}, Width(1, 5) sums 200 +
// 300 = 500, and Width(3) is 0.
int PrintColumns::Width(std::size_t First, std::size_t Count) const {
    if (First >= widths_.size()) return 0;
    const auto from = widths_.begin() + std::ptrdiff_t(First);
    const auto to = from + std::ptrdiff_t(std::min(Count, widths_.size() - First));
    return std::accumulate(from, to, 0);
}

namespace {

// A cell spanning down into later rows: where it stands and how many rows
// it still takes.
struct Spanning {
    // The first column the span covers.
    std::size_t Column = 0;
    // How many columns it covers.
    std::size_t Columns = 0;
    // The rows under its first one that it still covers.
    int Rows = 0;
    // The spanning cell's borders, repeated on each of its continuations.
    unsigned Borders = pbNone;
};

}  // namespace

std::vector<PrintRow> PrintColumns::Rows(const std::vector<ColumnRow>& Rows) const {
    std::vector<PrintRow> out;
    std::vector<Spanning> spanning;
    for (const ColumnRow& r : Rows) {
        PrintRow row{{}, r.Height, r.VAlign};
        std::vector<Spanning> next;
        std::size_t column = 0;
        // Places an empty, centred Continued cell for a span that starts exactly at the cursor,
        // and moves the cursor past it. The span is kept for the next row only while rows remain:
        // a cell with Down 3 is First in its row, continued with 2 rows left, then continued again
        // with 1 left, and then dropped.
        auto continued = [&] {
            for (Spanning& s : spanning) {
                if (s.Column != column) continue;
                row.Cells.push_back({Width(s.Column, s.Columns), {}, s.Borders, PrintAlign::Centre, PrintMerge::Continued});
                column += s.Columns;
                if (--s.Rows > 0) next.push_back(s);
                return true;
            }
            return false;
        };
        auto cells = r.Cells.begin();
        while (column < size()) {
            if (continued()) continue;
            if (cells == r.Cells.end()) break;
            const ColumnCell& c = *cells++;
            // An Across below 1 counts as 1, and the span is cut at the last column: with 4
            // columns and the cursor at 3, Across 3 becomes 1.
            const std::size_t across = std::min(std::size_t(std::max(c.Across, 1)), size() - column);
            const PrintMerge merge = c.Down > 1 ? PrintMerge::First : PrintMerge::None;
            row.Cells.push_back({Width(column, across), c.Runs, c.Borders, c.Align, merge, c.Indent});
            // The span is recorded with the cut width, so its continuations match what was placed.
            if (c.Down > 1) next.push_back({column, across, c.Down - 1, c.Borders});
            column += across;
        }
        // Only the spans this row placed or continued with rows still to go carry on.
        spanning = std::move(next);
        out.push_back(std::move(row));
    }
    return out;
}

PrintRow PrintColumns::Row(const std::vector<ColumnCell>& Cells, int Height, PrintVAlign VAlign) const {
    // Down is forced to 1 on a copy, so a single row never opens a span; Rows gives one row for
    // the one input row, so front() is that row.
    std::vector<ColumnCell> single = Cells;
    for (ColumnCell& c : single) c.Down = 1;
    return Rows({{std::move(single), Height, VAlign}}).front();
}

PrintRow PrintColumns::NumbersRow(PrintFont Font, PrintAlign Align) const {
    std::vector<ColumnCell> cells;
    // Numbered from 1, one framed cell a column: with three columns, "1", "2", "3".
    for (std::size_t c = 0; c < size(); ++c) cells.push_back({{{Fixed(std::to_string(c + 1)), Font}}, 1, 1, pbAll, Align});
    return Row(cells);
}

}  // namespace fw
