#include "LineTable.h"

#include "LineDialog.h"
#include "journal/RecordColumns.h"
#include "lists/ColumnPresets.h"
#include "prompt/OmMsg.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

constexpr int kFirstKey = 1;  // key 0 is the row icon

std::vector<std::string_view> codesOf(const LineTable& table) {
    std::vector<std::string_view> codes;
    for (const LineColumn& column : table.Columns) codes.push_back(column.Code);
    return codes;
}

TOmColLiColumn lookOf(const LineColumn& column) {
    if (column.Kind == LineCell::CardRef) return {.ValueKind = ColValues::Computed};  // kept, not shown
    TOmColLiColumn look = column.Look;
    look.ValueKind = column.Kind == LineCell::Date ? ColValues::Computed : ColValues::Stored;
    return look;
}

}  // namespace

std::vector<Line> LinesRead(const om::PropList& Record, const LineTable& Table) {
    return RecordTableRead(Record, codesOf(Table)).Rows;
}

void LinesWrite(om::PropList& Record, const LineTable& Table, const std::vector<Line>& Lines) {
    RecordTableWrite(Record, codesOf(Table), Lines);
}

std::string LineCellShown(const LineColumn& Column, const std::string& Stored) {
    switch (Column.Kind) {
        case LineCell::Date:
            return om::YMDToDMY(Stored);
        case LineCell::CardRef:
            return {};
        default:
            return Stored;
    }
}

TLineList::TLineList(ui::WinControl& Host, const LineTable& Table, std::function<const TDllRost16a*()> CardIndex)
    : table_(Table), cardIndex_(std::move(CardIndex)), master_(std::make_unique<TOmMaster>(&Host)) {
    TOmMaster& m = *master_;
    m.OnFill = [this](TOmMaster&, TOmColLi& List) { fill(List); };
    m.OnCellText = [this](TOmMaster&, TOmColLi& List, int Key, int Row, std::string& Text) {
        const std::size_t c = std::size_t(Key - kFirstKey);
        Text = Key < kFirstKey || c >= table_.Columns.size() ? std::string()
                                                             : LineCellShown(table_.Columns[c], List.CellGet(Key, Row));
    };
    m.OnKey = [](TOmMaster&, ui::Key& Key, ui::ShiftState Shift) {
        if (Shift.shift || Shift.ctrl || Shift.alt) return 0;
        return Key == ui::VK_INSERT ? 1 : Key == ui::VK_SPACE ? 2 : Key == ui::VK_DELETE ? 3 : 0;
    };
    m.OnAdd = [this](TOmMaster&) { Add(); };
    m.OnEdit = [this](TOmMaster&) { Edit(); };
    m.OnDelete = [this](TOmMaster&) { Delete(); };
    m.Fill();
}

TLineList::~TLineList() = default;

void TLineList::fill(TOmColLi& List) {
    std::vector<TOmColLiColumn> columns = {ColumnIcon()};
    for (const LineColumn& column : table_.Columns) columns.push_back(lookOf(column));
    columns.push_back(ColumnFiller());
    List.ColumnsMake(columns);
}

void TLineList::lineAdd(const Line& line) {
    TOmColLi& list = master_->list();
    list.CellAdd(0, {});
    for (std::size_t c = 0; c < table_.Columns.size(); ++c)
        list.CellAdd(kFirstKey + int(c), c < line.size() ? line[c] : std::string());
    list.RowAdd();
}

void TLineList::LinesSet(const std::vector<Line>& Lines) {
    TOmColLi& list = master_->list();
    TOmColLi::UpdateBracket bracket(list);
    list.RowsClear();
    for (const Line& line : Lines) lineAdd(line);
    list.TotalsUpdate();
    list.RowsSort();
}

std::vector<Line> TLineList::Lines() const {
    const TOmColLi& list = master_->list();
    std::vector<Line> lines;
    for (int p = 0; p < list.rowCount(); ++p) {
        const int row = list.RowAt(p);
        Line line;
        for (std::size_t c = 0; c < table_.Columns.size(); ++c) line.push_back(list.CellGet(kFirstKey + int(c), row));
        lines.push_back(std::move(line));
    }
    return lines;
}

bool TLineList::lineAsk(const std::string& caption, Line& line) {
    TFormLine dialog(table_, cardIndex_ ? cardIndex_() : nullptr);
    dialog.setCaption(caption);
    dialog.LineSet(line);
    if (dialog.showModal() != ui::mrOk) return false;
    line = dialog.LineGet();
    return true;
}

void TLineList::Add() {
    Line line(table_.Columns.size());
    if (!lineAsk(table_.AddCaption, line)) return;
    TOmColLi& list = master_->list();
    TOmColLi::UpdateBracket bracket(list);
    lineAdd(line);
    list.TotalsUpdate();
    list.RowsSort();
    list.RowSelect(list.rowCount() - 1);
}

void TLineList::Edit() {
    TOmColLi& list = master_->list();
    const int row = list.RowSelected();
    if (row < 0) return;
    Line line;
    for (std::size_t c = 0; c < table_.Columns.size(); ++c) line.push_back(list.CellGet(kFirstKey + int(c), row));
    if (!lineAsk(table_.EditCaption, line)) return;
    TOmColLi::UpdateBracket bracket(list);
    for (std::size_t c = 0; c < line.size(); ++c) list.CellSet(kFirstKey + int(c), row, line[c]);
    list.TotalsUpdate();
    list.RowsSort();
    list.RowSelect(row);
}

void TLineList::Delete() {
    TOmColLi& list = master_->list();
    const int position = list.PositionSelected();
    if (position < 0) return;
    if (om::MessageYesNo("Внимание!"_cp, table_.DeleteQuestion, "Удалить"_cp, "Отменить"_cp) != ui::mrYes) return;
    list.RowDelete(position);
    list.TotalsUpdate();
}

}  // namespace fw
