// Forms: top-level windows, shown modally or not, or never shown at all.
//
// Width and height are the window's, frame included; the client area is
// smaller by the frame of the border style (see `frameSize`), the same in
// every backend, so that placement arithmetic on window sizes is exact.
//
// Keys. One key stroke runs through the form in this order:
//   1. key preview: the form's onKeyDown (setting the key to 0 swallows it);
//   2. shortcuts of the pop-up menus of the focused control and its parents
//      and of the form's main menu;
//   3. the focused control's onKeyDown;
//   4. dialog keys the focused control does not take itself: Tab and
//      Shift+Tab move the focus; Enter clicks the focused button, else the
//      default button; Esc clicks the cancel button (a hidden or disabled
//      button answers neither); Alt with a character clicks or focuses the
//      control whose caption marks that character with "&";
//   5. the character the key types: the form's onKeyPress under key preview,
//      then the control's onKeyPress (setting the character to 0 drops it;
//      either may replace it), then the control's own rule (upper-case
//      input), then the control inserts it. A character also reaches the
//      "&" accelerators when the focused control does not take characters.
#pragma once

#include "control.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ui {

class MainMenu;
class PageControl;

enum BorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum Position { poDesigned, poScreenCenter };
enum WindowState { wsNormal, wsMinimized, wsMaximized };
enum CloseAction { caNone, caHide };

struct BorderIcons {
    bool systemMenu = true;
    bool minimize = true;
    bool maximize = true;
    friend bool operator==(const BorderIcons&, const BorderIcons&) = default;
};

// Window size limits; 0 is no limit.
struct Constraints {
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    friend bool operator==(const Constraints&, const Constraints&) = default;
};

class Form : public WinControl {
public:
    explicit Form(Component* owner = nullptr);
    ~Form() override;

    // The unqualified name of the form's C++ class ("TFormOmMsg").
    std::string className() const;

    // Frame widths: left + right, and caption + top + bottom (a main menu
    // adds its bar). A border style other than bsNone has a 4-pixel frame
    // and a 22-pixel caption (16 for tool windows); the bar is 20 pixels.
    Size frameSize() const;
    Size clientSize() const override;
    void setClientSize(int width, int height);
    void setClientWidth(int w) { setClientSize(w, clientHeight()); }
    void setClientHeight(int h) { setClientSize(clientWidth(), h); }
    void setBounds(int left, int top, int width, int height) override;

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle s);
    BorderIcons borderIcons() const { return borderIcons_; }
    void setBorderIcons(BorderIcons b);
    Position position() const { return position_; }
    void setPosition(Position p) { position_ = p; }
    WindowState windowState() const { return windowState_; }
    // Maximising keeps the window's normal place and size, which a restore
    // brings back, moved and shrunk where need be to lie whole on the
    // screen. The place is remembered only while the window is normal.
    void setWindowState(WindowState s);
    Rect normalBounds() const { return normalBounds_; }
    // Maximised whenever it is shown or activated (a journal's window, a
    // code book): maximised before it first maps, the window manager frames
    // it so at once, instead of taking a maximise that follows the map.
    bool maximizedWhenActive() const { return maximizedWhenActive_; }
    void setMaximizedWhenActive(bool on);
    bool stayOnTop() const { return stayOnTop_; }
    void setStayOnTop(bool s);
    Constraints constraints() const { return constraints_; }
    void setConstraints(Constraints c);
    // Opacity from 0 (invisible) to 255; applies while alphaBlend is on.
    bool alphaBlend() const { return alphaBlend_; }
    void setAlphaBlend(bool on);
    int alphaBlendValue() const { return alphaBlendValue_; }
    void setAlphaBlendValue(int v);

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool p) { keyPreview_ = p; }
    MainMenu* menu() const { return menu_; }
    void setMenu(MainMenu* m);

    WinControl* activeControl() const { return activeControl_; }
    void setActiveControl(WinControl* c);
    // Moves the focus to the next (or previous) control in tab order that
    // can take it, wrapping around; checkTabStop skips controls without it.
    void selectNext(WinControl* current, bool forward = true, bool checkTabStop = true);
    bool active() const;  // the application's active form

    void setVisible(bool v) override;
    // Closes as the close box does: a modal form gets modal result mrCancel;
    // another form asks onCloseQuery, runs onClose and hides.
    void close();
    // Shows the form modally and returns its modal result. The form stays
    // open until the modal result is non-zero and onCloseQuery agrees.
    int showModal();
    bool modal() const { return modal_; }
    int modalResult() const { return modalResult_; }
    void setModalResult(int r);

    std::function<void()> onShow;
    std::function<void()> onHide;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void(bool& canClose)> onCloseQuery;
    std::function<void(CloseAction&)> onClose;
    // Runs first in the form's destructor, after a derived form's own
    // destructor: it may touch the controls, not the derived form's members.
    std::function<void()> onDestroy;

    // One key stroke (see the top of this header): key is the virtual key
    // (0 when only a character arrives), ch the character it types (0 for
    // none). With nativeDefaults the backend's widget does the control's own
    // handling; the result says whether it still should. Without, the
    // model does it and the result is false.
    bool dispatchKey(Key key, ShiftState shift, char ch, bool nativeDefaults);

    // Backends report what the person did.
    void userResized(int clientWidth, int clientHeight);
    void userMoved(int left, int top);
    // The window manager maximised, minimised or restored the window.
    void userStateChanged(WindowState s);
    void userFocused(WinControl* c, bool byMouse = true);

    // The control whose caption marks ch with "&", acted on; false if none.
    bool accelerate(char ch);

    // Model bookkeeping.
    std::uint64_t showOrder() const { return showOrder_; }
    void controlRemoved(Control* c);
    void activated();
    void deactivated();

protected:
    void boundsChanged(const Rect& old) override;

private:
    void stateTaken(WindowState s);
    void showWindow();
    void hideWindow();
    bool closeModal();
    bool closeQuery();
    void focusControl(WinControl* c, bool byMouse = false);
    void moveFocus(WinControl* c, bool byMouse);
    void defaultRoleMoved(WinControl* before);
    WinControl* firstFocusable() const;
    bool keyDownStage(Key& key, ShiftState shift);
    bool dialogKey(Key key, ShiftState shift);
    void turnPage(PageControl& pages, bool forward);
    bool keyPressStage(char& ch);
    bool menuShortCut(Key key, ShiftState shift);

    BorderStyle borderStyle_ = bsSizeable;
    BorderIcons borderIcons_;
    Position position_ = poDesigned;
    WindowState windowState_ = wsNormal;
    Rect normalBounds_;
    bool maximizedWhenActive_ = false;
    Constraints constraints_;
    bool stayOnTop_ = false;
    bool alphaBlend_ = false;
    int alphaBlendValue_ = 255;
    bool keyPreview_ = false;
    MainMenu* menu_ = nullptr;
    WinControl* activeControl_ = nullptr;
    WinControl* entered_ = nullptr;  // the control whose onEnter ran last
    bool modal_ = false;
    int modalResult_ = mrNone;
    std::uint64_t showOrder_ = 0;  // when it was last shown
};

}  // namespace ui
