/*
 * Implements a multi-column list drawn over a sorted, owner-drawn list box. Each column keeps its
 * cell values by data row index. Each box item is only text: a separator, a sort key, a separator,
 * then the row's data index, so the box's own text ordering decides the order of rows on screen.
 * Positions (places in the box) become data rows by parsing the index after the last separator,
 * and painting reads each column's value for that row. A sort writes every row's ranks in the
 * sorted columns as fixed-width numbers into the key, and the quick search finds rows by the same
 * ranks. Changes run inside nested update brackets that hold off painting and header clicks until
 * the outermost ends, and clicks, entries and exits pass through position-to-row chains where an
 * assigned handler replaces the virtual step.
 */
#include "OmColLi.h"

#include "CellLayout.h"
#include "ColumnTotals.h"
#include "ColumnsWidth.h"
#include "dialogs/OmEvent.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

#include <algorithm>
#include <numeric>
#include <utility>

using om::operator""_cp;

namespace fw {

namespace {

// Splits an item into its sort key and its data index; an item reads separator, key, separator,
// index, so the row index never takes part in the key.
constexpr char kSep = '\\';
// Row height of the list box in pixels; TextShow also makes the wait panel this tall.
constexpr int kItemHeight = 20;
constexpr int kHeaderHeight = 21;

// The data index after the last separator of a list item.
int indexOfItem(std::string_view item) { return om::StrToIntLead(om::StrTrim(om::StrAfterLastChar(item, kSep))); }

// The sort key: the text between the first and the second separator.
std::string_view sortKeyOfItem(std::string_view item) {
    // The search starts at 1 because position 0 holds the opening separator; an item shorter than
    // two characters, or with no second separator, has no key and gives an empty view.
    std::size_t end = item.find(kSep, 1);
    return item.size() < 2 || end == std::string_view::npos ? std::string_view() : item.substr(1, end - 1);
}

// An item: the sort key between two separators, then the row's index with
// at least `digits` digits.
std::string itemText(std::string_view key, int row, int digits) {
    std::string item(1, kSep);
    item += key;
    item += kSep;
    // Digits 0 writes the index unpadded; as the box orders items by text, unpadded indexes sort
    // as text, which is why RowsGathered and RowsSort pad them.
    rankAppend(item, row, digits);
    return item;
}

// Compares only the first prefix.size() characters, both converted by om::upperText, so an empty
// prefix matches any text and a prefix longer than the text matches none.
bool beginsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return prefix.size() <= text.size() && om::upperText(text.substr(0, prefix.size())) == om::upperText(prefix);
}

// How a caption click changes a column's sort state, and whether that
// counts as a change.
std::pair<ColSortState, bool> nextSortState(ColSort sortKind, ColSortState state) {
    using enum ColSortState;
    // For On, clicking a column already ascending reports no change and so no resort; Toggle,
    // Cycle and Reverse always report one, e.g. Cycle goes Off, Ascending, Descending, Off; any
    // other kind forces Off and counts as a change only if the column was sorted.
    switch (sortKind) {
    case ColSort::On: return {Ascending, state != Ascending};
    case ColSort::Toggle: return {state == Off ? Ascending : Off, true};
    case ColSort::Cycle: return {state == Off ? Ascending : state == Ascending ? Descending : Off, true};
    case ColSort::Reverse: return {state == Ascending ? Descending : Ascending, true};
    case ColSort::ToggleDescending: return {state == Off ? Descending : Off, true};
    case ColSort::OnDescending: return {Descending, state != Descending};
    default: return {Off, state != Off};
    }
}

// The bitmap is null when the image list has no entry for the id.
struct PlacedIcon {
    const ui::Bitmap* bitmap = nullptr;
    ui::Color transparent = 0;
};

// Text and icons laid out in an area, ready to draw.
struct Drawing {
    ui::Rect area;
    CellPlacement placement;
    std::vector<PlacedIcon> icons;
};

// icons: (image id, place), outermost first; unregistered ids take no room.
Drawing layOut(ui::Canvas& c, const om::TOmImageList& images, const ui::Rect& area, ColAlign align,
               const std::string& text, std::initializer_list<std::pair<int, IconPlace>> icons) {
    Drawing d;
    d.area = area;
    std::vector<CellIcon> room;
    // Each requested icon gets an entry in both lists, an unfound one with zero width, so indexes
    // into icons and placement.iconX stay aligned.
    for (auto [id, place] : icons) {
        PlacedIcon p;
        images.Find(id, p.bitmap, p.transparent);
        room.push_back({p.bitmap ? p.bitmap->width() : 0, int(place)});
        d.icons.push_back(p);
    }
    // Text is measured with the canvas being drawn on, so its font decides where the text goes and
    // where it is cut short.
    d.placement = placeCell(area.left, area.right, int(align), text, room,
                            [&c](std::string_view s) { return c.textWidth(s); });
    return d;
}

void draw(ui::Canvas& c, const Drawing& d) {
    // A hidden column's cell or section has no room: its "..." would show
    // beside its neighbour's.
    if (d.area.width() <= 0 || d.area.height() <= 0) return;
    for (std::size_t i = 0; i < d.icons.size(); ++i) {
        const PlacedIcon& p = d.icons[i];
        if (!p.bitmap) continue;
        ui::Bitmap b = *p.bitmap;
        b.setTransparent(true, p.transparent);
        // Centres the icon vertically; a bitmap taller than the area starts at the area's top
        // instead of above it.
        int y = d.area.top + std::max(0, (d.area.height() - b.height()) / 2);
        c.draw(d.placement.iconX[i], y, b, d.area);
    }
    if (d.placement.text.empty()) return;
    c.brush.style = ui::bsClear;
    // Text is centred vertically and drawn with the area as its bounds; the clear brush leaves the
    // background already filled behind the letters.
    int y = d.area.top + (d.area.height() - c.textHeight(d.placement.text)) / 2;
    c.textRect(d.area, d.placement.textX, y, d.placement.text);
}

// Raises a count for the duration of a paint.
class CountGuard {
public:
    // Guards nest: RowDraw and headerSectionDraw return at once while the count is above zero, so
    // any paint started from inside a paint draws nothing.
    explicit CountGuard(int& count) : count_(count) { ++count_; }
    ~CountGuard() { --count_; }
    CountGuard(const CountGuard&) = delete;
    CountGuard& operator=(const CountGuard&) = delete;

private:
    int& count_;
};

}  // namespace

