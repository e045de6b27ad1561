// A table laid on its columns: cells spanning columns across and rows down,
// their continuations between the same edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/PrintColumns.h"

namespace {

using fw::ColumnCell;
using fw::PrintMerge;

// Each cell of the rows as "width" with "F" for the first of a merge down
// and "C" for a continuation.
std::vector<std::string> laid(const std::vector<fw::PrintRow>& Rows) {
    std::vector<std::string> out;
    for (const fw::PrintRow& r : Rows) {
        std::string row;
        for (const fw::PrintCell& c : r.Cells)
            row += std::to_string(c.Width) + (c.Merge == PrintMerge::First       ? "F"
                                              : c.Merge == PrintMerge::Continued ? "C"
                                                                                 : "") +
                   " ";
        out.push_back(row);
    }
    return out;
}

TEST(PrintColumns, CellsSpanColumnsAcrossAndRowsDown) {
    const fw::PrintColumns columns = fw::PrintColumns(fw::WidthsOf({1000, 1500, 2500, 4000}, -57));
    EXPECT_EQ(columns.Widths(), (std::vector<int>{1057, 500, 1000, 1500}));
    const ColumnCell text{{{fw::Fixed("x")}}};
    // A cell down three rows at the left, one over two columns, one down
    // two rows at the right; the rows under them take the free columns.
    const std::vector<fw::PrintRow> rows = columns.Rows({{{{{}, 1, 3}, {{}, 2, 1}, {{}, 1, 2}}},
                                                         {{text, text}},
                                                         {{text, text, text}},
                                                         {{text, text, text, text}}});
    EXPECT_EQ(laid(rows), (std::vector<std::string>{"1057F 1500 1500F ", "1057C 500 1000 1500C ", "1057C 500 1000 1500 ",
                                                    "1057 500 1000 1500 "}));
    // A continuation keeps the borders of the cell it continues, and no text.
    EXPECT_EQ(rows[1].Cells[0].Borders, unsigned(fw::pbAll));
    EXPECT_TRUE(rows[1].Cells[0].Runs.empty());
}

TEST(PrintColumns, ACellPastTheLastColumnEndsAtIt) {
    const fw::PrintColumns columns({100, 200, 300});
    EXPECT_EQ(laid({columns.Row({{{}, 2}, {{}, 5}, {}})}), std::vector<std::string>{"300 300 "});
    EXPECT_EQ(laid({columns.Row({{{}, 1}})}), std::vector<std::string>{"100 "});
    EXPECT_EQ(columns.Width(1, 9), 500);
    EXPECT_EQ(laid({columns.NumbersRow({})}), std::vector<std::string>{"100 200 300 "});
}

}  // namespace
