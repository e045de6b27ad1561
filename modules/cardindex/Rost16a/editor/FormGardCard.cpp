/*
 * Builds the card editor window in code and moves a card between TCardData and the controls. The
 * constructor picks the card shape from the features before any tab exists, because listCreate
 * reads its tables. It then makes the bottom panel, the pages and each tab in turn, wires the main
 * tab and fits the least width. DataShow and DataTake mirror each other: the bindings, the code
 * edit and the six lists, whose tables and lines live in listData_ under the list names. kept and
 * keptSet read and write the editor's kept values, and the address helpers map 21 fields to
 * address parts by index.
 */
#include "FormGardCard.h"

#include <algorithm>
#include <utility>

#include "cards/CardInfo.h"
#include "document/LineDialog.h"
#include "document/PlusKey.h"
#include "Rost16a/check/CardCheck.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// What the fields keep clear of the sheet's edge and of each other.
constexpr int kSheetMargin = 8;

ui::TabSheet* page(ui::PageControl* pages, const char* name, const std::string& caption) {
    auto* sheet = pages->add<ui::TabSheet>(name);
    sheet->setCaption(caption);
    return sheet;
}

// The climb starts at the control itself and follows parents; null when no tab sheet holds it.
ui::TabSheet* sheetOf(ui::Control* control) {
    for (ui::Control* c = control; c; c = c->parent())
        if (auto* sheet = dynamic_cast<ui::TabSheet*>(c)) return sheet;
    return nullptr;
}

}  // namespace

TFormGardCard::TFormGardCard(ui::Component* Owner, const CardFeatures& Features)
    : fw::TFormGardRob(Owner), Features(Features) {
    // This must come before the tabs are created, since listCreate looks up each list's table in
    // Data.Shape->Tables.
    Data.Shape = &CardShapeOf(Features);
    setName("FormGardCard");
    setPosition(ui::poScreenCenter);
    setConstraints({600, 580, 0, 0});
    setClientSize(780, 590);  // wide enough for the nine tabs
    setKeyPreview(true);
    bottomPanelCreate();
    pagesCreate();
    mainTabCreate();
    statusTabCreate();
    noticeTabCreate();
    pfrTabCreate();
    contributionTabCreate();
    serviceTabCreate();
    invalidTabCreate();
    specialTabCreate();
    mainTabWire();
    // This runs after every tab exists, so the main tab's scroll box can report its full content
    // size.
    leastWidthFit();
    // The editor opens on its main tab; coming back from one of its own
    // dialogs (a picker, a period) keeps the tab the user was on.
    om::OpeningActivate(*this, [this] {
        PageControl->setActivePage(TabSheetMain);
        EditNumber->setFocus();
    });
    // Built once and shared by every editor this process opens.
    static const fw::PlusKey plus = fw::CardEditorPlusKey();
    fw::PlusKeyInstall(*this, plus);
}

// The scroll box is found by name; without it the loop never runs and only the final setBounds
// applies.
void TFormGardCard::leastWidthFit() {
    // The main tab's rows scroll downwards at the least size, never
    // sideways: the least width grows by what they lack side by side.
    auto* area = dynamic_cast<ui::ScrollBox*>(findComponent("ScrollBoxMain"));
    ui::Constraints limits = constraints();
    const ui::Rect designed = boundsRect();
    for (int pass = 0; area && pass < 2; ++pass) {
        // Each pass shrinks the window to its least size and measures how far the content, plus
        // the margin, overhangs the box. For example, content 700 wide with a 650-wide client
        // gives a lack of 58, so minWidth goes from 600 to 658.
        setBounds(designed.left, designed.top, limits.minWidth, limits.minHeight);
        const int lack = std::max(0, area->contentSize().width + kSheetMargin - area->clientSize().width);
        if (lack == 0) break;
        limits.minWidth += lack;
        setConstraints(limits);
    }
    // This restores the designed position and height, with the width raised to the new least width
    // when the designed one is smaller.
    setBounds(designed.left, designed.top, std::max(designed.width(), limits.minWidth), designed.height());
}

