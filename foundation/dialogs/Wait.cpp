/*
 * Builds the wait window in code: a borderless, always-on-top window centred on the screen. Its
 * panel holds a text line and a blue gauge that stretch with the width. The gauge starts hidden
 * and only ProgressSet or ProgressStep show it. FormShow, bound to onShow, blanks both on every
 * showing.
 */
#include "Wait.h"

namespace om {

TFormWait::TFormWait(ui::Component* Owner) : ui::Form(Owner) {
    setBorderStyle(ui::bsNone);
    setStayOnTop(true);
    setPosition(ui::poScreenCenter);
    setClientSize(292, 63);

    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setAlign(ui::alClient);
    // Left, top and right anchors make the label and gauge widen with the window while keeping
    // their height.
    const ui::Anchors stretch = ui::akLeft | ui::akTop | ui::akRight;
    LabelRem = PanelMain->add<ui::Label>("LabelRem");
    LabelRem->setAutoSize(false);
    LabelRem->setBounds(4, 12, 284, 13);
    LabelRem->setAnchors(stretch);
    GaugeProgress = PanelMain->add<ui::Gauge>("GaugeProgress");
    GaugeProgress->setBounds(4, 32, 284, 16);
    GaugeProgress->setAnchors(stretch);
    GaugeProgress->setForeColor(ui::clBlue);
    GaugeProgress->hide();

    onShow = [this] { FormShow(); };
}

void TFormWait::TextSet(const std::string& Text) { LabelRem->setCaption(Text); }

void TFormWait::ProgressSet(int Min, int Max, int Position) {
    GaugeProgress->show();
    GaugeProgress->setMinValue(Min);
    GaugeProgress->setMaxValue(Max);
    GaugeProgress->setProgress(Position);
}

void TFormWait::ProgressStep(int Delta) {
    // The gauge is shown again even after ProgressHide, and the step adds to whatever progress it
    // already holds.
    GaugeProgress->show();
    GaugeProgress->addProgress(Delta);
}

void TFormWait::ProgressHide() { GaugeProgress->hide(); }

void TFormWait::FormShow() {
    TextSet({});
    ProgressHide();
}

}  // namespace om
