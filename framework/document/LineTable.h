// Repeating tables of a document: a group of multi-valued fields, one per
// column, line i being the i-th value of every field (an empty cell is
// stored as one blank, so that the columns stay aligned), shown in the
// editor as a list with the buttons "Добавить", "Исправить", "Удалить"
// (TOmMaster) and edited line by line in a row dialog made from the
// columns. The lines are stored in the order the list shows them; a column
// sorted by its look (Sorted) orders them.
//
// A list document (staffing table, vacation schedule, registers) is a
// document whose lines each name an employee: its table has a CardRef
// column, and its row dialog a button that picks the line's card through
// the card index and fills the columns whose FromCard says what.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CardPick.h"
#include "fields/Field.h"
#include "db/OmBase.h"
#include "journal/RecordColumns.h"
#include "lists/OmMaster.h"

namespace fw {

class TDllRost16a;

enum class LineCell {
    Text,
    Date,     // stored YYYYMMDD, shown and edited DD.MM.YYYY
    Number,   // digits
    Money,    // an amount, stored with two decimals
    CardRef,  // the line's card reference: kept, not shown
};

struct LineColumn {
    Field Code;
    LineCell Kind = LineCell::Text;
    TOmColLiColumn Look = {};  // caption, width, sorting, totals (lists/ColumnPresets.h)
    std::optional<CardDatum> FromCard = std::nullopt;
};

struct LineTable {
    std::string Name;  // the editor's panel that holds the list; names the table in the print
    std::vector<LineColumn> Columns;
    std::string AddCaption;      // the row dialog's caption when adding
    std::string EditCaption;     // and when changing a line
    std::string DeleteQuestion;  // the text of the box before a line goes
};

// One line: the stored value of each column, in the table's column order.
using Line = RecordRow;

// The lines of Record, each cell trimmed (journal/RecordColumns.h).
std::vector<Line> LinesRead(const om::PropList& Record, const LineTable& Table);
// Replaces the table's fields of Record by Lines, where they stand.
void LinesWrite(om::PropList& Record, const LineTable& Table, const std::vector<Line>& Lines);
// A stored cell as the list and the printed form show it.
std::string LineCellShown(const LineColumn& Column, const std::string& Stored);

// The table in an editor: the list on the host panel and its row dialog.
class TLineList {
public:
    // CardIndex: the card index the CardRef column picks with, looked up
    // when a pick is made.
    TLineList(ui::WinControl& Host, const LineTable& Table, std::function<const TDllRost16a*()> CardIndex);
    ~TLineList();

    const LineTable& Table() const { return table_; }
    TOmMaster& Master() const { return *master_; }

    void LinesSet(const std::vector<Line>& Lines);
    // In the order the list shows them.
    std::vector<Line> Lines() const;

    // The commands of the buttons and the keys Insert, Space and Delete.
    void Add();
    void Edit();
    void Delete();

private:
    void fill(TOmColLi& List);
    void lineAdd(const Line& line);
    bool lineAsk(const std::string& caption, Line& line);

    const LineTable& table_;
    std::function<const TDllRost16a*()> cardIndex_;
    std::unique_ptr<TOmMaster> master_;
};

}  // namespace fw
