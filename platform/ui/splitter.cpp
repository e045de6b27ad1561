/*
 * Holds the splitter model: finding the sibling a bar resizes, clamping a drag between the minimum
 * size and the room left, and resizing that sibling while its outer edge stays put. The Qt widget
 * feeds userDrag() with mouse movements, and the test helper drag() calls it directly with a
 * delta.
 */
#include "splitter.h"

#include "canvas.h"

#include <algorithm>

namespace ui {

Splitter::Splitter(Component* owner) : Control(owner) { setBounds(0, 0, 3, 3); }

// A negative minimum is stored as 0.
void Splitter::setMinSize(int m) { minSize_ = std::max(0, m); }

Control* Splitter::neighbour() const {
    if (!parent() || align() == alNone || align() == alClient) return nullptr;
    const Rect me = boundsRect();
    for (Control* c : parent()->controls()) {
        if (c == this || !c->visible() || c->align() != align()) continue;
        const Rect r = c->boundsRect();
        // The edge must touch exactly: a gap of even one pixel leaves the splitter without a
        // neighbour, and then a drag does nothing.
        const bool touches = (align() == alTop && r.bottom == me.top) ||
                             (align() == alBottom && r.top == me.bottom) ||
                             (align() == alLeft && r.right == me.left) ||
                             (align() == alRight && r.left == me.right);
        if (touches) return c;
    }
    return nullptr;
}

Control* Splitter::clientSibling() const {
    if (!parent()) return nullptr;
    for (Control* c : parent()->controls())
        if (c != this && c->visible() && c->align() == alClient) return c;
    return nullptr;
}

int Splitter::userDrag(int delta) {
    Control* n = neighbour();
    if (!n || delta == 0) return 0;
    const int size = vertical() ? n->height() : n->width();
    // A top or left neighbour grows as the bar moves away from it.
    const int sign = align() == alTop || align() == alLeft ? 1 : -1;
    int room = vertical() ? parent()->clientHeight() : parent()->clientWidth();
    // With a client-aligned sibling, the room is what that sibling can give while keeping
    // minSize_. Without one, it is the parent's whole client extent.
    if (Control* client = clientSibling()) room = std::max(0, (vertical() ? client->height() : client->width()) - minSize_);
    // The lower bound min(size, minSize_) keeps a drag from forcing an already small neighbour to
    // grow. Example: neighbour 100, minSize_ 30, client 80, so room is 50. A left splitter dragged
    // by 70 wants clamp(170, 30, 150), which is 150, so it grows by 50.
    const int wanted = std::clamp(size + sign * delta, std::min(size, minSize_), size + room);
    const int grow = wanted - size;
    if (grow == 0) return 0;
    // The neighbour keeps its outer edge, so the layout keeps the order.
    const Rect r = n->boundsRect();
    switch (align()) {
    case alTop: n->setHeight(wanted); break;
    case alLeft: n->setWidth(wanted); break;
    // Bottom and right neighbours also move their inner edge by grow, so their outer edge stays.
    // sign * grow turns the growth back into mouse direction for the caller.
    case alBottom: n->setBounds(r.left, r.top - grow, r.width(), wanted); break;
    default: n->setBounds(r.left - grow, r.top, wanted, r.height()); break;
    }
    return sign * grow;
}

void Splitter::paint(Canvas& c) {
    c.brush.color = color();
    c.brush.style = bsSolid;
    c.fillRect({0, 0, width(), height()});
}

}  // namespace ui
