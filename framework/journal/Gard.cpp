/*
 * Builds and runs the card-choosing window: image lists, menus, tool bar, side and result panels,
 * then commands tying each action to its menu, popup, tool and button controls, the list view and
 * the group chooser placed on the tool bar. ControlsUpdate derives each command's state, caption,
 * picture and shortcut from the row kind under the cursor. Run checks and prepares the schema's
 * base, reads the list, selects the preset row and shows the window modally. Edits go through
 * listCommand so that the focus returns to the list afterwards.
 */
#include "Gard.h"

#include <algorithm>
#include <array>

#include "commands/CommandBar.h"
#include "commands/GardPictures.h"
#include "files/OmFile.h"
#include "lists/ListPictures.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace fw {

namespace {

constexpr int kToolButtonWidth = 25, kToolButtonHeight = 24;
constexpr int kSideButtonWidth = 120, kSideButtonHeight = 25;
constexpr int kPanelEditWidth = 128, kPanelResultHeight = 33;
// Both the starting width of the chooser's panel and the floor that ToolBarResize keeps it at.
constexpr int kChooserMinWidth = 100;

// The command pictures in the order of their image indices.
constexpr std::array kCommandPictures = {
    GardPicture::Cancel,      GardPicture::Choose,    GardPicture::ItemAdd,   GardPicture::ItemEdit,
    GardPicture::ItemDelete,  GardPicture::ItemUnlock, GardPicture::GroupAdd, GardPicture::GroupEdit,
    GardPicture::GroupDelete, GardPicture::GroupUnlock, GardPicture::LevelUp,
};

// The list's row pictures in the order of their icon numbers (GardIcon).
ui::Bitmap listPicture(int icon) {
    // Any number not named here, including one past the last loaded icon, gets the plain item
    // picture.
    switch (icon) {
    case giSortUp: return ListPictureGet(ListPicture::SortUp);
    case giSortDown: return ListPictureGet(ListPicture::SortDown);
    case giItemEdit: return GardPictureGet(GardPicture::ItemEdit);
    case giItemBusy: return GardPictureGet(GardPicture::ItemBusy);
    case giGroup: return GardPictureGet(GardPicture::Group);
    case giGroupEdit: return GardPictureGet(GardPicture::GroupEdit);
    case giGroupBusy: return GardPictureGet(GardPicture::GroupBusy);
    case giEdit: return ListPictureGet(ListPicture::Edit);
    case giBusy: return ListPictureGet(ListPicture::Busy);
    default: return GardPictureGet(GardPicture::Item);
    }
}

// The chain is built from count - 1 down, each new item linking to the previous chain, so it runs
// 0, 1, 2 for count 3; it then replaces whatever chain followed the list's head.
void imagesLoad(om::TOmImageList& list, int count, ui::Bitmap (*picture)(int)) {
    om::TOmImageItem* chain = nullptr;
    for (int id = count - 1; id >= 0; --id)
        chain = om::TOmImageList::ItemNew(id, new ui::Bitmap(picture(id)), true, ui::clOlive, chain);
    list.Head().Next = chain;
}

// The index must lie in 0..10; the gc constants are used as these positions and as image-list
// indices, so they must follow the order of kCommandPictures.
ui::Bitmap commandPicture(int index, bool greyed = false) {
    return GardPictureGet(kCommandPictures[std::size_t(index)], greyed);
}

// An image of -1 and an empty shortcut are the defaults for an item that has neither.
ui::MenuItem* menuItem(ui::MenuItem& parent, const char* name, const std::string& caption, int image = -1,
                       ui::ShortCut shortcut = {}) {
    ui::MenuItem* item = parent.addItem(name, caption);
    item->setImageIndex(image);
    item->setShortCut(shortcut);
    return item;
}

void separator(ui::MenuItem& parent, const char* name) { parent.addItem(name, "-"); }

// Rows stack 29 pixels apart from y = 4, so row 4 starts at 120; the width of 120 leaves 4 pixels
// on each side of the 128-wide panel.
ui::GlyphButton* sideButton(ui::Panel* panel, const char* name, const std::string& caption, int row, int image) {
    ui::GlyphButton* b = GlyphButtonAdd(*panel, name, caption, commandPicture(image));
    b->setBounds(4, 4 + row * (kSideButtonHeight + 4), kSideButtonWidth, kSideButtonHeight);
    return b;
}

}  // namespace

