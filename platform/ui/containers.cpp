/*
 * Paints the container controls and tells the parent's layout where aligned children may go,
 * through alignRect. Setters that change insets realign and repaint; the others only repaint. A
 * tab sheet joins or leaves its page control's pages_ from parentChanged, and the page control
 * keeps one active sheet visible. It sizes every sheet to pageRect on insert and on resize. Only
 * userSelect runs the onChanging and onChange events.
 */
#include "containers.h"

#include "buttons.h"
#include "canvas.h"
#include "draw.h"
#include "peer.h"

#include <algorithm>

namespace ui {

using detail::Aspect;

namespace {

constexpr int kTabHeight = PageControl::kTabHeight;
constexpr int kCaptionBand = 16;  // the top edge of a group frame

// Draws width nested edges and shrinks r by one pixel after each, so the caller continues from the
// inner rectangle. For example, width 2 on {0,0,100,40} draws at the outer rectangle and at
// {1,1,99,39}, leaving r as {2,2,98,38}.
void drawBevel(Canvas& c, Rect& r, PanelBevel b, int width) {
    if (b == bvNone) return;
    for (int i = 0; i < width; ++i) {
        if (b == bvRaised) drawRaisedEdge(c, r);
        else drawLoweredEdge(c, r);
        r = r.inflated(-1, -1);
    }
}

}  // namespace

void detail::drawGroupFrame(Canvas& c, const Control& control) {
    Rect all{0, 0, control.width(), control.height()};
    c.brush.color = control.color();
    c.brush.style = bsSolid;
    c.fillRect(all);
    c.font = control.font();
    std::string caption = stripAccelerator(control.caption());
    // The frame starts half a text line down, so the caption's middle sits on the frame line. With
    // headless metrics at 8 points the height is 13 and the frame top is 6.
    int textHeight = c.textHeight("Wg");
    Rect frame{0, textHeight / 2, all.right, all.bottom};
    // A lowered edge with a raised edge one pixel inside gives an etched line.
    drawEdge(c, frame, clBtnShadow, clBtnHighlight);
    drawEdge(c, frame.inflated(-1, -1), clBtnHighlight, clBtnShadow);
    if (caption.empty()) return;
    c.brush.color = control.color();
    // The brush is still solid, so the padded caption blanks the frame line behind it.
    c.textOut(8, 0, " " + caption + " ");
}

// ---------------------------------------------------------------------------

Panel::Panel(Component* owner) : WinControl(owner) { setBounds(0, 0, 185, 41); }

void Panel::setBevelOuter(PanelBevel b) {
    bevelOuter_ = b;
    restyle();
}

void Panel::setBevelInner(PanelBevel b) {
    bevelInner_ = b;
    restyle();
}

void Panel::setBevelWidth(int w) {
    // The bevel width is at least 1 and the border width (below) at least 0, so alignRect never
    // grows the client area.
    bevelWidth_ = std::max(1, w);
    restyle();
}

void Panel::setBorderWidth(int w) {
    borderWidth_ = std::max(0, w);
    restyle();
}

void Panel::setAlignment(Alignment a) {
    alignment_ = a;
    invalidate();
}

void Panel::restyle() {
    // Realigns because alignRect depends on the bevel and border widths.
    realign();
    invalidate();
}

Rect Panel::alignRect() const {
    int inset = borderWidth_;
    if (bevelOuter_ != bvNone) inset += bevelWidth_;
    if (bevelInner_ != bvNone) inset += bevelWidth_;
    // Example: a 185x41 panel with border 2 and both bevels of width 1 has an inset of 4, giving
    // {4,4,181,37}.
    return Rect{0, 0, width(), height()}.inflated(-inset, -inset);
}

void Panel::paint(Canvas& c) {
    Rect r{0, 0, width(), height()};
    c.brush.color = color();
    c.brush.style = bsSolid;
    c.fillRect(r);
    drawBevel(c, r, bevelOuter_, bevelWidth_);
    // The border is the gap between the outer and inner bevels; r is already inside the outer
    // bevel here.
    r = r.inflated(-borderWidth_, -borderWidth_);
    drawBevel(c, r, bevelInner_, bevelWidth_);
    if (caption().empty()) return;
    c.font = font();
    c.brush.style = bsClear;
    Size s = c.textExtent(caption());
    // A centred caption uses the whole panel width, while left and right alignment sit 2 pixels
    // inside the bevelled rectangle.
    int x = alignment_ == taLeftJustify ? r.left + 2
            : alignment_ == taCenter    ? (width() - s.width) / 2
                                        : r.right - 2 - s.width;
    // Clipped to the inner rectangle so a long caption cannot draw over the bevels.
    c.textRect(r, x, (height() - s.height) / 2, caption());
}

// ---------------------------------------------------------------------------

GroupBox::GroupBox(Component* owner) : WinControl(owner) { setBounds(0, 0, 185, 105); }

Rect GroupBox::alignRect() const {
    // The max calls keep the rectangle from turning inside out when the box is smaller than its
    // frame and caption band.
    return {2, kCaptionBand, std::max(2, width() - 2), std::max(kCaptionBand, height() - 2)};
}

void GroupBox::paint(Canvas& c) { detail::drawGroupFrame(c, *this); }

// ---------------------------------------------------------------------------

Bevel::Bevel(Component* owner) : Control(owner) { setBounds(0, 0, 50, 50); }

void Bevel::setShape(BevelShape s) {
    shape_ = s;
    invalidate();
}

void Bevel::setStyle(BevelStyle s) {
    style_ = s;
    invalidate();
}

void Bevel::paint(Canvas& c) {
    Color first = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    Color second = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    int w = width(), h = height();
    // Each line shape is two parallel lines: the first colour at a to b, then the second colour
    // shifted by da.
    auto pair = [&](Point a, Point b, Point da) {
        c.pen.color = first;
        c.line(a, b);
        c.pen.color = second;
        c.line({a.x + da.x, a.y + da.y}, {b.x + da.x, b.y + da.y});
    };
    switch (shape_) {
    case bsBox: drawEdge(c, {0, 0, w, h}, first, second); break;
    case bsFrame:
        // The frame is two single-colour outlines offset by one pixel, the first colour up and
        // left of the second.
        drawEdge(c, {0, 0, w - 1, h - 1}, first, first);
        drawEdge(c, {1, 1, w, h}, second, second);
        break;
    case bsTopLine: pair({0, 0}, {w, 0}, {0, 1}); break;
    // The bottom and right lines start two pixels in, so the shifted second line still lands on
    // the last row or column.
    case bsBottomLine: pair({0, h - 2}, {w, h - 2}, {0, 1}); break;
    case bsLeftLine: pair({0, 0}, {0, h}, {1, 0}); break;
    case bsRightLine: pair({w - 2, 0}, {w - 2, h}, {1, 0}); break;
    case bsSpacer: break;
    }
}

// ---------------------------------------------------------------------------

TabSheet::TabSheet(Component* owner) : WinControl(owner) {}

TabSheet::~TabSheet() {
    // A sheet destroyed while on a page control leaves its page list here, before the base
    // destructor detaches it from the parent's children.
    if (PageControl* p = pageControl()) p->removePage(this);
}

PageControl* TabSheet::pageControl() const { return dynamic_cast<PageControl*>(parent()); }

void TabSheet::setPageControl(PageControl* p) { setParent(p); }

void TabSheet::parentChanged(WinControl* old) {
    // Leaving a page control removes the sheet from its pages; joining one appends it, so page
    // order follows join order.
    if (auto* p = dynamic_cast<PageControl*>(old)) p->removePage(this);
    if (PageControl* p = pageControl()) p->insertPage(this);
}

int TabSheet::pageIndex() const {
    PageControl* p = pageControl();
    if (!p) return -1;
    for (int i = 0; i < p->pageCount(); ++i)
        if (p->page(i) == this) return i;
    return -1;
}

void TabSheet::setTabVisible(bool v) {
    tabVisible_ = v;
    if (PageControl* p = pageControl()) p->invalidate();
}

void TabSheet::textChanged() {
    WinControl::textChanged();
    if (PageControl* p = pageControl()) p->invalidate();
}

void TabSheet::paint(Canvas& c) {
    c.brush.color = color();
    c.brush.style = bsSolid;
    c.fillRect({0, 0, width(), height()});
}

PageControl::PageControl(Component* owner) : WinControl(owner) {
    setBounds(0, 0, 289, 193);
    setTabStop(true);
}

// Unparenting each sheet reaches removePage through parentChanged, which shrinks pages_ and ends
// the loop. The sheets themselves are not deleted here.
PageControl::~PageControl() {
    while (!pages_.empty()) pages_.back()->setParent(nullptr);
}

void PageControl::insertPage(TabSheet* p) {
    pages_.push_back(p);
    // The first page becomes active; later ones stay hidden until selected. placePages then sizes
    // all of them.
    if (!active_) setActivePage(p);
    else p->setVisible(false);
    placePages();
    invalidate();
}

void PageControl::removePage(TabSheet* p) {
    std::erase(pages_, p);
    if (active_ == p) {
        active_ = nullptr;
        // When the active page goes, the first sheet with a visible tab becomes active, or none if
        // there is no such sheet.
        setActivePage(findNextPage(nullptr, true));
    }
    invalidate();
}

void PageControl::setActivePage(TabSheet* p) {
    // A sheet of another page control is ignored. A null page hides the current one and leaves
    // none active.
    if (p && p->pageControl() != this) return;
    if (p == active_) return;
    TabSheet* old = active_;
    active_ = p;
    // The new page is shown before the old one is hidden. No onChange runs here.
    if (p) p->setVisible(true);
    if (old) old->setVisible(false);
    changed(Aspect::Selection);
    invalidate();
}

int PageControl::activePageIndex() const { return active_ ? active_->pageIndex() : -1; }

void PageControl::setActivePageIndex(int i) {
    setActivePage(i >= 0 && i < pageCount() ? page(i) : nullptr);
}

std::vector<TabSheet*> PageControl::visibleTabs() const {
    std::vector<TabSheet*> out;
    for (TabSheet* p : pages_)
        if (p->tabVisible()) out.push_back(p);
    return out;
}

TabSheet* PageControl::findNextPage(TabSheet* from, bool forward) const {
    std::vector<TabSheet*> tabs = visibleTabs();
    if (tabs.empty()) return nullptr;
    auto it = std::find(tabs.begin(), tabs.end(), from);
    // A starting sheet that is null or has a hidden tab gives the first tab going forward and the
    // last going back.
    if (it == tabs.end()) return forward ? tabs.front() : tabs.back();
    int n = int(tabs.size());
    int i = int(it - tabs.begin()) + (forward ? 1 : -1);
    // Wraps around. With 3 tabs, forward from index 2 gives (3 + 3) % 3 = 0, and back from index 0
    // gives (-1 + 3) % 3 = 2.
    return tabs[std::size_t((i + n) % n)];
}

void PageControl::selectNextPage(bool forward) { userSelect(findNextPage(active_, forward)); }

void PageControl::userSelect(TabSheet* p) {
    if (!p || p == active_) return;
    bool allow = true;
    // A handler that sets allow to false keeps the current page, and onChange does not run.
    if (onChanging) onChanging(allow);
    if (!allow) return;
    setActivePage(p);
    if (onChange) onChange();
}

Rect PageControl::pageRect() const {
    // A 4-pixel margin below the tab strip and inside the frame. For a 289x193 control this is
    // {4,24,285,189}.
    return {4, kTabHeight + 4, std::max(4, width() - 4), std::max(kTabHeight + 4, height() - 4)};
}

void PageControl::placePages() {
    Rect r = pageRect();
    for (TabSheet* p : pages_) p->setBounds(r.left, r.top, r.width(), r.height());
}

void PageControl::boundsChanged(const Rect& old) {
    WinControl::boundsChanged(old);
    // The base call runs first and may realign; the sheets are then resized to the new page area.
    placePages();
}

void PageControl::paint(Canvas& c) {
    c.brush.color = color();
    c.brush.style = bsSolid;
    c.fillRect({0, 0, width(), height()});
    drawRaisedEdge(c, {0, kTabHeight, width(), height()});
    c.font = font();
    c.brush.style = bsClear;
    int x = 2;
    for (TabSheet* p : visibleTabs()) {
        std::string text = stripAccelerator(p->caption());
        int w = c.textWidth(text) + 12;
        // The active tab starts 2 pixels higher and reaches one pixel further down, over the frame
        // edge drawn at kTabHeight.
        Rect tab{x, p == active_ ? 0 : 2, x + w, kTabHeight + (p == active_ ? 1 : 0)};
        drawRaisedEdge(c, tab);
        c.textOut(x + 6, tab.top + 3, text);
        // Tabs are packed left to right from x = 2, each 12 pixels wider than its text. Sheets
        // with hidden tabs take no space.
        x += w;
    }
}

// ---------------------------------------------------------------------------

StatusBar::StatusBar(Component* owner) : WinControl(owner) {
    setBounds(0, 0, 185, 19);
    // Docks to the bottom of its parent by default.
    setAlign(alBottom);
}

void StatusBar::setSimplePanel(bool s) {
    simplePanel_ = s;
    invalidate();
}

void StatusBar::setSimpleText(std::string t) {
    // Equal text returns early, so no repaint is requested.
    if (t == simpleText_) return;
    simpleText_ = std::move(t);
    invalidate();
}

void StatusBar::paint(Canvas& c) {
    Rect r{0, 0, width(), height()};
    c.brush.color = color();
    c.brush.style = bsSolid;
    c.fillRect(r);
    drawLoweredEdge(c, r.inflated(-1, -1));
    if (!simplePanel_) return;
    c.font = font();
    c.brush.style = bsClear;
    // The text starts 4 pixels in, is centred vertically by the "Wg" line height, and is clipped
    // inside the lowered edge.
    c.textRect(r.inflated(-3, -1), 4, (height() - c.textHeight("Wg")) / 2, simpleText_);
}

}  // namespace ui
