// TFormFindErr "Проверка картотеки на наличие ошибок": the stored cards the
// card-index window lists are tested (FindErrCard.h) for the kinds of
// finding the user ticked; the report stands in the window and "Печать"
// saves it as FindErr.txt in the year folder and opens it. A run shows a
// gauge and can be stopped after the current card.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FindErrCard.h"
#include "ListCards.h"
#include "dialogs/OmForm.h"
#include "lists/OmBVisIt.h"

namespace rost16a {

class TFormFindErr : public om::TOmFormMain {
public:
    explicit TFormFindErr(ui::Component* Owner = nullptr);

    void BitBtnOKClick();
    void BitBtnStopClick() { Stop = true; }
    void BitBtnPrnClick();

    // The kinds ticked now.
    FindErrKinds Kinds() const;

    // Set by the caller before the window is shown; not owned.
    fw::TOmBVisIt* ListView = nullptr;
    // The reference books and the address check; the instance's when none
    // is set (tests set their own).
    const CardCheckSources* Sources = nullptr;
    bool Stop = false;

    ui::GroupBox* GroupBoxKinds;
    ui::CheckBox* CheckBoxINN;
    ui::CheckBox* CheckBoxINNBad;
    ui::CheckBox* CheckBoxPFN;
    ui::CheckBox* CheckBoxPFNBad;
    ui::CheckBox* CheckBoxCtgr;
    ui::CheckBox* CheckBoxCtgrBad;
    ui::CheckBox* CheckBoxFIOBad;
    ui::CheckBox* CheckBoxStagNull;
    ui::CheckBox* CheckBoxStag;
    ui::CheckBox* CheckBoxDoc;
    ui::CheckBox* CheckBoxAddr;
    ui::CheckBox* CheckBoxDouble;
    ui::CheckBox* CheckBoxStatus;
    ui::CheckBox* CheckBoxCategory;
    ui::CheckBox* CheckBoxNBFv;
    ui::GlyphButton* BitBtnOK;
    ui::Memo* MemoErr;
    ui::Panel* PanelProgress;
    ui::Gauge* Gauge1;
    ui::GlyphButton* BitBtnStop;
    ui::GlyphButton* BitBtnPrn;
    ui::GlyphButton* BitBtnCancel;

private:
    void kindsCreate();
    void progressCreate();
    void bottomCreate();
    void running(bool On);
    void kindsLog() const;
    void cardsTest(FindErrCard& Tests);
    // A line at the end of the report, ended with a break while the run lasts.
    void lineAdd(std::initializer_list<std::string_view> Pieces);

    // What a run works in, kept for the next run: a run over the same list
    // takes no fresh memory.
    std::string report_;  // the report being made; otherwise the memo's text before the last
    std::vector<std::string> codes_;  // the rows' card codes, empty for a group
    ListCards listed_;
    std::optional<FindErrCard> tests_;
};

// The window for the instance, as the card-index window makes it.
std::unique_ptr<TFormFindErr> FindErrCreate(ui::Component* Owner, int InstanceId);

}  // namespace rost16a
