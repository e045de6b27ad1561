/*
 * Gives fixed text sizes for use without a real screen, and draws 3D edges as four lines of the
 * canvas pen.
 */
#include "canvas.h"

namespace ui {

Size headlessTextExtent(const Font& f, std::string_view text) {
    // A font with no positive size counts as 8 points. At 8 points each byte is (24 + 2) / 4 = 6
    // pixels wide and a line is (104 + 4) / 8 = 13 pixels high.
    int size = f.size > 0 ? f.size : 8;
    return {int(text.size()) * ((size * 3 + 2) / 4), (size * 13 + 4) / 8};
}

void drawEdge(Canvas& c, const Rect& r, Color topLeft, Color bottomRight) {
    if (r.width() <= 0 || r.height() <= 0) return;
    c.pen.color = topLeft;
    c.line({r.left, r.bottom - 1}, {r.left, r.top});
    c.line({r.left, r.top}, {r.right, r.top});
    c.pen.color = bottomRight;
    c.line({r.right - 1, r.top}, {r.right - 1, r.bottom});
    c.line({r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1});
}

void drawLoweredEdge(Canvas& c, const Rect& r) { drawEdge(c, r, clBtnShadow, clBtnHighlight); }

void drawRaisedEdge(Canvas& c, const Rect& r) { drawEdge(c, r, clBtnHighlight, clBtnShadow); }

}  // namespace ui
