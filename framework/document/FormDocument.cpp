#include "FormDocument.h"

#include <algorithm>
#include <map>
#include <set>

#include "DocumentPrint.h"
#include "LineList.h"
#include "NumberNext.h"
#include "RtfWriter.h"
#include "journal/GardVar.h"
#include "lists/ColumnPresets.h"
#include "lists/ColumnsWidth.h"
#include "prompt/OmMsg.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

constexpr std::string_view kDateField = "МД"_cpv;
constexpr std::string_view kNumberField = "МН"_cpv;

// The document's number edit, wherever its rows put it, made at least Width
// wide; what follows it in its row moves along.
void numberEditWiden(std::vector<EditorRow>& Rows, const std::string& Name, int Width) {
    for (EditorRow& row : Rows)
        for (EditorControl& c : row) {
            if (c.Name == Name) c.Width = std::max(c.Width, Width);
            numberEditWiden(c.Rows, Name, Width);
        }
}

// A control or menu item disabled while its command runs, however it ends.
template <class T>
class HeldDisabled {
public:
    explicit HeldDisabled(T* held) : held_(held) { held_->setEnabled(false); }
    ~HeldDisabled() { held_->setEnabled(true); }
    HeldDisabled(const HeldDisabled&) = delete;
    HeldDisabled& operator=(const HeldDisabled&) = delete;

private:
    T* held_;
};

}  // namespace

TFormDocument::TFormDocument(ui::Component* Owner) : TFormGardRob(Owner) {
    setName("FormGardCard");
    setBorderStyle(ui::bsSizeable);
    setPosition(ui::poScreenCenter);
    setClientSize(600, 460);
    PanelDown = add<ui::Panel>("PanelDown");
    PanelDown->setBounds(0, clientHeight() - 37, clientWidth(), 37);
    PanelDown->setAlign(ui::alBottom);
    PanelDown->setHint("Кнопки завершения"_cp);
    CloseButtonsCreate(PanelDown);
    BitBtnPrint = PanelDown->add<ui::GlyphButton>("BitBtnPrint");
    BitBtnPrint->setBounds(8, 6, 120, 25);
    BitBtnPrint->setCaption("Пе&чать"_cp);
    BitBtnPrint->setHint("Формирование и просмотр документа"_cp);
    BitBtnPrint->onClick = [this] { BitBtnPrintClick(); };
    PageControl = add<ui::PageControl>("PageControl");
    PageControl->setAlign(ui::alClient);
    TabSheetGroup = PageControl->add<ui::TabSheet>("TabSheetGroup");
    TabSheetGroup->setCaption("Гру&ппа"_cp);
    TabSheetMain = PageControl->add<ui::TabSheet>("TabSheetMain");
    TabSheetMain->setCaption("Доку&мент"_cp);
    PanelGroup = TabSheetGroup->add<ui::Panel>("PanelGroup");
    PanelGroup->setAlign(ui::alClient);
    PanelGroup->setBevelOuter(ui::bvNone);
    GrpPanelCreate(PanelGroup);
    PageControl->setActivePage(TabSheetMain);
    om::OpeningActivate(*this, [this] {
        PageControl->setActivePage(TabSheetMain);
        if (module_ && !module_->Editor.Focused.empty())
            if (auto* focused = dynamic_cast<ui::WinControl*>(findComponent(module_->Editor.Focused)))
                setActiveControl(focused);
        weekdaysRefresh(WeekdayRefresh::Opened);
        if (module_ && module_->OnActivate) module_->OnActivate(*this);
    });
}

TFormDocument::~TFormDocument() { lines_.clear(); }