// Feeds the key set lazily: only values appended since the last call, from KeysTaken on, are
// added, so the first sort after a load pays for every row and later calls only for new ones. Keys
// must exist, which ColumnNew ensures for sortable columns.
const SortKeys& TOmColLiItem::SortedKeys() const {
    for (; KeysTaken < Values.size(); ++KeysTaken) Keys->add(Values[KeysTaken]);
    return *Keys;
}

// ---------------------------------------------------------------------------
// Components

template <class T>
T* TOmColLi::makeControl(ui::WinControl* parent, const char* suffix) {
    // Every part is owned by the host's owner and named after the host plus a suffix, so two lists
    // on one form under differently named hosts get distinct part names.
    T* c = new T(host_->owner());
    c->setName(host_->name() + suffix);
    c->setParent(parent);
    return c;
}

TOmColLi::TOmColLi(ui::WinControl* HostPanel) : host_(HostPanel) {
    // Built from the outside in: a borderless scroll box fills the host and scrolls only sideways;
    // the main panel inside it, sized by fitMainPanel to the columns' total width, holds the
    // caption header on top, the totals header at the bottom, the hidden sort progress bar above
    // it, and the list box in the rest.
    scrollBox_ = makeControl<ui::ScrollBox>(host_, "OmColLiScrollBox");
    scrollBox_->setBorder(false);
    scrollBox_->setVertScrollBarVisible(false);
    scrollBox_->setAlign(ui::alClient);

    panelMain_ = makeControl<ui::Panel>(scrollBox_, "OmColLiPanelMain");
    panelMain_->setBevelOuter(ui::bvNone);
    panelMain_->setBevelInner(ui::bvNone);
    panelMain_->setAlign(ui::alLeft);

    // Both headers use the host's font with bold, italic and underline removed, whatever the host
    // shows.
    ui::Font plain = host_->font();
    plain.bold = plain.italic = plain.underline = false;
    headerTop_ = makeControl<ui::HeaderControl>(panelMain_, "OmColLiHeaderTop");
    headerDown_ = makeControl<ui::HeaderControl>(panelMain_, "OmColLiHeaderDown");
    for (ui::HeaderControl* h : {headerTop_, headerDown_}) {
        h->setBorderWidth(2);
        h->setHeight(kHeaderHeight);
        h->setFont(plain);
        h->setStyle(ui::hsButtons);
        h->setAlign(h == headerTop_ ? ui::alTop : ui::alBottom);
    }

    panelSort_ = makeControl<ui::Panel>(panelMain_, "OmColLiPanelSort");
    panelSort_->setHeight(17);
    panelSort_->setBevelInner(ui::bvLowered);
    panelSort_->setBevelOuter(ui::bvRaised);
    panelSort_->hide();
    panelSort_->setEnabled(false);
    panelSort_->setAlign(ui::alBottom);
    gaugeSort_ = makeControl<ui::Gauge>(panelSort_, "OmColLiGaugeSort");
    gaugeSort_->setBorder(false);
    gaugeSort_->setForeColor(ui::clBlue);
    gaugeSort_->setProgress(0);
    gaugeSort_->setAlign(ui::alClient);

    listBox_ = makeControl<ui::ListBox>(panelMain_, "OmColLiListBox");
    listBox_->setItemHeight(kItemHeight);
    listBox_->setSorted(true);
    // Owner-drawn at a fixed height: an item's text is never shown, only read by ListDrawItem for
    // its row index.
    listBox_->setStyle(ui::lbOwnerDrawFixed);
    listBox_->setAlign(ui::alClient);
    listBox_->setTabOrder(0);

    // TextShow's text: a plain panel over the list's top left corner.
    panelWait_ = makeControl<ui::Panel>(panelMain_, "OmColLiPanelWait");
    panelWait_->setBevelOuter(ui::bvNone);
    panelWait_->setAlignment(ui::taLeftJustify);
    panelWait_->setColor(listBox_->color());
    panelWait_->hide();

    // The search line must exist before wireEvents hooks its edit's handlers.
    buildSearchLine();
    wireEvents();
}

void TOmColLi::buildSearchLine() {
    // The search line sits at the bottom of the host, outside the scroll box, so it stays in view
    // when the list scrolls sideways; it stays hidden and disabled until SearchStart.
    panelSearch_ = makeControl<ui::Panel>(host_, "OmColLiPanelSearch");
    panelSearch_->setHeight(29);
    panelSearch_->setBevelInner(ui::bvRaised);
    panelSearch_->setBevelOuter(ui::bvLowered);
    panelSearch_->hide();
    panelSearch_->setEnabled(false);
    panelSearch_->setAlign(ui::alBottom);
    labelSearch_ = makeControl<ui::Label>(panelSearch_, "OmColLiLabelSearch");
    labelSearch_->setBounds(8, 4, labelSearch_->width(), labelSearch_->height());
    labelSearch_->setCaption("Быстрый поиск"_cp);
    editSearch_ = makeControl<ui::Edit>(panelSearch_, "OmColLiEditSearch");
    // Only a first placement: SearchStart lays the edit out again after sizing the label to its
    // caption.
    editSearch_->setBounds(100, 4, panelSearch_->width() - 108, editSearch_->height());
    editSearch_->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
}

