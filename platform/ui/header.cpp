/*
 * Keeps a header's sections and turns their widths into positions: a section's left edge is the
 * sum of the widths before it, shifted by the border, and hit tests and painting both go through
 * sectionRect. Each section setter calls its header's sectionsChanged. Between beginUpdate and
 * endUpdate that call does nothing, so a batch of changes is announced once, at the outermost
 * endUpdate. Clicks and edge drags arrive through userClick and userResize, which check the
 * control and the section before calling the handlers.
 */
#include "header.h"

#include "canvas.h"
#include "peer.h"

#include <algorithm>
#include <cstdlib>

namespace ui {

using detail::Aspect;

// Finds itself by address, so each call costs a pass over the sections; -1 when the header no
// longer holds it.
int HeaderSection::index() const {
    for (int i = 0; i < header_.sectionCount(); ++i)
        if (&header_.section(i) == this) return i;
    return -1;
}

int HeaderSection::left() const {
    // Widths 50, 80 and 30 put the third section's left edge at 130.
    int x = 0;
    for (int i = 0; i < index(); ++i) x += header_.section(i).width();
    return x;
}

void HeaderSection::setWidth(int w) {
    // A negative width becomes 0, and an unchanged width announces nothing.
    w = std::max(0, w);
    if (w == width_) return;
    width_ = w;
    header_.sectionsChanged();
}

void HeaderSection::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    header_.sectionsChanged();
}

void HeaderSection::setAlignment(Alignment a) {
    alignment_ = a;
    header_.sectionsChanged();
}

void HeaderSection::setFiller(bool f) {
    filler_ = f;
    header_.sectionsChanged();
}

void HeaderSection::setStyle(HeaderSectionStyle s) {
    style_ = s;
    header_.sectionsChanged();
}

// ---------------------------------------------------------------------------

HeaderControl::HeaderControl(Component* owner) : WinControl(owner) {
    setBounds(0, 0, 185, 17);
    setAlign(alTop);
}

HeaderControl::~HeaderControl() = default;

HeaderSection& HeaderControl::addSection() {
    // new is used here because HeaderSection's constructor is private and only this class is its
    // friend.
    sections_.push_back(std::unique_ptr<HeaderSection>(new HeaderSection(*this)));
    sectionsChanged();
    return *sections_.back();
}

void HeaderControl::clearSections() {
    // Clearing an empty header announces nothing.
    if (sections_.empty()) return;
    sections_.clear();
    sectionsChanged();
}

void HeaderControl::endUpdate() {
    // An endUpdate without a matching beginUpdate is ignored; only the outermost one announces the
    // changes.
    if (updates_ > 0 && --updates_ == 0) sectionsChanged();
}

void HeaderControl::sectionsChanged() {
    if (updates_ > 0) return;
    changed(Aspect::Items);
    invalidate();
}

void HeaderControl::setStyle(HeaderStyle s) {
    style_ = s;
    changed(Aspect::Style);
    invalidate();
}

void HeaderControl::setBorderWidth(int w) {
    borderWidth_ = std::max(0, w);
    changed(Aspect::Style);
    invalidate();
}

Rect HeaderControl::sectionRect(int i) const {
    int x = borderWidth_ + section(i).left();
    // With border 2 and height 17, a section at left 50 and width 80 gives {52, 2, 132, 15}. The
    // bottom never rises above the top, even when the height is less than twice the border.
    return {x, borderWidth_, x + section(i).width(), std::max(borderWidth_, height() - borderWidth_)};
}

int HeaderControl::sectionAtPos(Point p) const {
    for (int i = 0; i < sectionCount(); ++i)
        if (sectionRect(i).contains(p)) return i;
    return -1;
}

int HeaderControl::edgeAt(int x) const {
    constexpr int kGrip = 3;  // pixels either side of an edge that grab it
    // The scan runs from the last section, so where two edges lie within the grip of x the later
    // one wins. Edges at 50 and 54 both catch x = 52, and the second is taken.
    for (int i = sectionCount() - 1; i >= 0; --i)
        if (section(i).width() > 0 && !section(i).filler() && std::abs(x - sectionRect(i).right) <= kGrip) return i;
    return -1;
}

void HeaderControl::userClick(int index) {
    if (!enabledInChain() || index < 0 || index >= sectionCount()) return;
    HeaderSection& s = section(index);
    if (s.allowClick() && !s.filler() && onSectionClick) onSectionClick(s);
}

void HeaderControl::userResize(int index, int width) {
    if (!enabledInChain() || index < 0 || index >= sectionCount() || section(index).filler()) return;
    HeaderSection& s = section(index);
    // setWidth clamps at 0, and the handler runs even when the width did not change.
    s.setWidth(width);
    if (onSectionResize) onSectionResize(s);
}

void HeaderControl::paint(Canvas& c) {
    c.brush.color = color();
    c.brush.style = bsSolid;
    c.fillRect({0, 0, width(), height()});
    for (int i = 0; i < sectionCount(); ++i) {
        HeaderSection& s = section(i);
        // A filler is skipped, so the background filled above shows through it.
        if (s.filler()) continue;
        Rect r = sectionRect(i);
        c.font = font();
        c.brush.color = color();
        c.brush.style = bsSolid;
        if (s.style() == hsOwnerDraw && onDrawSection) {
            onDrawSection(c, s, r, false);
        } else {
            c.fillRect(r);
            c.brush.style = bsClear;
            Size t = c.textExtent(s.text());
            // Left and right alignment keep the text 4 pixels from the section's edges; centred
            // text may start left of the section when it is wider.
            int x = s.alignment() == taLeftJustify ? r.left + 4
                    : s.alignment() == taCenter    ? r.left + (r.width() - t.width) / 2
                                                   : r.right - 4 - t.width;
            c.textRect(r.inflated(-2, -1), x, r.top + (r.height() - t.height) / 2, s.text());
        }
        // The raised edge is drawn around owner-drawn sections too.
        if (style_ == hsButtons) drawRaisedEdge(c, r);
    }
}

}  // namespace ui
