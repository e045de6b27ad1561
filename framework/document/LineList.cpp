/*
 * Connects a TOmMaster list to an editor's vector of lines. The constructor hooks the master's
 * fill, cell text, key, add, edit and delete events to this object, builds the columns and sets
 * the buttons. Show refills the rows from lines_ in entry order and then sorts them, so a row's
 * data index is its entry index and ShownOrder maps display positions back to entries. Add and
 * Edit pass the line through lineTake, which repeats the row dialog until the table's check
 * accepts it. Add, Edit and Delete then change lines_, call Show, restore the selection and report
 * through OnChanged.
 */
#include "LineList.h"

#include <algorithm>
#include <numeric>

#include "LineDialog.h"
#include "lists/ColumnPresets.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

// Table column c shows under key c + 1 throughout this file.
constexpr int kFirstKey = 1;  // key 0 is the row icon

TOmColLiColumn lookOf(const LineColumn& column) {
    // Kept columns are in the list but hidden, so their keys still line up with table columns.
    if (LineColumnKept(column)) return {.WidthKind = ColWidth::Hidden};
    TOmColLiColumn look = column.Look;
    // Date cells and cells with a Shown function get their text from OnCellText through
    // LineCellShown; all others show the stored text.
    look.ValueKind = column.Kind == LineCell::Date || column.Shown ? ColValues::Computed : ColValues::Stored;
    // A date cell holds YYYYMMDD, which sorts as text in the order of days;
    // only its look is DD.MM.YYYY.
    if (column.Kind == LineCell::Date) look.DataKind = ColData::Text;
    return look;
}

}  // namespace

TLineList::TLineList(ui::WinControl& Host, const LineTable& Table, std::vector<Line>& Lines,
                     std::function<const TDllRost16a*()> CardIndex)
    : table_(Table), lines_(Lines), cardIndex_(std::move(CardIndex)), master_(std::make_unique<TOmMaster>(&Host)) {
    TOmMaster& m = *master_;
    m.OnFill = [this](TOmMaster&, TOmColLi& List) { fill(List); };
    m.OnCellText = [this](TOmMaster&, TOmColLi& List, int Key, int Row, std::string& Text) {
        // A key below kFirstKey, or past the last table column such as the filler's, gets empty
        // text.
        const std::size_t c = std::size_t(Key - kFirstKey);
        Text = Key < kFirstKey || c >= table_.Columns.size() ? std::string()
                                                             : LineCellShown(table_.Columns[c], List.CellGet(Key, Row));
    };
    m.OnKey = [](TOmMaster&, ui::Key& Key, ui::ShiftState Shift) {
        // Insert, Space and Delete without modifiers give the master's codes 1, 2 and 3; anything
        // else gives 0.
        if (Shift.shift || Shift.ctrl || Shift.alt) return 0;
        return Key == ui::VK_INSERT ? 1 : Key == ui::VK_SPACE ? 2 : Key == ui::VK_DELETE ? 3 : 0;
    };
    m.OnAdd = [this](TOmMaster&) { Add(); };
    m.OnEdit = [this](TOmMaster&) { Edit(); };
    m.OnDelete = [this](TOmMaster&) { Delete(); };
    // With RowButtons, each click may change the selection, so the button states are recomputed.
    if (Table.Rules.RowButtons) m.list().OnListClick = [this](TOmColLi&) { buttonsRefresh(); };
    m.Fill();
    if (Table.Totals) m.list().TotalsShow();
    // A table only shown keeps its list enabled, in the button-face colour:
    // read to its last column by the scroll bar and the keys, never edited.
    if (!Table.Written) {
        for (ui::Control* c : {static_cast<ui::Control*>(m.bitBtnAdd()), static_cast<ui::Control*>(m.bitBtnEdit()),
                               static_cast<ui::Control*>(m.bitBtnDel())})
            c->setEnabled(false);
        m.list().listBox()->setColor(ui::clBtnFace);
    }
    // Sets the edit and delete buttons for the initial, usually empty, selection.
    buttonsRefresh();
}

TLineList::~TLineList() = default;

void TLineList::fill(TOmColLi& List) {
    // The icon column takes key 0 and the filler goes last, so each table column's key is its
    // index plus kFirstKey.
    std::vector<TOmColLiColumn> columns = {ColumnIcon()};
    for (const LineColumn& column : table_.Columns) columns.push_back(lookOf(column));
    columns.push_back(ColumnFiller());
    List.ColumnsMake(columns);
}

// Row data index i is line i of the data: the list is filled in entry order
// and only its display order follows the sorting.
void TLineList::Show() {
    TOmColLi& list = master_->list();
    // The bracket is held across the whole refill and sort.
    TOmColLi::UpdateBracket bracket(list);
    list.RowsClear();
    for (const Line& line : lines_) {
        // The icon cell at key 0 is left empty.
        list.CellAdd(0, {});
        for (std::size_t c = 0; c < table_.Columns.size(); ++c)
            list.CellAdd(kFirstKey + int(c), c < line.size() ? line[c] : std::string());
        list.RowAdd();
    }
    // The totals of no lines stay empty until the user adds, changes or
    // deletes one: a count then shows 0.
    if (!lines_.empty() || edited_) list.TotalsUpdate();
    // Sorting after the rows are added changes only the display order, not the rows' data indexes.
    list.RowsSort();
    buttonsRefresh();
}