void TOmColLi::wireEvents() {
    // Every handler captures this; the destructor deletes the controls holding them and detaches
    // the host's resize handler, since the host outlives the list.
    listBox_->onClick = [this] { ListBoxClick(); };
    listBox_->onDblClick = [this] { ListDblClick(); };
    listBox_->onEnter = [this] { ListEnter(); };
    listBox_->onExit = [this] { ListExit(); };
    listBox_->onDrawItem = [this](ui::Canvas& c, int i, const ui::Rect& r, ui::OwnerDrawState s) {
        ListDrawItem(c, i, r, s);
    };
    listBox_->onKeyDown = [this](ui::Key& k, ui::ShiftState s) { ListKeyDown(k, s); };
    listBox_->onKeyPress = [this](char& k) { ListKeyPress(k); };
    for (ui::HeaderControl* h : {headerTop_, headerDown_}) {
        bool totals = h == headerDown_;
        // Both headers share one drawing routine; totals tells it which header is asking.
        h->onDrawSection = [this, totals](ui::Canvas& c, ui::HeaderSection& s, const ui::Rect& r, bool) {
            headerSectionDraw(c, totals, s, r);
        };
        h->onSectionClick = [this](ui::HeaderSection& s) { SectionClick(s); };
        h->onSectionResize = [this, h](ui::HeaderSection& s) { HeaderSectionResize(*h, s); };
    }
    scrollBox_->onResize = [this] { ScrollBoxResize(); };
    editSearch_->onChange = [this] { doSearchChange(); };
    editSearch_->onEnter = [this] { doSearchEnter(); };
    editSearch_->onExit = [this] { SearchStop(); };
    editSearch_->onKeyPress = [this](char& k) {
        if (SearchPossible()) doSearchKeyPress(k);
    };
    // Takes the host's resize event only if no handler is there and notes it in panelResizeTaken_,
    // so the destructor clears only a handler of its own.
    if (!host_->onResize) {
        host_->onResize = [this] { PanelResize(); };
        panelResizeTaken_ = true;
    }
}

TOmColLi::~TOmColLi() {
    if (panelResizeTaken_) host_->onResize = nullptr;
    scrollBox_->onResize = nullptr;  // no layout reaches the list while it goes
    // The search line goes too: its handlers point here.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             listBox_, gaugeSort_, panelSort_, headerDown_, headerTop_, panelWait_, panelMain_, scrollBox_,
             editSearch_, labelSearch_, panelSearch_})
        delete c;
}

// ---------------------------------------------------------------------------
// Columns

void TOmColLi::ColumnsClear() {
    // The chain is detached through setColumns before made_ frees the columns it pointed to.
    headerTop_->clearSections();
    headerDown_->clearSections();
    listBox_->items().clear();
    setColumns(nullptr);
    made_.clear();
}

TOmColLiItem* TOmColLi::ColumnNew(const TOmColLiColumn& Column) {
    auto item = std::make_unique<TOmColLiItem>();
    static_cast<TOmColLiColumn&>(*item) = Column;
    // WidthText is kept only for the two kinds that measure a sample text.
    if (item->WidthKind != ColWidth::Sample && item->WidthKind != ColWidth::ShareAtLeastSample) item->WidthText.clear();
    // Only sortable columns get a key set, built for their DataKind.
    if (item->Sortable()) item->Keys.emplace(item->DataKind);
    int key = item->Key;
    // Renumbers every column after the new one from its key upward, so once ColumnsMake has built
    // the chain back to front, the keys run consecutively from the first column's own key, e.g. 5,
    // 6, 7.
    for (TOmColLiItem* c = item->Next; c; c = c->Next) c->Key = ++key;
    made_.push_back(std::move(item));
    return made_.back().get();
}

TOmColLiItem* TOmColLi::columnOf(int key) const {
    // Caches the last column found: a row's drawing asks for the columns in chain order, so the
    // next lookup is usually the cached one or its Next and a full walk is needed only otherwise;
    // an unknown key gives null.
    if (lastColumn_) {
        if (lastColumn_->Key == key) return lastColumn_;
        if (TOmColLiItem* next = lastColumn_->Next; next && next->Key == key) return lastColumn_ = next;
    }
    for (TOmColLiItem* c = columns_; c; c = c->Next)
        if (c->Key == key) return lastColumn_ = c;
    return nullptr;
}

// A negative index, or one past the last column, gives null.
TOmColLiItem* TOmColLi::columnAt(int index) const {
    if (index < 0) return nullptr;
    TOmColLiItem* c = columns_;
    for (; c && index > 0; --index) c = c->Next;
    return c;
}

void TOmColLi::ColumnsMake(const std::vector<TOmColLiColumn>& Columns) {
    // The wait text stays up until the bracket ends, when EndUpdate's repaint hides it.
    TextShow("Ожидайте..."_cp);
    UpdateBracket bracket(*this);
    ColumnsClear();
    TOmColLiItem* next = nullptr;
    // Built from the last column back so each new item can be handed its already made successor as
    // Next; the chain ends at the first column, which becomes the head.
    for (auto c = Columns.rbegin(); c != Columns.rend(); ++c) {
        TOmColLiColumn column = *c;
        column.Next = next;
        next = ColumnNew(column);
    }
    setColumns(next);
    HeadersBuild();
    ColumnsWidthCalc();
}

void TOmColLi::HeadersBuild() {
    // Sections are added in chain order, so a section's index is its column's place in the chain;
    // each header gets one per column, clickable only for sortable columns.
    for (TOmColLiItem* c = columns_; c; c = c->Next) {
        for (ui::HeaderControl* h : {headerTop_, headerDown_}) {
            ui::HeaderSection& s = h->addSection();
            s.setStyle(ui::hsOwnerDraw);
            s.setAllowClick(c->Sortable());
            // Drawn by the list; the text names the column to the readability check.
            if (h == headerTop_ && c->CaptionKind == ColCaption::Text) s.setText(c->Caption);
            (h == headerTop_ ? c->SectionTop : c->SectionDown) = &s;
        }
    }
    // The blank columns that end the row fill it; nothing past the last
    // column takes the mouse.
    for (int i = headerTop_->sectionCount() - 1; i >= 0 && columnAt(i)->Blank(); --i)
        for (ui::HeaderControl* h : {headerTop_, headerDown_}) h->section(i).setFiller(true);
}

// Measures with the list box's font through the application, so no paint needs to be running.
int TOmColLi::textWidth(std::string_view text) const {
    return ui::application().textExtent(listBox_->font(), text).width;
}

