/*
 * Wraps a TOmMaster whose list box holds only blank rows; OnCellText works out each cell's text
 * from lines_ through order_. Each change fits lines to the look's width. show then sorts order_
 * again by the owner's Less, rebuilds the blank rows and selects again by data index. The edit and
 * delete buttons follow the selection through buttonsRefresh, after a click and after every
 * rebuild.
 */
#include "CardList.h"

#include <algorithm>
#include <numeric>

#include "lists/ColumnPresets.h"

namespace rost16a {

namespace {

constexpr int kFirstKey = 1;  // key 0 is the row icon

}  // namespace

TCardList::TCardList(ui::WinControl* Host, CardListLook Look)
    : look_(std::move(Look)), master_(std::make_unique<fw::TOmMaster>(Host)) {
    fw::TOmMaster& m = *master_;
    m.OnFill = [this](fw::TOmMaster&, fw::TOmColLi& List) {
        std::vector<fw::TOmColLiColumn> columns = {fw::ColumnIcon()};
        // Each owner column is copied and marked Computed, so its text is asked of OnCellText. The
        // icon column comes first, which is why keys are shifted by kFirstKey.
        for (fw::TOmColLiColumn column : look_.Columns) {
            column.ValueKind = fw::ColValues::Computed;
            columns.push_back(std::move(column));
        }
        columns.push_back(fw::ColumnFiller());
        List.ColumnsMake(columns);
    };
    m.OnCellText = [this](fw::TOmMaster&, fw::TOmColLi&, int Key, int Row, std::string& Text) {
        const std::size_t c = std::size_t(Key - kFirstKey);
        // Keys outside the owner's columns, such as the icon and the filler, and rows past order_
        // get empty text.
        if (Key < kFirstKey || c >= look_.Values.size() || Row < 0 || std::size_t(Row) >= order_.size()) {
            Text.clear();
            return;
        }
        const std::size_t value = look_.Values[c];
        Text = look_.Shown(value, lines_[order_[std::size_t(Row)]][value]);
    };
    m.OnKey = [](fw::TOmMaster&, ui::Key& Key, ui::ShiftState Shift) {
        if (Shift.shift || Shift.ctrl || Shift.alt) return 0;
        // Only unmodified Insert, Space and Delete give the master the codes 1, 2 and 3; any other
        // key or modifier gives 0.
        return Key == ui::VK_INSERT ? 1 : Key == ui::VK_SPACE ? 2 : Key == ui::VK_DELETE ? 3 : 0;
    };
    m.list().OnListClick = [this](fw::TOmColLi&) { buttonsRefresh(); };
    m.Fill();
    buttonsRefresh();
}

TCardList::~TCardList() = default;

void TCardList::LinesSet(std::vector<fw::Line> Lines) {
    // Short lines are padded and long ones cut to Width, so a column's value index stays in range.
    for (fw::Line& line : Lines) line.resize(look_.Width);
    lines_ = std::move(Lines);
    show(std::nullopt);
}

std::vector<fw::Line> TCardList::Lines() const {
    std::vector<fw::Line> shown;
    for (std::size_t i : order_) shown.push_back(lines_[i]);
    return shown;
}

std::optional<std::size_t> TCardList::Selected() const {
    const int row = master_->list().RowSelected();
    if (row < 0 || std::size_t(row) >= order_.size()) return std::nullopt;
    return order_[std::size_t(row)];
}

void TCardList::Append(fw::Line Line) {
    Line.resize(look_.Width);
    lines_.push_back(std::move(Line));
    show(lines_.size() - 1);
}

void TCardList::Replace(std::size_t Index, fw::Line Line) {
    Line.resize(look_.Width);
    lines_[Index] = std::move(Line);
    show(Index);
}

void TCardList::SetValue(std::size_t Index, std::size_t Value, std::string Text) {
    lines_[Index][Value] = std::move(Text);
    // The selection is kept by data index, so the row stays selected even if the new value moves
    // it in the sort.
    show(Selected());
}

void TCardList::Remove(std::size_t Index) {
    lines_.erase(lines_.begin() + std::ptrdiff_t(Index));
    // Removing shifts every later data index, so no row is selected again.
    show(std::nullopt);
}

// The rows are added in display order, so a row's place in the list box is
// its place in order_.
void TCardList::show(std::optional<std::size_t> Select) {
    order_.resize(lines_.size());
    std::iota(order_.begin(), order_.end(), std::size_t(0));
    // stable_sort keeps lines that Less holds equal in their data order.
    std::stable_sort(order_.begin(), order_.end(),
                     [this](std::size_t a, std::size_t b) { return look_.Less(lines_[a], lines_[b]); });
    fw::TOmColLi& list = master_->list();
    {
        // The bracket's scope closes before the row is selected.
        fw::TOmColLi::UpdateBracket bracket(list);
        list.RowsClear();
        for (std::size_t i = 0; i < order_.size(); ++i) {
            list.CellAdd(0, {});
            list.RowAdd();
        }
    }
    if (Select) {
        const auto at = std::find(order_.begin(), order_.end(), *Select);
        if (at != order_.end()) list.RowSelect(int(at - order_.begin()));
    }
    buttonsRefresh();
}

void TCardList::buttonsRefresh() {
    const bool selected = Selected().has_value();
    master_->bitBtnEdit()->setEnabled(selected);
    master_->bitBtnDel()->setEnabled(selected);
}

}  // namespace rost16a
