/*
 * Paints two controls that only draw. Image puts its bitmap at the top left, centred, or stretched
 * over the whole control. Gauge fills a bar in proportion to its progress between the minimum and
 * maximum and can print the percentage over it. Each setter that changes what shows calls
 * invalidate, so the next paint picks up the change. Gauge keeps min ≤ progress ≤ max whichever
 * bound moves.
 */
#include "graphics.h"

#include "canvas.h"

#include <algorithm>
#include <string>

namespace ui {

Image::Image(Component* owner) : Control(owner) { setBounds(0, 0, 105, 105); }

void Image::setPicture(Bitmap b) {
    picture_ = std::move(b);
    invalidate();
}

void Image::setStretch(bool s) {
    stretch_ = s;
    invalidate();
}

void Image::setCenter(bool c) {
    center_ = c;
    invalidate();
}

void Image::setTransparent(bool t) {
    transparent_ = t;
    invalidate();
}

void Image::paint(Canvas& c) {
    if (picture_.empty()) return;
    // Transparency is set on the local b, so the picture_ member is never changed by painting.
    Bitmap b = picture_;
    if (transparent_ && !b.transparent()) b.setTransparent(true, clNone);
    if (stretch_) {
        c.stretchDraw({0, 0, width(), height()}, b);
        return;
    }
    // A 105-wide control with a 45-wide picture gives x = 30; a picture larger than the control
    // gives a negative offset.
    int x = center_ ? (width() - b.width()) / 2 : 0;
    int y = center_ ? (height() - b.height()) / 2 : 0;
    c.draw(x, y, b, Rect{0, 0, width(), height()});
}

// ---------------------------------------------------------------------------

Gauge::Gauge(Component* owner) : Control(owner) { setBounds(0, 0, 100, 100); }

void Gauge::setMinValue(int v) {
    // Raising the minimum past the maximum drags the maximum along. With 0..100 and progress 50,
    // setMinValue(150) gives 150..150 with progress 150.
    min_ = v;
    max_ = std::max(max_, min_);
    setProgress(progress_);
    invalidate();
}

void Gauge::setMaxValue(int v) {
    max_ = v;
    // Likewise, a maximum below the minimum pulls the minimum down, and the progress is clamped
    // again.
    min_ = std::min(min_, max_);
    setProgress(progress_);
    invalidate();
}

void Gauge::setProgress(int v) {
    v = std::clamp(v, min_, max_);
    if (v == progress_) return;
    // The old percentage and bar length are taken before the change, so that the two can be
    // compared after it.
    int percent = percentDone(), bar = filled();
    progress_ = v;
    // A long loop steps many times a pixel: draw again only what shows.
    if (percentDone() != percent || filled() != bar) invalidate();
}

int Gauge::filled() const {
    // A border takes 1 pixel on each side, so 2 in all. With width 100, a border and 0..200 at 50,
    // the bar is 50 × 98 / 200 = 24 pixels. long long keeps the product from overflowing int.
    long long span = max_ - min_;
    int inset = border_ ? 2 : 0;
    int length = std::max(0, (kind_ == gkHorizontalBar ? width() : height()) - inset);
    return span > 0 ? int((progress_ - min_) * (long long)length / span) : 0;
}

int Gauge::percentDone() const {
    // Equal bounds give 0 instead of dividing by zero; 1 on 0..3 gives 33, because the division
    // truncates.
    if (max_ == min_) return 0;
    return int((long long)(progress_ - min_) * 100 / (max_ - min_));
}

void Gauge::setKind(GaugeKind k) {
    kind_ = k;
    invalidate();
}

void Gauge::setForeColor(Color c) {
    foreColor_ = c;
    invalidate();
}

void Gauge::setBackColor(Color c) {
    backColor_ = c;
    invalidate();
}

void Gauge::setShowText(bool s) {
    showText_ = s;
    invalidate();
}

void Gauge::setBorder(bool b) {
    border_ = b;
    invalidate();
}

void Gauge::paint(Canvas& c) {
    Rect r{0, 0, width(), height()};
    if (border_) {
        c.brush.color = clBlack;
        c.frameRect(r);
        // The inner rectangle is the same 2 pixels narrower that filled subtracts; a vertical bar
        // fills from the bottom up.
        r = r.inflated(-1, -1);
    }
    c.brush.style = bsSolid;
    c.brush.color = backColor_;
    c.fillRect(r);
    Rect done = r;
    if (kind_ == gkHorizontalBar) done.right = r.left + filled();
    else done.top = r.bottom - filled();
    c.brush.color = foreColor_;
    c.fillRect(done);
    if (!showText_) return;
    std::string text = std::to_string(percentDone()) + "%";
    c.font = font();
    c.font.color = clGray;
    c.brush.style = bsClear;
    Size s = c.textExtent(text);
    c.textOut(r.left + (r.width() - s.width) / 2, r.top + (r.height() - s.height) / 2, text);
}

}  // namespace ui