// The order of the steps matters: menus and tool bar take the image lists, commandsAttach needs
// every control built, the list needs PanelMain and PopupMenu, and the chooser needs
// PanelItemGroup and view_.
TFormGard::TFormGard(ui::Component* Owner, const GardJournal& Journal) : om::TOmFormMain(Owner) {
    setName("FormGard");
    setCaption("...");
    setBorderStyle(ui::bsSizeable);
    setPosition(ui::poScreenCenter);
    setConstraints({600, 400, 0, 0});
    setClientSize(632, 420);
    ImageListMenu = make<ui::ImageList>("ImageListMenu");
    ImageListMenuD = make<ui::ImageList>("ImageListMenuD");
    // Both lists are filled in the same order, so the greyed picture at index i matches the normal
    // one.
    for (int i = 0; i < int(kCommandPictures.size()); ++i) {
        ImageListMenu->add(commandPicture(i));
        ImageListMenuD->add(commandPicture(i, true));
    }
    menusBuild();
    toolBarBuild();
    panelsBuild();
    commandsAttach();
    listBuild(Journal);
    chooserBuild();
    // The handlers are set last, once every control they reach exists.
    onActivate = [this] { FormActivate(); };
    onClose = [this](ui::CloseAction&) { FormClose(); };
}

TFormGard::~TFormGard() {
    // The chooser goes before the view because its path handler writes into view_; both are
    // destroyed in the body, before the base window class is torn down.
    chooser_.reset();
    view_.reset();
}

void TFormGard::menusBuild() {
    MainMenu = make<ui::MainMenu>("MainMenu");
    MainMenu->setImages(ImageListMenu);
    ui::MenuItem& root = MainMenu->items();
    MenuFile = root.addItem("MenuFile", "Файл"_cp);
    MenuFileOK = menuItem(*MenuFile, "MenuFileOK", "Да"_cp, gcChoose);
    separator(*MenuFile, "N1");
    MenuFileGrpUp = menuItem(*MenuFile, "MenuFileGrpUp", "На уровень вверх"_cp, gcLevelUp);
    separator(*MenuFile, "N2");
    MenuFileCancel = menuItem(*MenuFile, "MenuFileCancel", "Отмена"_cp, gcCancel, {ui::VK_ESCAPE, {}});
    MenuEdit = root.addItem("MenuEdit", "Правка"_cp);
    // The card and group additions differ only by Ctrl; their captions here are replaced by
    // ControlsUpdate with the schema's words.
    MenuEditCardAdd = menuItem(*MenuEdit, "MenuEditCardAdd", "Добавить"_cp, gcItemAdd, {ui::VK_INSERT, {}});
    MenuEditGrpAdd =
        menuItem(*MenuEdit, "MenuEditGrpAdd", "Добавить"_cp, gcGroupAdd, {ui::VK_INSERT, {.ctrl = true}});
    separator(*MenuEdit, "N3");
    MenuEditItemEdit = menuItem(*MenuEdit, "MenuEditItemEdit", "Исправить"_cp, gcItemEdit);
    MenuEditItemDel = menuItem(*MenuEdit, "MenuEditItemDel", "Удалить"_cp, gcItemDelete);
    MenuEditItemUnlock = menuItem(*MenuEdit, "MenuEditItemUnlock", "Разблокировать"_cp, gcItemUnlock);
    MenuServ = root.addItem("MenuServ", "Сервис"_cp);
    MenuServDelEnable = menuItem(*MenuServ, "MenuServDelEnable", "Разрешить удаление"_cp);
    setMenu(MainMenu);

    PopupMenu = make<ui::PopupMenu>("PopupMenu");
    PopupMenu->setImages(ImageListMenu);
    ui::MenuItem& popup = PopupMenu->items();
    PopupMenuCardAdd = menuItem(popup, "PopupMenuCardAdd", "Добавить"_cp, gcItemAdd);
    PopupMenuGrpAdd = menuItem(popup, "PopupMenuGrpAdd", "Добавить"_cp, gcGroupAdd);
    separator(popup, "N4");
    PopupMenuItemEdit = menuItem(popup, "PopupMenuItemEdit", "Исправить"_cp, gcItemEdit);
    PopupMenuItemDel = menuItem(popup, "PopupMenuItemDel", "Удалить"_cp, gcItemDelete);
    PopupMenuItemUnlock = menuItem(popup, "PopupMenuItemUnlock", "Разблокировать"_cp, gcItemUnlock);
    // This is the only item given a click handler here; the others get their actions through the
    // commands.
    MenuServDelEnable->onClick = [this] { MenuServDelEnableClick(); };
}