void TOmColLi::ColumnsWidthCalc() {
    // A shared column with Width 0 weighs 1.
    auto weightOf = [](const TOmColLiItem& c) { return c.Width == 0 ? 1 : c.Width; };
    auto fixedWidth = [this](const TOmColLiItem& c) { return ColumnFixedWidth(*this, c); };
    auto shared = [](ColWidth kind) { return kind == ColWidth::Share || kind == ColWidth::ShareAtLeastSample; };

    // Fixed columns add their full width; each shared column adds only its 4-pixel margin and its
    // weight, and loses any width it was widened to by an earlier call.
    int fixed = 0, weights = 0;
    for (TOmColLiItem* c = columns_; c; c = c->Next) {
        if (!shared(c->WidthKind)) {
            fixed += fixedWidth(*c);
            continue;
        }
        fixed += 4;
        weights += weightOf(*c);
        c->WidthCalc = 0;
    }
    int client = scrollBox_->clientWidth();
    // A shared column whose share is narrower than its caption and a typical
    // value (its sample, in kind 4) takes that width, and the others share
    // what is left: a list too narrow for them all scrolls sideways rather
    // than cut them.
    for (;;) {
        // Each round widens at most one column, the first still too narrow, then recomputes the
        // free width, because widening one shrinks the others' shares. E.g. client 404, one fixed
        // column of 100 and two shared of weight 1: fixed 108, free 292, shares 150; if the first
        // needs 200, fixed becomes 304, free 96, and the second gets 100.
        int free = std::max(0, client - fixed - 4);
        TOmColLiItem* widened = nullptr;
        for (TOmColLiItem* c = columns_; c && !widened; c = c->Next)
            if (shared(c->WidthKind) && c->WidthCalc == 0 && weightOf(*c) * free / weights + 4 < ColumnLeastWidth(*this, *c))
                widened = c;
        if (!widened) break;
        widened->WidthCalc = ColumnLeastWidth(*this, *widened);
        fixed += widened->WidthCalc - 4;
        weights -= weightOf(*widened);
    }
    int free = std::max(0, client - fixed - 4);
    for (TOmColLiItem* c = columns_; c; c = c->Next) {
        int w = 0;
        // The division never meets zero weights: a shared column with WidthCalc 0 still counts in
        // them.
        if (shared(c->WidthKind)) w = c->WidthCalc ? c->WidthCalc : weightOf(*c) * free / weights + 4;
        else w = fixedWidth(*c);
        if (c->SectionTop) {
            c->SectionTop->setWidth(w);
            c->SectionTop->setLeastWidth(ColumnLeastWidth(*this, *c));
        }
        if (c->SectionDown) c->SectionDown->setWidth(w);
    }
    fitMainPanel();
}

// The panel is as wide as the columns and never narrower than the view: a
// column made narrower leaves the list its size, its row ending in blank.
void TOmColLi::fitMainPanel() {
    // The 4-pixel margin plus every caption section's width.
    int width = 4;
    for (int i = 0; i < headerTop_->sectionCount(); ++i) width += headerTop_->section(i).width();
    panelMain_->setWidth(std::max(width, scrollBox_->clientWidth()));
}

// ---------------------------------------------------------------------------
// Rows and cells

void TOmColLi::RowAdd() {
    // While gathering, only counts the row for RowsGathered; otherwise adds an item with an empty
    // key and its unpadded index, the row count before the add, e.g. the fourth row gets 3.
    if (gathered_)
        ++*gathered_;
    else
        listBox_->items().add(itemText({}, rowCount(), 0));
}

// A second call while already gathering keeps the count.
void TOmColLi::RowsGather() {
    if (!gathered_) gathered_.emplace(0);
}

// Into an empty list box the rows go with their indexes padded to one
// width, which puts them in order as they stand: the box then has nothing
// to sort.
void TOmColLi::RowsGathered() {
    if (!gathered_) return;
    const int rows = *gathered_;
    gathered_.reset();
    if (rows == 0) return;
    // A box that already has items gets the new ones numbered on from its count and unpadded, as
    // RowAdd writes them; only an empty box gets padded indexes.
    const int first = listBox_->count();
    if (first > 0) {
        for (int row = first; row < first + rows; ++row) listBox_->items().add(itemText({}, row, 0));
        return;
    }
    // Pads every index to the width rankDigits gives for the row count, so text order matches
    // numeric order, and the whole list goes in with one assign.
    const int digits = rankDigits(rows);
    std::vector<std::string> items;
    items.reserve(std::size_t(rows));
    for (int row = 0; row < rows; ++row) items.push_back(itemText({}, row, digits));
    listBox_->items().assign(std::move(items));
}

void TOmColLi::CellAdd(int Key, std::string_view Value) {
    // Each call appends, so the nth value added to a column belongs to data row n−1; unknown keys
    // and columns that store no values ignore it.
    TOmColLiItem* c = columnOf(Key);
    if (!c || !c->StoresValues()) return;
    // The running total lives in the totals section's own text and grows as each value comes in.
    if (c->TotalsKind != ColTotals::None && c->SectionDown)
        c->SectionDown->setText(TotalsAdd(c->TotalsKind, c->SectionDown->text(), std::string(Value)));
    c->Values.push_back(Value);
}

std::string TOmColLi::CellGet(int Key, int Row, const std::string& Default) const {
    // An unknown column or a row the column holds no value for gives Default.
    TOmColLiItem* c = columnOf(Key);
    if (!c || Row < 0 || Row >= int(c->Values.size())) return Default;
    return std::string(c->Values[std::size_t(Row)]);
}

void TOmColLi::CellSet(int Key, int Row, const std::string& Value) {
    TOmColLiItem* c = columnOf(Key);
    if (!c || Row < 0 || Row >= int(c->Values.size())) return;
    c->Values.set(std::size_t(Row), Value);
    // A row already fed into the key set has its new value added there too, so a rank lookup can
    // find it; rows not yet fed are picked up by SortedKeys.
    if (c->Keys && std::size_t(Row) < c->KeysTaken) c->Keys->add(Value);
}

void TOmColLi::RowDelete(int Position) {
    // Position is a place in the box, not a data row; an out-of-range one does nothing.
    if (Position < 0 || Position >= rowCount()) return;
    UpdateBracket bracket(*this);
    int row = RowOf(Position);
    for (TOmColLiItem* c = columns_; c; c = c->Next) {
        // Erasing shifts every later row's value down one index; KeysTaken shrinks with it so that
        // SortedKeys does not skip a value.
        if (row >= int(c->Values.size())) continue;
        c->Values.erase(std::size_t(row));
        if (std::size_t(row) < c->KeysTaken) --c->KeysTaken;
    }
    // rowCount() still counts the deleted item here, so rowCount() - 1 is the count after the
    // delete.
    int digits = rankDigits(rowCount() - 1);
    std::vector<std::string> items;
    const ui::Strings& old = listBox_->items();
    // Keeps each remaining item's sort key and renumbers its index, so it still points at its
    // values: deleting row 3 turns an item for row 7 into one for row 6.
    for (int p = 0; p < old.size(); ++p) {
        if (p == Position) continue;
        const std::string& text = old[p];
        int index = indexOfItem(text);
        if (index > row) --index;
        std::string item = text.substr(0, text.rfind(kSep) + 1);
        rankAppend(item, index, digits);
        items.push_back(std::move(item));
    }
    listBox_->items().assign(std::move(items));
    // Selects the same place, or the new last one when the last was deleted; an emptied list gets
    // -1.
    PositionSet(std::min(rowCount() - 1, Position));
}