void TFormDocument::Wire(const DocumentModule& Module) {
    module_ = &Module;
    layoutMake(Module.Editor);
    // Also when a dialog of its own closes: the clerk works with the list at full size.
    setMaximizedWhenActive(Module.Editor.Maximized);
    for (const FieldBinding& binding : Module.Bindings)
        if (ui::Component* control = ControlOf(binding)) BindingAttach(binding, *control, *this, weekdayLabelOf(binding));
    // A date edit whose field is kept as typed, or only shown, still has the
    // date key filter and shows its weekday.
    for (const LayoutDate& date : dates_)
        if (auto* edit = dynamic_cast<ui::Edit*>(findComponent(date.Edit)); edit && !edit->onChange)
            DateEditAttach(*edit, *this, date.WeekdayLabel);
    for (const CardPick& pick : Module.Picks)
        if (auto* button = dynamic_cast<ui::Control*>(findComponent(pick.Button)))
            button->onClick = [this, &pick] { pickRun(pick); };
    for (const EditorAction& action : Module.Actions)
        if (auto* button = dynamic_cast<ui::Control*>(findComponent(action.Button)))
            button->onClick = [this, &action] { action.Run(*this); };
    for (const EditorExit& exit : Module.Exits)
        if (auto* edit = dynamic_cast<ui::CustomEdit*>(findComponent(exit.Control))) {
            auto prior = edit->onExit;
            edit->onExit = [this, prior, &exit] {
                if (prior) prior();
                exit.Run(*this);
            };
        }
    for (const EditorChange& change : Module.Changes)
        if (auto* edit = dynamic_cast<ui::CustomEdit*>(findComponent(change.Control))) {
            auto prior = edit->onChange;
            edit->onChange = [this, prior, &change] {
                if (prior) prior();
                change.Run(*this);
            };
        }
    if (auto* button = dynamic_cast<ui::Control*>(findComponent(Module.Numbering.Button)))
        button->onClick = [this, &Module] { DocumentNumberNext(*this, Module.Numbering); };
    for (const LineTable& table : Module.Tables)
        if (auto* host = dynamic_cast<ui::WinControl*>(findComponent(table.Name))) {
            auto list = std::make_unique<TLineList>(*host, table, data_.Lines[table.Name], [this] { return cardIndex(); });
            list->OnChanged = [this, &table](LineChange change) {
                if (table.OnChanged) table.OnChanged(*this, change);
            };
            lines_.push_back(std::move(list));
        }
    listsHeighten();
    listsWiden();
    BitBtnPrint->setVisible(!Module.Print.empty() || !Module.Prints.empty());
    if (!Module.Prints.empty()) printMenuMake(Module.Prints);
    PlusKeyInstall(*this, Module.Editor.Plus);
}

namespace {

// The controls one growth moves or heightens, so that lists standing side
// by side move what stands under them once.
using Touched = std::set<const ui::Control*>;

// Control made Lack higher by pushing down what stands under it, and its
// parents with it up to the first that grows with the window; the window
// has grown already. What keeps to its parent's bottom is left to the
// anchors, which move it as its parent grows (or grew); what stretches to
// the bottom keeps its height under the pushed controls.
void heightenDown(ui::Control& Control, int Lack, Touched& Done) {
    for (ui::Control* at = &Control; at->parent() && !dynamic_cast<ui::TabSheet*>(at); at = at->parent()) {
        if ((at->anchors() & ui::akBottom) || at->align() != ui::alNone) return;
        for (ui::Control* c : at->parent()->controls()) {
            if (c == at || c->top() < at->top() + at->height() || !Done.insert(c).second) continue;
            const ui::Anchors a = c->anchors();
            if (!(a & ui::akBottom)) c->setTop(c->top() + Lack);
            else if (a & ui::akTop) c->setBounds(c->left(), c->top() + Lack, c->width(), c->height() - Lack);
        }
        if (Done.insert(at).second) at->setHeight(at->height() + Lack);
    }
}

// Control, kept to its sheet's bottom under a control that fills the sheet,
// made Lack higher upwards: what stands between them moves up, the filling
// one gives up the room the window's growth gave it.
void heightenUp(ui::Control& Control, int Lack, Touched& Done) {
    for (ui::Control* c : Control.parent()->controls()) {
        if (c == &Control || c->top() + c->height() > Control.top() || !Done.insert(c).second) continue;
        const ui::Anchors a = c->anchors();
        if ((a & ui::akTop) && (a & ui::akBottom)) c->setHeight(c->height() - Lack);
        else if (a & ui::akBottom) c->setTop(c->top() - Lack);
    }
    Control.setBounds(Control.left(), Control.top() - Lack, Control.width(), Control.height() + Lack);
}

const ui::Control* sheetOf(const ui::Control& Control) {
    const ui::Control* at = &Control;
    while (at->parent() && !dynamic_cast<const ui::TabSheet*>(at)) at = at->parent();
    return at;
}

// Control's top on its sheet.
int sheetTop(const ui::Control& Control) {
    int top = 0;
    for (const ui::Control* at = &Control; at->parent() && !dynamic_cast<const ui::TabSheet*>(at); at = at->parent())
        top += at->top();
    return top;
}

}  // namespace