void TFormGard::toolBarBuild() {
    ToolBar = add<ui::ToolBar>("ToolBar");
    ToolBar->setButtonSize(kToolButtonWidth, kToolButtonHeight);
    ToolBar->setImages(ImageListMenu);
    ToolBar->setDisabledImages(ImageListMenuD);
    ToolButtonCancel = ToolBar->addButton("ToolButtonCancel", gcCancel);
    ToolButtonCancel->setCaption("Отмена"_cp);
    ToolButtonCancel->setHint("Отказаться от выбора карточки"_cp);
    ToolButtonOK = ToolBar->addButton("ToolButtonOK", gcChoose);
    ToolButtonOK->setCaption("Да"_cp);
    ToolButtonOK->setHint("Выбрать карточку"_cp);
    ToolBar->addSeparator("ToolButtonSep1");
    // The panel sits on the tool bar to host the group chooser; ToolBarResize sets its real width.
    PanelItemGroup = ToolBar->add<ui::Panel>("PanelItemGroup");
    PanelItemGroup->setBevelOuter(ui::bvNone);
    PanelItemGroup->setBounds(0, 0, kChooserMinWidth, kToolButtonHeight);
    ToolBar->placeControl(PanelItemGroup);
    ToolBar->addSeparator("ToolButtonSep2");
    ToolButtonGrpUp = ToolBar->addButton("ToolButtonGrpUp", gcLevelUp);
    ToolButtonGrpUp->setHint("На уровень вверх"_cp);
    ToolBar->addSeparator("ToolButtonSep3");
    ToolButtonCardAdd = ToolBar->addButton("ToolButtonCardAdd", gcItemAdd);
    ToolButtonGrpAdd = ToolBar->addButton("ToolButtonGrpAdd", gcGroupAdd);
    ToolBar->addSeparator("ToolButtonSep4");
    ToolButtonItemEdit = ToolBar->addButton("ToolButtonItemEdit", gcItemEdit);
    ToolButtonItemDel = ToolBar->addButton("ToolButtonItemDel", gcItemDelete);
    ToolButtonItemUnlock = ToolBar->addButton("ToolButtonItemUnlock", gcItemUnlock);

    ToolBar->onResize = [this] { ToolBarResize(); };
}

void TFormGard::panelsBuild() {
    PanelResult = add<ui::Panel>("PanelResult");
    PanelResult->setBounds(0, 0, clientWidth(), kPanelResultHeight);
    PanelResult->setAlign(ui::alBottom);
    BitBtnCancel = GlyphButtonAdd(*PanelResult, "BitBtnCancel", "Отмена"_cp, commandPicture(gcCancel));
    // Measured from the right edge: with a panel client width of 632, Cancel starts at 508 and OK
    // at 384; the right anchors keep them there as the window grows.
    BitBtnCancel->setBounds(PanelResult->clientWidth() - 4 - kSideButtonWidth, 4, kSideButtonWidth,
                            kSideButtonHeight);
    BitBtnCancel->setAnchors(ui::akTop | ui::akRight);
    BitBtnCancel->setHint("Отказаться от выбора карточки"_cp);
    BitBtnOK = GlyphButtonAdd(*PanelResult, "BitBtnOK", "Да"_cp, commandPicture(gcChoose));
    BitBtnOK->setBounds(BitBtnCancel->left() - 4 - kSideButtonWidth, 4, kSideButtonWidth, kSideButtonHeight);
    BitBtnOK->setAnchors(ui::akTop | ui::akRight);
    BitBtnOK->setHint("Выбрать карточку"_cp);

    // Aligned after the bottom panel, this one takes the right side of the remaining height, and
    // PanelMain fills what is left.
    PanelEdit = add<ui::Panel>("PanelEdit");
    PanelEdit->setBounds(0, 0, kPanelEditWidth, clientHeight());
    PanelEdit->setAlign(ui::alRight);
    BitBtnCardAdd = sideButton(PanelEdit, "BitBtnCardAdd", "Добавить"_cp, 0, gcItemAdd);
    BitBtnGrpAdd = sideButton(PanelEdit, "BitBtnGrpAdd", "Новая группа"_cp, 1, gcGroupAdd);
    BitBtnItemEdit = sideButton(PanelEdit, "BitBtnItemEdit", "Исправить"_cp, 2, gcItemEdit);
    BitBtnItemDel = sideButton(PanelEdit, "BitBtnItemDel", "Удалить"_cp, 3, gcItemDelete);
    BitBtnItemUnlock = sideButton(PanelEdit, "BitBtnItemUnlock", "Разблокировать"_cp, 4, gcItemUnlock);

    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setBevelOuter(ui::bvNone);
    PanelMain->setAlign(ui::alClient);
}

