/*
 * Turns '&' captions into display text and an accelerator key, and models push buttons, check
 * boxes, radio buttons and radio groups. Each setter stores its state and calls changed with an
 * Aspect so the peer can redraw. A space key press clicks the control. For check and radio boxes,
 * only a real change of state fires the click. A RadioGroup creates one RadioButton per item,
 * rebuilds them when the items change, and lays them out in columns.
 */
#include "buttons.h"

#include "canvas.h"
#include "draw.h"
#include "form.h"
#include "peer.h"

#include <algorithm>

namespace ui {

using detail::Aspect;

std::string stripAccelerator(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // '&' drops itself and keeps the next character, so "&&" shows as "&". A trailing '&' has
        // no next character and is kept.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

int acceleratorIndex(std::string_view caption) {
    int shown = 0;
    // shown counts displayed characters. For "A&&B&C" the marker before C returns 3, the index of
    // 'C' in the displayed "A&BC".
    for (std::size_t i = 0; i + 1 < caption.size(); ++i, ++shown) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return shown;
        ++i;
    }
    return -1;
}

char acceleratorOf(std::string_view caption) {
    int i = acceleratorIndex(caption);
    // A caption without a marker yields 0.
    return i < 0 ? 0 : stripAccelerator(caption)[std::size_t(i)];
}

// ---------------------------------------------------------------------------

Button::Button(Component* owner) : WinControl(owner) {
    setBounds(0, 0, 75, 25);
    setTabStop(true);
}

void Button::setDefault(bool d) {
    default_ = d;
    changed(Aspect::Style);
}

bool Button::showsDefault() const {
    Form* f = form();
    // When a Button has focus, only it shows as default. Otherwise the default flag decides.
    if (auto* focused = f ? dynamic_cast<Button*>(f->activeControl()) : nullptr) return focused == this;
    return default_;
}

void Button::click() {
    // The form's modal result is set before the click handlers run.
    if (Form* f = form()) f->setModalResult(modalResult_);
    WinControl::click();
}

void Button::defaultKeyPress(char ch) {
    if (ch == ' ') click();
}

GlyphButton::GlyphButton(Component* owner) : Button(owner) {}

void GlyphButton::setGlyph(Bitmap b) {
    glyph_ = std::move(b);
    changed(Aspect::Style);
}

void GlyphButton::setLayout(ButtonLayout l) {
    layout_ = l;
    changed(Aspect::Style);
}

// ---------------------------------------------------------------------------

CheckBox::CheckBox(Component* owner) : WinControl(owner) {
    setBounds(0, 0, 97, 17);
    setTabStop(true);
}

void CheckBox::setChecked(bool c) {
    // Setting the same state does nothing and fires no click. A programmatic change fires the
    // click just like a user toggle.
    if (c == checked_) return;
    checked_ = c;
    changed(Aspect::Selection);
    WinControl::click();
}

void CheckBox::setAlignment(Alignment a) {
    alignment_ = a;
    changed(Aspect::Style);
}

void CheckBox::click() { setChecked(!checked_); }

void CheckBox::defaultKeyPress(char ch) {
    if (ch == ' ') click();
}

// ---------------------------------------------------------------------------

RadioButton::RadioButton(Component* owner) : WinControl(owner) { setBounds(0, 0, 113, 17); }

void RadioButton::setChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    setTabStop(c);  // only the checked button of a group is a tab stop
    changed(Aspect::Selection);
    // Unchecking stops here. Only checking a button clears its siblings, so the siblings' own
    // setChecked(false) calls end early.
    if (!c) return;
    // Every RadioButton sharing the parent is cleared before this button's click fires.
    if (parent())
        for (Control* sibling : parent()->controls())
            if (auto* r = dynamic_cast<RadioButton*>(sibling); r && r != this) r->setChecked(false);
    WinControl::click();
}

void RadioButton::click() { setChecked(true); }

void RadioButton::defaultKeyPress(char ch) {
    if (ch == ' ') click();
}

// ---------------------------------------------------------------------------

RadioGroup::RadioGroup(Component* owner) : WinControl(owner) {
    setBounds(0, 0, 185, 105);
    items_.setListener([this](Strings::Change, int) {
        // While the items are in a batch update, no rebuild happens.
        if (!items_.updating()) rebuild();
    });
}

void RadioGroup::setItemIndex(int i) {
    // An out-of-range index means no item is selected.
    if (i < -1 || i >= items_.size()) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    // updating_ makes the buttons' onClick handlers return at once, so checking them here does not
    // re-enter setItemIndex or fire the group's click.
    updating_ = true;
    for (int k = 0; k < int(buttons_.size()); ++k) {
        buttons_[std::size_t(k)]->setChecked(k == i);
    }
    updating_ = false;
}

void RadioGroup::setColumns(int c) {
    columns_ = std::max(1, c);
    arrange();
}

RadioButton* RadioGroup::button(int i) const {
    return i >= 0 && i < int(buttons_.size()) ? buttons_[std::size_t(i)] : nullptr;
}

void RadioGroup::rebuild() {
    // Surplus buttons are deleted from the end. Each new button captures its own index for its
    // click handler.
    while (int(buttons_.size()) > items_.size()) {
        delete buttons_.back();
        buttons_.pop_back();
    }
    while (int(buttons_.size()) < items_.size()) {
        auto* b = new RadioButton(this);
        int index = int(buttons_.size());
        b->setParent(this);
        // A click on a button selects its item, then fires the group's own click.
        b->onClick = [this, index] {
            if (updating_) return;
            setItemIndex(index);
            WinControl::click();
        };
        buttons_.push_back(b);
    }
    for (int k = 0; k < items_.size(); ++k) buttons_[std::size_t(k)]->setCaption(items_[k]);
    // A selection that now points past the last item becomes -1.
    if (itemIndex_ >= items_.size()) itemIndex_ = -1;
    arrange();
}

// The 16-pixel top edge leaves room for the frame's caption.
Rect RadioGroup::alignRect() const { return {2, 16, std::max(2, width() - 2), std::max(16, height() - 2)}; }

void RadioGroup::arrange() {
    if (buttons_.empty()) return;
    Rect area = alignRect().inflated(-6, -2);
    // Buttons fill column by column, rounded up: 5 buttons in 2 columns give 3 per column, so
    // button 3 starts column 1, row 0.
    int perColumn = (int(buttons_.size()) + columns_ - 1) / columns_;
    int columnWidth = area.width() / columns_;
    // The row height is at least 1 even when the area is too small.
    int rowHeight = std::max(1, area.height() / std::max(1, perColumn));
    for (int k = 0; k < int(buttons_.size()); ++k) {
        int col = k / perColumn, row = k % perColumn;
        buttons_[std::size_t(k)]->setBounds(area.left + col * columnWidth,
                                            area.top + row * rowHeight, columnWidth, 17);
    }
}

void RadioGroup::boundsChanged(const Rect& old) {
    WinControl::boundsChanged(old);
    // Resizing the group re-spreads its buttons over the new area.
    arrange();
}

void RadioGroup::paint(Canvas& c) { detail::drawGroupFrame(c, *this); }

}  // namespace ui