void TFormDocument::listsHeighten() {
    // Lists of one sheet whose heights overlap stand in one row: the row
    // grows by what its lowest list lacks, and the window by the rows of
    // its fullest sheet, one under another.
    struct Short {
        ui::WinControl* host;
        int lack, top, bottom;
    };
    struct ListRow {
        std::vector<ui::WinControl*> hosts;
        int lack, top, bottom;
    };
    std::map<const ui::Control*, std::vector<Short>> sheets;
    for (const auto& list : lines_) {
        const ui::ListBox& box = *list->Master().list().listBox();
        const int lack = ui::kListLeastRows * box.itemHeight() - box.clientSize().height;
        auto* host = dynamic_cast<ui::WinControl*>(findComponent(list->Table().Name));
        if (lack <= 0 || !host || !host->parent()) continue;
        const int top = sheetTop(*host);
        sheets[sheetOf(*host)].push_back({host, lack, top, top + host->height()});
    }
    std::vector<ListRow> rows;
    int grow = 0;
    for (auto& [sheet, lists] : sheets) {
        std::sort(lists.begin(), lists.end(), [](const Short& a, const Short& b) { return a.top < b.top; });
        int sheetGrow = 0;
        for (const Short& s : lists) {
            if (rows.empty() || sheetOf(*rows.back().hosts.front()) != sheet || s.top >= rows.back().bottom) {
                rows.push_back({{s.host}, s.lack, s.top, s.bottom});
                sheetGrow += s.lack;
                continue;
            }
            ListRow& row = rows.back();
            row.hosts.push_back(s.host);
            sheetGrow += std::max(0, s.lack - row.lack);
            row.lack = std::max(row.lack, s.lack);
            row.bottom = std::max(row.bottom, s.bottom);
        }
        grow = std::max(grow, sheetGrow);
    }
    if (grow == 0) return;
    // The window grows first, so that what keeps to the bottom has moved
    // by its anchors before the lists push the rest down.
    // (Higher limits may raise the window already: the height is taken first.)
    const int height = clientHeight() + grow;
    ui::Constraints limits = constraints();
    if (limits.minHeight > 0) limits.minHeight += grow;
    if (limits.maxHeight > 0) limits.maxHeight += grow;
    setConstraints(limits);
    setClientSize(clientWidth(), height);
    for (const ListRow& row : rows) {
        Touched done(row.hosts.begin(), row.hosts.end());
        for (ui::WinControl* host : row.hosts) {
            const ui::Anchors a = host->anchors();
            if ((a & ui::akBottom) && !(a & ui::akTop)) heightenUp(*host, row.lack, done);
            else if (!(a & ui::akBottom)) {
                done.erase(host);
                heightenDown(*host, row.lack, done);
            }
        }
    }
}

namespace {

// Whether Control grows as wide as its sheet does.
bool widensWithSheet(const ui::Control& Control) {
    for (const ui::Control* at = &Control; at->parent() && !dynamic_cast<const ui::TabSheet*>(at); at = at->parent()) {
        const ui::Align a = at->align();
        if (a == ui::alClient || a == ui::alTop || a == ui::alBottom) continue;
        if (a != ui::alNone || !(at->anchors() & ui::akLeft) || !(at->anchors() & ui::akRight)) return false;
    }
    return true;
}

}  // namespace

int TFormDocument::ListsWidthLacking() const { return ListsWidthLacking(ui::application().screenSize().width); }