void TFormGard::commandsAttach() {
    using enum TCommand::Shown;
    CommandChoose.MenuAttach(MenuFileOK);
    CommandChoose.ToolAttach(ToolButtonOK);
    CommandChoose.ButtonAttach(BitBtnOK);
    CommandCancel.MenuAttach(MenuFileCancel);
    CommandCancel.ToolAttach(ToolButtonCancel);
    CommandCancel.ButtonAttach(BitBtnCancel);
    // Only the menu and popup attachments take a Shown mode; Choose and Cancel have no popup
    // entries.
    CommandLevelUp.MenuAttach(MenuFileGrpUp, WhileOn);
    CommandLevelUp.ToolAttach(ToolButtonGrpUp);
    struct Row {
        TCommand& command;
        ui::MenuItem *menu, *popup;
        ui::ToolButton* tool;
        ui::GlyphButton* button;
        TCommand::Shown when;
    };
    for (const Row& r : {Row{CommandItemAdd, MenuEditCardAdd, PopupMenuCardAdd, ToolButtonCardAdd, BitBtnCardAdd, Always},
                         Row{CommandGroupAdd, MenuEditGrpAdd, PopupMenuGrpAdd, ToolButtonGrpAdd, BitBtnGrpAdd, Always},
                         Row{CommandItemEdit, MenuEditItemEdit, PopupMenuItemEdit, ToolButtonItemEdit, BitBtnItemEdit,
                             WhileOn},
                         Row{CommandItemDelete, MenuEditItemDel, PopupMenuItemDel, ToolButtonItemDel, BitBtnItemDel,
                             WhileOn},
                         Row{CommandItemUnlock, MenuEditItemUnlock, PopupMenuItemUnlock, ToolButtonItemUnlock,
                             BitBtnItemUnlock, WhileOn}}) {
        r.command.MenuAttach(r.menu, r.when);
        r.command.PopupAttach(r.popup, r.when);
        r.command.ToolAttach(r.tool);
        r.command.ButtonAttach(r.button);
    }
}

void TFormGard::rowPictureSet(TCommand& Command, bool Group, int GroupImage, int ItemImage) {
    // On a group row the group picture is shown, for example gcGroupEdit instead of gcItemEdit.
    const int image = Group ? GroupImage : ItemImage;
    Command.PictureSet(image, commandPicture(image));
}

