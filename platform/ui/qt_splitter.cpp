// Qt backend: splitters, drawn by the model; the mouse drags them.
#include "qt_private.h"
#include "splitter.h"

#include <QMouseEvent>

namespace ui::qt {

namespace {

// Turns left-button drags into Splitter::userDrag calls. grab_ holds the mouse coordinate, along
// the drag axis, that matches where the bar now stands. Each move sends the difference, and grab_
// advances only by what the model accepted. Example: grab_ is 100, the mouse reaches 150, the
// model allows 20, so grab_ becomes 120. If the mouse then comes back to 140, the bar moves back
// by 20.
class SplitterWidget final : public PaintedWidget {
protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        dragging_ = true;
        grab_ = along(e->globalPosition().toPoint());
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        Splitter* s = splitter();
        if (!dragging_ || !s) return;
        // Global positions: the bar itself moves under the mouse.
        const int at = along(e->globalPosition().toPoint());
        grab_ += s->userDrag(at - grab_);
    }

    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

private:
    Splitter* splitter() {
        QtPeer* p = exactPeer(this);
        return p ? static_cast<Splitter*>(&p->control()) : nullptr;
    }
    // The vertical coordinate for a top or bottom splitter, the horizontal one otherwise, and also
    // while no Splitter is attached.
    int along(QPoint p) {
        Splitter* s = splitter();
        return s && (s->align() == alTop || s->align() == alBottom) ? p.y() : p.x();
    }

    bool dragging_ = false;
    int grab_ = 0;
};

class SplitterPeer final : public QtPeer {
public:
    explicit SplitterPeer(Splitter& s) : QtPeer(s, new SplitterWidget), splitter_(s) { init(); }

protected:
    // Vertical bars get the up-down split cursor; update() repaints the bar in its new colour or
    // size.
    void syncOwn(detail::Aspect) override {
        const bool vertical = splitter_.align() == alTop || splitter_.align() == alBottom;
        widget()->setCursor(vertical ? Qt::SplitVCursor : Qt::SplitHCursor);
        widget()->update();
    }

private:
    Splitter& splitter_;
};

}  // namespace

std::unique_ptr<detail::Peer> createSplitterPeer(Splitter& s) { return std::make_unique<SplitterPeer>(s); }

}  // namespace ui::qt
