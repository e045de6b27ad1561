/*
 * Holds the control tree and its shared state. Every visible change goes through changed(aspect),
 * which reaches the peer only once one exists. A WinControl keeps its children and a separate tab
 * list of windowed children. realign docks visible aligned children into alignRect in the order
 * top, bottom, left, right, client, then moves unaligned children by their anchors. Position and
 * size for anchoring are remembered only by setBounds calls that do not come from layout. Font,
 * colour and hint are optional; an unset value reads the parent's, and changes spread to children
 * that have none.
 */
#include "control.h"

#include "form.h"
#include "peer.h"

#include <algorithm>

namespace ui {

using detail::Aspect;

Control::Control(Component* owner) : Component(owner) {}

Control::~Control() {
    // The peer is released before the control leaves its parent.
    peer_.reset();
    if (parent_) parent_->removeChild(this);
}

void Control::setParent(WinControl* parent) {
    // Re-parenting to the same parent, or to the control itself, does nothing.
    if (parent == parent_ || parent == this) return;
    // Peers are dropped before the move and rebuilt only when the new parent has a peer.
    destroyPeers();
    WinControl* old = parent_;
    if (parent_) parent_->removeChild(this);
    parent_ = parent;
    if (parent_) {
        parent_->insertChild(this);
        rememberAnchors();
        // Anchors are measured against the new parent, and the inherited font may differ there.
        fontChanged();
        if (parent_->peer()) createPeers();
        // Only a visible aligned child changes the new parent's layout.
        if (align_ != alNone && visible_) parent_->realign();
    }
    // Also runs when the new parent is null; old is the previous parent, which may be null.
    parentChanged(old);
}

Form* Control::form() const {
    // The walk includes the control itself, so a form returns itself.
    for (const Control* c = this; c; c = c->parent_)
        if (auto* f = dynamic_cast<const Form*>(c)) return const_cast<Form*>(f);
    return nullptr;
}

void Control::setBounds(int left, int top, int width, int height) {
    // Negative sizes become 0.
    Rect r = Rect::bounds(left, top, std::max(0, width), std::max(0, height));
    // Moves made by the parent's realign keep the remembered anchor bounds, so anchoring always
    // starts from the last bounds the program set.
    bool byLayout = parent_ && parent_->aligning_;
    if (r == bounds_) {
        // Setting the same bounds from outside layout still records the parent's current client
        // size as the anchor reference.
        if (!byLayout) rememberAnchors();
        return;
    }
    Rect old = bounds_;
    bounds_ = r;
    if (!byLayout) rememberAnchors();
    boundsChanged(old);
}

void Control::boundsChanged(const Rect&) {
    changed(Aspect::Bounds);
    // While the parent is aligning, no nested realign starts; the parent's loop places this
    // control itself.
    if (parent_ && align_ != alNone && !parent_->aligning_) parent_->realign();
}

Point Control::clientToScreen(Point p) const { return detail::backend().clientToScreen(*this, p); }

void Control::rememberAnchors() {
    anchorBounds_ = bounds_;
    anchorParentSize_ = parent_ ? parent_->clientSize() : Size{};
}

void Control::setAlign(Align a) {
    if (a == align_) return;
    align_ = a;
    if (parent_) parent_->realign();
}

void Control::setAnchors(Anchors a) {
    anchors_ = a;
    rememberAnchors();
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed(Aspect::Visible);
    if (parent_ && align_ != alNone) parent_->realign();
}

bool Control::showing() const {
    if (!visible_) return false;
    // A form shows by its own visible flag; any other control shows only if every ancestor up to a
    // form is visible.
    if (auto* f = dynamic_cast<const Form*>(this)) return f->visible();
    return parent_ && parent_->showing();
}

void Control::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    changed(Aspect::Enabled);
}

