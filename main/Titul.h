// The title window shown while the program starts: the picture, the logo,
// the name and the version, in the centre of the screen. It holds for a
// second and then fades out once. It gives way at once to any question of
// the start-up (a modal window opening) and is gone when the start-up ends,
// so that it never covers a question nor lingers over the main window.
#pragma once

#include "ui/ui.h"

namespace tamo {

class TFormTitul : public ui::Form {
public:
    explicit TFormTitul(ui::Component* Owner = nullptr);

    void BlendStart();
    bool BlendHolding() const { return phase_ == Holding; }
    void BlendOut();
    // Starts the hold and returns when it ends, sleeping between the timer's
    // steps (the window stays alive, the processor idle).
    void BlendHold();
    // The start-up has ended: the window goes at once.
    void BlendClose();
    // One step of the fade (the timer's, every 100 ms).
    void TimerBlendTimer();

    ui::Panel* PanelTitul;
    ui::Image* ImageTitul;
    ui::Image* ImageOmBase;
    ui::Label* LabelVersion;
    ui::Label* LabelName;
    ui::StatusBar* StatusBarTitul;
    ui::Timer* TimerBlend;

private:
    enum Phase { Holding, FadingOut, Gone };

    // A click or a key: a holding window starts to fade at once.
    void Hurry();
    void Go();

    Phase phase_ = Holding;
    int holdTicks_ = 10;
    int countdown_ = 0;
    ui::ApplicationEvents* events_;
};

}  // namespace tamo
