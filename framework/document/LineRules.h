// Rules of a table that see every line of it: where "Добавить" starts, the
// check a line from the row dialog passes before the list takes it (which
// may ask and change other lines, an open period closed by a later one),
// the question before a line goes, and whether "Исправить" and "Удалить"
// wait for a selected row. A dated period list is such rules over its
// start and end columns.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "journal/RecordColumns.h"

namespace fw {

struct LineTable;
using Line = RecordRow;

// What a line check sees. Lines is a copy of every line in entry order:
// what the check changes in it stands only when the line is taken, so a
// line abandoned in the dialog leaves the others as they were.
struct LineCheck {
    const LineTable& Table;
    const Line& Fresh;                      // the line as the row dialog gave it back
    std::optional<std::size_t> Replacing;  // the entry it changes; none when it is added
    const std::vector<std::size_t>& Shown;  // the entries in the order the list shows them
    std::vector<Line>& Lines;
};

struct LineRules {
    // The line "Добавить" starts from, over the lines in entry order and
    // the selected one (or none); it takes the place of AddStart.
    std::function<Line(const LineTable& Table, const std::vector<Line>& Lines, const Line* Selected)> Start = nullptr;
    // False sends the line back to the row dialog with the values entered.
    std::function<bool(LineCheck& Check)> Check = nullptr;
    // The text of the box before this line goes; none: the table's
    // DeleteQuestion.
    std::function<std::string(const LineTable& Table, const Line& Line)> DeleteQuestion = nullptr;
    // "Исправить" and "Удалить" are enabled only while a row is selected.
    bool RowButtons = false;
};

}  // namespace fw
