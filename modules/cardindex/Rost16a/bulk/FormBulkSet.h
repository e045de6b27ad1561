// TFormBulkSet: the dialog of a bulk setter (its description: BulkMember.h).
// The user defines the common period, marks cards in the check-list and
// presses "Выполнить"; every marked card is then edited in turn by the card
// job through a card editor that is never shown, which appends the period
// to the card's list of the kind, and is saved by the editor's own code.
//
// During a run only "Стоп" (and Esc) acts; it ends the run after the card in
// hand. A card another user's editor holds is left as it is and logged. The
// list is read when the dialog first shows, so coming back to it from a box
// or the period dialog keeps the marks.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "BulkMember.h"
#include "BulkView.h"
#include "dialogs/OmForm.h"

namespace rost16a {

class TFormBulkSet : public om::TOmFormMain {
public:
    TFormBulkSet(ui::Component* Owner, const BulkMember& Member);
    ~TFormBulkSet() override;

    TBulkView& View() const { return *view_; }
    const BulkMember& Member() const { return member_; }

    // Handlers.
    void FormActivate();
    void FormClose();
    void PeriodButtonClick();
    void RadioButtonFilterClick();
    void BitBtnSelectClick();
    void BitBtnSelectAllClick();
    void BitBtnDeselectAllClick();
    void BitBtnOKClick();
    void BitBtnStopClick() { StopRequest = true; }
    void CheckBoxYearClick();
    void CheckBoxIntellectClick() { Prevention = CheckBoxIntellect && CheckBoxIntellect->checked(); }

    void ButtonsRefresh(int Row);
    void MarksSet(const std::string& Value);
    // A period the dialog confirmed: it becomes the defined period and the
    // memo describes it.
    void PeriodTake(BulkPeriod Values);
    // The first definition ticks and enables overlap prevention, later ones
    // keep the user's choice; false disables and clears it.
    void DefinedSet(bool Value);
    void PreventSet(bool Value);
    // The silent editor's step for one card: the period appended to the
    // editor's list of the kind (with prevention, closing or shortening
    // open periods, or refused). 1 saves the card; 0 leaves it unwritten.
    int PeriodAppend(TFormGardCard& Editor);

    bool Running() const { return running_; }

    BulkPeriod Period;
    bool PeriodDefined = false;
    bool Prevention = false;
    bool StopRequest = false;

    ui::Panel *PanelTop, *PanelView, *PanelButtons, *PanelProgress, *PanelDown;
    ui::GlyphButton* BitBtnPeriod;
    ui::Memo* MemoPeriod;
    ui::CheckBox* CheckBoxYear;
    ui::CheckBox* CheckBoxIntellect = nullptr;  // the sisters only
    ui::GroupBox* GroupBoxFilter;
    std::array<ui::RadioButton*, 3> RadioButtonFilter;
    ui::GlyphButton *BitBtnSelect, *BitBtnSelectAll, *BitBtnDeselectAll, *BitBtnOK;
    ui::Gauge* Gauge1;
    ui::GlyphButton *BitBtnStop, *BitBtnCancel;
    ui::Image *Image09, *Image90, *ImageCard, *ImageCardEdit, *ImageCardBusy, *ImageSelect;

private:
    void topCreate();
    void filterCreate();
    void buttonsCreate();
    void progressCreate();
    void imagesCreate();
    void reload();
    void running(bool On);
    void cardsRun(const std::vector<std::string>& Codes);
    void cardEdit(const std::string& Code);
    std::string cardName(const TFormGardCard& Editor) const;
    void heldLog(const std::string& Code);
    int serviceAppend(TFormGardCard& Editor, std::vector<fw::Line>& Lines, fw::Line Fresh);
    int sisterAppend(TFormGardCard& Editor, std::vector<fw::Line>& Lines, fw::Line Fresh);

    const BulkMember& member_;
    std::unique_ptr<TBulkView> view_;
    bool running_ = false;
    bool loaded_ = false;
    bool reached_ = false;  // the silent step ran for the card in hand
};

// The dialog of Member for the instance, its list on the instance's card
// base; the caller sets the view's year, calls CheckBoxYearClick and shows it.
std::unique_ptr<TFormBulkSet> BulkSetCreate(int Instance, const BulkMember& Member);
std::unique_ptr<TFormBulkSet> StagSetCreate(int Instance);
std::unique_ptr<TFormBulkSet> NBFvSetCreate(int Instance);
std::unique_ptr<TFormBulkSet> CtgrSetCreate(int Instance);
std::unique_ptr<TFormBulkSet> StatSetCreate(int Instance);

}  // namespace rost16a