std::vector<std::size_t> TLineList::ShownOrder() const {
    const TOmColLi& list = master_->list();
    std::vector<std::size_t> order;
    for (int p = 0; p < list.rowCount(); ++p)
        if (const int row = list.RowAt(p); row >= 0 && std::size_t(row) < lines_.size()) order.push_back(std::size_t(row));
    // A list not filled yet shows nothing: the entry order stands.
    if (order.size() != lines_.size()) {
        order.resize(lines_.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
    }
    return order;
}

std::optional<std::string> TLineList::TotalShown(std::string_view Code) const {
    const std::optional<std::size_t> c = table_.ColumnOf(Code);
    const TOmColLiItem* column = c ? master_->list().columnOf(kFirstKey + int(*c)) : nullptr;
    // None when the code is not a table column, the list has no such column, or the column has no
    // bottom section.
    if (!column || !column->SectionDown) return std::nullopt;
    return column->SectionDown->text();
}

std::vector<Line> TLineList::LinesShown() const {
    std::vector<Line> shown;
    for (std::size_t entry : ShownOrder()) shown.push_back(lines_[entry]);
    return shown;
}

void TLineList::select(std::size_t entry) {
    master_->list().RowSelect(int(entry));
    buttonsRefresh();
}

void TLineList::buttonsRefresh() {
    if (!table_.Written || !table_.Rules.RowButtons) return;
    // Without a selected row both buttons are disabled.
    const bool selected = selectedEntry() >= 0;
    master_->bitBtnEdit()->setEnabled(selected);
    master_->bitBtnDel()->setEnabled(selected);
}

int TLineList::selectedEntry() const {
    const int row = master_->list().RowSelected();
    return row >= 0 && std::size_t(row) < lines_.size() ? row : -1;
}

void TLineList::changed(LineChange change) {
    if (OnChanged) OnChanged(change);
}

bool TLineList::lineAsk(const std::string& caption, Line& line) {
    // A table's RowDialog replaces the row dialog entirely.
    if (table_.RowDialog) return table_.RowDialog(caption, line);
    // The card index is looked up each time a dialog is made, not when the list is built.
    std::unique_ptr<TFormLine> dialog = table_.DialogMake
                                            ? table_.DialogMake(table_)
                                            : std::make_unique<TFormLine>(table_, cardIndex_ ? cardIndex_() : nullptr);
    // A form titles itself where the table gives no caption.
    if (!table_.Form || !caption.empty()) dialog->setCaption(caption);
    return dialog->Run(line);
}

bool TLineList::lineTake(const std::string& caption, Line& line, std::optional<std::size_t> replacing,
                         std::vector<Line>& after) {
    for (;;) {
        // line is changed in place by the dialog, so a refused line reopens with the values the
        // user entered.
        if (!lineAsk(caption, line)) return false;
        // after is copied afresh each round, so a refused check's changes to other lines are
        // dropped.
        after = lines_;
        if (!table_.Rules.Check) return true;
        const std::vector<std::size_t> shown = ShownOrder();
        LineCheck check{table_, line, replacing, shown, after};
        if (table_.Rules.Check(check)) return true;
    }
}

void TLineList::Add() {
    if (!table_.Written) return;
    const int selected = selectedEntry();
    const Line* from = selected < 0 ? nullptr : &lines_[std::size_t(selected)];
    // Rules.Start takes precedence over AddStart; the resize pads or cuts the line to the table's
    // column count.
    Line line = table_.Rules.Start ? table_.Rules.Start(table_, lines_, from)
                : table_.AddStart  ? table_.AddStart(table_, from)
                                   : Line();
    line.resize(table_.Columns.size());
    std::vector<Line> after;
    if (!lineTake(table_.AddCaption, line, std::nullopt, after)) return;
    // The check's version of the other lines replaces lines_ before the new line is appended as
    // the last entry.
    lines_ = std::move(after);
    lines_.push_back(std::move(line));
    edited_ = true;
    Show();
    select(lines_.size() - 1);
    changed(LineChange::Added);
}

void TLineList::Edit() {
    if (!table_.Written) return;
    const int selected = selectedEntry();
    if (selected < 0) return;
    Line line = lines_[std::size_t(selected)];
    line.resize(table_.Columns.size());
    std::vector<Line> after;
    if (!lineTake(table_.EditCaption, line, std::size_t(selected), after)) return;
    lines_ = std::move(after);
    // The edited line goes back into the same entry index.
    lines_[std::size_t(selected)] = std::move(line);
    edited_ = true;
    Show();
    select(std::size_t(selected));
    changed(LineChange::Changed);
}

void TLineList::Delete() {
    if (!table_.Written) return;
    const int selected = selectedEntry();
    if (selected < 0) return;
    const std::string question = table_.Rules.DeleteQuestion
                                     ? table_.Rules.DeleteQuestion(table_, lines_[std::size_t(selected)])
                                     : table_.DeleteQuestion;
    // Only the Yes answer deletes; closing the box leaves the line.
    if (om::MessageYesNo("Внимание!"_cp, question, "Удалить"_cp, "Отменить"_cp) != ui::mrYes) return;
    // The display position is read before the delete: with 5 rows and position 4 selected, 4 rows
    // remain and min(4, 3) selects position 3.
    const int position = master_->list().PositionSelected();
    lines_.erase(lines_.begin() + selected);
    edited_ = true;
    Show();
    // The selection stays where it was, on the line that took the deleted one's place.
    if (const int rows = master_->list().rowCount(); rows > 0) master_->list().PositionSelect(std::min(position, rows - 1));
    buttonsRefresh();
    changed(LineChange::Deleted);
}

}  // namespace fw
