// Qt backend: header controls, drawn by the model; the mouse clicks sections
// and drags their right edges.
#include "header.h"
#include "qt_private.h"

#include <QMouseEvent>

namespace ui::qt {

namespace {

// The widget tracks one left-button gesture at a time. It is either a drag of a section's right
// edge, held in resizing_, or a press on a section, held in pressed_. A release sets both back to
// -1.
class HeaderWidget final : public PaintedWidget {
public:
    HeaderWidget() { setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        HeaderControl* h = header();
        if (!h || e->button() != Qt::LeftButton) return;
        QPoint p = e->position().toPoint();
        // When edgeAt finds an edge at x, the drag starts from the section's width at the press.
        // Pressing at x=100 on a 60-wide section and moving to x=130 asks userResize for 90.
        resizing_ = h->edgeAt(p.x());
        if (resizing_ >= 0) {
            grabX_ = p.x();
            grabWidth_ = h->section(resizing_).width();
        } else {
            pressed_ = h->sectionAtPos({p.x(), p.y()});
        }
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        HeaderControl* h = header();
        if (!h) return;
        int x = e->position().toPoint().x();
        // The section count is checked on every move because the sections can change while the
        // edge is dragged.
        if (resizing_ >= 0 && resizing_ < h->sectionCount()) {
            h->userResize(resizing_, grabWidth_ + x - grabX_);
            return;
        }
        setCursor(h->edgeAt(x) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        HeaderControl* h = header();
        int pressed = pressed_;
        bool wasResizing = resizing_ >= 0;
        pressed_ = resizing_ = -1;
        if (!h || wasResizing || e->button() != Qt::LeftButton || pressed < 0) return;
        QPoint p = e->position().toPoint();
        // A click is reported only when the button comes up over the same section it went down on,
        // and no edge was being dragged.
        if (h->sectionAtPos({p.x(), p.y()}) == pressed) h->userClick(pressed);
    }

private:
    HeaderControl* header() {
        QtPeer* p = exactPeer(this);
        return p ? static_cast<HeaderControl*>(&p->control()) : nullptr;
    }

    int resizing_ = -1;
    int pressed_ = -1;
    int grabX_ = 0;
    int grabWidth_ = 0;
};

class HeaderPeer final : public QtPeer {
public:
    explicit HeaderPeer(HeaderControl& h) : QtPeer(h, new HeaderWidget) { init(); }

protected:
    void syncOwn(detail::Aspect a) override {
        // The model draws the header, so a change of its sections only asks for a repaint.
        if (a == detail::Aspect::Items) widget()->update();
    }
};

}  // namespace

std::unique_ptr<detail::Peer> createHeaderPeer(HeaderControl& h) { return std::make_unique<HeaderPeer>(h); }

}  // namespace ui::qt
