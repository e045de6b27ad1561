#include "CodeBookView.h"

#include "lists/ColumnPresets.h"
#include "lists/ListPictures.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace fw {

namespace {

constexpr int kMarkKey = 0;

// A captioned column sorts when its caption is clicked and reverses on a
// second click; the sort group, which has no caption, sorts silently ahead
// of the columns to its right and keeps its sort.
TOmColLiColumn bookColumn(const TOmColLiColumn& c) {
    return Sorted(c, c.Caption.empty() ? ColSort::On : ColSort::Reverse, c.SortState, IconPlace::AfterText);
}

bool named(const TOmColLiItem& c) { return c.Sortable() && !c.Caption.empty(); }

}  // namespace

TOmColLiColumn SortOnly(TOmColLiColumn Column) {
    Column.ValueKind = ColValues::Computed;
    // No room: a strip of a few pixels without text would only look broken.
    constexpr int kMargin = 4;  // every column adds it to its width
    Column.WidthKind = ColWidth::Pixels;
    Column.Width = -kMargin;
    Column.WidthText.clear();
    return Column;
}

std::string EditStateMark(const std::string& Editing, const std::string& Busy) {
    if (!Editing.empty()) return "И"_cp;
    if (!Busy.empty()) return "З"_cp;
    return {};
}

TCodeBookView::TCodeBookView(ui::WinControl* HostPanel) : TOmBVisIt(HostPanel) {
    TotalsHide();
    headerTop()->onSectionClick = [this](ui::HeaderSection& s) { CaptionClick(s); };
}

TCodeBookView::~TCodeBookView() { job_.reset(); }

void TCodeBookView::JobSet(std::unique_ptr<TOmBVisItJobIt> OwnJob) {
    job_ = std::move(OwnJob);
    job_->View = this;
    Job = job_.get();
}

void TCodeBookView::ColumnsBuild(const std::vector<TOmColLiColumn>& Columns) {
    std::vector<TOmColLiColumn> columns = {ColumnIcon(pcNormal)};
    for (const TOmColLiColumn& c : Columns) columns.push_back(captionFitted(bookColumn(c)));
    columns.push_back(ColumnFiller());
    ColumnsMake(columns);
    arrowShow();
}

TOmColLiItem* TCodeBookView::SortColumn() const {
    for (TOmColLiItem* c = columns(); c; c = c->Next)
        if (named(*c) && c->SortState != ColSortState::Off) return c;
    return nullptr;
}

void TCodeBookView::arrowShow() {
    TOmColLiItem* sorting = SortColumn();
    for (TOmColLiItem* c = columns(); c; c = c->Next) {
        const bool arrow = c == sorting;
        c->SortIconUp = arrow ? pcSortUp : -1;
        c->SortIconDown = arrow ? pcSortDown : -1;
    }
    headerTop()->invalidate();
}

void TCodeBookView::CaptionClick(ui::HeaderSection& Section) {
    TOmColLiItem* clicked = columnOf(Section.index());
    if (updating() || !clicked || !named(*clicked)) return;
    // Columns sorted along with the one that shows the arrow step aside: the
    // rows then follow the clicked column (after the silent sort group).
    if (clicked != SortColumn())
        for (TOmColLiItem* c = columns(); c; c = c->Next)
            if (named(*c)) c->SortState = ColSortState::Off;
    SectionClick(Section);
    arrowShow();
}

// A sample narrower than the column's caption with its sort arrow (" 00000000 "
// under "Начало") would cut the header to "Нача...", which tells the user
// nothing: such a column takes the caption's width instead.
TOmColLiColumn TCodeBookView::captionFitted(TOmColLiColumn Column) const {
    if (Column.WidthKind != ColWidth::Sample || Column.Caption.empty()) return Column;
    constexpr int kMargins = 10;  // the header's inner margins and a little air
    const ui::Application& app = ui::application();
    const int caption = app.textExtent(headerTop()->font(), Column.Caption).width +
                        ListPictureGet(ListPicture::SortUp).width() + kMargins;
    const int sample = app.textExtent(listBox()->font(), Column.WidthText).width;
    if (caption <= sample) return Column;
    Column.WidthKind = ColWidth::Pixels;
    Column.Width = caption + 4;  // as the sample's width is counted
    Column.WidthText.clear();
    return Column;
}