void TFormGard::listBuild(const GardJournal& journal) {
    view_ = std::make_unique<TGardView>(PanelMain, journal);
    TGardView& view = *view_;
    // Entering or clicking a row updates the controls with shortcuts; leaving it clears them.
    view.OnItemClick = view.OnItemEnter = [this](TOmBVisIt&, int, int Kind, const std::string&) {
        ControlsUpdate(Kind, true);
    };
    view.OnItemExit = [this](TOmBVisIt&, int, int Kind, const std::string&) { ControlsUpdate(Kind, false); };
    view.OnItemChosen = [this](TOmBVisIt&, int Row, int Kind, const std::string& Code) {
        itemChosen(Row, Kind, Code);
    };
    view.OnSearchEnter = [this](TOmColLi&) { searchEnter(); };
    // The qualified calls run TOmColLi's own search handling, not an override in TGardView.
    view.OnSearchEnd = [this](TOmColLi&) { view_->TOmColLi::SearchEnd(); };
    view.OnSearchKeyPress = [this](TOmColLi&, char& Key) { view_->TOmColLi::SearchKeyPress(Key); };
    // The marks of another year's cards only where a column holds the card's year.
    const bool years = std::any_of(journal.Columns.begin(), journal.Columns.end(),
                                   [](const GardColumn& column) { return column.CardYear; });
    // Icons are loaded up to giBusy only when some column holds a card's year, otherwise up to
    // giGroupBusy; higher numbers are never loaded.
    imagesLoad(view.imageList(), (years ? giBusy : giGroupBusy) + 1, listPicture);
    {
        // The column and search setup happens inside the bracket, which ends at the closing brace.
        TOmColLi::UpdateBracket bracket(view);
        view.ColumnsDefine();
        view.SearchColumnSet(2);
        view.SearchCaptionSet("Быстрый поиск"_cp, "Поиск по номеру"_cp, "Номер, который требуется найти"_cp);
        view.SearchEnable();
    }
    view.listBox()->setPopupMenu(PopupMenu);
}

void TFormGard::chooserBuild() {
    chooser_ = std::make_unique<TGrpComboBox>(PanelItemGroup);
    // The chooser has a single picture, at id 0.
    imagesLoad(chooser_->imageList(), 1, [](int) { return GardPictureGet(GardPicture::Group); });
    // The last field of the path: " " for the root path "\ ". A path that
    // ends in its separator names no group; the root stands for it, so that
    // nothing is added to a group that does not exist.
    chooser_->OnPathChange = [this](TGrpComboBox& Sender) {
        const std::string& path = Sender.Path;
        // The first character is taken as the separator: "\A\B" gives "B", "\A\" gives "", and an
        // empty path gives "", both of which become " ".
        const std::string last = path.empty() ? std::string() : path.substr(path.rfind(path[0]) + 1);
        view_->OpenGroup = last.empty() ? std::string(" ") : last;
    };
    chooser_->OnChange = [this](TGrpComboBox&) { chooserChange(); };
    // Run only once the chooser exists, so its panel gets its width.
    ToolBarResize();
}

void TFormGard::SchemaSet(TGardUse* Schema) {
    // The view and the chooser hold the same schema pointer.
    view_->SchemaSet(Schema);
    chooser_->Schema = Schema;
}

std::string TFormGard::word(int kind, int wordCase) const {
    TGardUse* schema = Schema();
    // With no schema every caption built from a word ends in a bare space.
    return schema ? schema->ItemWord(kind, wordCase) : std::string();
}

// ---------------------------------------------------------------------------
// Commands

