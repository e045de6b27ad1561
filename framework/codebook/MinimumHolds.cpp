/*
 * Raises a form's minimum size so that the fixed controls of a host stay visible: controls that
 * are hidden or aligned are ignored, and edges anchored right or bottom are ignored too, because
 * they move with the host.
 */
#include "MinimumHolds.h"

#include <algorithm>

#include "ui/ui.h"

namespace fw {

void MinimumHolds(ui::Form& Form, const ui::WinControl& Host, int Margin) {
    int right = 0, bottom = 0;
    for (const ui::Control* c : Host.controls()) {
        if (!c->visible() || c->align() != ui::alNone) continue;
        const ui::Anchors a = c->anchors();
        if (!(a & ui::akRight)) right = std::max(right, c->boundsRect().right + Margin);
        if (!(a & ui::akBottom)) bottom = std::max(bottom, c->boundsRect().bottom + Margin);
    }
    const ui::Size client = Host.clientSize();
    ui::Constraints limits = Form.constraints();
    // Example: form width 600, client width 580, farthest fixed right edge 300 plus margin 4 gives
    // 304. The slack is 276, so the minimum width becomes 324.
    limits.minWidth = std::max(limits.minWidth, Form.width() - std::max(0, client.width - right));
    limits.minHeight = std::max(limits.minHeight, Form.height() - std::max(0, client.height - bottom));
    // A maximum of 0 is left untouched. Any other maximum is raised so it never falls below the
    // new minimum.
    if (limits.maxHeight > 0) limits.maxHeight = std::max(limits.maxHeight, limits.minHeight);
    if (limits.maxWidth > 0) limits.maxWidth = std::max(limits.maxWidth, limits.minWidth);
    Form.setConstraints(limits);
}

}  // namespace fw