void TFormGardCard::bottomPanelCreate() {
    PanelDown = add<ui::Panel>("PanelDown");
    PanelDown->setBounds(0, 0, clientWidth(), 37);
    PanelDown->setAlign(ui::alBottom);
    PanelDown->setBevelOuter(ui::bvNone);
    PanelDown->setHint("Кнопки завершения"_cp);
    EditCode = PanelDown->add<ui::Edit>(std::string(kCodeControl));
    EditCode->setBounds(8, 8, 150, 21);
    // The code is only displayed here; DataTake still copies its text back into the data.
    EditCode->setEnabled(false);
    EditCode->setColor(ui::clBtnFace);
    CloseButtonsCreate(PanelDown);
    // OK is routed through this class so the controls are taken into the data before the base
    // handler runs.
    BitBtnOK->onClick = [this] { BitBtnOKClick(); };
}

void TFormGardCard::pagesCreate() {
    PageControl = add<ui::PageControl>("PageControl");
    PageControl->setAlign(ui::alClient);
    TabSheetGroup = page(PageControl, "TabSheetGroup", "Гру&ппа"_cp);
    TabSheetMain = page(PageControl, "TabSheetMain", "О&сновное"_cp);
    TabSheetMain->setHint("Основные данные физического лица"_cp);
    TabSheetStatus = page(PageControl, "TabSheetStatus", "С&татус НДФЛ"_cp);
    TabSheetFNS = page(PageControl, "TabSheetFNS", "Ф&НС"_cp);
    TabSheetPFR = page(PageControl, "TabSheetPFR", "&ПФР"_cp);
    TabSheetNBF = page(PageControl, "TabSheetNBF", "Внебюджетные &фонды"_cp);
    TabSheetStaj = page(PageControl, "TabSheetStaj", "Ст&аж"_cp);
    TabSheetInv = page(PageControl, "TabSheetInv", "Инвал&идность"_cp);
    TabSheetSpecial = page(PageControl, "TabSheetSpecial", "Дополнительн&ые"_cp);
    PanelGroup = TabSheetGroup->add<ui::Panel>("PanelGroup");
    PanelGroup->setAlign(ui::alClient);
    PanelGroup->setBevelOuter(ui::bvNone);
    GrpPanelCreate(PanelGroup);
    // The main tab is made active even though the group tab comes first.
    PageControl->setActivePage(TabSheetMain);
}

void TFormGardCard::DataShow() {
    // The bindings are filled first, because the notes and displays below read the data they set.
    fw::EditorDataShow(Data.Editor, *this, CardBindings());
    EditCode->setText(Data.Editor.Value(kCodeControl));
    InfoLabelsRefresh();
    DocKindShow();
    CitizenShow();
    AddressShow();
    OtherCountryShow();
    ActualAddressShow();
    CategoryShow();
    for (auto [name, list] : lists()) {
        // Each list was made over its vector in listData_, so this copy is what the list shows
        // once Show runs.
        ListLines(name) = Data.Editor.LinesOf(name);
        list->Show();
    }
}

void TFormGardCard::DataTake() {
    fw::EditorDataTake(Data.Editor, *this, CardBindings());
    Data.Editor.Values[std::string(kCodeControl)] = EditCode->text();
    // Each list's lines replace the data's lines wholesale, under the same names DataShow reads.
    for (auto [name, list] : lists()) Data.Editor.Lines[std::string(name)] = list->LinesShown();
}

void TFormGardCard::BitBtnOKClick() {
    // The controls are taken first, so the base handler works on the current data.
    DataTake();
    fw::TFormGardRob::BitBtnOKClick();
}

bool TFormGardCard::EditorCheck() { return CardCheck(*this, *CardCheckSourcesOf(instance())); }

void TFormGardCard::FocusOn(ui::WinControl* Control) {
    if (!Control) return;
    // The tab is switched first so that the control is visible when it takes the focus.
    if (ui::TabSheet* sheet = sheetOf(Control)) PageControl->setActivePage(sheet);
    Control->setFocus();
}

THeadVarItem* TFormGardCard::instance() const {
    // A negative InstanceId defers to the schema's instance when there is a schema. For example,
    // InstanceId -1 with a schema of instance 3 looks up instance 3.
    return HeadVarItemGet(Schema && InstanceId < 0 ? Schema->InstanceId : InstanceId);
}

std::string TFormGardCard::kept(std::string_view Field) const { return Data.Editor.KeptValue(Field); }

void TFormGardCard::keptSet(std::string_view Field, std::string Value) {
    Data.Editor.Kept[std::string(Field)] = std::move(Value);
}