void TOmColLi::RowsClear() {
    // Columns, sections and key sets stay; values, keys, running totals and items go, and a gather
    // in progress restarts from zero.
    UpdateBracket bracket(*this);
    for (TOmColLiItem* c = columns_; c; c = c->Next) {
        if (c->Keys) c->Keys->clear();
        c->KeysTaken = 0;
        c->Values.clear();
        if (c->TotalsKind != ColTotals::None && c->SectionDown) c->SectionDown->setText({});
    }
    if (gathered_) *gathered_ = 0;
    listBox_->items().clear();
}

void TOmColLi::TotalsUpdate() {
    for (TOmColLiItem* c = columns_; c; c = c->Next) {
        if (!c->StoresValues() || c->TotalsKind == ColTotals::None || !c->SectionDown) continue;
        // Recomputed from every stored value, unlike the running total CellAdd keeps.
        c->SectionDown->setText(TotalsOf(c->TotalsKind, c->Values.strings()));
    }
}

// ---------------------------------------------------------------------------
// Positions and selection

int TOmColLi::RowOf(int Position) const {
    if (Position < 0 || Position >= rowCount()) return -1;
    return indexOfItem(listBox_->items()[Position]);
}

// RowOf checks both bounds itself, so a negative position also gives -1.
int TOmColLi::RowAt(int Position) const { return Position < rowCount() ? RowOf(Position) : -1; }

int TOmColLi::PositionSelected() const {
    // An item index that is set but not selected counts as no selection.
    int i = listBox_->itemIndex();
    if (rowCount() == 0 || i < 0 || !listBox_->selected(i)) return -1;
    return i;
}

void TOmColLi::PositionSet(int Position) {
    // The click chain fires even for -1, so handlers also hear of a cleared selection.
    listBox_->setItemIndex(Position);
    DoListClick();
}

// Clamps only from above: a position past the end selects the last row.
void TOmColLi::PositionSelect(int Position) { PositionSet(std::min(Position, rowCount() - 1)); }

void TOmColLi::RowSelect(int Row) {
    if (Row == -1) {
        PositionSet(-1);
        return;
    }
    // By the number itself: an item written before the last sort carries
    // its index unpadded.
    for (int p = 0; p < rowCount(); ++p) {
        if (RowOf(p) == Row) {
            PositionSet(p);
            return;
        }
        // Gives keepAlive a turn per position passed, since the scan grows with the row count; a
        // row no item carries leaves the selection unchanged.
        keepAlive();
    }
}

void TOmColLi::DoListClick() {
    // An assigned OnListClick replaces ListClick entirely, so the position and row steps run only
    // if it calls them.
    if (OnListClick) OnListClick(*this);
    else ListClick();
}

void TOmColLi::headerHide(ui::HeaderControl& header) {
    header.hide();
    header.setEnabled(false);
}

void TOmColLi::TotalsShow() {
    headerDown_->setEnabled(true);
    headerDown_->show();
}

// Clears the selection first; the panel stays until repaint, which the outermost EndUpdate calls.
void TOmColLi::TextShow(const std::string& Text) {
    listBox_->setItemIndex(-1);
    panelWait_->setCaption(Text);
    // As wide as the text plus 8 pixels and one row high, two pixels in from the list's top left
    // corner.
    panelWait_->setBounds(listBox_->left() + 2, listBox_->top() + 2, textWidth(Text) + 8, kItemHeight);
    panelWait_->show();
}

bool TOmColLi::textShown() const { return panelWait_->visible(); }

// ---------------------------------------------------------------------------
// Update brackets and painting

void TOmColLi::BeginUpdate() {
    // Only the outermost call acts: it blocks painting, disables the headers so SectionClick
    // ignores them, and starts the headers' and items' own updates; inner calls only count.
    if (updateCount_++ > 0) return;
    ++paintLock_;
    if (headerDisable_++ == 0) {
        headerTop_->setEnabled(false);
        headerDown_->setEnabled(false);
    }
    headerTop_->beginUpdate();
    headerDown_->beginUpdate();
    listBox_->items().beginUpdate();
}

void TOmColLi::EndUpdate() {
    // An EndUpdate with no open bracket does nothing.
    if (updateCount_ == 0 || --updateCount_ > 0) return;
    headerTop_->endUpdate();
    headerDown_->endUpdate();
    listBox_->items().endUpdate();
    if (headerDisable_ > 0 && --headerDisable_ == 0) {
        headerTop_->setEnabled(true);
        headerDown_->setEnabled(true);
    }
    // Releasing the last paint lock refits the panel and invalidates everything, which also hides
    // the wait text.
    if (paintLock_ > 0 && --paintLock_ == 0) {
        fitMainPanel();
        repaint();
    }
}

void TOmColLi::repaint() {
    panelWait_->hide();
    headerTop_->invalidate();
    headerDown_->invalidate();
    listBox_->invalidate();
}

