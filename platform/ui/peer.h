// Private: what the model asks of a backend, and the mirror of one control.
#pragma once

#include "types.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class ComboBox;
class Control;
class Form;
class PopupMenu;
class Timer;

namespace detail {

// What changed on a control; the peer reads the new state from the model.
enum class Aspect {
    Bounds,
    Visible,
    Enabled,
    Text,
    Font,
    Color,
    Items,
    Selection,   // item index, checked state, caret, page, gauge position
    Style,       // read-only, borders, alignment and the like
    Paint,       // the control draws itself: draw again
    ModalResult, // a form's modal result became non-zero
    Focus,       // the control became its form's focused control
};

class Peer {
public:
    virtual ~Peer() = default;
    virtual void sync(Aspect a) = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // A mirror of the control, or null when the backend shows no windows.
    // The control's parent already has its peer.
    virtual std::unique_ptr<Peer> createPeer(Control&) { return nullptr; }
    // Returns when the form's modal result is non-zero; false when nothing
    // will ever set it (the headless answerer has no answer).
    virtual bool waitModal(Form&) = 0;
    // Runs until the main form is hidden.
    virtual void runMainLoop(Form&) = 0;
    virtual void processMessages() = 0;
    virtual void waitMessages(int maxMs) = 0;
    virtual void timerChanged(Timer&) = 0;
    virtual void timerGone(Timer&) = 0;
    virtual Size textExtent(const Font&, std::string_view text) = 0;
    virtual Size screenSize() = 0;
    virtual Point clientToScreen(const Control& c, Point p) = 0;
    virtual std::vector<std::string> fontNames() = 0;
    virtual void popup(PopupMenu&, Point screen) = 0;
    virtual bool savePicture(Form&, const std::string& pngPath) = 0;
    virtual std::vector<std::string> droppedDownCut(ComboBox&) { return {}; }
};

Backend& backend();
Backend& headlessBackend();
// Installs a backend (null: the headless one). Peers of every form and the
// timers move to the new backend.
void switchBackend(Backend* b);

// Every live timer, so that a backend switch can move them.
void timerCreated(Timer* t);
void timerDestroyed(Timer* t);

}  // namespace detail
}  // namespace ui
