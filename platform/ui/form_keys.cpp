// How one key stroke travels through a form (see form.h).
#include "form.h"

#include "buttons.h"
#include "containers.h"
#include "label.h"
#include "menus.h"
#include "text/cp1251.h"

namespace ui {

namespace {

// Visits the controls depth first, each before its own children, and stops at the first one for
// which f returns true; false when no control answers or the tree is empty.
template <class F>
bool anyControl(const WinControl& parent, F&& f) {
    for (Control* c : parent.controls()) {
        if (f(*c)) return true;
        if (auto* w = dynamic_cast<WinControl*>(c); w && anyControl(*w, f)) return true;
    }
    return false;
}

// Returns the first button in depth-first order that holds the role (default when isDefault, else
// cancel) and is showing and enabled up its parent chain. A hidden or disabled one is passed over
// so that a later one can answer. Null when none does.
Button* roleButton(const Form& form, bool isDefault) {
    Button* found = nullptr;
    anyControl(form, [&](Control& c) {
        auto* b = dynamic_cast<Button*>(&c);
        if (!b || (isDefault ? !b->isDefault() : !b->cancel())) return false;
        if (!b->showing() || !b->enabledInChain()) return false;
        found = b;
        return true;
    });
    return found;
}

// True when outer is c itself or one of its parents; false for a null c.
bool inside(const Control* c, const Control* outer) {
    for (; c; c = c->parent())
        if (c == outer) return true;
    return false;
}

// The page control whose pages Ctrl+Tab turns: the one around the focus,
// else the form's only one shown, so that the keys work from the buttons
// under the pages as well.
PageControl* pagesOf(const Form& form, WinControl* focus) {
    // The nearest page control among the focus and its parents wins; with no focus the loop does
    // not run.
    for (WinControl* c = focus; c; c = c->parent())
        if (auto* pages = dynamic_cast<PageControl*>(c)) return pages;
    // Otherwise every shown page control is counted: with two or more the keys could mean either,
    // so none is turned.
    PageControl* found = nullptr;
    int shown = 0;
    anyControl(form, [&](Control& c) {
        if (auto* pages = dynamic_cast<PageControl*>(&c); pages && pages->showing()) {
            found = pages;
            ++shown;
        }
        return false;
    });
    return shown == 1 ? found : nullptr;
}

}  // namespace

bool Form::dispatchKey(Key key, ShiftState shift, char ch, bool nativeDefaults) {
    // A disabled form takes nothing and leaves nothing to the backend.
    if (!enabled()) return false;
    if (key != 0) {
        // A stroke that the key-down stages consume also drops the character it would type.
        if (keyDownStage(key, shift)) return false;
        if (!nativeDefaults && activeControl_) activeControl_->defaultKeyDown(key, shift);
    }
    // A Ctrl chord or a key with no character ends here; the result only says whether the
    // backend's widget still handles it.
    if (ch == 0 || shift.ctrl) return nativeDefaults;
    // Alt with a character goes to the "&" accelerators, and native handling goes on only when
    // none of them answered.
    if (shift.alt) return !accelerate(ch) && nativeDefaults;
    // The original character is kept so that a replacement made by onKeyPress or filterChar can be
    // told apart.
    char typed = ch;
    if (keyPressStage(ch)) return false;
    // The widget may insert the character itself only when nothing replaced it. If an upper-case
    // rule turned 'a' into 'A', the result is false and the model inserts 'A'.
    if (nativeDefaults && ch == typed) return true;
    if (activeControl_) activeControl_->defaultKeyPress(ch);
    return false;
}

// Returns true when the stroke is consumed. The form's onKeyDown runs under key preview or when
// nothing has the focus. The key is passed by reference, so a handler's replacement reaches the
// later stages.
bool Form::keyDownStage(Key& key, ShiftState shift) {
    WinControl* c = activeControl_;
    if ((keyPreview_ || !c) && onKeyDown) {
        onKeyDown(key, shift);
        if (key == 0) return true;
    }
    if (menuShortCut(key, shift)) return true;
    if (c && c->onKeyDown) {
        c->onKeyDown(key, shift);
        if (key == 0) return true;
    }
    return dialogKey(key, shift);
}

bool Form::menuShortCut(Key key, ShiftState shift) {
    ShortCut s{key, shift};
    for (Control* p = activeControl_; p; p = p->parent())
        if (p->popupMenu() && p->popupMenu()->isShortCut(s)) return true;
    // With nothing focused, the form's own pop-up menu is asked directly.
    if (!activeControl_ && popupMenu() && popupMenu()->isShortCut(s)) return true;
    return menu_ && menu_->isShortCut(s);
}

bool Form::dialogKey(Key key, ShiftState shift) {
    WinControl* c = activeControl_;
    // Ctrl+Tab and Ctrl+PageDown turn forward; Ctrl+Shift+Tab and Ctrl+PageUp turn back. Chords
    // that include Alt pass on.
    if (shift.ctrl && !shift.alt && (key == VK_TAB || key == VK_NEXT || key == VK_PRIOR)) {
        if (PageControl* pages = pagesOf(*this, c)) {
            turnPage(*pages, key == VK_TAB ? !shift.shift : key == VK_NEXT);
            return true;
        }
    }
    // Tab moves the focus only when the focused control does not keep Tab for itself; with no
    // focus, selectNext starts from null.
    if (key == VK_TAB && !shift.ctrl && !shift.alt && !(c && c->wantsTab())) {
        selectNext(c, !shift.shift, true);
        return true;
    }
    if (key == VK_RETURN && !shift.alt && !(c && c->wantsReturn())) {
        // A focused, enabled button is clicked before the default button.
        if (auto* b = dynamic_cast<Button*>(c); b && b->enabledInChain()) {
            b->click();
            return true;
        }
        if (Button* b = roleButton(*this, true)) {
            b->click();
            return true;
        }
    }
    // Esc counts only with no modifier held.
    if (key == VK_ESCAPE && shift.none()) {
        if (Button* b = roleButton(*this, false)) {
            b->click();
            return true;
        }
    }
    return false;
}

// Ctrl+Tab and Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp, as tab sheets
// do on the desktop. A focus on the page left goes to the first control of
// the page shown (to the tab row when it has none); elsewhere it stays.
void Form::turnPage(PageControl& pages, bool forward) {
    TabSheet* before = pages.activePage();
    // This is worked out before the page changes, because afterwards activePage is already the new
    // one.
    const bool leaving = before && inside(activeControl_, before);
    pages.selectNextPage(forward);
    TabSheet* now = pages.activePage();
    // If the focus was outside the old page, or no other page was selected, the focus stays where
    // it is.
    if (!leaving || now == before) return;
    for (WinControl* c : now->tabOrderList()) {
        if (c->tabStop() && c->canFocus()) {
            focusControl(c);
            return;
        }
    }
    if (pages.canFocus()) focusControl(&pages);
}

// Returns true when the character is consumed; ch is by reference, so each handler sees the
// previous one's replacement.
bool Form::keyPressStage(char& ch) {
    WinControl* c = activeControl_;
    if ((keyPreview_ || !c) && onKeyPress) {
        onKeyPress(ch);
        if (ch == 0) return true;
    }
    if (c && c->onKeyPress) {
        c->onKeyPress(ch);
        if (ch == 0) return true;
    }
    // The cast to unsigned char lets high code-page letters through as well. A focused button, for
    // instance, passes 'o' to a caption "&OK".
    if (c && !c->takesCharacters() && static_cast<unsigned char>(ch) > ' ' && accelerate(ch))
        return true;
    if (c) ch = c->filterChar(ch);
    return false;
}

bool Form::accelerate(char ch) {
    // Matching ignores case through om::upperChar on both sides; the first matching control in
    // depth-first order acts.
    char want = om::upperChar(ch);
    return anyControl(*this, [&](Control& c) {
        char mark = acceleratorOf(c.caption());
        if (mark == 0 || om::upperChar(mark) != want || !c.showing() || !c.enabledInChain())
            return false;
        // A label clicks nothing: it hands the focus to its focusControl and fails when that
        // cannot take it.
        if (auto* l = dynamic_cast<Label*>(&c)) {
            WinControl* target = l->focusControl();
            if (!target || !target->canFocus()) return false;
            target->setFocus();
            return true;
        }
        auto* w = dynamic_cast<WinControl*>(&c);
        // Only buttons, check boxes and radio buttons act; any other marked control is passed over
        // and the search goes on.
        if (!w || !(dynamic_cast<Button*>(w) || dynamic_cast<CheckBox*>(w) ||
                    dynamic_cast<RadioButton*>(w)))
            return false;
        // Check boxes and radio buttons take the focus before the click; buttons are clicked
        // without moving it.
        if (!dynamic_cast<Button*>(w) && w->canFocus()) w->setFocus();
        w->click();
        return true;
    });
}

}  // namespace ui
