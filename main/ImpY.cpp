/*
 * Builds the archived-year picker. TImpYView holds the years in a sorted, searchable list.
 * TFormImpY puts that list between a tool bar and a result panel and adds a main and a pop-up
 * menu, whose OK and Cancel entries call commandOK or commandCancel. Every OK path goes through
 * ChooseDo, which ends the modal loop with OK only while a row is selected. A caller fills the
 * list with YearsSet, runs Execute and then reads YearChosen, while list clicks call ButtonsUpdate
 * to show the OK controls only when there is a selection.
 */
#include "ImpY.h"

#include <initializer_list>

#include "commands/CommandBar.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

namespace {

// The year column's key: the second of the three columns ColumnsMake receives, after the icon
// column.
constexpr int kYearKey = 1;
constexpr int kIconNormal = 2;
constexpr int kButtonWidth = 110, kButtonHeight = 25;
constexpr ui::ShortCut kEnter{ui::VK_RETURN, {}};
constexpr ui::ShortCut kEsc{ui::VK_ESCAPE, {}};

std::string chooseText() { return "Выбрать год"_cp; }

ui::GlyphButton* buttonAdd(ui::Panel* panel, const char* name, const std::string& caption, fw::CommandPicture picture,
                           int left) {
    ui::GlyphButton* b = fw::GlyphButtonAdd(*panel, name, caption, fw::CommandPictureGet(picture));
    // Top 4 with height 25 centres the button in the 33-high result panel; the right anchor keeps
    // both buttons at the right edge as the window grows.
    b->setBounds(left, 4, kButtonWidth, kButtonHeight);
    b->setAnchors(ui::akTop | ui::akRight);
    b->setShowHint(true);
    return b;
}

}  // namespace

// ---------------------------------------------------------------------------
// TImpYView

TImpYView::TImpYView(ui::WinControl* Panel) : fw::TOmColLi(Panel) {
    CaptionsHide();
    TotalsHide();
}

void TImpYView::ColumnsSetup() {
    // Sorted by number, so that the quick search finds a year as typed.
    const fw::TOmColLiColumn year = {.WidthKind = fw::ColWidth::Share,
                                     .Width = 80,
                                     .SortKind = fw::ColSort::On,
                                     .DataKind = fw::ColData::Integer,
                                     .SortState = fw::ColSortState::Ascending,
                                     .Caption = "Год"_cp,
                                     .ValueKind = fw::ColValues::Stored};
    ColumnsMake({fw::ColumnIcon(kIconNormal), year, fw::ColumnFiller()});
    SearchEnable();
    SearchColumnSet(kYearKey);
    SearchCaptionSet("Быстрый поиск"_cp, "Поиск по году"_cp, "Год, который требуется найти"_cp);
}

void TImpYView::YearsSet(const std::vector<std::string>& Years) {
    UpdateBracket update(*this);
    RowsClear();
    for (const std::string& year : Years) {
        // The icon column keeps the year as well; YearChosen reads the choice from column 0.
        CellAdd(0, year);
        CellAdd(kYearKey, year);
        RowAdd();
    }
    // One sort after the whole fill orders the rows by the year column, ascending and as integers.
    RowsSort();
}

void TImpYView::ChooseDo() {
    // With no selection a double click, Enter or any OK command does nothing, and the window stays
    // open.
    if (PositionSelected() < 0) return;
    // The modal result ends showModal in Execute, which then returns true; a view not on a form
    // does nothing.
    if (ui::Form* form = hostPanel()->form()) form->setModalResult(ui::mrOk);
}

// Every cell of the list is stored.
void TImpYView::CellText(int, int, const std::string&, std::string& Text) { Text.clear(); }

void TImpYView::ListDblClick() { ChooseDo(); }

void TImpYView::ListKeyDown(ui::Key& Key, ui::ShiftState Shift) {
    fw::TOmColLi::ListKeyDown(Key, Shift);
    // The base handles the key first; Enter is then zeroed so it goes no further, and chooses
    // instead.
    if (Key != ui::VK_RETURN) return;
    Key = 0;
    ChooseDo();
}

void TImpYView::ListClick() {
    fw::TOmColLi::ListClick();
    // A click may change the selection, so the host form's buttons are refreshed; a host that is
    // not an om::TOmForm is skipped.
    if (auto* form = dynamic_cast<om::TOmForm*>(hostPanel()->form())) form->ButtonsUpdate(0);
}

// ---------------------------------------------------------------------------
// TFormImpY

TFormImpY::TFormImpY(ui::Component* Owner) : om::TOmFormMain(Owner) {
    setName("FormImpY");
    setCaption("Архивные годы"_cp);
    setBorderStyle(ui::bsSizeable);
    setPosition(ui::poScreenCenter);
    setConstraints({240, 240, 0, 0});
    setClientSize(260, 300);
    // Build order matters: the menus must exist before listMake hands the pop-up menu to the list,
    // and every control before the closing ButtonsUpdate, which starts with the OK controls hidden
    // since nothing is selected yet.
    resultPanelMake();
    toolBarMake();
    menusMake();
    listMake();
    // Each activation gives the keys to the list.
    onActivate = [this] { view_->listBox()->setFocus(); };
    ButtonsUpdate(0);
}

TFormImpY::~TFormImpY() { view_.reset(); }

