// TFormGard: the journal window of every document and card module, shown
// modally: a group chooser on the tool bar, the journal list of the open
// group, and the commands to add, edit, delete and unlock documents and
// groups and to choose one, in menus, tool bar, side buttons and the list's
// pop-up menu. Captions follow the schema's word forms; the keyboard
// shortcuts follow the selected row and stand aside while the quick search
// has the keys. Run as a picker it changes nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "GardJournal.h"
#include "GardUse.h"
#include "GardView.h"
#include "commands/Command.h"
#include "dialogs/OmForm.h"
#include "groups/GrpCombo.h"

namespace fw {

// The pictures of the menus and the tool bar, by image index.
enum GardCommandImage {
    gcCancel = 0,
    gcChoose = 1,
    gcItemAdd = 2,
    gcItemEdit = 3,
    gcItemDelete = 4,
    gcItemUnlock = 5,
    gcGroupAdd = 6,
    gcGroupEdit = 7,
    gcGroupDelete = 8,
    gcGroupUnlock = 9,
    gcLevelUp = 10,
};

class TFormGard : public om::TOmFormMain {
public:
    TFormGard(ui::Component* Owner, const GardJournal& Journal);
    ~TFormGard() override;  // FormDestroy

    TGardView& View() const { return *view_; }
    TGrpComboBox& Chooser() const { return *chooser_; }
    TGardUse* Schema() const { return view_->Schema(); }
    // The list's job and the chooser work on the schema's base.
    void SchemaSet(TGardUse* Schema);

    // The journal run: prepares the base (its dictionary written anew),
    // reads the open group and shows the window modally. A base that cannot
    // be made usable ends the run before the window shows.
    virtual void Run(bool ToolBarShown, bool ResultPanelShown, bool EditPanelShown);
    // The run of the document modules: maximised, commands that change data
    // allowed, nothing to pick.
    void RunMaximized(bool ToolBarShown, bool ResultPanelShown, bool EditPanelShown);

    // Called once the base is usable, before the open group is read; false
    // ends the run without showing the window. The card index converts the
    // year's cards here.
    virtual bool BaseReady() { return true; }

    // Brings every command up to date with the selected row's kind (-1 for
    // none); Shortcuts gives the keys of the row commands.
    virtual void ControlsUpdate(int Kind, bool Shortcuts);

    // Handlers (the controls that run them: see the constructor).
    void FormActivate();
    void FormClose();
    void MenuFileOKClick();
    void MenuFileCancelClick();
    void MenuFileGrpUpClick();
    void MenuEditCardAddClick();
    void MenuEditGrpAddClick();
    void MenuEditItemEditClick();
    void MenuEditItemDelClick();
    void MenuEditItemUnlockClick();
    void MenuServDelEnableClick();
    void ToolBarResize();

    ui::MainMenu* MainMenu;
    ui::MenuItem *MenuFile, *MenuFileOK, *MenuFileGrpUp, *MenuFileCancel;
    ui::MenuItem *MenuEdit, *MenuEditCardAdd, *MenuEditGrpAdd, *MenuEditItemEdit, *MenuEditItemDel,
        *MenuEditItemUnlock;
    ui::MenuItem *MenuServ, *MenuServDelEnable;
    ui::PopupMenu* PopupMenu;
    ui::MenuItem *PopupMenuCardAdd, *PopupMenuGrpAdd, *PopupMenuItemEdit, *PopupMenuItemDel, *PopupMenuItemUnlock;
    ui::ImageList *ImageListMenu, *ImageListMenuD;
    ui::ToolBar* ToolBar;
    ui::ToolButton *ToolButtonCancel, *ToolButtonOK, *ToolButtonGrpUp, *ToolButtonCardAdd, *ToolButtonGrpAdd,
        *ToolButtonItemEdit, *ToolButtonItemDel, *ToolButtonItemUnlock;
    ui::Panel* PanelItemGroup;
    ui::Panel *PanelResult, *PanelEdit, *PanelMain;
    ui::GlyphButton *BitBtnOK, *BitBtnCancel;
    ui::GlyphButton *BitBtnCardAdd, *BitBtnGrpAdd, *BitBtnItemEdit, *BitBtnItemDel, *BitBtnItemUnlock;

    // The window's commands, each with its menu item, pop-up item, tool
    // button and panel button.
    TCommand CommandChoose{[this] { MenuFileOKClick(); }};
    TCommand CommandCancel{[this] { MenuFileCancelClick(); }};
    TCommand CommandLevelUp{[this] { MenuFileGrpUpClick(); }};
    TCommand CommandItemAdd{[this] { MenuEditCardAddClick(); }};
    TCommand CommandGroupAdd{[this] { MenuEditGrpAddClick(); }};
    TCommand CommandItemEdit{[this] { MenuEditItemEditClick(); }};
    TCommand CommandItemDelete{[this] { MenuEditItemDelClick(); }};
    TCommand CommandItemUnlock{[this] { MenuEditItemUnlockClick(); }};

private:
    void commandsAttach();
    // Runs a command of the list that may show a window; the list has the
    // focus afterwards.
    void listCommand(const std::function<void()>& Command);
    // The picture of a row command: the group's or the item's.
    void rowPictureSet(TCommand& Command, bool Group, int GroupImage, int ItemImage);
    void menusBuild();
    void toolBarBuild();
    void panelsBuild();
    void listBuild(const GardJournal& journal);
    void chooserBuild();
    void chooserChange();
    void itemChosen(int row, int kind, const std::string& code);
    void searchEnter();
    std::string word(int kind, int wordCase) const;

    std::unique_ptr<TGardView> view_;
    std::unique_ptr<TGrpComboBox> chooser_;
};

// The journal window of an instance: the list's instance id, employee
// filter (the card reference G; empty for every employee) and year filter
// (0 for every year), the list's and the chooser's schema. Form is
// TFormGard or a module's window derived from it.
template <class Form = TFormGard>
std::unique_ptr<Form> GardFormCreate(const GardJournal& Journal, TGardUse* Schema, int Id, const std::string& G,
                                     int Year) {
    auto form = std::make_unique<Form>(nullptr, Journal);
    form->InstanceId = Id;
    form->View().InstanceId = Id;
    form->View().EmployeeFilter = G;
    form->View().YearFilterSet(Year);
    form->SchemaSet(Schema);
    return form;
}

}  // namespace fw
