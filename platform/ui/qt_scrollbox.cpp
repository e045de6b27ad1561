// Qt backend: scroll boxes. The model lays out the scrolled children and
// draws the bars; the mouse drags a thumb, pages beside it, and the wheel
// scrolls.
#include "qt_private.h"
#include "scrollbox.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace ui::qt {

namespace {

// Turns presses, drags and wheel turns into new scroll positions on the ScrollBox behind this
// widget. A drag remembers the mouse point and position at the grab, so each move is measured from
// the grab and not from the previous move.
class ScrollBoxWidget final : public PaintedWidget {
protected:
    // The horizontal band is tried first. A press on a thumb starts a drag; a press elsewhere in
    // the band pages toward the press, e.g. at 10 with the thumb starting at 40, position minus
    // g.page.
    void mousePressEvent(QMouseEvent* e) override {
        ScrollBox* b = box();
        if (!b || e->button() != Qt::LeftButton) return;
        QPoint p = e->position().toPoint();
        for (bool horizontal : {true, false}) {
            ScrollBox::BarGeometry g = b->barGeometry(horizontal);
            if (!g.band.contains({p.x(), p.y()})) continue;
            int at = horizontal ? p.x() : p.y();
            int position = horizontal ? b->horzPosition() : b->vertPosition();
            if (g.thumb.contains({p.x(), p.y()})) {
                drag_ = horizontal ? Drag::Horizontal : Drag::Vertical;
                grab_ = at;
                grabPosition_ = position;
                return;
            }
            int thumbStart = horizontal ? g.thumb.left : g.thumb.top;
            scroll(*b, horizontal, position + (at < thumbStart ? -g.page : g.page));
            return;
        }
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        ScrollBox* b = box();
        if (!b || drag_ == Drag::None) return;
        bool horizontal = drag_ == Drag::Horizontal;
        QPoint p = e->position().toPoint();
        // The mouse's offset from the grab point, with the position at the grab, goes to
        // thumbDragged, which gives the new position.
        scroll(*b, horizontal, b->thumbDragged(horizontal, grabPosition_, (horizontal ? p.x() : p.y()) - grab_));
    }

    void mouseReleaseEvent(QMouseEvent*) override { drag_ = Drag::None; }

    void wheelEvent(QWheelEvent* e) override {
        ScrollBox* b = box();
        if (!b) return;
        // Integer division by 120 per notch: a delta of 240 gives 2 notches.
        QPoint notches = e->angleDelta() / 120;
        // A sideways tilt, or a plain wheel when no vertical bar shows, scrolls horizontally.
        bool horizontal = notches.x() != 0 || !b->vertScrollBarShowing();
        int steps = notches.x() != 0 ? notches.x() : notches.y();
        int position = horizontal ? b->horzPosition() : b->vertPosition();
        // A positive notch lowers the position by kScrollStep per notch.
        scroll(*b, horizontal, position - steps * kScrollStep);
    }

private:
    enum class Drag { None, Horizontal, Vertical };

    // Null when no peer is registered for exactly this widget.
    ScrollBox* box() {
        QtPeer* p = exactPeer(this);
        return p ? static_cast<ScrollBox*>(&p->control()) : nullptr;
    }

    static void scroll(ScrollBox& b, bool horizontal, int position) {
        if (horizontal) b.setHorzPosition(position);
        else b.setVertPosition(position);
    }

    Drag drag_ = Drag::None;
    int grab_ = 0;
    int grabPosition_ = 0;
};

class ScrollBoxPeer final : public QtPeer {
public:
    // init() comes last, as a peer's constructor requires.
    explicit ScrollBoxPeer(ScrollBox& b) : QtPeer(b, new ScrollBoxWidget) { init(); }

protected:
    void syncOwn(detail::Aspect a) override {
        // A Selection change repaints so the model redraws the bars; other aspects need nothing
        // more here.
        if (a == detail::Aspect::Selection) widget()->update();
    }
};

}  // namespace

std::unique_ptr<detail::Peer> createScrollBoxPeer(ScrollBox& b) { return std::make_unique<ScrollBoxPeer>(b); }

}  // namespace ui::qt
