/*
 * Implements top-level windows. Frame arithmetic converts between outer bounds and client size,
 * constraints clamp bounds set by the program, and the window state switches between the maximised
 * screen and the remembered normal bounds. Showing a form assigns a show order, creates its peers
 * and activates it; showModal waits on the backend until a modal result gets past onCloseQuery and
 * onClose. The focus is tracked in two fields: activeControl_ is the control that should hold it,
 * and entered_ is the one that last received onEnter. They differ while the form is hidden or
 * inactive, and activated brings them together. When the focus moves to or from a button, the
 * buttons are told to redraw so that the default look follows.
 */
#include "form.h"

#include "application.h"
#include "buttons.h"
#include "menus.h"
#include "peer.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

namespace ui {

using detail::Aspect;

namespace {

// Heights in pixels of the frame, the caption bar, the tool-window caption and the menu bar, from
// which frameSize derives the space around the client area.
constexpr int kFrame = 4;
constexpr int kCaption = 22;
constexpr int kToolCaption = 16;
constexpr int kMenuBar = 20;

}  // namespace

Form::Form(Component* owner) : WinControl(owner) {
    // Control::setVisible hides the form without going through hideWindow, so construction neither
    // fires onHide nor touches activation.
    Control::setVisible(false);
    setBounds(0, 0, 320, 240);
    application().formCreated(this);
}

Form::~Form() {
    // onDestroy runs first, while the components and peers still exist; the menu is then unhooked
    // so that it no longer points at this form.
    if (onDestroy) onDestroy();
    if (menu_) menu_->form_ = nullptr;
    destroyComponents();
    destroyPeers();
    application().formDestroyed(this);
}

std::string Form::className() const {
    // Uses the dynamic type's name with template arguments and namespaces stripped, so
    // "app::AboutForm<int>" becomes "AboutForm"; when demangling fails, the raw name is used.
    const char* raw = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : raw;
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

Size Form::frameSize() const {
    // A borderless form has no frame or caption, but it still has a menu bar.
    if (borderStyle_ == bsNone) return {0, menu_ ? kMenuBar : 0};
    bool tool = borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin;
    // For example, a sizeable form with a menu gives 8 by 8 + 22 + 20 = 50, and a tool window
    // without a menu gives 8 by 24.
    return {2 * kFrame, 2 * kFrame + (tool ? kToolCaption : kCaption) + (menu_ ? kMenuBar : 0)};
}

Size Form::clientSize() const {
    Size f = frameSize();
    // The client size is never negative, even when the form is smaller than its frame.
    return {std::max(0, width() - f.width), std::max(0, height() - f.height)};
}

void Form::setClientSize(int w, int h) {
    Size f = frameSize();
    setBounds(left(), top(), w + f.width, h + f.height);
}

void Form::setBounds(int l, int t, int w, int h) {
    const Constraints& c = constraints_;
    // A limit of 0 means none. The maximum is applied after the minimum, so a maximum below the
    // minimum wins.
    if (c.minWidth > 0) w = std::max(w, c.minWidth);
    if (c.minHeight > 0) h = std::max(h, c.minHeight);
    if (c.maxWidth > 0) w = std::min(w, c.maxWidth);
    if (c.maxHeight > 0) h = std::min(h, c.maxHeight);
    WinControl::setBounds(l, t, w, h);
}

void Form::setBorderStyle(BorderStyle s) {
    if (s == borderStyle_) return;
    // Changing the frame keeps the client size, so the outer bounds grow or shrink by the
    // difference and the children keep their room.
    Size client = clientSize();
    borderStyle_ = s;
    setClientSize(client.width, client.height);
    changed(Aspect::Style);
}

void Form::setBorderIcons(BorderIcons b) {
    borderIcons_ = b;
    changed(Aspect::Style);
}

void Form::setWindowState(WindowState s) {
    if (s == windowState_) return;
    // stateTaken resizes the form and changed tells the backend; userStateChanged skips the
    // telling because the window itself made the change.
    stateTaken(s);
    changed(Aspect::Style);
}

void Form::userStateChanged(WindowState s) {
    if (s != windowState_) stateTaken(s);
}

// Without a window manager (a bare X server) nobody but the model maximises
// a shown window or brings it back either. The bounds are set past the
// constraints: the screen is the screen, and the normal bounds kept them.
void Form::stateTaken(WindowState s) {
    // The state is set before the bounds, so boundsChanged records normal bounds only in wsNormal
    // and maximising leaves them intact. Restoring passes the normal bounds through keptInside
    // with the screen rectangle and the minimum size, and wsMinimized leaves the bounds alone.
    windowState_ = s;
    const Size screen = application().screenSize();
    if (s == wsMaximized) {
        WinControl::setBounds(0, 0, screen.width, screen.height);
    } else if (s == wsNormal) {
        const Rect r = keptInside(normalBounds_, Rect::bounds(0, 0, screen.width, screen.height),
                                  {constraints_.minWidth, constraints_.minHeight});
        WinControl::setBounds(r.left, r.top, r.width(), r.height());
    }
}

void Form::boundsChanged(const Rect& old) {
    // Only bounds taken in the normal state are remembered, so a restore returns to them.
    if (windowState_ == wsNormal) normalBounds_ = Rect::bounds(left(), top(), width(), height());
    WinControl::boundsChanged(old);
}

void Form::setMaximizedWhenActive(bool on) {
    maximizedWhenActive_ = on;
    // A hidden form is maximised later, by showWindow.
    if (on && visible()) setWindowState(wsMaximized);
}

void Form::setStayOnTop(bool s) {
    stayOnTop_ = s;
    changed(Aspect::Style);
}

void Form::setConstraints(Constraints c) {
    constraints_ = c;
    // The bounds are set again so that new limits take effect at once.
    setBounds(left(), top(), width(), height());
    changed(Aspect::Style);
}

void Form::setAlphaBlend(bool on) {
    alphaBlend_ = on;
    changed(Aspect::Style);
}

void Form::setAlphaBlendValue(int v) {
    // The opacity is clamped to 0..255.
    alphaBlendValue_ = std::clamp(v, 0, 255);
    changed(Aspect::Style);
}

void Form::setMenu(MainMenu* m) {
    if (m == menu_) return;
    // Adding or removing the menu bar keeps the client size, as setBorderStyle does; the old menu
    // loses its back pointer to the form.
    Size client = clientSize();
    if (menu_) menu_->form_ = nullptr;
    menu_ = m;
    if (menu_) menu_->form_ = this;
    setClientSize(client.width, client.height);
    changed(Aspect::Items);
}

// ---------------------------------------------------------------------------
// Showing, closing, modal loop.

void Form::setVisible(bool v) {
    // A repeated call does nothing; otherwise showWindow or hideWindow runs the events and
    // activation.
    if (v == visible()) return;
    if (v) showWindow();
    else hideWindow();
}

void Form::showWindow() {
    // Centring uses the current size; for example, a 320 by 240 form on a 1024 by 768 screen is
    // placed at 352, 264.
    if (position_ == poScreenCenter) {
        Size screen = application().screenSize();
        setBounds((screen.width - width()) / 2, (screen.height - height()) / 2, width(), height());
    }
    if (maximizedWhenActive_) setWindowState(wsMaximized);
    // Peers are created before the visible flag is set quietly, so onShow already sees the form as
    // visible, and the peer is told only after onShow.
    showOrder_ = application().nextShowOrder();
    createPeers();
    setVisibleQuietly(true);
    if (onShow) onShow();
    changed(Aspect::Visible);
    application().activate(this);
}

void Form::hideWindow() {
    Control::setVisible(false);
    // Which control was entered is forgotten, but activeControl_ is kept, so the focus returns
    // there, with onEnter, when the form is shown again.
    entered_ = nullptr;
    if (onHide) onHide();
    if (application().activeForm() == this) application().activate(nullptr);
}

bool Form::closeQuery() {
    bool can = true;
    if (onCloseQuery) onCloseQuery(can);
    return can;
}

bool Form::closeModal() {
    // Used by the modal loop: onCloseQuery can veto, and an onClose that leaves caNone keeps the
    // dialog open.
    if (!closeQuery()) return false;
    CloseAction a = caHide;
    if (onClose) onClose(a);
    return a != caNone;
}

void Form::close() {
    // A modal form closes by ending its loop with mrCancel; the loop then runs onCloseQuery and
    // onClose.
    if (modal_) {
        setModalResult(mrCancel);
        return;
    }
    if (!closeQuery()) return;
    CloseAction a = caHide;
    if (onClose) onClose(a);
    if (a != caNone) hideWindow();
}

int Form::showModal() {
    // A form that is already visible or already in a loop cannot be shown modally; the call
    // returns mrCancel.
    if (modal_ || visible()) {
        std::fprintf(stderr, "ui: %s is already shown and cannot be shown modally\n",
                     className().c_str());
        return mrCancel;
    }
    // The previous form is reactivated afterwards only if it still exists and is visible, since
    // handlers may have destroyed or hidden it.
    Form* previous = application().activeForm();
    modal_ = true;
    modalResult_ = mrNone;
    application().modalStarted(this);
    showWindow();
    for (;;) {
        // waitModal is called only while no result is set; a false return means that nothing can
        // set one any more.
        if (modalResult_ == mrNone && !detail::backend().waitModal(*this)) {
            modalResult_ = mrCancel;  // nothing will close it: do not hang
            break;
        }
        // A result that onCloseQuery or onClose refuses is cleared, and the loop waits again.
        if (modalResult_ != mrNone && closeModal()) break;
        modalResult_ = mrNone;
    }
    // The result is read before hiding, so what onHide does cannot change the value returned.
    int result = modalResult_;
    hideWindow();
    modal_ = false;
    application().modalEnded(this);
    if (previous && application().isForm(previous) && previous->visible())
        application().activate(previous);
    return result;
}

void Form::setModalResult(int r) {
    modalResult_ = r;
    // Only a result other than mrNone on a modal form is reported to the backend; on a non-modal
    // form the value is merely stored.
    if (r != mrNone && modal_) changed(Aspect::ModalResult);
}

// ---------------------------------------------------------------------------
// Activation and focus.

bool Form::active() const { return application().activeForm() == this; }

void Form::activated() {
    if (maximizedWhenActive_) setWindowState(wsMaximized);
    changed(Aspect::Focus);  // the backend brings the window forward
    if (onActivate) onActivate();
    // onActivate may have activated another form or hidden this one, and then focusing a control
    // here would be wrong.
    if (!active()) return;  // the handler closed or left the form
    WinControl* c = activeControl_;
    // A remembered control that can no longer take the focus is replaced by the first focusable
    // tab stop.
    if (!c || !c->canFocus()) c = firstFocusable();
    focusControl(c);
}

void Form::deactivated() {
    if (onDeactivate) onDeactivate();
}

WinControl* Form::firstFocusable() const {
    for (WinControl* c : tabOrderList())
        if (c->tabStop() && c->canFocus()) return c;
    return nullptr;
}

void Form::setActiveControl(WinControl* c) { focusControl(c); }

void Form::userFocused(WinControl* c, bool byMouse) {
    if (c && c->form() == this && c != entered_) focusControl(c, byMouse);
}

void Form::focusControl(WinControl* c, bool byMouse) {
    WinControl* before = activeControl_;
    // Focusing the form itself means that no control holds the focus.
    moveFocus(c == this ? nullptr : c, byMouse);
    if (activeControl_ != before) defaultRoleMoved(before);
}

void Form::moveFocus(WinControl* c, bool byMouse) {
    if (!visible() || !active()) {
        // While the form is hidden or inactive, only the target is recorded; no onExit or onEnter
        // runs until activated calls focusControl.
        activeControl_ = c;  // takes effect when the form is activated
        return;
    }
    if (c == entered_) {
        // Focusing the already entered control fires no events, but its peer is still told of the
        // focus.
        activeControl_ = c;
        if (c) c->changed(Aspect::Focus);
        return;
    }
    WinControl* old = entered_;
    activeControl_ = c;
    // entered_ is cleared during onExit so that a focus change made by the handler can be
    // detected; the rest of this move is then abandoned.
    entered_ = nullptr;
    if (old && old->onExit) {
        old->onExit();
        if (activeControl_ != c || entered_) return;  // the handler moved the focus
    }
    // focusArriving runs before onEnter, so Edit's select-all is already done when the handler
    // runs.
    entered_ = c;
    if (!c) return;
    c->changed(Aspect::Focus);
    c->focusArriving(byMouse);
    if (c->onEnter) c->onEnter();
}

// The default role follows the focus among the buttons (Button::showsDefault):
// the buttons that may have gained or lost it show it again.
void Form::defaultRoleMoved(WinControl* before) {
    // There is nothing to redraw unless a button lost or gained the focus.
    auto* was = dynamic_cast<Button*>(before);
    auto* now = dynamic_cast<Button*>(activeControl_);
    if (!was && !now) return;
    // Walks the whole control tree without recursion, and tells the two buttons and every default
    // button to update their style.
    std::vector<WinControl*> pending{this};
    while (!pending.empty()) {
        WinControl* parent = pending.back();
        pending.pop_back();
        for (Control* c : parent->controls()) {
            if (auto* b = dynamic_cast<Button*>(c); b && (b == was || b == now || b->isDefault()))
                static_cast<Control*>(b)->changed(Aspect::Style);
            if (auto* w = dynamic_cast<WinControl*>(c)) pending.push_back(w);
        }
    }
}

void Form::selectNext(WinControl* current, bool forward, bool checkTabStop) {
    std::vector<WinControl*> list = tabOrderList();
    if (list.empty()) return;
    int n = int(list.size());
    // A current control that is not in the list starts the search from the last entry going
    // forward or the first going back, so the first step lands on the first or the last control.
    // The modulo wraps both ways: with n 4, start 0 and going back, ((-1 % 4) + 4) % 4 = 3.
    int start = int(std::find(list.begin(), list.end(), current) - list.begin());
    if (start == n) start = forward ? n - 1 : 0;
    for (int step = 1; step <= n; ++step) {
        int i = ((start + (forward ? step : -step)) % n + n) % n;
        WinControl* c = list[std::size_t(i)];
        // At most n steps are taken, and current itself is skipped, so with no other candidate the
        // focus stays where it is.
        if (c != current && (!checkTabStop || c->tabStop()) && c->canFocus()) {
            focusControl(c);
            return;
        }
    }
}

void Form::controlRemoved(Control* c) {
    // Clears each focus field when the removed control is the one it points at or one of that
    // control's ancestors.
    for (WinControl* p = activeControl_; p; p = p->parent()) {
        if (p == c) {
            activeControl_ = nullptr;
            break;
        }
    }
    for (WinControl* p = entered_; p; p = p->parent()) {
        if (p == c) {
            entered_ = nullptr;
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// What the person does to the window.

void Form::userResized(int clientWidth, int clientHeight) {
    Size f = frameSize();
    // The window reports its client size, and the frame is added to get the outer size;
    // WinControl::setBounds is called directly, so the form's constraints are not applied.
    WinControl::setBounds(left(), top(), clientWidth + f.width, clientHeight + f.height);
}

// A move reported by the window keeps the current size and also bypasses the constraints.
void Form::userMoved(int l, int t) { WinControl::setBounds(l, t, width(), height()); }

}  // namespace ui
