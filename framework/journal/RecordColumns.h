// Multi-valued fields of a record read and written as one table: the n-th
// values of the fields (the columns) form the n-th row. The period groups of
// a card, the repeating tables of a document and an item's memberships are
// such tables.
//
// Rows stay aligned however the record was laid out: a reader counts each
// column's values by themselves, and a writer gives every column exactly one
// value per row. A writer changes a column's values where they stand, so a
// table written back unchanged leaves the record as it was, and interleaved
// columns are grouped by the record writer's stable sort without leaving
// their rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/PropList.h"

namespace fw {

using RecordRow = std::vector<std::string>;

struct RecordTable {
    std::vector<RecordRow> Rows;  // as many as the longest column has values
    std::vector<int> Counts;      // the values of each column as found

    // Columns of different lengths: written by another program or damaged.
    bool Ragged() const;
};

// Each value trimmed (one blank reads as empty); a missing cell is empty.
RecordTable RecordTableRead(const om::PropList& Record, const std::vector<std::string_view>& Columns);

// Replaces the columns' values by Rows, each cell trimmed and an empty one
// stored as one blank, so that every column keeps one value per row. A
// column's k-th value takes the place of its k-th value in the record; the
// values it has no more are removed, further ones follow its last value, and
// a column the record lacks is appended. Cells past the end of a short row
// are empty.
void RecordTableWrite(om::PropList& Record, const std::vector<std::string_view>& Columns,
                      const std::vector<RecordRow>& Rows);

}  // namespace fw