void TOmColLi::RowDraw(ui::Canvas& Canvas, const std::string& ItemText, const ui::Rect& Rect) {
    // Draws nothing while rows change or another paint runs; the guard below then makes this paint
    // block any nested one.
    if (paintLock_ > 0) return;
    CountGuard painting(paintLock_);
    Canvas.fillRect(Rect);
    int row = indexOfItem(ItemText);
    int x = Rect.left + 2;
    for (TOmColLiItem* c = columns_; c; c = c->Next) {
        int w = c->SectionTop ? c->SectionTop->width() : 0;
        // The content area is the section width less two pixels on each side; a section narrower
        // than 4 pixels, such as a hidden column's, gets an empty area, which draw skips.
        ui::Rect inner{x, Rect.top + 2, x + std::max(0, w - 4), Rect.bottom - 2};
        int icon = c->CellIcon;
        CellIconGet(c->Key, row, icon);
        std::string text;
        // Columns of any other value kind show no text.
        if (c->ValueKind == ColValues::Stored) text = CellGet(c->Key, row);
        else if (c->ValueKind == ColValues::Computed) CellText(c->Key, row, {}, text);
        Drawing d = layOut(Canvas, imageList_, inner, c->CellAlign, text, {{icon, c->CellIconPlace}});
        // CellPaint gets the whole cell, margins included, and runs before text and icons, so what
        // it paints lies beneath them.
        CellPaint(Canvas, c->Key, row, ui::Rect{x - 2, Rect.top, x - 2 + w, Rect.bottom});
        draw(Canvas, d);
        x += w;
    }
}

void TOmColLi::headerSectionDraw(ui::Canvas& canvas, bool totals, ui::HeaderSection& section, const ui::Rect& rect) {
    if (paintLock_ > 0) return;
    CountGuard painting(paintLock_);
    canvas.brush.style = ui::bsSolid;
    canvas.fillRect(rect);
    // A section's index serves as the column key; with the chain's keys numbered from 0, as
    // ColumnNew does when the first key is 0, it names that section's column.
    TOmColLiItem* c = columnOf(section.index());
    if (!c) return;
    ui::Rect area{rect.left + kHeaderInset, rect.top + 2, rect.right - kHeaderInset, rect.bottom - 2};
    if (!totals) {
        std::string caption = c->Caption;
        if (c->CaptionKind == ColCaption::Code) CaptionByCode(c->Caption, caption);
        // The sort icon appears only while the column is sorted, outermost, with the header icon
        // next to the caption; -1 stands for no icon.
        int sortIcon = c->SortState == ColSortState::Ascending    ? c->SortIconUp
                       : c->SortState == ColSortState::Descending ? c->SortIconDown
                                                                  : -1;
        draw(canvas, layOut(canvas, imageList_, area, c->CaptionAlign, caption,
                            {{sortIcon, c->SortIconPlace}, {c->HeaderIcon, c->HeaderIconPlace}}));
    } else if (c->TotalsKind != ColTotals::None || c->TotalsIcon != -1) {
        draw(canvas, layOut(canvas, imageList_, area, c->TotalsAlign, section.text(),
                            {{c->TotalsIcon, c->TotalsIconPlace}}));
    }
}

// ---------------------------------------------------------------------------
// Virtual operations and their chains

void TOmColLi::CellPaint(ui::Canvas&, int, int, const ui::Rect&) {}

void TOmColLi::CellIconGet(int Key, int Row, int& Icon) {
    if (OnCellIconGet) OnCellIconGet(*this, Key, Row, Icon);
}

void TOmColLi::CaptionByCode(const std::string& Code, std::string& Caption) { Caption = Code; }

void TOmColLi::CellText(int Key, int Row, const std::string& Default, std::string& Text) {
    Text = CellGet(Key, Row, Default);
}

// The host's resize shares the width out again; a resize of the scroll box alone only refits the
// panel.
void TOmColLi::PanelResize() { ColumnsWidthCalc(); }

void TOmColLi::ScrollBoxResize() {
    fitMainPanel();
    if (paintLock_ == 0) repaint();
}

void TOmColLi::HeaderSectionResize(ui::HeaderControl& Header, ui::HeaderSection& Section) {
    // A hidden column's edge is its left neighbour's: a drag there leaves it hidden.
    const TOmColLiItem* column = columnOf(Section.index());
    if (column && column->Hidden()) Section.setWidth(0);
    else if (Section.width() < 4) Section.setWidth(4);
    ui::HeaderControl* other = &Header == headerTop_ ? headerDown_ : headerTop_;
    // The matching section of the other header follows, keeping captions and totals aligned.
    if (Section.index() < other->sectionCount()) other->section(Section.index()).setWidth(Section.width());
    fitMainPanel();
    listBox_->invalidate();
}

// While the rows change (an update bracket, a sort) a row is not even read:
// reading would sort the rows added so far in.
void TOmColLi::ListDrawItem(ui::Canvas& Canvas, int Index, const ui::Rect& Rect, ui::OwnerDrawState) {
    if (paintLock_ > 0) return;
    RowDraw(Canvas, listBox_->items()[Index], Rect);
}

void TOmColLi::ListEnter() { doPositionEnter(PositionSelected()); }
void TOmColLi::ListExit() { doPositionExit(PositionSelected()); }
// The chains run list, position, row: each step turns its argument into the next step's, and an
// assigned handler replaces its step.
void TOmColLi::ListClick() { doPositionClick(PositionSelected()); }
// No selection reaches RowClick as -1, since RowOf returns -1 for it.
void TOmColLi::PositionClick(int Position) { doRowClick(RowOf(Position)); }
void TOmColLi::PositionEnter(int Position) { doRowEnter(RowOf(Position)); }
void TOmColLi::PositionExit(int Position) { doRowExit(RowOf(Position)); }

void TOmColLi::doRowClick(int row) {
    if (OnRowClick) OnRowClick(*this, row);
    else RowClick(row);
}

void TOmColLi::doPositionClick(int position) {
    if (OnPositionClick) OnPositionClick(*this, position);
    else PositionClick(position);
}

void TOmColLi::doRowEnter(int row) {
    if (OnRowEnter) OnRowEnter(*this, row);
    else RowEnter(row);
}

void TOmColLi::doPositionEnter(int position) {
    if (OnPositionEnter) OnPositionEnter(*this, position);
    else PositionEnter(position);
}

void TOmColLi::doRowExit(int row) {
    if (OnRowExit) OnRowExit(*this, row);
    else RowExit(row);
}

void TOmColLi::doPositionExit(int position) {
    if (OnPositionExit) OnPositionExit(*this, position);
    else PositionExit(position);
}

void TOmColLi::doSearchEnter() {
    if (OnSearchEnter) OnSearchEnter(*this);
    else SearchEnter();
}

void TOmColLi::doSearchEnd() {
    if (OnSearchEnd) OnSearchEnd(*this);
    else SearchEnd();
}

