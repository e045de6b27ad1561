/*
 * Builds the code-book window from a layout and routes every command through one table. For each
 * command, commands_ records its main-menu item, its optional context item, its tool button and
 * its panel button; all of them call run. The main-menu item's enabled state counts as the
 * command's state. The list itself is a TCodeBookView handed in by ViewSet, which comes before
 * Run, since Run works through View(). Run wires the view's row and search events to command
 * updates and shortcut switching, chains the pictures, applies the date filter and panel
 * visibility, then reloads and shows modally.
 */
#include "CodeBookForm.h"

#include <initializer_list>
#include <utility>

#include "MinimumHolds.h"
#include "commands/CommandBar.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace fw {

namespace {

// Size of every button on the result and edit panels; it also sets the edit panel's width and the
// spacing of the result buttons from the right edge.
constexpr int kBookButtonWidth = 120, kBookButtonHeight = 25;

// Caption, menu text, hint, design shortcut, picture and the names of a
// command's controls.
struct TCommandText {
    const char* Name;  // MenuFileOK ... ; the others add it to "ToolButton", "BitBtn", "Popup"
    std::string Menu;
    std::string Button;
    std::string Hint;
    // The designed shortcut, kept in commands_ so CommandShortCutSet can restore it; empty for
    // Unlock and Import.
    ui::ShortCut Key;
    CommandPicture Picture;
};

const TCommandText& textOf(TCodeCommand c) {
    // Indexed by the command's value, so each row must sit at its command's position and the array
    // must hold exactly kCodeCommandCount rows.
    static const std::array<TCommandText, kCodeCommandCount> texts = {{
        {"OK", "Да"_cp, "Да"_cp, "Выбрать карточку"_cp, {ui::VK_RETURN, {}}, CommandPicture::Choose},
        {"Cancel", "Отмена"_cp, "Отмена"_cp, "Отказаться от выбора"_cp, {ui::VK_ESCAPE, {}}, CommandPicture::Cancel},
        {"Add", "Добавить карточку"_cp, "Доба&вить"_cp, "Добавить карточку"_cp, {ui::VK_INSERT, {}},
         CommandPicture::Add},
        {"Edit", "Исправить карточку"_cp, "Ис&править"_cp, "Исправить карточку"_cp, {ui::VK_SPACE, {}},
         CommandPicture::Edit},
        {"Del", "Удалить карточку"_cp, "У&далить"_cp, "Удалить карточку"_cp, {ui::VK_DELETE, {}},
         CommandPicture::Delete},
        {"Unlock", "Разблокировать карточку"_cp, "Раз&блокировать"_cp, "Разблокировать карточку"_cp, {},
         CommandPicture::Unlock},
        {"Import", "Импорт"_cp, "И&мпорт"_cp, "Импорт карточек"_cp, {}, CommandPicture::Import},
    }};
    return texts[c];
}

// OK and Cancel go under the File menu and the rest under Edit; for example, ccAdd gives
// "MenuEditAdd".
std::string menuName(TCodeCommand c) {
    const bool file = c == ccOK || c == ccCancel;
    return std::string(file ? "MenuFile" : "MenuEdit") + textOf(c).Name;
}

// The text of a caption without its "&" marks.
std::string plain(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

}  // namespace

// An explicit caption wins. Otherwise the schema's plural word for item 0 is used with its first
// character upper-cased, and an empty word stays empty.
std::string CodeBookCaption(const std::string& Caption, om::TOmBUseIt& Schema) {
    if (!Caption.empty()) return Caption;
    std::string text = Schema.ItemWord(0, om::kPlural);
    if (!text.empty()) text[0] = om::upperChar(text[0]);
    return text;
}

TCodeBookForm::TCodeBookForm(ui::Component* Owner, const TCodeBookLayout& Layout)
    : om::TOmFormMain(Owner), searchEvents_(Layout.SearchEvents) {
    // searchEvents_ is taken from the layout here and later decides, in ViewEventsConnect, whether
    // the search events are hooked.
    build(Layout);
    onActivate = [this] { FormActivate(); };
    onClose = [this](ui::CloseAction&) { FormClose(); };
}

TCodeBookForm::~TCodeBookForm() {
    // The list's controls go before the form's components.
    DateFilter.clear();
    view_.reset();
}

void TCodeBookForm::build(const TCodeBookLayout& layout) {
    setBorderStyle(ui::bsSizeable);
    setPosition(ui::poScreenCenter);
    setClientSize(640, 420);
    setConstraints({480, 360, 0, 0});
    buildMenus(layout);
    buildResultPanel();
    buildToolBar(layout);
    buildEditPanel(layout);

    // PanelMain is created after the other panels, and the pictures after PanelMain, because
    // PictureAdd places each picture on it.
    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setBevelOuter(ui::bvNone);
    PanelMain->setAlign(ui::alClient);
    Image09 = PictureAdd("Image09", ListPicture::SortUp);
    Image90 = PictureAdd("Image90", ListPicture::SortDown);
    ImageNormal = PictureAdd("ImageNormal", ListPicture::Normal);
    ImageEdit = PictureAdd("ImageEdit", ListPicture::Edit);
    ImageBusy = PictureAdd("ImageBusy", ListPicture::Busy);
}

void TCodeBookForm::buildMenus(const TCodeBookLayout& layout) {
    MainMenu1 = make<ui::MainMenu>("MainMenu1");
    // Without ContextMenu no popup exists, and Context stays null for every command; CommandEnable
    // checks for that.
    PopupMenu1 = layout.ContextMenu ? make<ui::PopupMenu>("PopupMenu1") : nullptr;
    ui::MenuItem* file = MainMenu1->items().addItem("MenuFile", "Файл"_cp);
    ui::MenuItem* edit = MainMenu1->items().addItem("MenuEdit", "Правка"_cp);
    // Commands are added in numeric order. Import is skipped when the layout lacks it, so its Menu
    // stays null and CommandEnabled reports it off.
    for (int i = 0; i < kCodeCommandCount; ++i) {
        const auto c = TCodeCommand(i);
        if (c == ccImport && !layout.Import) continue;
        const TCommandText& t = textOf(c);
        ui::MenuItem* item = (c == ccOK || c == ccCancel ? file : edit)->addItem(menuName(c), t.Menu);
        item->setHint(t.Hint);
        item->setShortCut(t.Key);
        item->onClick = [this, c] { run(c); };
        commands_[c].Menu = item;
        // Design keeps the designed shortcut so it can be put back after a search has cleared it.
        commands_[c].Design = t.Key;
        if (!PopupMenu1) continue;
        ui::MenuItem* context = PopupMenu1->items().addItem(std::string("Popup") + t.Name, t.Menu);
        context->onClick = [this, c] { run(c); };
        commands_[c].Context = context;
    }
    setMenu(MainMenu1);
}

void TCodeBookForm::buildResultPanel() {
    PanelResult = add<ui::Panel>("PanelResult");
    PanelResult->setBounds(0, 0, clientWidth(), 33);  // above the status bar
    PanelResult->setBevelOuter(ui::bvNone);
    PanelResult->setAlign(ui::alBottom);
    PanelResult->setHint("Кнопки завершения"_cp);
    // fromRight starts at two buttons plus gaps, 2 * (120 + 8) = 256. OK lands 256 pixels from the
    // right edge and Cancel 128; both are anchored right so they follow a resize.
    int fromRight = 2 * (kBookButtonWidth + 8);
    for (TCodeCommand c : {ccOK, ccCancel}) {
        ui::GlyphButton* b = panelButton(*PanelResult, c);
        b->setBounds(PanelResult->clientWidth() - fromRight, 4, kBookButtonWidth, kBookButtonHeight);
        b->setAnchors(ui::akTop | ui::akRight);
        fromRight -= kBookButtonWidth + 8;
    }
    // The named fields alias the panel buttons that panelButton stored in commands_.
    BitBtnOK = commands_[ccOK].Panel;
    BitBtnCancel = commands_[ccCancel].Panel;
}

void TCodeBookForm::buildToolBar(const TCodeBookLayout& layout) {
    ToolBar1 = CommandBarMake(*this, "ToolBar1");
    int separators = 0;
    // Cancel leads, as on the journal window's bar.
    for (TCodeCommand c : {ccCancel, ccOK, ccAdd, ccEdit, ccDelete, ccUnlock, ccImport}) {
        if (c == ccImport && !layout.Import) continue;
        // A separator goes before Add and before Import, named ToolButtonSep1 and ToolButtonSep2
        // in the order met; without Import there is only one.
        if (c == ccAdd || c == ccImport) ToolBar1->addSeparator("ToolButtonSep" + std::to_string(++separators));
        const TCommandText& t = textOf(c);
        ui::ToolButton* b =
            CommandButtonAdd(*ToolBar1, std::string("ToolButton") + t.Name, t.Picture, plain(t.Button), t.Hint);
        b->onClick = [this, c] { run(c); };
        commands_[c].Tool = b;
    }
}

void TCodeBookForm::buildEditPanel(const TCodeBookLayout& layout) {
    PanelEdit = add<ui::Panel>("PanelEdit");
    // The panel is one button wide plus 8 pixels on each side. Its buttons stack from top 8 with
    // 6-pixel gaps, so each sits 31 pixels below the last.
    PanelEdit->setBounds(clientWidth() - kBookButtonWidth - 16, 0, kBookButtonWidth + 16, 200);
    PanelEdit->setBevelOuter(ui::bvNone);
    PanelEdit->setAlign(ui::alRight);
    int top = 8;
    for (TCodeCommand c : {ccAdd, ccEdit, ccDelete, ccUnlock, ccImport}) {
        if (c == ccImport && !layout.Import) continue;
        ui::GlyphButton* b = panelButton(*PanelEdit, c);
        b->setBounds(8, top, kBookButtonWidth, kBookButtonHeight);
        top += kBookButtonHeight + 6;
    }
    BitBtnAdd = commands_[ccAdd].Panel;
    BitBtnEdit = commands_[ccEdit].Panel;
    BitBtnDel = commands_[ccDelete].Panel;
    BitBtnUnlock = commands_[ccUnlock].Panel;
    BitBtnImport = commands_[ccImport].Panel;
}

// Records the button in commands_ under its command. Its caption keeps the "&" mark, unlike the
// tool button's.
ui::GlyphButton* TCodeBookForm::panelButton(ui::WinControl& Parent, TCodeCommand c) {
    const TCommandText& t = textOf(c);
    ui::GlyphButton* b =
        GlyphButtonAdd(Parent, std::string("BitBtn") + t.Name, t.Button, CommandPictureGet(t.Picture));
    b->setHint(t.Hint);
    b->onClick = [this, c] { run(c); };
    commands_[c].Panel = b;
    return b;
}

// A picture's position in pictures_ becomes its id in the view's image list when Run builds the
// chain. The build order SortUp, SortDown, Normal, Edit, Busy therefore gives ids 0 to 4.
ui::Image* TCodeBookForm::PictureAdd(const char* Name, ListPicture Which) {
    ui::Image* image = ListImageMake(*PanelMain, Name, Which);
    pictures_.push_back(image);
    return image;
}

// Takes ownership of the view and attaches the popup menu, which is null when the layout asked for
// no context menu.
void TCodeBookForm::ViewSet(std::unique_ptr<TCodeBookView> View) {
    view_ = std::move(View);
    view_->listBox()->setPopupMenu(PopupMenu1);
    // The window is complete: what the book added (memos, filters) takes
    // room from the side buttons, which the least size still holds.
    MinimumHolds(*this, *PanelEdit);
}

// ---------------------------------------------------------------------------
// Commands

void TCodeBookForm::run(TCodeCommand c) {
    // A shortcut or a click on a control whose command is off does nothing.
    if (!CommandEnabled(c)) return;
    switch (c) {
    case ccOK: MenuFileOKClick(); break;
    case ccCancel: MenuFileCancelClick(); break;
    case ccAdd: MenuEditAddClick(); break;
    case ccEdit: MenuEditEditClick(); break;
    case ccDelete: MenuEditDelClick(); break;
    case ccUnlock: MenuEditUnlockClick(); break;
    case ccImport: MenuEditImportClick(); break;
    // The count value takes no action.
    case kCodeCommandCount: break;
    }
}

// Sets every control the command has. Null slots, such as Context without a popup menu or every
// slot of an Import the layout leaves out, are passed over.
void TCodeBookForm::CommandEnable(TCodeCommand C, bool Enabled) {
    TCodeCommandControls& c = commands_[C];
    for (ui::MenuItem* item : {c.Menu, c.Context})
        if (item) item->setEnabled(Enabled);
    for (ui::Control* button : std::initializer_list<ui::Control*>{c.Tool, c.Panel})
        if (button) button->setEnabled(Enabled);
}

// Only the main-menu item decides, since CommandEnable keeps all of a command's controls in step.
// A command with no menu item counts as off.
bool TCodeBookForm::CommandEnabled(TCodeCommand C) const {
    const TCodeCommandControls& c = commands_[C];
    return c.Menu && c.Menu->enabled();
}

void TCodeBookForm::CommandShortCutSet(TCodeCommand C, bool On) {
    TCodeCommandControls& c = commands_[C];
    // Off clears the shortcut and on restores the designed one, so the key stops firing the
    // command while it is cleared.
    if (c.Menu) c.Menu->setShortCut(On ? c.Design : ui::ShortCut{});
}

// Kind -1 means no current row, which turns off OK, Edit, Delete and Unlock. A date filter turns
// off Add, Import, Edit and Delete and stops maximizing on activation. Example: for Kind 2 on an
// enabled form with no filter, OK is on only if the view can choose kind 2 and the selected row is
// choosable.
void TCodeBookForm::CommandsUpdate(int Kind, const std::string&, bool NotSearching) {
    TCodeBookView& view = View();
    const bool on = enabled();
    const bool row = on && Kind != -1;
    const bool undated = view.DateFilter.empty();
    setMaximizedWhenActive(undated);
    CommandEnable(ccCancel, on);
    CommandEnable(ccAdd, on && view.CanAdd(0) && undated);
    CommandEnable(ccImport, on && undated && ImportAllowed());
    CommandEnable(ccOK, row && view.CanChoose(Kind) && view.SelectedChoosable());
    CommandEnable(ccEdit, row && view.CanEdit(Kind) && undated);
    CommandEnable(ccDelete, row && view.CanDelete(Kind) && undated);
    CommandEnable(ccUnlock, row && view.CanUnlock(Kind));
    // Only the commands in RestoredShortCuts get their shortcut back, and only when no search runs
    // and the command is on.
    for (TCodeCommand c : RestoredShortCuts) CommandShortCutSet(c, NotSearching && CommandEnabled(c));
}

void TCodeBookForm::RowShow(int Kind, const std::string& Code) {
    // Shortcuts return only when the view is not searching. RowLeave passes false, so they stay
    // cleared until the next row is shown.
    CommandsUpdate(Kind, Code, !View().SearchActive());
    RowDisplay(Kind, Code);
}

void TCodeBookForm::RowLeave(int Kind, const std::string& Code) { CommandsUpdate(Kind, Code, false); }

void TCodeBookForm::SearchBegin() {
    // Each search hook clears the shortcuts of Cancel, OK, Edit and Delete before passing on to
    // the view, so Escape, Return, Space and Delete stop triggering those commands. RowShow puts
    // them back.
    for (TCodeCommand c : {ccCancel, ccOK, ccEdit, ccDelete}) CommandShortCutSet(c, false);
    View().SearchEnter();
}

void TCodeBookForm::SearchFinish() {
    for (TCodeCommand c : {ccCancel, ccOK, ccEdit, ccDelete}) CommandShortCutSet(c, false);
    View().SearchEnd();
}

void TCodeBookForm::SearchKey(char& Key) {
    for (TCodeCommand c : {ccCancel, ccOK, ccEdit, ccDelete}) CommandShortCutSet(c, false);
    View().SearchKeyPress(Key);
}

void TCodeBookForm::MenuFileOKClick() { View().ChooseDo(); }
// Only sets the modal result, so RunPick sees mrCancel and reports no pick.
void TCodeBookForm::MenuFileCancelClick() { setModalResult(ui::mrCancel); }
void TCodeBookForm::MenuEditAddClick() { View().CardAddDo(); }
void TCodeBookForm::MenuEditEditClick() { View().ItemEditDo(); }
void TCodeBookForm::MenuEditDelClick() { View().ItemDeleteDo(); }
void TCodeBookForm::MenuEditUnlockClick() { View().ItemUnlockDo(); }

// ---------------------------------------------------------------------------
// Running

void TCodeBookForm::ViewEventsConnect() {
    TCodeBookView& view = View();
    // Click and enter share one handler; both refresh the commands and the row display.
    view.OnItemClick = view.OnItemEnter = [this](TOmBVisIt&, int, int Kind, const std::string& Code) {
        RowShow(Kind, Code);
    };
    view.OnItemExit = [this](TOmBVisIt&, int, int Kind, const std::string& Code) { RowLeave(Kind, Code); };
    // Without SearchEvents in the layout the search hooks are left unassigned here, and shortcuts
    // are not cleared during a search.
    if (!searchEvents_) return;
    view.OnSearchEnter = [this](TOmColLi&) { SearchBegin(); };
    view.OnSearchEnd = [this](TOmColLi&) { SearchFinish(); };
    view.OnSearchKeyPress = [this](TOmColLi&, char& Key) { SearchKey(Key); };
}

void TCodeBookForm::SearchSetup(int Position, const std::string& Label, const std::string& EditHint) {
    TCodeBookView& view = View();
    // The search is disabled around the change of column and captions and enabled again
    // afterwards, with the fixed caption "Быстрый поиск".
    view.SearchDisable();
    view.SearchColumnSet(Position);
    view.SearchCaptionSet("Быстрый поиск"_cp, Label, EditHint);
    view.SearchEnable();
}

bool TCodeBookForm::RunPick(bool ToolBar, bool Result, bool EditPanel) {
    View().PickMode = true;
    Run(ToolBar, Result, EditPanel);
    // True only when the window closed with mrOk; Cancel sets mrCancel.
    return modalResult() == ui::mrOk;
}

void TCodeBookForm::Run(bool ToolBar, bool Result, bool EditPanel) {
    TCodeBookView& view = View();
    ViewEventsConnect();
    om::TOmImageList& images = view.imageList();
    images.Clear();
    om::TOmImageItem* chain = nullptr;
    // The chain is built from the last picture back to the first, each new item pointing at the
    // previous one. With five pictures, id 4 is made first with no next, then 3 points to 4, and
    // so on down to 0, which Head.Next takes.
    for (int id = int(pictures_.size()) - 1; id >= 0; --id)
        chain = om::TOmImageList::ItemNew(id, &pictures_[std::size_t(id)]->picture(), false, ui::clOlive, chain);
    images.Head().Next = chain;
    // The form's DateFilter is copied into the view before ColumnsSetup. A non-empty one hides and
    // disables the tool bar and the edit panel whatever the arguments ask.
    view.DateFilter = DateFilter;
    ColumnsSetup();
    const bool undated = view.DateFilter.empty();
    setMaximizedWhenActive(undated);
    ToolBar1->setVisible(ToolBar && undated);
    ToolBar1->setEnabled(ToolBar && undated);
    PanelEdit->setVisible(EditPanel && undated);
    PanelEdit->setEnabled(EditPanel && undated);
    PanelResult->setVisible(Result);
    PanelResult->setEnabled(Result);
    // If the job, its schema or the base control check fails, the window is set up but neither
    // reloaded nor shown.
    if (!view.Job || !view.Job->Schema || !view.Job->Schema->BaseControl(true, true, false)) return;
    RunReload();
    showModal();
}

void TCodeBookForm::ReloadSelect() {
    TCodeBookView& view = View();
    // The bracket spans both the reload and the selection of the row with ItemKind and ItemCode
    // found again afterwards.
    TOmColLi::UpdateBracket bracket(view);
    view.Reload(true, false, false, false);
    view.RowSelect(view.itemCode().ItemFind(ItemKind, ItemCode));
}

void TCodeBookForm::FormActivate() {
    TCodeBookView& view = View();
    // Focus goes to the list, and its click handling runs before the view's timer resumes;
    // FormClose pauses the timer again.
    setActiveControl(view.listBox());
    view.DoListClick();
    view.TimerResume();
}

void TCodeBookForm::FormClose() { View().TimerPause(); }

}  // namespace fw
