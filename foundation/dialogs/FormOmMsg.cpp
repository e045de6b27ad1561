/*
 * Builds the message box in code: a centred, word-wrapped label along the top, eight buttons in
 * one size stacked at 0,0, and a disabled timer. Each button has a fixed modal result and its own
 * default and cancel roles. A caller hides everything with ButtonsHide, then places and shows the
 * buttons it needs. Setting TimerResult and enabling TimerMsg makes the box close itself on the
 * first tick.
 */
#include "FormOmMsg.h"

namespace om {

namespace {

constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 26;

}  // namespace

TFormOmMsg::TFormOmMsg(ui::Component* Owner) : ui::Form(Owner) {
    setBorderStyle(ui::bsDialog);
    setBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});
    setFont(ui::Font{.name = "MS Sans Serif", .size = 8});

    Label1 = add<ui::Label>("Label1");
    Label1->setAlign(ui::alTop);
    Label1->setAlignment(ui::taCenter);
    Label1->setWordWrap(true);

    // The single buttons are both default and cancel, so a one-button box answers Enter and Esc
    // alike; each pair splits the roles, with the first as default and the second as cancel.
    OKButton = buttonAdd("OKButton", ui::mrOk, true, true);
    CancelButton = buttonAdd("CancelButton", ui::mrCancel, true, true);
    OK2Button = buttonAdd("OK2Button", ui::mrOk, true, false);
    Cancel2Button = buttonAdd("Cancel2Button", ui::mrCancel, false, true);
    YesButton = buttonAdd("YesButton", ui::mrYes, true, false);
    NoButton = buttonAdd("NoButton", ui::mrNo, false, true);
    RetryButton = buttonAdd("RetryButton", ui::mrRetry, true, false);
    AbortButton = buttonAdd("AbortButton", ui::mrAbort, false, true);

    TimerMsg = make<ui::Timer>("TimerMsg");
    TimerMsg->setEnabled(false);
    TimerMsg->onTimer = [this] { TimerMsgTimer(); };
}

ui::GlyphButton* TFormOmMsg::buttonAdd(std::string name, int result, bool isDefault, bool isCancel) {
    auto* b = add<ui::GlyphButton>(std::move(name));
    b->setBounds(0, 0, kButtonWidth, kButtonHeight);
    b->setModalResult(result);
    b->setDefault(isDefault);
    b->setCancel(isCancel);
    return b;
}

void TFormOmMsg::ButtonsHide() {
    // Disarms the timer as well, so it only runs if it is set up again after this call.
    TimerResult = 0;
    TimerMsg->setEnabled(false);
    for (ui::GlyphButton* b :
         {OKButton, CancelButton, OK2Button, Cancel2Button, YesButton, NoButton, RetryButton, AbortButton}) {
        b->setCaption({});
        b->hide();
        b->setEnabled(false);
    }
}

void TFormOmMsg::TimerMsgTimer() {
    // The timer is stopped before the result is set, so one arming closes the box at most once.
    TimerMsg->setEnabled(false);
    setModalResult(TimerResult);
}

}  // namespace om
