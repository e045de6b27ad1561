/*
 * Lays tool buttons, separators and embedded controls out left to right at y = 2. Heights are
 * capped at the bar's button height, and pictures are drawn from the bar's image lists. Adding a
 * button or separator sizes it from the bar and calls arrange, so each new control lands after the
 * visible ones.
 */
#include "toolbar.h"

#include "canvas.h"
#include "menus.h"

#include <algorithm>

namespace ui {

ToolButton::ToolButton(Component* owner) : Control(owner) { setBounds(0, 0, 23, 22); }

void ToolButton::setImageIndex(int i) {
    imageIndex_ = i;
    invalidate();
}

void ToolButton::setStyle(ToolButtonStyle s) {
    style_ = s;
    invalidate();
}

void ToolButton::click() {
    // A separator or a button that is disabled, itself or through a parent, ignores clicks.
    if (style_ == tbsSeparator || !enabledInChain()) return;
    Control::click();
}

void ToolButton::paint(Canvas& c) {
    c.brush.color = color();
    c.brush.style = bsSolid;
    c.fillRect({0, 0, width(), height()});
    if (style_ == tbsSeparator) {
        // The centre line: on an 8 px separator, x = 3, so the edge spans 3..5.
        const int x = width() / 2 - 1;
        drawLoweredEdge(c, {x, 2, x + 2, height() - 2});
        return;
    }
    auto* bar = dynamic_cast<ToolBar*>(parent());
    if (!bar) return;
    // The disabled list is used only while the button is disabled and such a list is set;
    // otherwise the plain list is used.
    ImageList* list = enabledInChain() || !bar->disabledImages() ? bar->images() : bar->disabledImages();
    if (!list || imageIndex_ < 0 || imageIndex_ >= list->count()) return;
    const Bitmap& b = list->image(imageIndex_);
    // Centred: a 16 px picture on a 25 px button starts at x = 4.
    list->draw(c, (width() - b.width()) / 2, (height() - b.height()) / 2, imageIndex_);
}

ToolBar::ToolBar(Component* owner) : Panel(owner) {
    setBevelOuter(bvNone);
    setAlign(alTop);
    // 2 px above the buttons and 2 below; a 24 px button height gives a 28 px bar.
    setHeight(buttonHeight_ + 4);
    setShowHint(true);
}

void ToolBar::setImages(ImageList* l) {
    images_ = l;
    invalidate();
}

void ToolBar::setDisabledImages(ImageList* l) {
    disabledImages_ = l;
    invalidate();
}

void ToolBar::setButtonSize(int width, int height) {
    buttonWidth_ = width;
    buttonHeight_ = height;
    setHeight(height + 4);
}

void ToolBar::arrange() {
    int left = 0;
    for (Control* c : controls()) {
        if (!c->visible()) continue;
        // Widths are kept and hidden controls skipped. Example: a 25 px button, an 8 px separator
        // and a 100 px panel put the next control at 133.
        c->setBounds(left, 2, c->width(), std::min(c->height(), buttonHeight_));
        left += c->width();
    }
}

void ToolBar::placeControl(Control*) { arrange(); }

ToolButton* ToolBar::addButton(std::string name, int imageIndex) {
    auto* b = add<ToolButton>(std::move(name));
    b->setImageIndex(imageIndex);
    b->setWidth(buttonWidth_);
    b->setHeight(buttonHeight_);
    placeControl(b);
    return b;
}

ToolButton* ToolBar::addSeparator(std::string name) {
    auto* b = add<ToolButton>(std::move(name));
    b->setStyle(tbsSeparator);
    b->setWidth(kSeparatorWidth);
    b->setHeight(buttonHeight_);
    placeControl(b);
    return b;
}

}  // namespace ui
