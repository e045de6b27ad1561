/*
 * Builds the window for InfoShow and InfoAsk in code: a read-only memo without word wrap fills the
 * area above a bottom panel. The panel holds an OK button (mrOk, default) on the left and a Cancel
 * button (mrCancel, cancel) on the right. The minimum size equals the starting 480 by 300, so the
 * window can grow but not shrink below it.
 */
#include "FormOmInfo.h"

namespace om {

TFormOmInfo::TFormOmInfo(ui::Component* Owner) : TOmFormMain(Owner) {
    setPosition(ui::poScreenCenter);
    setConstraints({.minWidth = 480, .minHeight = 300});
    setBounds(left(), top(), 480, 300);

    // The list comes first in tab order: it has the focus when the window opens.
    MemoMain = add<ui::Memo>("MemoMain");
    MemoMain->setAlign(ui::alClient);
    MemoMain->setReadOnly(true);
    MemoMain->setScrollBars(ui::ssBoth);
    MemoMain->setWordWrap(false);
    // With returns not wanted by the memo, Enter is left to the default button.
    MemoMain->setWantReturns(false);

    PanelBottom = add<ui::Panel>("PanelBottom");
    PanelBottom->setAlign(ui::alBottom);
    PanelBottom->setHeight(33);
    BitBtnOK = PanelBottom->add<ui::GlyphButton>("BitBtnOK");
    BitBtnOK->setBounds(8, 4, 120, 25);
    BitBtnOK->setModalResult(ui::mrOk);
    BitBtnOK->setDefault(true);
    BitBtnCancel = PanelBottom->add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setBounds(PanelBottom->width() - 128, 4, 120, 25);
    // The right anchor keeps the Cancel button at its distance from the right edge when the window
    // widens.
    BitBtnCancel->setAnchors(ui::akTop | ui::akRight);
    BitBtnCancel->setModalResult(ui::mrCancel);
    BitBtnCancel->setCancel(true);
}

}  // namespace om
