// The modal box behind every message routine (OmMsg.h). The routines place
// the buttons; the form itself only holds the controls in their fixed roles.
#pragma once

#include "ui/ui.h"

namespace om {

class TFormOmMsg : public ui::Form {
public:
    explicit TFormOmMsg(ui::Component* Owner = nullptr);

    // Empties, hides and disables all eight buttons and stops the timer.
    void ButtonsHide();
    // Closes the box with the timer result (0 leaves it open).
    void TimerMsgTimer();

    ui::Label* Label1;
    ui::GlyphButton* OKButton;       // 1, default and cancel
    ui::GlyphButton* CancelButton;   // 2, default and cancel
    ui::GlyphButton* OK2Button;      // 1, default
    ui::GlyphButton* Cancel2Button;  // 2, cancel
    ui::GlyphButton* YesButton;      // 6, default
    ui::GlyphButton* NoButton;       // 7, cancel
    ui::GlyphButton* RetryButton;    // 4, default
    ui::GlyphButton* AbortButton;    // 3, cancel
    ui::Timer* TimerMsg;
    int TimerResult = 0;

private:
    ui::GlyphButton* buttonAdd(std::string name, int result, bool isDefault, bool isCancel);
};

}  // namespace om