void TCodeBookView::CardRowAdd(int Kind, const std::string& Code, const std::string& Mark,
                               const std::vector<std::string>& Values, bool Blocked,
                               std::vector<std::string> Details) {
    // A record without К is no card: it could be neither found again nor
    // chosen (the caller would get an empty code as its choice).
    if (Code.empty()) return;
    itemCode().ItemAdd(Kind, Code);
    CellAdd(kMarkKey, Mark);
    int key = kMarkKey;
    for (const std::string& value : Values) CellAdd(++key, value);
    RowAdd();
    blocked_.push_back(Blocked);
    details_.push_back(std::move(Details));
}

const std::vector<std::string>& TCodeBookView::RowDetails(int Row) const {
    static const std::vector<std::string> none;
    return Row >= 0 && Row < int(details_.size()) ? details_[std::size_t(Row)] : none;
}

bool TCodeBookView::RowBlocked(int Row) const {
    return Row >= 0 && Row < int(blocked_.size()) && blocked_[std::size_t(Row)];
}

bool TCodeBookView::SelectedChoosable() const {
    const int row = RowSelected();
    return row >= 0 && !RowBlocked(row);
}

void TCodeBookView::RowsClear() {
    TOmBVisIt::RowsClear();
    blocked_.clear();
    details_.clear();
}

void TCodeBookView::CellIconGet(int Key, int Row, int& Icon) {
    if (Key == kMarkKey) {
        const std::string mark = CellGet(kMarkKey, Row);
        if (mark == "И"_cp) Icon = pcEdit;
        else if (mark == "З"_cp) Icon = pcBusy;
        else if (mark == "#") Icon = pcOutside;
        else if (mark == "_") Icon = -1;
    }
    TOmBVisIt::CellIconGet(Key, Row, Icon);
}

void TCodeBookView::CellPaint(ui::Canvas& Canvas, int Key, int Row, const ui::Rect& Rect) {
    if (RowBlocked(Row)) Canvas.font.color = ui::clSilver;
    TOmBVisIt::CellPaint(Canvas, Key, Row, Rect);
}

void TCodeBookView::CellText(int, int, const std::string&, std::string& Text) { Text.clear(); }

void TCodeBookView::ListDblClick() {
    TOmBVisIt::ListDblClick();
    ChooseDo();
}

bool TCodeBookView::CanChoose(int Kind) { return PickMode && TOmBVisIt::CanChoose(Kind); }

void TCodeBookView::ItemFormCreate(int, om::TOmForm*& Form) { Form = EditorCreate(); }

void TCodeBookView::ItemFormFree(int, om::TOmForm*& Form) {
    delete Form;
    Form = nullptr;
}

void TCodeBookView::ReloadNow() {
    if (Job && Job->Schema) Job->Schema->LastStampForget();
    ChangeCheckNow();
}

void TCodeBookView::resultStore(bool done, int kind, const std::string& code) {
    om::TOmForm* form = ownerForm();
    if (!form) return;
    form->ItemKind = done ? kind : -1;
    form->ItemCode = done ? code : std::string();
}

void TCodeBookView::ChooseDo() {
    int kind = -1;
    std::string code;
    // Only what "Да" would choose: never an information card.
    const bool done = SelectedChoosable() && ChooseSelected(kind, code);
    resultStore(done, kind, code);
}

void TCodeBookView::CardAddDo() {
    std::string code;
    int flags = -1;
    resultStore(ItemAdd(0, code, flags), 0, code);
}

void TCodeBookView::ItemEditDo() {
    int kind = -1, flags = -1;
    std::string code;
    resultStore(ItemEdit(kind, code, flags), kind, code);
}

void TCodeBookView::ItemDeleteDo() {
    int kind = -1, flags = -1;
    std::string code;
    resultStore(ItemDelete(kind, code, flags), kind, code);
}

void TCodeBookView::ItemUnlockDo() {
    int kind = -1, flags = -1;
    std::string code;
    resultStore(ItemUnlock(kind, code, flags), kind, code);
}

}  // namespace fw
