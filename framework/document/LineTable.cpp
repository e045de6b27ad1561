/*
 * Helpers over a LineTable's columns. They find a column by code, read and write a record's lines
 * in column order, and turn a stored cell into its shown text. They also build a print value for a
 * column's total.
 */
#include "LineTable.h"

#include "journal/RecordColumns.h"
#include "lists/ColumnTotals.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"

namespace fw {

namespace {

// The codes follow the table's column order, so cell c of a read or written line belongs to column
// c.
std::vector<std::string_view> codesOf(const LineTable& table) {
    std::vector<std::string_view> codes;
    for (const LineColumn& column : table.Columns) codes.push_back(column.Code);
    return codes;
}

}  // namespace

bool LineColumnKept(const LineColumn& Column) {
    const TOmColLiColumn& look = Column.Look;
    // A card reference column, or a hidden column without a caption, is kept out of sight.
    return Column.Kind == LineCell::CardRef || (look.Caption.empty() && look.Hidden());
}

std::string LineValues::operator[](Field Code) const {
    const std::optional<std::size_t> c = table_.ColumnOf(Code);
    // An unknown code or a line too short for the column gives an empty string.
    return c && *c < cells_.size() ? cells_[*c] : std::string();
}

std::optional<std::size_t> LineTable::ColumnOf(std::string_view Code) const {
    for (std::size_t c = 0; c < Columns.size(); ++c)
        if (Columns[c].Code.code() == Code) return c;
    return std::nullopt;
}

Line LineCopyOfSelected(const LineTable& Table, const Line* Selected) {
    // With nothing selected, "Добавить" starts from a blank line with one empty cell per column.
    return Selected ? *Selected : Line(Table.Columns.size());
}

std::vector<Line> LinesRead(const om::PropList& Record, const LineTable& Table) {
    return RecordTableRead(Record, codesOf(Table)).Rows;
}

void LinesWrite(om::PropList& Record, const LineTable& Table, const std::vector<Line>& Lines) {
    // A table that is only shown leaves the record untouched; otherwise each Removed field is
    // truncated to nothing after the lines are written.
    if (!Table.Written) return;
    RecordTableWrite(Record, codesOf(Table), Lines);
    for (Field removed : Table.Removed) Record.PropTruncate(removed.code(), 0);
}

std::string LineCellShown(const LineColumn& Column, const std::string& Stored) {
    if (Column.Shown) return Column.Shown(Stored);
    switch (Column.Kind) {
        case LineCell::Date:
            // A stored "20240131" shows as "31.01.2024"; card references show nothing.
            return om::YMDToDMY(Stored);
        case LineCell::CardRef:
            return {};
        default:
            return Stored;
    }
}

PrintText LineTotalOf(const LineTable& Table, Field Code) {
    const std::optional<std::size_t> c = Table.ColumnOf(Code);
    const ColTotals kind = c ? Table.Columns[*c].Look.TotalsKind : ColTotals::None;
    // The closure holds copies of the totals kind, table name and code, and is evaluated when
    // printed. It prefers the total the list showed and otherwise computes TotalsOf over the
    // column's cell in every line.
    return Computed([kind, table = Table.Name, code = Code.text()](const PrintValues& Values) {
        if (kind == ColTotals::None) return std::string();
        if (std::optional<std::string> shown = Values.LineTotal(table, code)) return *shown;
        std::vector<std::string> cells;
        for (int line = 0; line < Values.LineCount(table); ++line) cells.push_back(Values.LineValue(table, line, code));
        return TotalsOf(kind, cells);
    });
}

}  // namespace fw
