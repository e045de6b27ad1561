// Repeating tables of a document, described as data: a group of
// multi-valued fields, one per column, line i being the i-th value of every
// field (an empty cell is stored as one blank, so that the columns stay
// aligned). The editor's data holds the lines in the order they were
// entered; the editor shows them in a list (LineList.h), sorted as the user
// sorts, and edits one line at a time in a row dialog made from the
// description (LineDialog.h).
//
// A list document (staffing table, vacation schedule, registers) is a
// document whose lines name employees: a CardRef column holds a line's card
// reference, set by one of the line's picks, which fills the columns it
// names from the picked card.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CardPick.h"
#include "LineRules.h"
#include "PrintForm.h"
#include "db/PropList.h"
#include "fields/Field.h"
#include "journal/RecordColumns.h"
#include "lists/OmColLiColumn.h"
#include "ui/types.h"

namespace fw {

class TFormDocument;
class TFormLine;
struct LineForm;
struct LineTable;

enum class LineCell {
    Text,
    Date,     // stored YYYYMMDD, shown and edited DD.MM.YYYY
    Number,   // digits
    Integer,  // digits, rewritten as their integer when the edit is left ("" as "0")
    Money,    // an amount, stored with two decimals
    CardRef,  // a card reference set by a pick: kept, not shown
};

struct LineColumn {
    Field Code;
    LineCell Kind = LineCell::Text;
    // Caption, width, sorting, totals (lists/ColumnPresets.h); none (no
    // caption, no width) keeps the column with the line, not shown.
    TOmColLiColumn Look = {};
    // The cell's text from its stored value, where it is not the value
    // itself (a code with its name); none: as the kind shows it.
    std::function<std::string(const std::string& Stored)> Shown = nullptr;
};

// A column the list does not show: a card reference, or one of no look.
bool LineColumnKept(const LineColumn& Column);

// One line: the stored value of each column, in the table's column order.
using Line = RecordRow;

// A line's stored values by field.
class LineValues {
public:
    LineValues(const LineTable& Table, const Line& Cells) : table_(Table), cells_(Cells) {}
    std::string operator[](Field Code) const;  // "" for a column the table lacks

private:
    const LineTable& table_;
    const Line& cells_;
};

// A button of the row dialog that computes (the module's own action). It
// follows its edit in the tab order, or the control named TabAfter.
struct LineAction {
    std::string Name;
    std::string Caption;
    std::string Hint = {};
    std::function<void(TFormLine& Dialog)> Run = nullptr;
    std::string TabAfter = {};
};

// An edit of the row dialog, in tab order: its label (or, with Button, a
// button in the label's place), the column it edits, and its name
// ("EditColumn<n>" when none is given, n counting the columns from 1). A
// date column's edit gets the date key filter and its weekday label. A
// heading stands on a line of its own above the edit, over the edits it
// groups; a colour marks an edit apart (a computed one); a read-only edit
// shows what a pick filled in, grey; a unit stands after the edit ("руб.").
struct LineEdit {
    Field Code;
    std::string Caption;
    std::string Hint = {};
    std::string Name = {};
    std::optional<LineAction> Button = std::nullopt;
    std::string Heading = {};
    std::optional<ui::Color> Color = std::nullopt;
    bool ReadOnly = false;
    std::string Unit = {};
};

// A column recomputed from others of its line whenever one of them changes
// in the row dialog; a value typed into it stays until an input changes.
struct LineComputed {
    Field Code;
    std::vector<Field> Inputs;
    std::function<std::string(const LineValues& Line)> Compute;
};

// A card pick of a line: its button, the CardRef column it sets, and the
// columns it fills with the picked card's data.
struct LinePick {
    std::string Button;
    std::string Caption;
    Field Ref;
    std::vector<std::pair<CardDatum, Field>> Fills;
    std::string Hint = {};  // none: "Выбор из картотеки отдела кадров"
};

enum class LineOrder {
    Entry,  // the order the lines were entered in
    Shown,  // the order the list shows them in
};

enum class LineChange { Added, Changed, Deleted };

struct LineTable {
    std::string Name;  // the editor's panel that holds the list; names the table in the print
    std::vector<LineColumn> Columns;
    std::string AddCaption;      // the row dialog's caption when adding
    std::string EditCaption;     // and when changing a line
    std::string DeleteQuestion;  // the text of the box before a line goes
    // The row dialog: its edits (none: one per shown column, captioned as
    // the column), its least client size (0: as the edits need), its picks
    // (at most two) and computed columns.
    std::vector<LineEdit> Edits = {};
    int DialogWidth = 0;
    int DialogHeight = 0;
    std::string DialogCaption = {};  // when the caller sets none
    bool DialogButtonsHint = true;   // its buttons' panel has the hint "Кнопки завершения"
    // Its date edits' weekday labels show the dates' weekdays whenever it is
    // activated, not only when a date changes.
    bool DialogWeekdaysActive = false;
    std::vector<LinePick> Picks = {};
    std::vector<LineComputed> Computed = {};
    // "Добавить" starts from this line (none: an empty one); Selected is the
    // line selected in the list, or none.
    std::function<Line(const LineTable& Table, const Line* Selected)> AddStart = nullptr;
    // A row dialog of the module's own in place of the one made from Edits:
    // shown with the caption, it changes Line (stored values, in column
    // order) and returns true only when the user saved.
    std::function<bool(const std::string& Caption, Line& Line)> RowDialog = nullptr;
    // A row dialog laid out control by control with a check before it
    // closes (LineForm.h), in place of the one made from Edits; and the
    // dialog's class, where the module names its controls (none: TFormLine).
    std::shared_ptr<const LineForm> Form = nullptr;
    std::function<std::unique_ptr<TFormLine>(const LineTable& Table)> DialogMake = nullptr;
    LineOrder SaveOrder = LineOrder::Entry;
    // False for a table another module owns: read and shown, never written,
    // and in the editor inert: its list and buttons disabled, grey.
    bool Written = true;
    // Fields of the table's records that no column keeps any more (an older
    // layout's): every save removes them.
    std::vector<Field> Removed = {};
    bool Totals = false;  // the list's bottom header shows its columns' totals
    // After a line was added, changed or deleted in the editor.
    std::function<void(TFormDocument& Editor, LineChange Change)> OnChanged = nullptr;
    LineRules Rules = {};

    // The index of a column; none when the table lacks it.
    std::optional<std::size_t> ColumnOf(std::string_view Code) const;
};

// "Добавить" as a copy of the selected line.
Line LineCopyOfSelected(const LineTable& Table, const Line* Selected);

// The lines of Record, each cell trimmed (journal/RecordColumns.h).
std::vector<Line> LinesRead(const om::PropList& Record, const LineTable& Table);
// Replaces the table's fields of Record by Lines, where they stand, and
// removes its retired fields; a table not written is left as it is.
void LinesWrite(om::PropList& Record, const LineTable& Table, const std::vector<Line>& Lines);
// A stored cell as the list and the printed form show it.
std::string LineCellShown(const LineColumn& Column, const std::string& Stored);
// For a printed form: the total the table's list shows under column Code
// (its Look's totals kind): as the editor's list shows it, or else over the
// lines as the form reads them.
PrintText LineTotalOf(const LineTable& Table, Field Code);

}  // namespace fw