void TFormGard::ControlsUpdate(int Kind, bool Shortcuts) {
    // Kind -1 means no row is selected; edit, delete, unlock and choose all need a row.
    const bool w = enabled();
    const bool pick = view_->PickMode;
    // Shortcuts stay off while a search is active, so Backspace, Space, Delete and Enter reach the
    // search field.
    const bool keys = Shortcuts && !view_->SearchActive();
    const bool selected = w && Kind != -1;
    const bool group = Kind == kGroupKind;
    auto keysIf = [](bool give, ui::Key key) { return give ? ui::ShortCut{key, {}} : ui::ShortCut{}; };

    CommandCancel.EnabledSet(w);
    CommandCancel.ShortcutSet(keysIf(w && !view_->SearchActive(), ui::VK_ESCAPE));

    MenuServDelEnable->setEnabled(w && !pick);
    chooser_->comboBox()->setEnabled(w && !pick);

    // Going up needs the chooser on an entry past its first.
    const bool up = w && chooser_->comboBox()->itemIndex() > 0;
    CommandLevelUp.EnabledSet(up);
    CommandLevelUp.ShortcutSet(keysIf(up && keys, ui::VK_BACK));

    CommandItemAdd.EnabledSet(w && view_->CanAdd(kItemKind));
    CommandItemAdd.TextSet("Добавить "_cp + word(kItemKind, 3));

    CommandGroupAdd.EnabledSet(w && view_->CanAdd(kGroupKind));
    CommandGroupAdd.TextSet("Добавить "_cp + word(kGroupKind, 3));
    BitBtnGrpAdd->setCaption("Новая "_cp + word(kGroupKind, 0));

    const bool edit = selected && view_->CanEdit(Kind);
    CommandItemEdit.EnabledSet(edit);
    CommandItemEdit.TextSet("Исправить "_cp + word(Kind, 3));
    rowPictureSet(CommandItemEdit, group, gcGroupEdit, gcItemEdit);
    CommandItemEdit.ShortcutSet(keysIf(edit && keys, ui::VK_SPACE));

    // Deletion also requires the service menu's check, which starts unchecked and is toggled by
    // MenuServDelEnableClick.
    const bool del = selected && view_->CanDelete(Kind) && MenuServDelEnable->checked();
    CommandItemDelete.EnabledSet(del);
    CommandItemDelete.TextSet("Удалить "_cp + word(Kind, 3));
    rowPictureSet(CommandItemDelete, group, gcGroupDelete, gcItemDelete);
    CommandItemDelete.ShortcutSet(keysIf(del && keys, ui::VK_DELETE));

    // Unlock never gets a shortcut.
    CommandItemUnlock.EnabledSet(selected && view_->CanUnlock(Kind));
    CommandItemUnlock.TextSet("Разрешить доступ к "_cp + word(Kind, 2));
    rowPictureSet(CommandItemUnlock, group, gcGroupUnlock, gcItemUnlock);

    const bool choose = selected && view_->CanChoose(Kind);
    CommandChoose.EnabledSet(choose);
    // On a group row the command opens the group rather than choosing it.
    CommandChoose.TextSet(group ? "Открыть "_cp + word(kGroupKind, 3) : "Выбрать "_cp + word(Kind, 3));
    CommandChoose.ShortcutSet(keysIf(choose && keys, ui::VK_RETURN));
}

void TFormGard::MenuFileOKClick() { view_->ChooseDo(); }

void TFormGard::MenuFileCancelClick() { setModalResult(ui::mrCancel); }

void TFormGard::MenuFileGrpUpClick() { chooser_->LevelUp(); }

void TFormGard::MenuEditCardAddClick() {
    // Where the journal does not allow additions, only a warning is shown and nothing is added.
    if (view_->Journal().ItemsAddable)
        listCommand([this] { view_->CardAddDo(); });
    else
        om::MessageCancel("Внимание!"_cp, "\rДобавление производится только в\r\"Картотеке отдела кадров\"!\r"_cp,
                          "Отмена"_cp);
}

void TFormGard::MenuEditGrpAddClick() {
    listCommand([this] { view_->GroupAddDo(); });
}

void TFormGard::MenuEditItemEditClick() {
    listCommand([this] { view_->ItemEditDo(); });
}

void TFormGard::MenuEditItemDelClick() {
    listCommand([this] { view_->ItemDeleteDo(); });
}

// The list's operation gives the focus back to the control it found, the
// button pressed as often as not, after the window's activation gave it to
// the list; Space or Enter there would run the command once more instead of
// acting on the row the command left selected.
void TFormGard::listCommand(const std::function<void()>& Command) {
    Command();
    // The focus is moved only when the list can take it.
    if (ui::WinControl* list = view_->listBox(); list->canFocus()) setActiveControl(list);
}

void TFormGard::MenuEditItemUnlockClick() { view_->ItemUnlockDo(); }

void TFormGard::MenuServDelEnableClick() {
    // ControlsUpdate reads this check when enabling Delete; ClickNotify follows the toggle so
    // whatever it drives sees the new state.
    MenuServDelEnable->setChecked(!MenuServDelEnable->checked());
    view_->ClickNotify();
}

void TFormGard::ToolBarResize() {
    int others = 0;
    for (const ui::Control* c : ToolBar->controls())
        if (c != PanelItemGroup && c->visible()) others += c->width();
    // The chooser gets the tool bar's width minus 60 and the other visible controls, at least 100:
    // with a width of 632 and 300 for the others it gets 272, with 500 for the others it gets 100.
    PanelItemGroup->setWidth(std::max(kChooserMinWidth, ToolBar->width() - 60 - others));
    ToolBar->arrange();
}

// ---------------------------------------------------------------------------
// Window and navigation

