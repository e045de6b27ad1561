/*
 * Works out a scroll box's content extent, which scroll bars it shows, the client area left beside
 * them and where each thumb stands, and paints the box. bars() feeds clientSize(), which feeds
 * overhang(). alignRect() clamps the stored positions to that overhang before the aligned children
 * are laid out. scrollTo() moves the unaligned children itself and then realigns. Each style
 * setter goes through restyle(), which realigns, reports a style change and repaints.
 */
#include "scrollbox.h"

#include "canvas.h"
#include "peer.h"

#include <algorithm>

namespace ui {

using detail::Aspect;

ScrollBox::ScrollBox(Component* owner) : WinControl(owner) { setBounds(0, 0, 185, 41); }

void ScrollBox::setBorder(bool b) {
    border_ = b;
    restyle();
}

void ScrollBox::setHorzScrollBarVisible(bool v) {
    horz_.enabled = v;
    restyle();
}

void ScrollBox::setVertScrollBarVisible(bool v) {
    vert_.enabled = v;
    restyle();
}

void ScrollBox::restyle() {
    realign();
    changed(Aspect::Style);
    invalidate();
}

Size ScrollBox::contentSize() const {
    int b = borderSize();
    int rows = 0, columns = 0, right = 0, bottom = 0;
    for (const Control* c : controls()) {
        if (!c->visible()) continue;
        switch (c->align()) {
        case alLeft:
        case alRight: columns += c->width(); break;
        case alTop:
        case alBottom: rows += c->height(); break;
        case alClient: break;
        case alNone:
            // Unaligned children sit at scrolled coordinates, so adding the position and taking
            // off the border gives their extent in content coordinates. Example: right edge 150,
            // scrolled 40, border 2 gives 188.
            right = std::max(right, c->boundsRect().right + horz_.position - b);
            bottom = std::max(bottom, c->boundsRect().bottom + vert_.position - b);
            break;
        }
    }
    return {std::max(columns, right), std::max(rows, bottom)};
}

ScrollBox::Bars ScrollBox::bars() const {
    int inner = 2 * borderSize();
    Size room{width() - inner, height() - inner};
    Size content = contentSize();
    Bars b;
    b.horz = horz_.enabled && content.width > room.width;
    // The vertical test already leaves out the height of a horizontal bar shown just above.
    b.vert = vert_.enabled && content.height > room.height - (b.horz ? kScrollBarSize : 0);
    // A vertical bar narrows the room and may make the horizontal bar needed after all. Example:
    // room 200 wide and content 190 needs no horizontal bar alone, but with a vertical bar the
    // room is 183, so one shows.
    if (b.vert && !b.horz) b.horz = horz_.enabled && content.width > room.width - kScrollBarSize;
    return b;
}

Size ScrollBox::clientSize() const {
    int inner = 2 * borderSize();
    Bars b = bars();
    // Clamped at zero so that a box smaller than its border and bars reports an empty client area,
    // not a negative one.
    return {std::max(0, width() - inner - (b.vert ? kScrollBarSize : 0)),
            std::max(0, height() - inner - (b.horz ? kScrollBarSize : 0))};
}

Size ScrollBox::overhang() const {
    Size content = contentSize();
    Size client = clientSize();
    return {std::max(0, content.width - client.width), std::max(0, content.height - client.height)};
}

Rect ScrollBox::alignRect() const {
    // Only aligned children follow a position pulled back here; the others
    // move when the position is set.
    Size o = overhang();
    // Pulls back a position that a shrunken content has left past the overhang. The rectangle is
    // then offset by the negative position, so aligned children are laid out in scrolled
    // coordinates.
    horz_.position = std::clamp(horz_.position, 0, o.width);
    vert_.position = std::clamp(vert_.position, 0, o.height);
    Size client = clientSize();
    int left = borderSize() - horz_.position;
    int top = borderSize() - vert_.position;
    return {left, top, left + client.width, top + client.height};
}

void ScrollBox::scrollTo(int h, int v) {
    Size o = overhang();
    h = std::clamp(h, 0, o.width);
    v = std::clamp(v, 0, o.height);
    int dx = h - horz_.position, dy = v - vert_.position;
    // An unchanged position returns early, without a realign or a repaint.
    if (dx == 0 && dy == 0) return;
    horz_.position = h;
    vert_.position = v;
    // Only unaligned children are moved by the difference here; the aligned ones follow through
    // realign() and alignRect().
    for (Control* c : controls())
        if (c->align() == alNone) c->setBounds(c->left() - dx, c->top() - dy, c->width(), c->height());
    realign();
    changed(Aspect::Selection);
    invalidate();
}

ScrollBox::BarGeometry ScrollBox::barGeometry(bool horizontal) const {
    BarGeometry g;
    Bars shown = bars();
    if (horizontal ? !shown.horz : !shown.vert) return g;
    int b = borderSize();
    Size client = clientSize();
    Size content = contentSize();
    // Each band lies in the strip beside the client area, so the corner where both bars meet
    // belongs to neither band.
    g.band = horizontal ? Rect::bounds(b, b + client.height, client.width, kScrollBarSize)
                        : Rect::bounds(b + client.width, b, kScrollBarSize, client.height);
    g.page = horizontal ? client.width : client.height;
    g.content = horizontal ? content.width : content.height;
    int length = horizontal ? g.band.width() : g.band.height();
    if (length <= 0 || g.content <= 0) return g;
    // The thumb's length shows the visible part, its place the position.
    int thumb = std::clamp(int((long long)length * g.page / g.content), std::min(8, length), length);
    int room = g.content - g.page;
    int position = horizontal ? horz_.position : vert_.position;
    // The offset is the free track times position over scroll room. Example: position 183 and room
    // 183 with a free track of 92 gives 92, the end of the band.
    int offset = room > 0 ? int((long long)(length - thumb) * position / room) : 0;
    g.thumb = horizontal ? Rect{g.band.left + offset, g.band.top, g.band.left + offset + thumb, g.band.bottom}
                         : Rect{g.band.left, g.band.top + offset, g.band.right, g.band.top + offset + thumb};
    return g;
}

int ScrollBox::thumbDragged(bool horizontal, int grabbed, int moved) const {
    BarGeometry g = barGeometry(horizontal);
    int free = horizontal ? g.band.width() - g.thumb.width() : g.band.height() - g.thumb.height();
    if (free <= 0) return grabbed;
    // The inverse of the offset mapping. Example: 46 pixels on a free track of 92 with room 183
    // adds 91. The result is not clamped here: the position setters clamp it through scrollTo().
    // With no free track, the position is unchanged.
    return grabbed + int((long long)moved * (g.content - g.page) / free);
}

void ScrollBox::paint(Canvas& c) {
    c.brush.color = color();
    c.brush.style = bsSolid;
    c.fillRect({0, 0, width(), height()});
    if (border_) {
        drawLoweredEdge(c, {0, 0, width(), height()});
        drawEdge(c, {1, 1, width() - 1, height() - 1}, clGray, clBtnFace);
    }
    for (bool horizontal : {true, false}) {
        BarGeometry g = barGeometry(horizontal);
        // A hidden bar has an empty band, so it is neither filled nor given a thumb.
        if (g.band.width() <= 0) continue;
        c.brush.color = clScrollBar;
        c.fillRect(g.band);
        c.brush.color = clBtnFace;
        c.fillRect(g.thumb);
        drawRaisedEdge(c, g.thumb);
    }
}

}  // namespace ui