int TFormDocument::ListsWidthLacking(int ScreenWidth) const {
    int lack = 0;
    for (const auto& list : lines_) {
        if (!widensWithSheet(*list->Master().list().hostPanel())) continue;
        // A table of more columns than the screen holds side by side is
        // scrolled sideways instead.
        const int needs = ColumnsWidthLacking(list->Master().list());
        if (width() + needs <= ScreenWidth) lack = std::max(lack, needs);
    }
    return lack;
}

void TFormDocument::listsWiden() {
    // A list whose captions and typical values do not fit side by side
    // widens the window as it opens, as far as the screen holds, by what
    // the widest of them lacks; a list that does not widen with the window
    // stays as laid out. A column that holds its sample takes no more of
    // the free width, so what the others lack is measured again, a few
    // times at most.
    for (int pass = 0; pass < 3; ++pass) {
        const int lack = ListsWidthLacking();
        if (lack <= 0) break;
        ui::Constraints limits = constraints();
        if (limits.maxWidth > 0) limits.maxWidth += lack;
        const int width = clientWidth() + lack;
        setConstraints(limits);
        setClientSize(width, clientHeight());
    }
    leastWidthWiden();
}

void TFormDocument::leastWidthWiden() {
    // The least width grows the same way, but only as far as the smallest
    // screen holds, whatever the screen: there the window can still be
    // moved and sized, and a list needing more scrolls sideways.
    const int screen = std::min(ui::application().screenSize().width, kSmallestScreen.width);
    const ui::Rect designed = boundsRect();
    for (int pass = 0; pass < 3; ++pass) {
        ui::Constraints limits = constraints();
        if (limits.minWidth <= 0 || limits.minWidth >= designed.width()) return;
        setBounds(designed.left, designed.top, limits.minWidth, designed.height());
        const int lack = ListsWidthLacking(screen);
        setBounds(designed.left, designed.top, designed.width(), designed.height());
        if (lack <= 0) return;
        limits.minWidth = std::min({limits.minWidth + lack, designed.width(), screen});
        setConstraints(limits);
    }
}

void TFormDocument::printMenuMake(const std::vector<PrintChoice>& Choices) {
    PopupMenuPrint = new ui::PopupMenu(this);
    PopupMenuPrint->setName("PopupMenuPrint");
    for (const PrintChoice& choice : Choices) {
        ui::MenuItem* item = PopupMenuPrint->items().addItem(choice.MenuItem, choice.Caption);
        item->onClick = [this, item, &choice] {
            HeldDisabled<ui::MenuItem> held(item);
            print(choice.Form, choice.FileSuffix);
        };
    }
}

void TFormDocument::layoutMake(const EditorLayout& Designed) {
    if (Designed.Rows.empty() && Designed.Pages.empty()) return;
    // Every document's number edit holds a typical number with its suffix
    // whole, as the journals' number column does, whatever its layout says.
    EditorLayout Layout = Designed;
    if (const FieldBinding* number = bindingOf(kNumberField); number && !number->Control.empty()) {
        const int width = ui::editWidthFor(font(), kTypicalDocNumber);
        numberEditWiden(Layout.Rows, number->Control, width);
        for (EditorPage& page : Layout.Pages) numberEditWiden(page.Rows, number->Control, width);
    }
    setClientSize(Layout.Width, Layout.Height);
    if (!Layout.MainCaption.empty()) TabSheetMain->setCaption(Layout.MainCaption);
    TabSheetMain->setHint(Layout.MainHint);
    if (!Layout.ButtonsHint) PanelDown->setHint({});
    ui::Size room = EditorRowsMake(Layout.Rows, *TabSheetMain);
    for (const EditorPage& page : Layout.Pages) {
        auto* sheet = PageControl->add<ui::TabSheet>(page.Name);
        sheet->setCaption(page.Caption);
        const ui::Size pageRoom = EditorRowsMake(page.Rows, *sheet);
        room = {std::max(room.width, pageRoom.width), std::max(room.height, pageRoom.height)};
    }
    // A window too small for its rows would cut controls off.
    setClientSize(clientWidth() + std::max(0, room.width - TabSheetMain->clientWidth()),
                  clientHeight() + std::max(0, room.height - TabSheetMain->clientHeight()));
    ui::Constraints limits;
    if (Layout.Minimum)
        limits = {.minWidth = Layout.MinWidth > 0 ? std::min(Layout.MinWidth, width()) : width(), .minHeight = height()};
    if (Layout.FixedHeight) limits.minHeight = limits.maxHeight = height();
    setConstraints(limits);
    EditorRowsAnchor(Layout.Rows, *this);
    for (const EditorPage& page : Layout.Pages) EditorRowsAnchor(page.Rows, *this);
    dates_ = LayoutDates(Layout);
    for (const std::string& name : Layout.Disabled)
        if (auto* control = dynamic_cast<ui::Control*>(findComponent(name))) control->setEnabled(false);
}