void TFormImpY::toolBarMake() {
    ToolBar = fw::CommandBarMake(*this, "ToolBar");
    // Cancel leads, so that hiding the OK button leaves no gap.
    ToolButtonCancel = fw::CommandButtonAdd(*ToolBar, "ToolButtonCancel", fw::CommandPicture::Cancel, "Отмена"_cp,
                                            "Отмена"_cp);
    ToolButtonCancel->onClick = [this] { commandCancel(); };
    ToolButtonOK = fw::CommandButtonAdd(*ToolBar, "ToolButtonOK", fw::CommandPicture::Choose, "Да"_cp, chooseText());
    ToolButtonOK->onClick = [this] { commandOK(); };
}

void TFormImpY::resultPanelMake() {
    PanelResult = add<ui::Panel>("PanelResult");
    PanelResult->setBounds(0, 0, clientWidth(), 33);  // above the status bar
    PanelResult->setAlign(ui::alBottom);
    PanelResult->setBevelOuter(ui::bvNone);
    const int right = PanelResult->clientWidth();
    // With the initial client width of 260, OK starts at 24 and Cancel at 142; each is 110 wide,
    // leaving 8 between them and 8 at the right edge.
    BitBtnOK = buttonAdd(PanelResult, "BitBtnOK", "Да"_cp, fw::CommandPicture::Choose, right - 2 * (kButtonWidth + 8));
    BitBtnOK->onClick = [this] { commandOK(); };
    BitBtnCancel =
        buttonAdd(PanelResult, "BitBtnCancel", "Отмена"_cp, fw::CommandPicture::Cancel, right - (kButtonWidth + 8));
    BitBtnCancel->setHint("Отмена"_cp);
    BitBtnCancel->onClick = [this] { commandCancel(); };
}

void TFormImpY::menusMake() {
    MainMenuImpY = make<ui::MainMenu>("MainMenuImpY");
    MenuFile = MainMenuImpY->items().addItem("MenuFile", "Файл"_cp);
    MenuFileOK = MenuFile->addItem("MenuFileOK", "Да"_cp);
    MenuFileOK->onClick = [this] { commandOK(); };
    MenuFileCancel = MenuFile->addItem("MenuFileCancel", "Отмена"_cp);
    MenuFileCancel->onClick = [this] { commandCancel(); };
    setMenu(MainMenuImpY);
    // Enter and Esc start on the menu items; the quick search's handlers from listMake later take
    // them off and put them back.
    shortCutsSet(true);

    PopupMenuImpY = make<ui::PopupMenu>("PopupMenuImpY");
    PopupOK = PopupMenuImpY->items().addItem("PopupOK", "Да"_cp);
    PopupOK->onClick = [this] { commandOK(); };
    PopupCancel = PopupMenuImpY->items().addItem("PopupCancel", "Отмена"_cp);
    PopupCancel->onClick = [this] { commandCancel(); };
}

void TFormImpY::listMake() {
    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setAlign(ui::alClient);
    PanelMain->setBevelOuter(ui::bvNone);
    Images = fw::ListImagesMake(*PanelMain);

    view_ = std::make_unique<TImpYView>(PanelMain);
    fw::ListImagesRegister(Images, view_->imageList());
    view_->ColumnsSetup();
    view_->OnSearchEnter = [this](fw::TOmColLi&) { shortCutsSet(false); };
    view_->OnSearchEnd = [this](fw::TOmColLi&) { shortCutsSet(true); };
    view_->listBox()->setPopupMenu(PopupMenuImpY);
}

void TFormImpY::shortCutsSet(bool On) {
    // An empty shortcut frees the key for the search box.
    MenuFileOK->setShortCut(On ? kEnter : ui::ShortCut{});
    MenuFileCancel->setShortCut(On ? kEsc : ui::ShortCut{});
}

bool TFormImpY::Execute() {
    // Both bars are shown again on each run before going modal.
    ToolBar->show();
    PanelResult->show();
    return showModal() == ui::mrOk;
}

std::string TFormImpY::YearChosen() const {
    const int row = view_->RowSelected();
    // A negative row means no selection and gives an empty year.
    return row >= 0 ? view_->CellGet(0, row) : std::string();
}

void TFormImpY::ButtonsUpdate(int) {
    // view_ is checked because the call can come before listMake has made the list; a disabled
    // window counts as nothing chosen.
    const bool chosen = enabled() && view_ && view_->PositionSelected() >= 0;
    for (ui::MenuItem* item : {MenuFileOK, PopupOK}) {
        item->setCaption(chooseText());
        item->setHint(chooseText());
        item->setEnabled(chosen);
        // While nothing is chosen, the OK controls are hidden as well as disabled.
        item->setVisible(chosen);
    }
    for (ui::Control* button : std::initializer_list<ui::Control*>{ToolButtonOK, BitBtnOK}) {
        button->setCaption(chooseText());
        button->setHint(chooseText());
        button->setEnabled(chosen);
        button->setVisible(chosen);
    }
    // Cancel stays usable whenever the window is enabled, selection or not.
    for (ui::MenuItem* item : {MenuFileCancel, PopupCancel}) item->setEnabled(enabled());
    for (ui::Control* button : std::initializer_list<ui::Control*>{ToolButtonCancel, BitBtnCancel})
        button->setEnabled(enabled());
}

// Going through ChooseDo makes the menus, shortcuts and buttons keep the same selection rule as a
// double click.
void TFormImpY::commandOK() { view_->ChooseDo(); }

void TFormImpY::commandCancel() { setModalResult(ui::mrCancel); }

}  // namespace tamo