void TOmColLi::doSearchKeyPress(char& key) {
    if (OnSearchKeyPress) OnSearchKeyPress(*this, key);
    else SearchKeyPress(key);
}

void TOmColLi::doSearchChange() {
    if (OnSearchChange) OnSearchChange(*this);
    else SearchChange();
}

// ---------------------------------------------------------------------------
// Sorting

void TOmColLi::SectionClick(ui::HeaderSection& Section) {
    // Clicks during any update bracket, including a running sort, are ignored.
    if (headerDisable_ > 0) return;
    UpdateBracket bracket(*this);
    TOmColLiItem* c = columnOf(Section.index());
    if (!c) return;
    auto [state, changed] = nextSortState(c->SortKind, c->SortState);
    c->SortState = state;
    if (changed) {
        headerTop_->invalidate();
        headerDown_->invalidate();
        // A click that leaves the state unchanged, such as On on an ascending column, does not
        // resort.
        RowsSort();
    }
    headerTop_->invalidate();
    headerDown_->invalidate();
}

// The place of the row's value among the column's keys, in the column's
// direction.
int TOmColLi::rowRank(const TOmColLiItem& Column, int Row) const {
    const CellValues& values = Column.Values;
    // A row the column holds no value for ranks as the empty value.
    const std::string_view value = Row >= 0 && Row < int(values.size()) ? values[std::size_t(Row)] : std::string_view();
    const SortKeys& keys = Column.SortedKeys();
    const int rank = keys.rankOf(value, sortCaseSensitive_);
    // Descending flips the rank: with 5 keys, rank 1 becomes 3; the max keeps it at 0 or above.
    return Column.SortState == ColSortState::Descending ? std::max(0, keys.count() - rank - 1) : rank;
}

std::string TOmColLi::RowSortKey(int Row) const {
    std::string key;
    for (TOmColLiItem* c = columns_; c; c = c->Next)
        if (c->Sortable() && c->StoresValues() && c->SortState != ColSortState::Off)
            key += rankText(rowRank(*c, Row), rankDigits(c->SortedKeys().count()));
    return key;
}

// The gauge draws again only when what it shows changes; it and the
// message loop are told of the rows a few dozen at a time, since reading
// the clock per row costs more than a row's own work in a pass.
void TOmColLi::gaugeStep() {
    // The gauge advances every kGaugeBatch rows; gaugeFlush adds the rest at the end of a pass.
    if (++gaugeOwed_ < kGaugeBatch) return;
    gaugeFlush();
    keepAlive();
}

void TOmColLi::gaugeFlush() {
    if (gaugeOwed_ == 0) return;
    gaugeSort_->addProgress(gaugeOwed_);
    gaugeOwed_ = 0;
}