std::string TFormDocument::weekdayLabelOf(const FieldBinding& Binding) const {
    for (const LayoutDate& date : dates_)
        if (date.Edit == Binding.Control) return date.WeekdayLabel;
    return {};
}

// A date edit's change handler is what shows its weekday.
void TFormDocument::weekdaysRefresh(WeekdayRefresh When) {
    for (const LayoutDate& date : dates_)
        if (date.Refresh == When || (When == WeekdayRefresh::Loaded && date.Refresh == WeekdayRefresh::Opened))
            if (auto* edit = dynamic_cast<ui::Edit*>(findComponent(date.Edit)); edit && edit->onChange)
                edit->onChange();
}

ui::Component* TFormDocument::ControlOf(const FieldBinding& Binding) const {
    return Binding.Control.empty() ? nullptr : findComponent(Binding.Control);
}

TLineList* TFormDocument::LinesOf(std::string_view Table) const {
    for (const auto& list : lines_)
        if (list->Table().Name == Table) return list.get();
    return nullptr;
}

std::string TFormDocument::Kept(std::string_view Field) const { return data_.KeptValue(Field); }

void TFormDocument::KeptSet(std::string_view Field, std::string Value) { data_.Kept[std::string(Field)] = std::move(Value); }

void TFormDocument::Load(om::TOmBase& Base) {
    if (!module_) return;
    EditorDataLoad(data_, Base, module_->Bindings, module_->Tables);
    EditorDataShow(data_, *this, module_->Bindings);
    for (const auto& list : lines_) list->Show();
    if (module_->OnLoad) module_->OnLoad(*this, Base);
    weekdaysRefresh(WeekdayRefresh::Loaded);
}

void TFormDocument::Fill(om::TOmBase& Base) {
    if (!module_) return;
    Take();
    EditorData saved = data_;
    for (const LineTable& table : module_->Tables)
        if (table.SaveOrder == LineOrder::Shown) saved.Lines[table.Name] = LinesShown(table.Name);
    EditorDataFill(saved, Base, module_->Bindings, module_->Tables);
    if (module_->OnFill) module_->OnFill(*this, Base);
}

EditorData& TFormDocument::Take() {
    if (!module_) return data_;
    EditorDataTake(data_, *this, module_->Bindings);
    shown_.clear();
    for (const LineTable& table : module_->Tables) shown_[table.Name] = LinesShown(table.Name);
    return data_;
}

std::vector<Line>& TFormDocument::Lines(std::string_view Table) {
    auto it = data_.Lines.find(Table);
    if (it == data_.Lines.end()) it = data_.Lines.emplace(std::string(Table), std::vector<Line>()).first;
    return it->second;
}

std::vector<Line> TFormDocument::LinesShown(std::string_view Table) const {
    const TLineList* list = LinesOf(Table);
    return list ? list->LinesShown() : data_.LinesOf(Table);
}

const TDllRost16a* TFormDocument::cardIndex() const {
    const TGardUse* schema = Schema;
    return schema ? GardCardIndexOf(schema->InstanceId) : nullptr;
}

const FieldBinding* TFormDocument::bindingOf(std::string_view Field) const {
    if (!module_) return nullptr;
    for (const FieldBinding& binding : module_->Bindings)
        if (binding.Code.code() == Field && binding.Kind != BindKind::YearOfDate) return &binding;
    return nullptr;
}

