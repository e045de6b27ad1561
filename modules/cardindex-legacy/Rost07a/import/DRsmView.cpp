/*
 * Builds the chooser's list of Rostum.dbf employees. ColumnsSetup lays out a mark column followed
 * by the record's fields, and RecordRowAdd turns each loaded record into a row keyed by CODE. A
 * row's mark is the text of column 0: any non-empty text counts as marked. The key and click
 * handlers do not act on the form themselves; they call the OnMarkToggle, OnEnter and OnSearching
 * callbacks the owner assigns. MarkedCount and MarkedNumbers scan rows by stored index, so they
 * ignore the order the list is sorted in.
 */
#include "DRsmView.h"

#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace rost07a {

using om::operator""_cp;

namespace {

// Icon index given to column 0 of a marked row; it replaces whatever icon the base class picked.
constexpr int kMarkedIcon = 4;

// Returns a modified copy so a preset can be centred inline inside the ColumnsMake list.
fw::TOmColLiColumn centred(fw::TOmColLiColumn Column) {
    Column.CellAlign = fw::ColAlign::Centre;
    return Column;
}

}  // namespace

TDRsmView::TDRsmView(ui::WinControl* Panel) : fw::TDBF_View(Panel, true) {}

void TDRsmView::ColumnsSetup() {
    TextShow("Ожидайте..."_cp);
    // The mark column stores its cell values ("1" or empty) and sums them as integers, which is
    // how the bottom header shows the marked count.
    fw::TOmColLiColumn mark = fw::ColumnIcon();
    mark.ValueKind = fw::ColValues::Stored;
    mark.TotalsKind = fw::ColTotals::IntegerSum;
    // The tab number column is sortable, holds integers and is right-aligned; CODE is written here
    // as well as being the row key.
    fw::TOmColLiColumn number = fw::Sorted(fw::ColumnFitted("Номер"_cp, " Номер "_cp));
    number.DataKind = fw::ColData::Integer;
    number.CellAlign = fw::ColAlign::Right;
    using fw::ColSort, fw::ColSortState;
    // Positions here must match kMarkColumn 0, kSurnameColumn 1 and kNumberColumn 4, so inserting
    // a column shifts those constants. Surname sorts with the default state, while the other
    // sortable columns toggle and start unsorted. The quoted sample texts size the fitted columns.
    ColumnsMake({mark,
                 fw::Sorted(fw::ColumnText("Фамилия"_cp, 40, " Фамилия Фамилия "_cp)),
                 fw::Sorted(fw::ColumnText("Имя"_cp, 30, " Имя Имя "_cp), ColSort::Toggle, ColSortState::Off),
                 fw::Sorted(fw::ColumnChars("Отчество"_cp, 30, 'a'), ColSort::Toggle, ColSortState::Off),
                 number,
                 fw::Sorted(fw::ColumnChars("ИНН"_cp, 14, '0'), ColSort::Toggle, ColSortState::Off),
                 centred(fw::ColumnFitted("Дата рождения"_cp, " Дата рождения "_cp)),
                 centred(fw::ColumnChars("Документ"_cp, 6, '0')),
                 fw::ColumnFitted("Серия и номер"_cp, " Серия и номер "_cp),
                 fw::ColumnFiller()});
    SearchColumnSet(kSurnameColumn);
    SearchCaptionSet("Быстрый поиск"_cp, "Поиск по фамилии"_cp, "Фамилия, которую требуется найти"_cp);
    SearchEnable();
}

void TDRsmView::RecordRowAdd(om::TOzBase& Table) {
    // RecordRowAdd fills the row from these fields; the document kind is translated through
    // DocumentCode only when both the callback and DOCUM are non-empty, otherwise its cell is
    // empty. Series and number are joined with a space, so two empty fields still give " ".
    const std::string document = Table.ValueGetByName("DOCUM");
    RowAppend(Table.ValueGetByName("CODE"),
              {Table.ValueGetByName("SURNAME"), Table.ValueGetByName("NAME"), Table.ValueGetByName("NAME2"),
               Table.ValueGetByName("CODE"), Table.ValueGetByName("INN"), Table.ValueGetByName("BORNDATE"),
               DocumentCode && !document.empty() ? DocumentCode(document) : std::string(),
               Table.ValueGetByName("DOCSER") + " " + Table.ValueGetByName("DOCNUM")});
}

void TDRsmView::CellIconGet(int Key, int Row, int& Icon) {
    // The base class chooses the icon first; only the mark column of a marked row is overridden.
    fw::TDBF_View::CellIconGet(Key, Row, Icon);
    if (Key == kMarkColumn && Marked(Row)) Icon = kMarkedIcon;
}

void TDRsmView::ListDblClick() {
    if (OnMarkToggle) OnMarkToggle();
}

void TDRsmView::ListKeyDown(ui::Key& Key, ui::ShiftState Shift) {
    // The base class handles the key first, so navigation keys keep working. Enter is then zeroed
    // so it goes no further once OnEnter has it.
    fw::TOmColLi::ListKeyDown(Key, Shift);
    if (Key != ui::VK_RETURN) return;
    Key = 0;
    if (OnEnter) OnEnter();
}

void TDRsmView::ListKeyPress(char& Key) {
    // These characters are dropped before the base class sees them, since the base class would
    // otherwise open the quick search with them.
    if (Key == '+' || Key == '-') {
        Key = 0;
        return;
    }
    fw::TDBF_View::ListKeyPress(Key);
}

void TDRsmView::SearchEnter() {
    if (OnSearching) OnSearching(true);
}

void TDRsmView::SearchEnd() {
    if (OnSearching) OnSearching(false);
}

int TDRsmView::MarkedCount() const {
    int marked = 0;
    // Walks every row on each call, so the cost grows with the list; ButtonsUpdate calls it after
    // every mark change.
    for (int row = 0; row < rowCount(); ++row) marked += Marked(row) ? 1 : 0;
    return marked;
}

std::vector<std::string> TDRsmView::MarkedNumbers() const {
    std::vector<std::string> numbers;
    // Stored indices follow load order, which is file order. With Яковлев (12), Борисова (7) and
    // Абрамов (3) loaded in that order and the first and last marked, the result is {"12", "3"}
    // even though the list shows Абрамов first.
    for (int row = 0; row < rowCount(); ++row)
        if (Marked(row)) numbers.push_back(CellGet(kNumberColumn, row));
    return numbers;
}

}  // namespace rost07a