// The rows are ordered by their ranks as integers, each rank worked out once
// per row; the items then carry the same ranks as text, so that the list
// box, which orders its items itself, finds them in order already.
void TOmColLi::RowsSort() {
    const int count = rowCount();
    if (count == 0) return;
    // Every item's index is padded to this width, so items with equal ranks follow data index
    // order.
    const int digits = rankDigits(count);
    // The selection is remembered by data row, since its position changes with the sort.
    const int selected = RowSelected();
    {
        UpdateBracket bracket(*this);
        gaugeSort_->setProgress(0);
        gaugeOwed_ = 0;
        gaugeSort_->setMinValue(0);
        // Three passes of count steps each: ranking, building the items, and one after assigning
        // them.
        gaugeSort_->setMaxValue(3 * (count - 1));
        // The progress panel shows only while at most three brackets are open, this one included.
        if (updateCount_ <= 3) {
            panelSort_->setEnabled(true);
            panelSort_->show();
        }
        std::vector<const TOmColLiItem*> sorted;
        std::vector<int> widths;
        // Only sortable, value-storing columns that are switched on take part, in chain order.
        for (const TOmColLiItem* c = columns_; c; c = c->Next)
            if (c->Sortable() && c->StoresValues() && c->SortState != ColSortState::Off) {
                sorted.push_back(c);
                widths.push_back(rankDigits(c->SortedKeys().count()));
            }
        const std::size_t width = sorted.size();
        // Kept flat: row r's ranks start at r * width.
        std::vector<int> ranks(std::size_t(count) * width);
        // A column's value is often the one of the row before (a kind, a
        // group): its rank is then not looked up again.
        struct Last {
            std::string_view value;
            int rank = -1;
        };
        std::vector<Last> last(width);
        for (int row = 0; row < count; ++row) {
            for (std::size_t k = 0; k < width; ++k) {
                const CellValues& values = sorted[k]->Values;
                const std::string_view value = row < int(values.size()) ? values[std::size_t(row)] : std::string_view();
                // An equal value in the row before reuses its cached rank without a lookup.
                if (last[k].rank < 0 || last[k].value != value) last[k] = {value, rowRank(*sorted[k], row)};
                ranks[std::size_t(row) * width + k] = last[k].rank;
            }
            gaugeStep();
        }
        gaugeFlush();
        std::vector<int> order(static_cast<std::size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        const int* rank = ranks.data();
        // Stable, so rows with equal ranks keep data index order, the same order their padded
        // indexes give the box.
        std::stable_sort(order.begin(), order.end(), [rank, width](int a, int b) {
            const int* x = rank + std::size_t(a) * width;
            const int* y = rank + std::size_t(b) * width;
            return std::lexicographical_compare(x, x + width, y, y + width);
        });
        std::vector<std::string> work;
        work.reserve(std::size_t(count));
        int found = -1;
        for (int p = 0; p < count; ++p) {
            const int row = order[std::size_t(p)];
            std::string item(1, kSep);
            // Each rank padded to its column's width, so comparing item texts compares ranks
            // column by column; with no sorted column the key is empty and rows return to data
            // index order.
            for (std::size_t k = 0; k < width; ++k) rankAppend(item, rank[std::size_t(row) * width + k], widths[k]);
            item += kSep;
            rankAppend(item, row, digits);
            work.push_back(std::move(item));
            if (row == selected) found = p;
            gaugeStep();
        }
        gaugeFlush();
        listBox_->items().assign(std::move(work));
        for (int p = 0; p < count; ++p) gaugeStep();
        gaugeFlush();
        // found is the remembered row's new place; with nothing selected before the sort, nothing
        // is selected after.
        if (selected >= 0) PositionSet(found);
        panelSort_->hide();
        panelSort_->setEnabled(false);
    }
    // Runs after the bracket has closed, so handlers see the list unlocked and repainted.
    DoListClick();
}

// ---------------------------------------------------------------------------
// Quick search

void TOmColLi::SearchColumnSet(int N) {
    // An index past the columns turns the search column off and takes away one level of
    // SearchEnable.
    searchColumnNo_ = columnAt(N) ? N : -1;
    if (searchColumnNo_ == -1) SearchDisable();
}

// Enabling is counted; SearchDisable takes away a level and never goes below 0.
void TOmColLi::SearchEnable() { ++searchEnable_; }

void TOmColLi::SearchDisable() {
    if (searchEnable_ > 0) --searchEnable_;
}

void TOmColLi::SearchCaptionSet(const std::string& PanelHint, const std::string& LabelText,
                                const std::string& EditHint) {
    panelSearch_->setHint(PanelHint);
    labelSearch_->setCaption(LabelText);
    editSearch_->setHint(EditHint);
}

void TOmColLi::ListKeyPress(char& Key) {
    if (!SearchPossible()) return;
    doSearchKeyPress(Key);
    // A handler or SearchKeyPress that clears the key keeps it from opening the search; otherwise
    // it becomes the search line's first text and the list never sees it.
    if (Key == 0) return;
    SearchStart(std::string(1, Key));
    Key = 0;  // it went to the search line
}

void TOmColLi::SearchKeyPress(char& Key) {
    auto k = static_cast<unsigned char>(Key);
    // Printable keys and 0 go through the edit filter for the search column's data kind, with no
    // filter for text or no column; Backspace passes only while a search is active, Enter and
    // Escape close the line, other control keys are dropped.
    if (k == 0 || k >= 32) {
        switch (TOmColLiItem* c = searchColumn(); c ? c->DataKind : ColData::Text) {
        case ColData::Integer: om::IntEditKeyPress(editSearch_, Key); break;
        case ColData::Decimal: om::FloatEditKeyPress(editSearch_, Key); break;
        case ColData::Money: om::MoneyEditKeyPress(editSearch_, Key); break;
        default: break;
        }
    } else if (k == 8) {
        if (!SearchActive()) Key = 0;
    } else if (k == 13 || k == 27) {
        SearchStop();
        Key = 0;
    } else {
        Key = 0;
    }
}

void TOmColLi::SearchStart(const std::string& Text) {
    // Nested: only the first start lays out and shows the line, and each start needs a matching
    // SearchStop.
    if (searchNest_++ > 0) return;
    panelSearch_->setEnabled(true);
    panelSearch_->show();
    labelSearch_->setAutoSize(true);
    int labelWidth = labelSearch_->width();
    int panelWidth = panelSearch_->width();
    int left = labelWidth + 16;
    int width = panelWidth - left - 8;
    // The edit keeps at least 120 pixels at the label's cost: a 300-pixel panel and a 200-pixel
    // label give the edit 76 pixels at 216, too few, so the label shrinks to 156 and the edit
    // moves to 172, 120 wide.
    if (width < 120) {
        labelSearch_->setWidth(panelWidth - 144);
        left = panelWidth - 128;
        width = 120;
    }
    editSearch_->setBounds(left, 4, width, editSearch_->height());
    editSearch_->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    // Clearing first makes setting Text a change from empty, so the change handler searches for
    // the starting key.
    editSearch_->setText({});
    editSearch_->setText(Text);
    editSearch_->setFocus();
    // The caret goes after the key, so the next key extends the text.
    editSearch_->setSelStart(int(Text.size()));
}

void TOmColLi::SearchStop() {
    // Only the stop matching the outermost start closes the line. Moving focus to the list fires
    // the edit's exit handler, SearchStop again, which then finds the count at 0 and does nothing.
    if (searchNest_ == 0 || --searchNest_ > 0) return;
    doSearchEnd();
    panelSearch_->setEnabled(false);
    panelSearch_->hide();
    listBox_->setFocus();
    DoListClick();
}

int TOmColLi::searchOffset() const {
    int offset = 0;
    // Sums the rank widths of the sorted columns before the search column, which is where that
    // column's rank starts in each item's key.
    for (TOmColLiItem* c = columns_; c && c != searchColumn(); c = c->Next)
        if (c->Sortable() && c->StoresValues() && c->SortState != ColSortState::Off)
            offset += rankDigits(c->SortedKeys().count());
    return offset;
}

void TOmColLi::SearchChange() {
    if (SearchPossible()) SearchSelect(editSearch_->text());
}

void TOmColLi::SearchSelect(const std::string& typed) {
    TOmColLiItem* c = searchColumn();
    // Without a usable column or text, the selection is cleared.
    if (!c || typed.empty() || !c->Sortable() || !c->StoresValues()) {
        PositionSet(-1);
        return;
    }
    if (c->SortState == ColSortState::Off) {
        // An unsorted column is scanned in data order, and the first value starting with the text,
        // case ignored, is selected.
        for (int row = 0; row < rowCount() && row < int(c->Values.size()); ++row) {
            if (beginsWithIgnoringCase(c->Values[std::size_t(row)], typed)) {
                RowSelect(row);
                return;
            }
        }
        RowSelect(-1);
        return;
    }
    const SortKeys& keys = c->SortedKeys();
    // j is the matched key's place in ascending order; a descending column's items carry it
    // flipped, as rowRank writes it.
    int j = keys.match(typed, sortCaseSensitive_);
    if (j < 0) {
        PositionSet(-1);
        return;
    }
    int n = keys.count();
    std::string rank = rankText(c->SortState == ColSortState::Ascending ? j : n - j - 1, rankDigits(n));
    std::size_t offset = std::size_t(searchOffset());
    for (int p = 0; p < rowCount(); ++p) {
        std::string_view key = sortKeyOfItem(listBox_->items()[p]);
        // Compares only the search column's slice of each key, in list order, and selects the
        // first position carrying the rank; if none does, the selection stays as it was.
        if (offset <= key.size() && key.substr(offset).starts_with(rank)) {
            PositionSelect(p);
            return;
        }
    }
}

}  // namespace fw
