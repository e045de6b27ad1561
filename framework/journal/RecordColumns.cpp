/*
 * Reads and writes a record's repeated fields as rows. The reader counts each column's values and
 * places them by each column's own running index, so the n-th value of every column lands in row
 * n. The writer walks the record once, building a new list. It replaces each column value in place
 * with its row's cell and drops values beyond the new row count. It inserts extra rows right after
 * a column's last old value and appends columns the record lacked at the end. The new list then
 * replaces the record.
 */
#include "RecordColumns.h"

#include <algorithm>
#include <functional>

#include "strings/OmSys.h"

namespace fw {

namespace {

int columnOf(const std::vector<std::string_view>& columns, std::string_view name) {
    auto it = std::find(columns.begin(), columns.end(), name);
    return it == columns.end() ? -1 : int(it - columns.begin());
}

std::vector<int> countsOf(const om::PropList& record, const std::vector<std::string_view>& columns) {
    std::vector<int> counts(columns.size(), 0);
    for (const om::Prop& prop : record.props())
        if (const int c = columnOf(columns, prop.name); c >= 0) ++counts[std::size_t(c)];
    return counts;
}

// What a cell is stored as: trimmed, and one blank when empty.
std::string storedCell(const std::vector<RecordRow>& rows, std::size_t row, std::size_t column) {
    const RecordRow& cells = rows[row];
    std::string value = column < cells.size() ? om::StrTrim(cells[column]) : std::string();
    // For example, "  ab " is stored as "ab", and "   " as " ".
    return value.empty() ? " " : value;
}

}  // namespace

bool RecordTable::Ragged() const {
    return std::adjacent_find(Counts.begin(), Counts.end(), std::not_equal_to<>()) != Counts.end();
}

RecordTable RecordTableRead(const om::PropList& Record, const std::vector<std::string_view>& Columns) {
    RecordTable table;
    table.Counts = countsOf(Record, Columns);
    // For example, counts {3, 1} give three rows, with the second column empty in rows 1 and 2.
    const int rows = Columns.empty() ? 0 : *std::max_element(table.Counts.begin(), table.Counts.end());
    // The rows are sized in advance, so a short column leaves empty cells.
    table.Rows.assign(std::size_t(rows), RecordRow(Columns.size()));
    std::vector<std::size_t> seen(Columns.size(), 0);
    for (const om::Prop& prop : Record.props())
        if (const int c = columnOf(Columns, prop.name); c >= 0)
            table.Rows[seen[std::size_t(c)]++][std::size_t(c)] = om::StrTrim(prop.value);
    return table;
}

void RecordTableWrite(om::PropList& Record, const std::vector<std::string_view>& Columns,
                      const std::vector<RecordRow>& Rows) {
    const std::vector<int> had = countsOf(Record, Columns);
    const std::size_t rows = Rows.size();
    std::vector<std::size_t> seen(Columns.size(), 0);
    om::PropList written;
    auto rowsFrom = [&](std::size_t column, std::size_t first) {
        for (std::size_t row = first; row < rows; ++row)
            written.PropAdd(Columns[column], storedCell(Rows, row, column));
    };
    for (const om::Prop& prop : Record.props()) {
        const int c = columnOf(Columns, prop.name);
        if (c < 0) {
            written.PropAdd(prop.name, prop.value);
            continue;
        }
        const std::size_t column = std::size_t(c), k = seen[column]++;
        // Old values past the new row count are dropped by not being copied.
        if (k < rows) written.PropAdd(prop.name, storedCell(Rows, k, column));
        // The rows the column lacked follow its last old value. For example, with 2 old values and
        // 4 rows, rows 2 and 3 are added at k = 1.
        if (k + 1 == std::size_t(had[column])) rowsFrom(column, k + 1);
    }
    for (std::size_t column = 0; column < Columns.size(); ++column)
        if (had[column] == 0) rowsFrom(column, 0);
    Record.PropListTake(written);
}

}  // namespace fw
