/*
 * Implements the check-list. RowFill turns each base record into a row, or skips it, by counting
 * the card's periods of the setter's kind against FilterMode and the year settings. The state cell
 * records which lock field the card carries, and CellIconGet turns it into an icon. The mark cell
 * holds "1" or stays empty; MarkedCount and MarkedCodes walk the rows in display order.
 */
#include "BulkView.h"

#include "BulkRules.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using fw::operator""_fld;

namespace {

// These indexes must match the order of the image list that the dialog builds.
constexpr int kEditIcon = 3, kBusyIcon = 4;

fw::TOmColLiColumn nameColumn(std::string Caption, int Weight) {
    return fw::Sorted(fw::ColumnText(std::move(Caption), Weight), fw::ColSort::Toggle, fw::ColSortState::Off);
}

}  // namespace

TBulkView::TBulkView(ui::WinControl* Host, const BulkMember& Member) : fw::TOmBVisIt(Host), member_(Member) {
    RobSet(std::make_unique<TGardRob>());
}

// Clears the schema pointer that BulkSetCreate gave the job; the schema belongs to the instance
// item.
TBulkView::~TBulkView() { rob_->Schema = nullptr; }

// Job is pointed at the new job so that the base list works through it. The previous job is freed
// when rob_ is reassigned.
void TBulkView::RobSet(std::unique_ptr<TGardRob> Rob) {
    rob_ = std::move(Rob);
    rob_->View = this;
    Job = rob_.get();
}

// The column order fixes the keys: state 0, mark 1 and number 2 must agree with the constants in
// BulkView.h. The three name columns take keys 3 to 5, which RowFill fills in turn.
void TBulkView::ColumnsDefine() {
    fw::TOmColLiColumn mark = fw::ColumnIcon(-1);
    mark.ValueKind = fw::ColValues::Stored;
    mark.TotalsKind = fw::ColTotals::IntegerSum;
    // With NumberShare the number column gets a width weight of 10, like the name columns;
    // otherwise it is a fixed number column.
    fw::TOmColLiColumn number = member_.Columns.NumberShare ? fw::ColumnText("N", 10) : fw::ColumnNumber("N");
    number = fw::Sorted(number, fw::ColSort::Toggle, fw::ColSortState::Ascending);
    number.DataKind = fw::ColData::Integer;
    number.TotalsKind = fw::ColTotals::Count;
    ColumnsMake({fw::ColumnIcon(), mark, number, nameColumn("Фамилия"_cp, member_.Columns.Surname),
                 nameColumn("Имя"_cp, member_.Columns.Name), nameColumn("Отчество"_cp, member_.Columns.Patronymic),
                 fw::ColumnFiller()});
}

void TBulkView::RowFill(om::TOmBase& Base) {
    const std::string code = Base.ValueGet(om::kCodeField, "");
    if (code.empty()) return;
    const int count = BulkPeriodCount(Base, member_.Fields[0], member_.Fields[1], YearText, YearOn);
    // For example, a card with three periods is kept only in mode 2, and a card with none only in
    // mode 0.
    const bool kept = FilterMode == 0 ? count == 0 : FilterMode == 1 ? count == 1 : count >= 2;
    if (!kept) return;
    itemCode().ItemAdd(fw::kItemKind, code);
    // An edit lock wins over the busy field when a card carries both.
    const std::string state = !Base.ValueGet(om::kEditLockField, "").empty() ? std::string(om::kEditLockField)
                              : !Base.ValueGet(om::kBusyField, "").empty()   ? std::string(om::kBusyField)
                                                                              : std::string();
    CellAdd(kStateColumn, state);
    // Every new row starts unmarked, so a reload loses the marks. This is why the dialog reads the
    // list only once.
    CellAdd(kMarkColumn, "");
    int key = kNumberColumn;
    // Fills keys 2 to 5 in column order: the number, then the surname, the name and the
    // patronymic.
    for (fw::Field field : {fw::kTabNumberField, "ФФ"_fld, "ФИ"_fld, "ФО"_fld})
        CellAdd(key++, Base.ValueGet(field, ""));
    RowAdd();
}

void TBulkView::CellIconGet(int Key, int Row, int& Icon) {
    fw::TOmBVisIt::CellIconGet(Key, Row, Icon);
    if (Key == kStateColumn) {
        const std::string state = CellGet(kStateColumn, Row);
        if (state == om::kEditLockField) Icon = kEditIcon;
        if (state == om::kBusyField) Icon = kBusyIcon;
    }
    // The mark icon replaces whatever icon the base class chose for that cell.
    if (Key == kMarkColumn && Marked(Row)) Icon = kSelectIcon;
}

// The state and mark columns show icons only.
void TBulkView::CellText(int Key, int Row, const std::string& Default, std::string& Text) {
    if (Key == kStateColumn || Key == kMarkColumn) {
        Text.clear();
        return;
    }
    fw::TOmBVisIt::CellText(Key, Row, Default, Text);
}

int TBulkView::MarkedCount() const {
    int marked = 0;
    // Counts by display position, mapping each position to its row through RowAt.
    for (int position = 0; position < rowCount(); ++position) marked += Marked(RowAt(position)) ? 1 : 0;
    return marked;
}

std::vector<std::string> TBulkView::MarkedCodes() const {
    std::vector<std::string> codes;
    for (int position = 0; position < rowCount(); ++position) {
        const int row = RowAt(position);
        std::string code;
        // An unmarked row leaves the code empty, and an empty code is never returned.
        if (Marked(row)) itemCode().CodeGet(row, "", code);
        if (!code.empty()) codes.push_back(code);
    }
    return codes;
}

}  // namespace rost16a
