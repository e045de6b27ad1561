// The wizard window of the update service: on the left the package list
// with the legend of its icons and "Показать все обновления", right of a
// splitter the package's information (three fields and its text), and the
// buttons at the bottom. What is listed and what the buttons do to a
// package is the kind's (WizardKind.h); the window keeps each row's choice
// in its state column until "Выполнить".
#pragma once

#include <memory>

#include "WizardKind.h"
#include "WizardView.h"
#include "dialogs/OmForm.h"

namespace upd {

class TFormLord : public om::TOmFormMain {
public:
    TFormLord(ui::Component* Owner, TWizardKind& Kind);
    ~TFormLord() override;

    TWizardKind& Kind() { return kind_; }
    TWizardView& View() { return *view_; }

    void PackagesLoad();
    void RowShow(int Row);
    void BitBtnInsClick();
    void BitBtnSkipClick();
    void BitBtnDelClick();
    void BitBtnReClick();
    void BitBtnOKClick();
    void CheckBoxAllClick();
    void ControlsLock();
    void ControlsUnlock();

    ui::Panel* PanelLeft;
    ui::Panel* PanelFiles;
    ui::Panel* PanelButton;
    ui::CheckBox* CheckBoxAll;
    ui::Splitter* Splitter1;
    ui::Panel* PanelInfo;
    ui::Edit* EditAppName;
    ui::Edit* EditStatus;
    ui::Edit* EditThird;  // EditSize or EditLevel
    ui::Memo* RichEditInfo;
    ui::Panel* PanelBottom;
    ui::GlyphButton* BitBtnIns;
    ui::GlyphButton* BitBtnSkip;
    ui::GlyphButton* BitBtnDel;
    ui::GlyphButton* BitBtnRe;  // null without re-install
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;

private:
    void leftPanelMake();
    void legendMake();
    void infoPanelMake();
    void bottomPanelMake();
    void viewMake();
    void infoShow(const WizardEntry& Entry);
    void insLookSet(int Row);
    // Column 0 of the selected row becomes the choice; the list keeps its
    // top row and the selection moves to the next position.
    void choiceApply(PackageState (TWizardKind::*Rule)(PackageState, int) const);
    void positionKeep(int Position);
    const WizardEntry* selectedEntry() const;
    void FormActivate();

    TWizardKind& kind_;
    std::unique_ptr<TWizardView> view_;
};

// The wizard of Kind, made for an instance and loaded, shown modally.
void WizardShow(TWizardKind& Kind, int InstanceId);

}  // namespace upd
