/*
 * Shows a book in a sortable column list and lets the user pick a code. ColumnsSetup turns the
 * Columns descriptions into list columns, placing an icon column first and a filler last. RowAdd
 * adds a record as a row when RowFits accepts it and stores its CODE in Codes at the matching
 * index. Reload rebuilds rows and Codes through the Reader's Load. A one-second timer reloads when
 * the book file changes and restores the selection and scroll position. Choose hands the selected
 * code to Reader->ChosenCode and closes the owner with mrOk.
 */
#include "DardView.h"

#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace fero {

using om::operator""_cp;

namespace {

using fw::ColData;
using fw::ColSortState;

// Loading is true for the scope's lifetime and is cleared on exit, even when Load leaves early.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};

}  // namespace

TDardView::TDardView(ui::WinControl* Panel, om::TOmFormMain* Owner)
    : fw::TOmColLi(Panel), owner_(Owner), timer_(Panel->owner()->make<ui::Timer>(Panel->name() + "DardViewTimer")) {
    TotalsHide();
    // Created disabled: TimerCheck does nothing until the timer is enabled.
    timer_->setEnabled(false);
    timer_->setInterval(1000);
    timer_->onTimer = [this] { TimerCheck(); };
}

TDardView::~TDardView() { delete timer_; }

std::vector<TDardView::Column> TDardView::Columns() const { return {{"Наименование"_cp, 100, {}, ColData::Text, ColSortState::Ascending}}; }

std::vector<std::string> TDardView::Cells(const om::TOzBase& Table) const { return {Table.ValueGetByName("NAME")}; }

void TDardView::ColumnsSetup() {
    // Column 0 is the icon column, so book cells start at index 1, which is why RowAdd passes k +
    // 1.
    std::vector<fw::TOmColLiColumn> columns = {fw::ColumnIcon()};
    for (const Column& c : Columns()) {
        fw::TOmColLiColumn column = fw::ColumnText(c.Caption, c.Weight, c.Sample);
        column.DataKind = c.DataKind;
        columns.push_back(fw::Sorted(column, fw::ColSort::Cycle, c.SortState, fw::IconPlace::RightEdge));
    }
    columns.push_back(fw::ColumnFiller());
    ColumnsMake(columns);
    const Search search = SearchGet();
    SearchColumnSet(search.Column);
    // A search column below zero leaves quick search off and uncaptioned.
    if (search.Column < 0) return;
    SearchEnable();
    SearchCaptionSet(search.PanelHint, "Быстрый поиск"_cp, search.EditHint);
}

void TDardView::RowAdd(om::TOzBase& Table) {
    if (!RowFits(Table)) return;
    // The code is stored before the cells, so Codes keeps one entry per row in the order rows are
    // added.
    Codes.push_back(Table.ValueGetByName("CODE"));
    const std::vector<std::string> cells = Cells(Table);
    for (std::size_t k = 0; k < cells.size(); ++k) CellAdd(static_cast<int>(k + 1), cells[k]);
    RowAdd();
}

void TDardView::Reload(bool ShowWait) {
    UpdateBracket update(*this);
    if (ShowWait) TextShow("Ожидайте..."_cp);
    RowsClear();
    Codes.clear();
    if (Reader) {
        // Loading is set only while the Reader loads; the status bar is cleared afterwards either
        // way.
        FlagScope loading(Loading);
        Reader->Load();
    }
    owner_->StatusBarOm->setSimpleText({});
    RowsSort();
}

void TDardView::CodeSelect(const std::string& Code) {
    for (std::size_t row = 0; row < Codes.size(); ++row) {
        if (Codes[row] != Code) continue;
        RowSelect(static_cast<int>(row));
        return;
    }
    // An unknown code clears the selection instead of keeping a stale one.
    RowSelect(-1);
}

void TDardView::TimerCheck() {
    if (!timer_->enabled() || !Reader) return;
    // The timer stays off during the check, because Load pumps messages and could otherwise run
    // TimerCheck again in the middle of a reload.
    timer_->setEnabled(false);
    if (Reader->Changed()) {
        // The scroll position and the selected code are taken before Reload, and the code is then
        // used to select the same record wherever it now sits.
        const int top = listBox()->topIndex();
        const int row = RowSelected();
        const bool selected = row >= 0 && row < static_cast<int>(Codes.size());
        const std::string code = selected ? Codes[static_cast<std::size_t>(row)] : std::string();
        Reload(false);
        if (selected) CodeSelect(code);
        listBox()->setTopIndex(top);
        DoListClick();
    }
    timer_->setEnabled(true);
}

// Choosing requires rows, a selected position and ChoiceMode all at once; otherwise a double-click
// does nothing.
bool TDardView::HasSelection() { return rowCount() > 0 && PositionSelected() >= 0 && ChoiceMode; }

void TDardView::Choose() {
    if (!HasSelection()) return;
    const int row = RowSelected();
    // A row outside Codes is ignored, so no code outside the list can be chosen.
    if (row < 0 || row >= static_cast<int>(Codes.size())) return;
    if (Reader) Reader->ChosenCode = Codes[static_cast<std::size_t>(row)];
    owner_->setModalResult(ui::mrOk);
}

void TDardView::ListDblClick() { Choose(); }

void TDardView::ListClick() {
    fw::TOmColLi::ListClick();
    owner_->ButtonsUpdate(0);
}

std::vector<TDardView::Column> TCOD_View::Columns() const {
    // The code column's width comes from the "00000000" sample and it sorts ascending by default;
    // search column 1 is this code column, since column 0 is the icon.
    return {{"Код"_cp, 10, "00000000", ColData::RightText, ColSortState::Ascending}, {"Наименование"_cp, 90, {}, ColData::Text}};
}

std::vector<std::string> TCOD_View::Cells(const om::TOzBase& Table) const {
    return {Table.ValueGetByName("CODE"), Table.ValueGetByName("NAME")};
}

TDardView::Search TCOD_View::SearchGet() const {
    return {1, "Поиск по коду"_cp, "Код, который требуется найти"_cp};
}

std::vector<TDardView::Column> TCCznView::Columns() const {
    return {{"Код"_cp, 10, "00000000", ColData::RightText}, {"Наименование"_cp, 90, {}, ColData::Text, ColSortState::Ascending}};
}

// Countries sort by name, and search column 2 is the name column.
TDardView::Search TCCznView::SearchGet() const {
    return {2, "Поиск по наименованию"_cp, "Наименование, которое требуется найти"_cp};
}

bool TMOD_View::DateFits(const om::TOzBase&, const std::string& Start, const std::string& Finish) {
    // The table argument is ignored; only the period texts and the view's Date decide.
    return PeriodFits(Start, Finish, Date);
}

bool TMOD_View::RowFits(const om::TOzBase& Table) {
    return DateFits(Table, Table.ValueGetByName("START"), Table.ValueGetByName("FINISH"));
}

std::vector<TDardView::Column> TMProView::Columns() const {
    std::vector<Column> columns = TMOD_View::Columns();
    columns.push_back({"Атр."_cp, 10, "00-000", ColData::Text});
    return columns;
}

std::vector<std::string> TMProView::Cells(const om::TOzBase& Table) const {
    std::vector<std::string> cells = TMOD_View::Cells(Table);
    // Joins NDFLRUS and NDFL2DED with a dash; for example, "01" and "123" give "01-123".
    cells.push_back(Table.ValueGetByName("NDFLRUS") + "-" + Table.ValueGetByName("NDFL2DED"));
    return cells;
}

}  // namespace fero
