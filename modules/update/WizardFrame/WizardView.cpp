/*
 * Sets up the shared column list for the wizards and overrides its hooks. The state column's
 * stored text yields only an icon, rows that are not selected are tinted by their level, and the
 * Insert and Delete keys are routed to OnIns and OnSkip. With the level column, everything after
 * the package column moves one index right, which is what DateColumn and LevelColumn in the header
 * assume.
 */
#include "WizardView.h"

#include <algorithm>

#include "lists/ColumnPresets.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace upd {

using om::operator""_cp;

namespace {

std::vector<fw::TOmColLiColumn> columnsOf(bool levelColumn) {
    using namespace fw;
    // The state is kept in its column, but only its icon shows (CellText).
    TOmColLiColumn state = ColumnIcon(-1);
    // Zero pixels wide, so the column holds its text without showing it.
    TOmColLiColumn pkg = ColumnFitted("", "");
    pkg.WidthKind = ColWidth::Pixels;
    pkg.Width = 0;
    std::vector<TOmColLiColumn> columns{state, pkg};
    if (levelColumn) {
        // The level column starts unsorted but cycles through the sort orders when clicked.
        TOmColLiColumn level = Sorted(ColumnFitted("!", ""), ColSort::Cycle, ColSortState::Off);
        level.DataKind = ColData::Integer;
        level.CellAlign = ColAlign::Right;
        columns.push_back(level);
    }
    TOmColLiColumn date = Sorted(ColumnFitted("Дата выпуска"_cp, " Дата выпуска "_cp), ColSort::Cycle);
    date.DataKind = ColData::Date;
    date.CellAlign = ColAlign::Centre;
    columns.push_back(date);
    columns.push_back(Sorted(ColumnText("Обновление"_cp, 1), ColSort::Cycle, ColSortState::Off));
    columns.push_back(ColumnFiller(10));
    return columns;
}

}  // namespace

TWizardView::TWizardView(ui::WinControl* HostPanel, bool LevelColumn)
    : fw::TOmColLi(HostPanel), levelColumn_(LevelColumn) {
    setSortCaseSensitive(true);
    TextShow("Ожидайте..."_cp);
    ColumnsMake(columnsOf(LevelColumn));
    TotalsHide();
}

PackageState TWizardView::StateOf(int Row) const { return PackageStateOfColumn(CellGet(State, Row)); }

void TWizardView::StateSet(int Row, PackageState Value) { CellSet(State, Row, PackageStateColumn(Value)); }

int TWizardView::LevelOf(int Row) const {
    // Takes the cell's leading integer and clamps negatives to 0; without the level column every
    // row is level 0.
    return levelColumn_ ? std::max(0, om::StrToIntLead(CellGet(LevelColumn(), Row))) : 0;
}

void TWizardView::CellIconGet(int Key, int Row, int& Icon) {
    // Only the state column of a real row (Row >= 0) gets an icon; any other call leaves Icon as
    // passed.
    if (Key == State && Row >= 0) Icon = PackageStateIcon(StateOf(Row));
}

void TWizardView::CellText(int Key, int Row, const std::string& Default, std::string& Text) {
    if (Key == State) Text.clear();
    else fw::TOmColLi::CellText(Key, Row, Default, Text);
}

void TWizardView::ListDrawItem(ui::Canvas& Canvas, int Index, const ui::Rect& Rect, ui::OwnerDrawState DrawState) {
    // A selected row keeps the selection colour; a level-0 row keeps the brush it came with.
    if (!DrawState.selected) Canvas.brush.color = RowBackgroundOf(LevelOf(RowOf(Index)), Canvas.brush.color);
    fw::TOmColLi::ListDrawItem(Canvas, Index, Rect, DrawState);
}

void TWizardView::ListKeyDown(ui::Key& Key, ui::ShiftState) {
    const std::function<void()>* action = Key == ui::VK_INSERT ? &OnIns : Key == ui::VK_DELETE ? &OnSkip : nullptr;
    // An unassigned handler leaves the key untouched, so it stays unhandled.
    if (!action || !*action) return;
    // The key is cleared before the handler runs, so the caller sees it as consumed.
    Key = 0;
    (*action)();
}

ui::Color RowBackgroundOf(int Level, ui::Color Plain) {
    // Level 1 gives kRowLightYellow, level 2 or more clYellow, and 0 or less the Plain colour
    // passed in.
    return Level <= 0 ? Plain : Level == 1 ? kRowLightYellow : ui::clYellow;
}

}  // namespace upd
