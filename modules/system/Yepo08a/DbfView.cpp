#include "DbfView.h"

#include "Finally.h"
#include "FormDBF.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace yepo08a {

namespace {

constexpr int kIconNormal = 2, kIconEdit = 3, kIconBusy = 4;

using fw::ColSort;
using fw::ColSortState;

fw::TOmColLiColumn share(const std::string& caption, int weight, ColSort sortKind, ColSortState sortState) {
    return fw::Sorted(fw::ColumnText(caption, weight), sortKind, sortState);
}

fw::TOmColLiColumn fitted(const std::string& caption, std::string sample, ColSort sortKind, ColSortState sortState) {
    return fw::Sorted(fw::ColumnFitted(caption, std::move(sample)), sortKind, sortState);
}

}  // namespace

TDBF_View::TDBF_View(ui::WinControl* Panel) : fw::TOmColLi(Panel) {
    CaptionsHide();
    TotalsHide();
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

std::vector<fw::TOmColLiColumn> TDBF_View::Columns() const { return {share("Наименование"_cp, 100, ColSort::Cycle, ColSortState::Ascending)}; }

void TDBF_View::ColumnsSetup() {
    std::vector<fw::TOmColLiColumn> columns = {fw::ColumnIcon(kIconNormal)};
    for (fw::TOmColLiColumn& c : Columns()) columns.push_back(std::move(c));
    columns.push_back(fw::ColumnFiller());
    ColumnsMake(columns);
    SearchColumnSet(1);
}

void TDBF_View::RowAppend(const std::string& Code, const std::vector<std::string>& Texts) {
    Codes.push_back(Code);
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
    Timer->setEnabled(false);
    Finally resume([this] { Timer->setEnabled(true); });
    if (!Reader->Changed()) return;
    const int top = listBox()->topIndex();
    const int selected = RowSelected();
    const std::string code = selected >= 0 ? CodeOfRow(selected) : std::string();
    Reload(false);
    if (selected >= 0) RowSelect(RowOfCode(code));
    listBox()->setTopIndex(top);
    DoListClick();
}

bool TDBF_View::HasSelection() { return rowCount() > 0 && PositionSelected() >= 0; }

void TDBF_View::Choose() {
    if (!HasSelection()) return;
    if (Reader) Reader->ChosenCode = CodeOfRow(RowSelected());
    if (auto* form = dynamic_cast<TFormDBF_*>(hostPanel()->form())) form->setModalResult(1);
}

void TDBF_View::CellIconGet(int Key, int Row, int& Icon) {
    fw::TOmColLi::CellIconGet(Key, Row, Icon);
    if (Key != 0) return;
    const std::string value = CellGet(0, Row);
    if (value == "И"_cp) Icon = kIconEdit;
    else if (value == "З"_cp) Icon = kIconBusy;
}

void TDBF_View::CellText(int, int, const std::string&, std::string& Text) { Text.clear(); }

void TDBF_View::ListDblClick() { Choose(); }

void TDBF_View::ListKeyDown(ui::Key& Key, ui::ShiftState Shift) {
    fw::TOmColLi::ListKeyDown(Key, Shift);
    if (Key != ui::VK_RETURN) return;
    Key = 0;
    if (keyNest_ > 0) return;
    ++keyNest_;
    Finally out([this] { --keyNest_; });
    Choose();
}

void TDBF_View::ListClick() {
    fw::TOmColLi::ListClick();
    if (auto* form = dynamic_cast<om::TOmForm*>(hostPanel()->form())) form->ButtonsUpdate(0);
}

// ---------------------------------------------------------------------------

std::vector<fw::TOmColLiColumn> TDCznView::Columns() const {
    return {share("Код"_cp, 10, ColSort::Cycle, ColSortState::Ascending), share("Наименование"_cp, 90, ColSort::Cycle, ColSortState::Ascending)};
}

void TDCznView::RecordRowAdd(om::TOzBase& Table) {
    const std::string code = Table.ValueGetByName("CODE");
    RowAppend(code, {code, Table.ValueGetByName("NAME")});
}

std::vector<fw::TOmColLiColumn> TDShtView::Columns() const {
    return {share("Наименование"_cp, 70, ColSort::Cycle, ColSortState::Ascending), share("Сокращение"_cp, 20, ColSort::Cycle, ColSortState::Off), share("Код"_cp, 10, ColSort::Cycle, ColSortState::Off)};
}

void TDShtView::RecordRowAdd(om::TOzBase& Table) {
    if (Table.ValueGetByName("LEVEL") != LevelText) return;
    const std::string code = Table.ValueGetByName("KOD_T_ST");
    RowAppend(code, {Table.ValueGetByName("SOCRNAME"), Table.ValueGetByName("SCNAME"), code});
}

// ---------------------------------------------------------------------------

TDLevelView::TDLevelView(ui::WinControl* Panel, TLevel Level) : TDBF_View(Panel), Level(Level) {}

std::vector<fw::TOmColLiColumn> TDLevelView::Columns() const {
    const int length = LevelBook(Level).CodeLength;
    std::vector<fw::TOmColLiColumn> columns = {share("Наименование"_cp, Level == lvRegion ? 70 : 80, ColSort::Toggle, ColSortState::Ascending),
                                               share("Сокращение"_cp, 20, ColSort::Toggle, ColSortState::Off)};
    if (Level >= lvCity) columns.push_back(fitted("Индекс"_cp, "000000", ColSort::Toggle, ColSortState::Off));
    columns.push_back(fitted("Код"_cp, std::string(std::size_t(length), '0') + ":00", ColSort::Toggle, ColSortState::Ascending));
    return columns;
}

void TDLevelView::LoadStart(om::TOzBase& Table) {
    fCode_ = Table.FieldIndex("CODE");
    fName_ = Table.FieldIndex("NAME");
    fAbbr_ = Table.FieldIndex("SOCR");
    fIndex_ = Table.FieldIndex("INDEX");
}

void TDLevelView::RecordRowAdd(om::TOzBase& Table) {
    const std::string code = Table.ValueGet(fCode_);
    const std::string& prefix = static_cast<const TADR_Use*>(Reader)->Prefix;
    if (!code.starts_with(prefix)) return;
    const std::string abbr = Table.ValueGet(fAbbr_);
    if (!AbbrFilter.empty() && om::upperText(abbr) != AbbrFilter) return;
    const std::string rowCode = om::StrLeft(code, LevelBook(Level).CodeLength);
    const std::string variant = om::StrRight(code, 2);
    std::vector<std::string> texts = {Table.ValueGet(fName_), abbr};
    if (Level >= lvCity) texts.push_back(Table.ValueGet(fIndex_));
    texts.push_back(variant == "00" ? rowCode : rowCode + ":" + variant);
    RowAppend(rowCode, texts);
}

void TDLevelView::ProgressShow(om::TOzBase& Table) {
    const int n = Table.Current;
    const std::string count = om::IntToText(n) + "/" + om::IntToText(Table.RecordCount);
    if (Level == lvRegion) return StatusSet(count);
    const int every = Level == lvTown ? 100 : Level == lvStreet ? 200 : 1;
    if (n % every == 0) StatusSet(om::StrAfterLastChar(Table.FileName(), '/') + ":" + count);
}

void TDLevelView::ReaderLoad() {
    if (Level == lvRegion || Opened.Region() != "00") return TDBF_View::ReaderLoad();
    const std::string remembered = Reader->FileName;
    Reader->Abort = false;
    for (int n = 1; n <= 99 && !Reader->Abort; ++n) {
        const std::string name = FileStem + om::StrPadLeft(om::IntToText(n), '0', 2) + ".dbf";
        if (TableExists(name)) {
            Reader->FileNameSet(name);
            Reader->Load();
        }
        ui::application().processMessages();
    }
    Reader->FileNameSet(remembered);
    // The table of region "00" is normally not there: no box for it.
    if (TableExists(remembered)) Reader->Load();
}

}  // namespace yepo08a
