/*
 * The pick list built on TOmColLi. Reload clears the rows and Codes, lets Reader load (through
 * TDListUse each live record comes back as RecordRowAdd), then sorts. Codes grows in step with the
 * rows, one code per appended row. The timer polls Reader->Changed every 1000 ms once LoadFirst
 * has enabled it. Choose copies the selected row's code into Reader->ChosenCode and closes the
 * host form with modal result 1.
 */
#include "DbfView.h"

#include "Finally.h"
#include "dialogs/OmForm.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace fw {

namespace {

// Image indices of the row icons: every row starts with kIconNormal in column 0, and CellIconGet
// swaps in kIconEdit or kIconBusy.
constexpr int kIconNormal = 2, kIconEdit = 3, kIconBusy = 4;

TOmColLiColumn share(const std::string& caption, int weight, ColSort sortKind, ColSortState sortState) {
    return Sorted(ColumnText(caption, weight), sortKind, sortState);
}

}  // namespace

TDBF_View::TDBF_View(ui::WinControl* Panel, bool HeadersShown) : TOmColLi(Panel) {
    if (!HeadersShown) {
        CaptionsHide();
        TotalsHide();
    }
    // The timer is created disabled; it is deleted by this destructor and switched on only at the
    // end of LoadFirst.
    Timer = new ui::Timer(Panel->owner());
    Timer->setName(Panel->name() + "DBF_ViewTimer");
    Timer->setInterval(1000);
    Timer->setEnabled(false);
    Timer->onTimer = [this] { TimerCheck(); };
}

TDBF_View::~TDBF_View() {
    delete Timer;
    Reader = nullptr;
}

std::vector<TOmColLiColumn> TDBF_View::Columns() const { return {share("Наименование"_cp, 100, ColSort::Cycle, ColSortState::Ascending)}; }

void TDBF_View::ColumnsSetup() {
    // Column 0 holds the icon, the view's columns start at 1, the filler comes last; search
    // therefore uses the first view column.
    std::vector<TOmColLiColumn> columns = {ColumnIcon(kIconNormal)};
    for (TOmColLiColumn& c : Columns()) columns.push_back(std::move(c));
    columns.push_back(ColumnFiller());
    ColumnsMake(columns);
    SearchColumnSet(1);
}

void TDBF_View::RowAppend(const std::string& Code, const std::vector<std::string>& Texts) {
    // Codes and the rows are appended together and cleared together in Reload, so a row's data
    // index is its index in Codes.
    Codes.push_back(Code);
    // Column 0 gets an empty cell; CellIconGet reads that cell's text to pick the icon.
    CellAdd(0, {});
    for (std::size_t i = 0; i < Texts.size(); ++i) CellAdd(int(i) + 1, Texts[i]);
    RowAdd();
}

void TDBF_View::RecordRowAdd(om::TOzBase& Table) {
    RowAppend(Table.ValueGetByName("CODE"), {Table.ValueGetByName("NAME")});
}

void TDBF_View::ReaderLoad() { Reader->Load(); }

void TDBF_View::Reload(bool ShowWait) {
    if (ShowWait) TextShow("Ожидайте..."_cp);
    BeginUpdate();
    // EndUpdate runs, and Loading is reset, even if the reader's load throws.
    Finally end([this] { EndUpdate(); });
    RowsClear();
    Codes.clear();
    if (Reader) {
        Loading = true;
        Finally loaded([this] { Loading = false; });
        ReaderLoad();
    }
    StatusSet({});
    RowsSort();
}

void TDBF_View::LoadFirst(ui::WinControl& Panel, const std::function<void()>& Select) {
    Panel.setEnabled(false);
    {
        // Declared before the bracket, so it runs after the bracket has ended: the panel is
        // re-enabled and the click fires only once the update is over.
        Finally ready([&] {
            Panel.setEnabled(true);
            DoListClick();
            listBox()->setFocus();
        });
        UpdateBracket bracket(*this);
        Reload(false);
        Select();
    }
    Timer->setEnabled(true);
}

void TDBF_View::StatusSet(const std::string& Text) {
    if (auto* form = dynamic_cast<om::TOmFormMain*>(hostPanel()->form())) form->StatusBarOm->setSimpleText(Text);
}

std::string TDBF_View::CodeOfRow(int Row) const {
    return Row >= 0 && Row < int(Codes.size()) ? Codes[std::size_t(Row)] : std::string();
}

int TDBF_View::RowOfCode(const std::string& Code) const {
    for (std::size_t i = 0; i < Codes.size(); ++i)
        if (Codes[i] == Code) return int(i);
    return -1;
}

void TDBF_View::TimerCheck() {
    if (!Timer->enabled() || !Reader) return;
    // Off during the check so that messages let through by a reload cannot start another check;
    // the enabled() test above drops any such call.
    Timer->setEnabled(false);
    Finally resume([this] { Timer->setEnabled(true); });
    if (!Reader->Changed()) return;
    const int top = listBox()->topIndex();
    const int selected = RowSelected();
    const std::string code = selected >= 0 ? CodeOfRow(selected) : std::string();
    Reload(false);
    // The row is found again by its code, since the reload rebuilt and re-sorted the rows; a code
    // that has gone gives -1.
    if (selected >= 0) RowSelect(RowOfCode(code));
    listBox()->setTopIndex(top);
    DoListClick();
}

bool TDBF_View::HasSelection() { return rowCount() > 0 && PositionSelected() >= 0; }

void TDBF_View::Choose() {
    if (!HasSelection()) return;
    if (Reader) Reader->ChosenCode = CodeOfRow(RowSelected());
    if (ui::Form* form = hostPanel()->form()) form->setModalResult(1);
}

void TDBF_View::CellIconGet(int Key, int Row, int& Icon) {
    TOmColLi::CellIconGet(Key, Row, Icon);
    if (Key != 0) return;
    const std::string value = CellGet(0, Row);
    // Column 0's cell text chooses the icon: two marker texts map to Edit and Busy, and any other
    // text keeps the inherited icon.
    if (value == "И"_cp) Icon = kIconEdit;
    else if (value == "З"_cp) Icon = kIconBusy;
}

void TDBF_View::CellText(int, int, const std::string&, std::string& Text) { Text.clear(); }

void TDBF_View::ListDblClick() { Choose(); }

void TDBF_View::ListKeyDown(ui::Key& Key, ui::ShiftState Shift) {
    TOmColLi::ListKeyDown(Key, Shift);
    if (Key != ui::VK_RETURN) return;
    // Zeroing the key stops further handling of Enter, and keyNest_ keeps a nested Enter from
    // choosing twice while Choose runs.
    Key = 0;
    if (keyNest_ > 0) return;
    ++keyNest_;
    Finally out([this] { --keyNest_; });
    Choose();
}

void TDBF_View::ListClick() {
    TOmColLi::ListClick();
    // Only a host derived from TOmForm gets its buttons updated; any other form is left alone.
    if (auto* form = dynamic_cast<om::TOmForm*>(hostPanel()->form())) form->ButtonsUpdate(0);
}

}  // namespace fw