bool Control::enabledInChain() const {
    // Any disabled ancestor disables the control.
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

void Control::setCaption(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    textChanged();
}

void Control::swapCaption(std::string& text) {
    if (text == text_) return;
    // Swapping hands the old caption back to the caller in text; when the texts are equal, text is
    // left as it was.
    text_.swap(text);
    textChanged();
}

void Control::textChanged() {
    changed(Aspect::Text);
    // A control that sizes itself to its text resizes here, keeping its position.
    applyAutoSize();
}

void Control::setHint(std::string h) {
    hint_ = std::move(h);
    changed(Aspect::Style);
}

void Control::setShowHint(bool s) {
    showHint_ = s;
    changed(Aspect::Style);
}

bool Control::showHint() const {
    if (showHint_) return *showHint_;
    // An unset value inherits; a root that never set it gives false.
    return parent_ && parent_->showHint();
}

Font Control::font() const {
    if (font_) return *font_;
    if (parent_) return parent_->font();
    return Font{};
}

void Control::setFont(const Font& f) {
    font_ = f;
    fontChanged();
}

void Control::setParentFont() {
    font_.reset();
    fontChanged();
}

void Control::fontChanged() {
    changed(Aspect::Font);
    applyAutoSize();
}

Color Control::color() const { return color_ ? *color_ : defaultColor(); }

// Without a parent or an own colour the result is clBtnFace.
Color Control::defaultColor() const { return parent_ ? parent_->color() : clBtnFace; }

void Control::setColor(Color c) {
    color_ = c;
    colorChanged();
}

void Control::setParentColor() {
    color_.reset();
    colorChanged();
}

void Control::colorChanged() { changed(Aspect::Color); }

void Control::click() {
    if (onClick) onClick();
}

void Control::dblClick() {
    if (onDblClick) onDblClick();
}

void Control::invalidate() { changed(Aspect::Paint); }

void Control::changed(Aspect a) {
    // Before a peer exists, changes are only stored in the control's fields.
    if (peer_) peer_->sync(a);
}

void Control::applyAutoSize() {
    if (auto s = autoSize()) setBounds(left(), top(), s->width, s->height);
}

void Control::createPeers() {
    // Existing peers are kept; missing ones are made for this control and every descendant.
    if (!peer_) peer_ = detail::backend().createPeer(*this);
    if (auto* w = dynamic_cast<WinControl*>(this))
        for (Control* c : w->children_) c->createPeers();
}

void Control::destroyPeers() { peer_.reset(); }

// ---------------------------------------------------------------------------

WinControl::WinControl(Component* owner) : Control(owner) {}

WinControl::~WinControl() {
    // Owned components are freed first; then each child is unparented, which removes it from
    // children_ through removeChild and ends the loop.
    destroyComponents();
    while (!children_.empty()) children_.back()->setParent(nullptr);
}

Component* WinControl::ownerForChildren() {
    // Controls made for a windowed control inside a form are owned by the form.
    if (Form* f = form()) return f;
    return this;
}

void WinControl::insertChild(Control* c) {
    children_.push_back(c);
    // Only windowed children join the tab order, at its end.
    if (auto* w = dynamic_cast<WinControl*>(c)) tabList_.push_back(w);
}

void WinControl::removeChild(Control* c) {
    // The form hears about the removal before the child leaves the lists.
    if (Form* f = form()) f->controlRemoved(c);
    std::erase(children_, c);
    if (auto* w = dynamic_cast<WinControl*>(c)) std::erase(tabList_, w);
    // Removing an aligned child lets the remaining ones close the gap.
    if (c->align_ != alNone) realign();
}

int WinControl::tabOrder() const {
    if (!parent()) return -1;
    const auto& list = parent()->tabList_;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void WinControl::setTabOrder(int order) {
    if (!parent()) return;
    auto& list = parent()->tabList_;
    std::erase(list, this);
    // The position is clamped, so with 3 other controls an order of 10 becomes 3 (last) and -1
    // becomes 0.
    order = std::clamp(order, 0, int(list.size()));
    list.insert(list.begin() + order, this);
}

std::vector<WinControl*> WinControl::tabOrderList() const {
    std::vector<WinControl*> out;
    appendTabOrder(out);
    return out;
}

void WinControl::appendTabOrder(std::vector<WinControl*>& out) const {
    // Depth first: each control is followed by its own tab-ordered descendants.
    for (WinControl* c : tabList_) {
        out.push_back(c);
        c->appendTabOrder(out);
    }
}

bool WinControl::canFocus() const {
    const Form* f = form();
    if (!f || !f->enabled()) return false;
    // The loop stops below the form, whose enabled flag was checked above; a disabled or hidden
    // ancestor blocks focus.
    for (const Control* c = this; c && c != f; c = c->parent())
        if (!c->visible() || !c->enabled()) return false;
    return true;
}

bool WinControl::focused() const {
    Form* f = form();
    // Being the active control is not enough; the form must also be active.
    return f && f->activeControl() == this && f->active();
}

void WinControl::setFocus() {
    if (Form* f = form()) f->setActiveControl(this);
}

Rect WinControl::alignRect() const {
    Size s = clientSize();
    return {0, 0, s.width, s.height};
}

void WinControl::realign() {
    // Guards against re-entry from setBounds calls made during layout.
    if (aligning_) return;
    aligning_ = true;
    Rect r = alignRect();
    // Top and bottom strips take the full width first; left and right then share the height that
    // remains, and client controls get the rest.
    for (Align a : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<Control*> group;
        for (Control* c : children_)
            if (c->visible_ && c->align_ == a) group.push_back(c);
        // Each group keeps the order of its members' current positions.
        std::stable_sort(group.begin(), group.end(), [a](Control* x, Control* y) {
            switch (a) {
            case alTop: return x->top() < y->top();
            // Bottom and right groups sort by far edge, descending, so the control nearest that
            // edge is placed first.
            case alBottom: return x->bounds_.bottom > y->bounds_.bottom;
            case alLeft: return x->left() < y->left();
            case alRight: return x->bounds_.right > y->bounds_.right;
            // Every client-aligned control gets the same remaining rectangle.
            default: return false;
            }
        });
        // A control may change its own size when placed (a word-wrapped
        // label's height follows its width), so the size is read after.
        for (Control* c : group) {
            int w = c->width(), h = c->height();
            switch (a) {
            case alTop:
                c->setBounds(r.left, r.top, r.width(), h);
                r.top += c->height();
                break;
            case alBottom:
                c->setBounds(r.left, r.bottom - h, r.width(), h);
                // A control that changed its own height is moved so its bottom stays on r.bottom.
                // For example, with r.bottom 200 and a height that grows from 20 to 30, top
                // becomes 170.
                if (c->height() != h) c->setTop(r.bottom - c->height());
                r.bottom -= c->height();
                break;
            case alLeft:
                c->setBounds(r.left, r.top, w, r.height());
                r.left += c->width();
                break;
            case alRight:
                c->setBounds(r.right - w, r.top, w, r.height());
                if (c->width() != w) c->setLeft(r.right - c->width());
                r.right -= c->width();
                break;
            default: c->setBounds(r.left, r.top, r.width(), r.height()); break;
            }
        }
    }
    Size client = clientSize();
    // Unaligned children are anchored against the final client size.
    for (Control* c : children_)
        if (c->align_ == alNone) anchorChild(c, client);
    aligning_ = false;
    // Called after aligning_ is cleared, so the hook may trigger a new realign.
    realigned();
}

void WinControl::anchorChild(Control* c, Size client) {
    Anchors a = c->anchors_;
    // Controls with the default anchors keep their bounds.
    if (a == kDefaultAnchors) return;
    Rect o = c->anchorBounds_;
    int dx = client.width - c->anchorParentSize_.width;
    int dy = client.height - c->anchorParentSize_.height;
    int l = o.left, t = o.top, w = o.width(), h = o.height();
    // Right plus left anchoring stretches the width by the growth; right alone moves the control;
    // neither moves it by half. If the parent grew 40 pixels wide, these give width +40, left +40
    // and left +20.
    if (a & akRight) {
        if (a & akLeft) w += dx;
        else l += dx;
    } else if (!(a & akLeft)) {
        l += dx / 2;
    }
    if (a & akBottom) {
        if (a & akTop) h += dy;
        else t += dy;
    } else if (!(a & akTop)) {
        t += dy / 2;
    }
    // Built from the remembered bounds, not the current ones, so repeated resizes do not
    // accumulate rounding.
    c->setBounds(l, t, w, h);
}

void WinControl::boundsChanged(const Rect& old) {
    Control::boundsChanged(old);
    Size s = clientSize();
    // A pure move leaves the client size unchanged, so it neither realigns nor runs onResize.
    if (s == lastClient_) return;
    lastClient_ = s;
    realign();
    if (onResize) onResize();
}

void WinControl::fontChanged() {
    Control::fontChanged();
    for (Control* c : children_)
        if (!c->hasOwnFont()) c->fontChanged();
}

void WinControl::colorChanged() {
    Control::colorChanged();
    // Only children without their own colour hear of the change.
    for (Control* c : children_)
        if (!c->color_) c->colorChanged();
}

void WinControl::destroyPeers() {
    // Children's peers go before this control's own peer.
    for (Control* c : children_) c->destroyPeers();
    Control::destroyPeers();
}

}  // namespace ui
