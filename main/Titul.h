// The title window shown while the program starts: the picture, the logo,
// the name and the version. It holds for a second, fades out, comes back in
// the top left corner of the screen and repeats that until the start-up
// lets it fade away.
#pragma once

#include "ui/ui.h"

namespace tamo {

class TFormTitul : public ui::Form {
public:
    explicit TFormTitul(ui::Component* Owner = nullptr);

    void BlendStart();
    bool BlendHolding() const { return phase_ == Holding; }
    void BlendOut();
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
    enum Phase { Holding, FadingOut, FadingIn, Closing };

    // A click or a key: a holding window starts to fade at once.
    void Hurry();

    Phase phase_ = Holding;
    int holdTicks_ = 10;
    int countdown_ = 0;
};

}  // namespace tamo
