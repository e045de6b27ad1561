// TCodeBookForm: the frame of a code-book window (the reference books of
// Xano10a, the category book of Zami08a): a list of the book's cards in
// PanelMain, a tool bar of pictures, the edit buttons (PanelEdit), the result buttons
// (PanelResult), the main menu "Файл"/"Правка" and a context menu on the
// list. Each of the seven commands (choose, cancel, add, edit, delete,
// unlock, import) has one handler shared by its menu item, tool button,
// panel button and context item, and one enabled state for all four.
//
// A window derived from it makes its view (a TCodeBookView with its job) in
// its constructor and hands it over with ViewSet; it defines the columns in
// ColumnsSetup and may show more of the selected card in RowDisplay. The
// caller sets InstanceId, the caption, ItemKind 0 and ItemCode (the card to
// preselect), DateFilter, then RunPick; on true ItemCode holds
// the chosen card.
//
// Without a date the window is a maximised editor of the whole book; with a
// date it is a picker of the cards valid then, without the tool bar and the
// edit buttons.
//
// Shortcuts: the menu items carry Enter ("Да"), Esc ("Отмена"), Ins, Space
// ("Исправить карточку") and Del by design. A quick search in the list
// removes those of "Да", "Отмена", "Исправить" and "Удалить", so that the
// keys reach the search line; CommandsUpdate gives back, while no search
// runs, those of the commands in RestoredShortCuts that are enabled.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "CodeBookView.h"
#include "dialogs/OmForm.h"
#include "lists/ListPictures.h"

namespace fw {

enum TCodeCommand { ccOK, ccCancel, ccAdd, ccEdit, ccDelete, ccUnlock, ccImport, kCodeCommandCount };

// The controls of one command; any may be null.
struct TCodeCommandControls {
    ui::MenuItem* Menu = nullptr;
    ui::MenuItem* Context = nullptr;
    ui::ToolButton* Tool = nullptr;
    ui::GlyphButton* Panel = nullptr;
    ui::ShortCut Design;  // the menu item's shortcut by design
};

// What a window has of the frame.
struct TCodeBookLayout {
    bool Import = true;       // the import command (shown even if never enabled)
    bool ContextMenu = true;  // the context menu on the list
    bool SearchEvents = true;  // the quick search removes the shortcuts
};

// The window's caption: Caption, or when empty the plural of the book's
// item noun with its first letter in upper case ("Карточки").
std::string CodeBookCaption(const std::string& Caption, om::TOmBUseIt& Schema);

class TCodeBookForm : public om::TOmFormMain {
public:
    explicit TCodeBookForm(ui::Component* Owner, const TCodeBookLayout& Layout = {});
    ~TCodeBookForm() override;

    TCodeBookView& View() const { return *view_; }

    // "YYYYMMDD": a picker of the cards valid then; handed to the view when
    // the window runs.
    std::string DateFilter;

    // Sets the view's pick flag, runs the window; true when it closed with a
    // chosen card (modal result 1).
    bool RunPick(bool ToolBar, bool Result, bool EditPanel);
    // Set-up and modal run; the window is not shown when the book cannot be
    // made usable (created, opened, freed from a hold).
    virtual void Run(bool ToolBar, bool Result, bool EditPanel);
    // The view's columns and quick search for its date filter.
    virtual void ColumnsSetup() = 0;

    // The commands' states for the selected card (Kind -1: none).
    virtual void CommandsUpdate(int Kind, const std::string& Code, bool NotSearching);
    // Row click and enter: the commands (NotSearching while no quick search
    // runs), then RowDisplay. Row exit: the commands with NotSearching false.
    virtual void RowShow(int Kind, const std::string& Code);
    virtual void RowLeave(int Kind, const std::string& Code);
    virtual void RowDisplay(int /*Kind*/, const std::string& /*Code*/) {}
    // The quick search's events: the shortcuts removed, then the list's own.
    virtual void SearchBegin();
    virtual void SearchFinish();
    virtual void SearchKey(char& Key);

    // Handlers of the commands.
    virtual void MenuFileOKClick();
    virtual void MenuFileCancelClick();
    virtual void MenuEditAddClick();
    virtual void MenuEditEditClick();
    virtual void MenuEditDelClick();
    virtual void MenuEditUnlockClick();
    virtual void MenuEditImportClick() {}

    const TCodeCommandControls& Command(TCodeCommand C) const { return commands_[C]; }
    void CommandEnable(TCodeCommand C, bool Enabled);
    bool CommandEnabled(TCodeCommand C) const;
    // The design shortcut on the menu item, or none.
    void CommandShortCutSet(TCodeCommand C, bool On);

    ui::ToolBar* ToolBar1;
    ui::Panel* PanelEdit;
    ui::GlyphButton* BitBtnAdd;
    ui::GlyphButton* BitBtnEdit;
    ui::GlyphButton* BitBtnDel;
    ui::GlyphButton* BitBtnUnlock;
    ui::GlyphButton* BitBtnImport;  // null without the import command
    ui::Panel* PanelResult;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;
    ui::Panel* PanelMain;
    // The pictures of the list, image ids 0 to 4.
    ui::Image* Image09;
    ui::Image* Image90;
    ui::Image* ImageNormal;
    ui::Image* ImageEdit;
    ui::Image* ImageBusy;
    ui::MainMenu* MainMenu1;
    ui::PopupMenu* PopupMenu1;  // null without the context menu

protected:
    // Takes the view made on PanelMain.
    void ViewSet(std::unique_ptr<TCodeBookView> View);
    // A picture of the list, hidden on PanelMain, taking the next image id.
    ui::Image* PictureAdd(const char* Name, ListPicture Which);
    // The view's events to the window's row and search operations.
    virtual void ViewEventsConnect();
    // Reloads the list and selects the window's card (ItemKind, ItemCode).
    void ReloadSelect();
    // Before the modal show; the window reloads here.
    virtual void RunReload() { ReloadSelect(); }
    virtual void FormActivate();
    virtual void FormClose();
    // Sets the quick search on the column at Position with its texts.
    void SearchSetup(int Position, const std::string& Label, const std::string& EditHint);

    // Whether "Импорт" may be enabled (window enabled, no date filter).
    virtual bool ImportAllowed() const { return false; }
    // The commands whose shortcuts CommandsUpdate gives back.
    std::vector<TCodeCommand> RestoredShortCuts = {ccOK, ccEdit};

private:
    void build(const TCodeBookLayout& layout);
    void buildMenus(const TCodeBookLayout& layout);
    void buildToolBar(const TCodeBookLayout& layout);
    void buildEditPanel(const TCodeBookLayout& layout);
    void buildResultPanel();
    // A command's panel button on Parent, with its picture, caption and hint.
    ui::GlyphButton* panelButton(ui::WinControl& Parent, TCodeCommand c);
    void run(TCodeCommand c);

    bool searchEvents_;
    std::unique_ptr<TCodeBookView> view_;
    std::vector<ui::Image*> pictures_;  // by image id
    std::array<TCodeCommandControls, kCodeCommandCount> commands_{};
};

}  // namespace fw