void TFormGard::FormActivate() {
    // Activation focuses the list and resumes the view's timer, which FormClose pauses again.
    setActiveControl(view_->listBox());
    view_->ClickNotify();
    view_->TimerResume();
}

void TFormGard::FormClose() { view_->TimerPause(); }

void TFormGard::chooserChange() {
    int kind = -1;
    std::string code;
    const int row = view_->RowSelected();
    // The selected row's kind and code and the open group are saved before navigation changes
    // them.
    view_->itemCode().ItemGet(row, kind, code);
    const std::string before = view_->OpenGroup;
    std::string left;
    chooser_->SelectedLevelGo(left);
    view_->RowSelect(-1);
    // Forgetting the schema's last stamp before ChangeCheckNow makes the check treat the list as
    // changed.
    if (TGardUse* schema = Schema()) schema->LastStampForget();
    view_->ChangeCheckNow();
    // After a change of group the group just left is selected, so going up lands on it; otherwise
    // the row that was selected before is found again.
    if (view_->OpenGroup != before)
        view_->RowSelect(view_->itemCode().ItemFind(kGroupKind, left));
    else
        view_->RowSelect(view_->itemCode().ItemFind(kind, code));
}

void TFormGard::itemChosen(int row, int kind, const std::string& code) {
    // A group row opens that group in the chooser, named from the journal's name column; any other
    // row is chosen through the view.
    if (kind == kGroupKind)
        chooser_->GroupEnter(0, code, view_->CellGet(view_->Journal().NameColumn, row));
    else
        view_->ItemChosen(*view_, row, kind, code);
}

void TFormGard::searchEnter() {
    // Escape, Backspace, Space, Delete and Enter are taken from their commands while searching;
    // the add and unlock commands keep theirs. ControlsUpdate gives them back.
    for (TCommand* command : {&CommandCancel, &CommandLevelUp, &CommandItemEdit, &CommandItemDelete, &CommandChoose})
        command->ShortcutSet({});
    view_->TOmColLi::SearchEnter();
}

// ---------------------------------------------------------------------------
// Runs

void TFormGard::Run(bool ToolBarShown, bool ResultPanelShown, bool EditPanelShown) {
    TGardUse* schema = Schema();
    // Without a schema the window is never shown.
    if (!schema) return;
    const std::string file = om::StrQuoted(schema->FileName());
    om::LogWrite(1, "Подготовка БД "_cp + file + " к работе..."_cp);
    for (auto [panel, shown] : {std::pair<ui::Control*, bool>{ToolBar, ToolBarShown},
                                {PanelResult, ResultPanelShown},
                                {PanelEdit, EditPanelShown}}) {
        // A hidden panel is disabled as well, so its shortcuts and buttons cannot act.
        panel->setVisible(shown);
        panel->setEnabled(shown);
    }
    // A failed base check or a base that is not ready ends the run before anything is read or
    // shown.
    if (!schema->BaseControl(true, true, true)) return;
    view_->IndexCheck();
    om::LogWrite(1, "Подготовка БД "_cp + file + " к работе выполнена"_cp);
    if (!BaseReady()) return;
    om::LogWrite(1, "Стартовое чтение картотеки..."_cp);
    chooser_->PathShow();
    {
        TOmColLi::UpdateBracket bracket(*view_);
        view_->Reload(false, false, false, false);
        // The row given by ItemKind and ItemCode is selected inside the same bracket as the
        // reload.
        view_->RowSelect(view_->itemCode().ItemFind(ItemKind, ItemCode));
    }
    om::LogWrite(1, "Стартовое чтение картотеки завершено"_cp);
    om::LogWrite(0, "Работа с картотекой..."_cp);
    setMaximizedWhenActive(!view_->PickMode);
    // showModal returns only once the window closes, so the last log line marks the end of the
    // work.
    showModal();
    om::LogWrite(0, "Работа с картотекой завершена"_cp);
}

void TFormGard::RunMaximized(bool ToolBarShown, bool ResultPanelShown, bool EditPanelShown) {
    // With PickMode off, Run maximizes the window, and ControlsUpdate enables the deletion switch
    // and the chooser.
    view_->PickMode = false;
    Run(ToolBarShown, ResultPanelShown, EditPanelShown);
}

}  // namespace fw