fw::TAddress TFormGardCard::address(const std::array<fw::Field, 21>& Fields) const {
    fw::TAddress parts;
    // Field i fills part i; addressSet below writes back in the same order.
    for (std::size_t i = 0; i < Fields.size(); ++i) parts[i] = kept(Fields[i].text());
    return parts;
}

void TFormGardCard::addressSet(const std::array<fw::Field, 21>& Fields, const fw::TAddress& Address) {
    for (std::size_t i = 0; i < Fields.size(); ++i) keptSet(Fields[i].text(), Address[i]);
}

int TFormGardCard::year() const {
    const THeadVarItem* item = instance();
    // With no instance the year is 0.
    return item ? item->Year : 0;
}

ui::Panel* TFormGardCard::headPanel(ui::WinControl* Tab, const char* Name, int Height) {
    auto* panel = Tab->add<ui::Panel>(Name);
    // The panel takes the tab's current width, and alTop keeps it stretched across the tab
    // afterwards.
    panel->setBounds(0, 0, Tab->clientWidth(), Height);
    panel->setAlign(ui::alTop);
    panel->setBevelOuter(ui::bvNone);
    return panel;
}

void TFormGardCard::listCaption(ui::Panel* Head, const char* Name, const std::string& Text, fw::TLineList& List) {
    auto* label = Head->add<ui::Label>(Name);
    label->setBounds(8, 8, 10, 17);
    label->setAutoSize(true);
    label->setCaption(Text);
    // The label's accelerator focuses the list box of the list's master.
    label->setFocusControl(List.Master().list().listBox());
}

ui::Panel* TFormGardCard::listPanel(ui::WinControl* Tab, std::string_view Name) {
    auto* panel = Tab->add<ui::Panel>(std::string(Name));
    panel->setAlign(ui::alClient);
    panel->setBevelOuter(ui::bvNone);
    return panel;
}

std::vector<std::pair<std::string_view, fw::TLineList*>> TFormGardCard::lists() const {
    // This order is the order DataShow and DataTake walk the lists.
    return {{kStatusList, StatusPeriods.get()}, {kContributionList, ContributionPeriods.get()},
            {kServiceList, ServicePeriods.get()}, {kCategoryList, CategoryPeriods.get()},
            {kNoticeList, Notices.get()},         {kInvalidList, Certificates.get()}};
}

// at() throws std::out_of_range for a name that listCreate never registered.
std::vector<fw::Line>& TFormGardCard::ListLines(std::string_view Name) { return listData_.at(std::string(Name)).Lines; }

std::unique_ptr<fw::TLineList> TFormGardCard::listCreate(
    ui::WinControl* Host, std::string_view Name, std::function<bool(const std::string& Caption, fw::Line& Line)> Ask) {
    const auto& tables = Data.Shape->Tables;
    // The result is dereferenced without a check, so Name must be one of the shape's tables.
    const auto described =
        std::find_if(tables.begin(), tables.end(), [Name](const fw::LineTable& t) { return t.Name == Name; });
    // The new list keeps references to data.Table and data.Lines. std::map nodes do not move on
    // later insertions, so lists made afterwards leave these references valid.
    ListData& data = listData_[std::string(Name)];
    data.Table = *described;
    // Ask, null by default, replaces any row dialog the shape described.
    data.Table.RowDialog = std::move(Ask);
    if (auto make = described->DialogMake)
        data.Table.DialogMake = [this, make](const fw::LineTable& Table) {
            std::unique_ptr<fw::TFormLine> dialog = make(Table);
            dialog->InstanceId = InstanceId;
            return dialog;
        };
    // The year is read through a lambda each time the rules run, so it follows the instance
    // current at that moment.
    if (auto kind = PeriodKindOf(Name)) data.Table.Rules = PeriodLineRules(std::move(*kind), [this] { return year(); });
    return std::make_unique<fw::TLineList>(*Host, data.Table, data.Lines, nullptr);
}

std::unique_ptr<TFormGardCard> CardEditorCreate(int InstanceId) {
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    auto editor = std::make_unique<TFormGardCard>(nullptr, item ? item->Features() : CardFeatures{});
    // The id is set after construction. The dialog maker and the period rules read InstanceId only
    // when they run, so they still see this value.
    editor->InstanceId = InstanceId;
    return editor;
}

}  // namespace rost16a
