/*
 * Builds the title window and runs its fade as a small state machine with three phases (Holding,
 * FadingOut, Gone), stepped by a 100 ms timer. BlendStart arms a countdown of ten ticks, about one
 * second; when it runs out, BlendOut turns on alpha blending at full opacity and each later tick
 * lowers it until the window closes. A click or key calls Hurry, which cuts the hold short, while
 * any modal window opening and BlendClose both call Go. Go is the single way out: it stops the
 * timer and marks the window gone, so later ticks do nothing.
 */
#include "Titul.h"

#include <algorithm>

#include "Jpeg.h"
#include "Pictures.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

namespace {

// Alpha lost per tick. From 255 it reads 15 after 12 ticks and is clamped to 0 on the 13th, so the
// fade takes about 1.3 s.
constexpr int kFadeOutStep = 20;

// Fonts given in pixels, in the points of the layer (96 pixels per inch).
constexpr int pointsOfPixels(int pixels) { return pixels * 72 / 96; }

}  // namespace

TFormTitul::TFormTitul(ui::Component* Owner) : ui::Form(Owner) {
    setBorderStyle(ui::bsNone);
    setPosition(ui::poScreenCenter);
    setClientSize(352, 233);
    setFont(ui::Font{.name = "Microsoft Sans Serif", .size = 8, .bold = true});
    setKeyPreview(true);

    // Bottom up: the status bar, then the name above it.
    StatusBarTitul = add<ui::StatusBar>("StatusBarTitul");
    // The status bar starts at the lowest edge before its bottom alignment, so it stays below the
    // name label, which is aligned to the bottom after it.
    StatusBarTitul->setTop(clientHeight());
    StatusBarTitul->setAlign(ui::alBottom);
    StatusBarTitul->setSimplePanel(true);

    LabelName = add<ui::Label>("LabelName");
    LabelName->setAutoSize(false);
    // The name label sits 60 pixels above the bottom edge (top 173 in the 233-pixel client area)
    // and is 32 high, just above the status bar.
    LabelName->setBounds(0, clientHeight() - 60, clientWidth(), 32);
    LabelName->setAlign(ui::alBottom);
    LabelName->setAlignment(ui::taCenter);
    LabelName->setLayout(ui::tlCenter);
    LabelName->setColor(ui::clGreen);
    // 24 pixels give 24*72/96 = 18 points. In the same way, 12 pixels give 9 points for the
    // version label.
    LabelName->setFont(ui::Font{.name = "Times New Roman", .size = pointsOfPixels(24), .bold = true, .italic = true,
                                .color = ui::clWhite});
    LabelName->setCaption("Сотрудия"_cp);

    PanelTitul = add<ui::Panel>("PanelTitul");
    PanelTitul->setAlign(ui::alClient);
    PanelTitul->setBevelOuter(ui::bvNone);

    ImageTitul = PanelTitul->add<ui::Image>("ImageTitul");
    ImageTitul->setAlign(ui::alClient);
    ImageTitul->setStretch(true);
    ImageTitul->setCenter(true);
    // The picture is decoded from JPEG bytes held in the program and stretched over the whole
    // panel.
    ImageTitul->setPicture(JpegDecode(TitulJpeg()));

    ImageOmBase = PanelTitul->add<ui::Image>("ImageOmBase");
    // The logo is a 150 by 50 box in the panel's top right corner. The anchors keep it there if
    // the panel is resized.
    ImageOmBase->setBounds(PanelTitul->clientWidth() - 150, 0, 150, 50);
    ImageOmBase->setAnchors(ui::akTop | ui::akRight);
    ui::Bitmap logo = ui::Bitmap::fromBytes(std::string(OmBaseLogoBmp()));
    // Olive pixels of the logo bitmap are drawn as transparent, so the title picture shows through
    // them.
    logo.setTransparent(true, ui::clOlive);
    ImageOmBase->setPicture(logo);
    ImageOmBase->setTransparent(true);

    LabelVersion = PanelTitul->add<ui::Label>("LabelVersion");
    LabelVersion->setColor(ui::clGreen);
    LabelVersion->setFont(
        ui::Font{.name = "Arial", .size = pointsOfPixels(12), .bold = true, .italic = true, .color = ui::clWhite});
    LabelVersion->setCaption(" Версия "_cp);
    // The version label keeps the size its caption and font give it and is placed flush with the
    // panel's bottom left corner.
    LabelVersion->setBounds(0, PanelTitul->clientHeight() - LabelVersion->height(), LabelVersion->width(),
                            LabelVersion->height());
    LabelVersion->setAnchors(ui::akLeft | ui::akBottom);

    TimerBlend = make<ui::Timer>("TimerBlend");
    TimerBlend->setInterval(100);
    // The timer stays off until BlendStart, so a window that has been built but not yet started
    // never fades.
    TimerBlend->setEnabled(false);
    TimerBlend->onTimer = [this] { TimerBlendTimer(); };

    // Only the form, the two images and the two labels react to a click; the panel and the status
    // bar are not in this list.
    for (ui::Control* c : std::initializer_list<ui::Control*>{this, ImageTitul, ImageOmBase, LabelName, LabelVersion})
        c->onClick = [this] { Hurry(); };
    // The key preview set above lets the form see every key before any control does.
    onKeyDown = [this](ui::Key&, ui::ShiftState) { Hurry(); };

    events_ = make<ui::ApplicationEvents>("ApplicationEventsTitul");
    // Any modal window opening anywhere in the application closes the title at once.
    events_->onModalStart = [this](ui::Form&) { Go(); };
}

// Every call restarts from Holding with a full countdown, even after the window has gone.
void TFormTitul::BlendStart() {
    phase_ = Holding;
    countdown_ = holdTicks_;
    TimerBlend->setEnabled(true);
}

// The loop sleeps one timer interval at a time and leaves as soon as the phase is no longer
// Holding. That happens when the countdown runs out, when Hurry is called, or when Go runs because
// a modal window opened.
void TFormTitul::BlendHold() {
    BlendStart();
    while (BlendHolding()) ui::application().waitMessages(TimerBlend->interval());
    BlendOut();
}

void TFormTitul::BlendOut() {
    // Only a holding window starts the fade, so a repeated call cannot reset a fade already under
    // way or bring back a window that is gone.
    if (phase_ != Holding) return;
    // Opacity is set to full before blending is switched on, so the window does not jump to
    // another alpha.
    setAlphaBlendValue(255);
    setAlphaBlend(true);
    invalidate();
    phase_ = FadingOut;
}

void TFormTitul::BlendClose() { Go(); }

void TFormTitul::TimerBlendTimer() {
    switch (phase_) {
    case Holding:
        if (--countdown_ <= 0) BlendOut();
        break;
    case FadingOut:
        // The clamp keeps the value from going below 0 on the last step.
        setAlphaBlendValue(std::max(alphaBlendValue() - kFadeOutStep, 0));
        if (alphaBlendValue() == 0) Go();
        break;
    case Gone: break;
    }
}

void TFormTitul::Go() {
    phase_ = Gone;
    TimerBlend->setEnabled(false);
    // close() runs only while the window is still visible.
    if (visible()) close();
}

void TFormTitul::Hurry() {
    // Setting the countdown to 1 and running a tick at once makes a holding window start to fade
    // now. During a fade it adds one extra step, and once the window is gone it does nothing.
    countdown_ = 1;
    TimerBlendTimer();
}

}  // namespace tamo