bool TFormDocument::EditorCheck() {
    Take();
    const FieldBinding* date = bindingOf(kDateField);
    ui::Component* control = date ? ControlOf(*date) : nullptr;
    if (module_ && module_->YearCheck && Year > 0 && control) {
        const std::string stored = BindingStoredOf(*date, data_.Of(*date));
        if (om::StrToIntLead(om::StrLeft(stored, 4)) != Year) {
            om::MessageOK("Внимание!"_cp, "\rГод не может отличаться от "_cp + om::IntToText(Year) + "!\r",
                          "Вернуться"_cp);
            if (auto* edit = dynamic_cast<ui::WinControl*>(control)) setActiveControl(edit);
            return false;
        }
    }
    return !module_ || !module_->OnCheck || module_->OnCheck(*this);
}

void TFormDocument::BitBtnPrintClick() {
    if (!module_) return;
    if (!PopupMenuPrint) return print(module_->Print, {});
    const ui::Point below = BitBtnPrint->clientToScreen({0, BitBtnPrint->height()});
    PopupMenuPrint->popup(below.x, below.y);
}

void TFormDocument::print(const PrintForm& Form, std::string_view FileSuffix) {
    HeldDisabled<ui::Control> held(BitBtnPrint);
    Take();
    DocumentPrint(InstanceId, module_->FilePrefix, Value(DocumentPrintNumberField(*module_)), FileSuffix,
                  RtfDocument(Form, *this));
}

std::string TFormDocument::Value(std::string_view Field) const {
    const FieldBinding* binding = bindingOf(Field);
    return binding ? data_.ShownOf(*binding) : std::string();
}

int TFormDocument::LineCount(std::string_view Table) const {
    const auto it = shown_.find(Table);
    return it == shown_.end() ? 0 : int(it->second.size());
}

std::string TFormDocument::LineValue(std::string_view Table, int Line, std::string_view Field) const {
    const LineTable* table = module_ ? tableOf(Table) : nullptr;
    const auto it = shown_.find(Table);
    if (!table || it == shown_.end()) return {};
    const std::optional<std::size_t> c = table->ColumnOf(Field);
    if (!c || Line < 0 || Line >= int(it->second.size())) return {};
    const fw::Line& line = it->second[std::size_t(Line)];
    return *c < line.size() ? LineCellShown(table->Columns[*c], line[*c]) : std::string();
}

std::string TFormDocument::Display(std::string_view Control) const {
    const auto* edit = dynamic_cast<const ui::CustomEdit*>(findComponent(Control));
    return edit ? om::StrTrim(edit->text()) : std::string();
}

std::optional<std::string> TFormDocument::LineTotal(std::string_view Table, std::string_view Field) const {
    const TLineList* list = LinesOf(Table);
    return list ? list->TotalShown(Field) : std::nullopt;
}

const LineTable* TFormDocument::tableOf(std::string_view Table) const {
    for (const LineTable& table : module_->Tables)
        if (table.Name == Table) return &table;
    return nullptr;
}

void TFormDocument::pickRun(const CardPick& pick) {
    std::string G = Kept(pick.Ref);
    const TDllRost16a* index = cardIndex();
    if (pick.MissingShown && index && !index->IsLoaded()) {
        index->MissingShow();
        return;
    }
    if (pick.Raised && (!index || !index->Alarm())) return;
    struct Lowered {
        const TDllRost16a* index;
        ~Lowered() {
            if (index) index->Retreat();
        }
    } lowered{pick.Raised ? index : nullptr};
    if (!CardChoose(index, G)) return;
    KeptSet(pick.Ref, G);
    for (const auto& [datum, control] : pick.Fills)
        if (auto* edit = dynamic_cast<ui::CustomEdit*>(findComponent(control)))
            edit->setText(CardDatumOf(*index, G, datum));
    // The next keystrokes belong to what follows the pick, not to whatever
    // had the focus when the window opened.
    selectNext(dynamic_cast<ui::WinControl*>(findComponent(pick.Button)));
}

}  // namespace fw
