// The picker of an archived year of the older payroll package: a list of
// years, a tool bar and a result panel, a main menu and a pop-up menu, all
// with the same two commands. Enter chooses and Esc cancels, except while
// the quick search has the keys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/OmForm.h"
#include "lists/ListPictures.h"
#include "lists/OmColLi.h"

namespace tamo {

// The list of years: an icon column that keeps the year, the year, a
// filler. Its headers (captions, totals) are hidden; the years are sorted
// and searched.
class TImpYView : public fw::TOmColLi {
public:
    explicit TImpYView(ui::WinControl* Panel);

    void ColumnsSetup();
    void YearsSet(const std::vector<std::string>& Years);
    // Closes the owner window with OK when a row is selected.
    void ChooseDo();

    void CellText(int Key, int Row, const std::string& Default, std::string& Text) override;
    void ListDblClick() override;
    void ListKeyDown(ui::Key& Key, ui::ShiftState Shift) override;
    void ListClick() override;
};

class TFormImpY : public om::TOmFormMain {
public:
    explicit TFormImpY(ui::Component* Owner = nullptr);
    ~TFormImpY() override;

    void YearsSet(const std::vector<std::string>& Years) { view_->YearsSet(Years); }
    // Shows the window modally; true when it closed with OK.
    bool Execute();
    // The year of the selected row; empty when none is selected.
    std::string YearChosen() const;
    TImpYView& View() const { return *view_; }

    // The OK controls follow the selection, the cancel controls the
    // window's enabled state.
    void ButtonsUpdate(int Mode) override;

    ui::ToolBar* ToolBar;
    ui::ToolButton* ToolButtonCancel;
    ui::ToolButton* ToolButtonOK;
    ui::Panel* PanelMain;
    fw::TListImages Images;  // icons 0 to 4 of the list
    ui::Panel* PanelResult;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;
    ui::MainMenu* MainMenuImpY;
    ui::MenuItem* MenuFile;
    ui::MenuItem* MenuFileOK;
    ui::MenuItem* MenuFileCancel;
    ui::PopupMenu* PopupMenuImpY;
    ui::MenuItem* PopupOK;
    ui::MenuItem* PopupCancel;

private:
    void toolBarMake();
    void resultPanelMake();
    void menusMake();
    void listMake();
    // Enter and Esc belong to the quick search while it is open.
    void shortCutsSet(bool On);
    void commandOK();
    void commandCancel();

    std::unique_ptr<TImpYView> view_;
};

}  // namespace tamo
