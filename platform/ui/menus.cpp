/*
 * Menu items form a tree of raw pointers: each item holds its sub-items in order and a link to its
 * parent, and only the root item inside a Menu links back to that menu. Each change walks up to
 * that root and calls the menu's itemsChanged, which a main menu turns into an Items sync of its
 * form's peer. Shortcuts are sought depth-first from the top items, and image lists hold bitmaps
 * marked transparent.
 */
#include "menus.h"

#include "canvas.h"
#include "form.h"
#include "peer.h"

#include <algorithm>

namespace ui {

MenuItem::MenuItem(Component* owner) : Component(owner) {}

MenuItem::~MenuItem() {
    // Leaving the parent first keeps no dangling pointer in its list; the sub-items are not
    // deleted, only cut loose as roots of their own.
    if (parent_) parent_->remove(this);
    for (MenuItem* i : items_) i->parent_ = nullptr;
}

void MenuItem::setCaption(std::string c) {
    caption_ = std::move(c);
    changed();
}

void MenuItem::setEnabled(bool e) {
    enabled_ = e;
    changed();
}

void MenuItem::setVisible(bool v) {
    visible_ = v;
    changed();
}

void MenuItem::setChecked(bool c) {
    checked_ = c;
    changed();
}

void MenuItem::setImageIndex(int i) {
    imageIndex_ = i;
    changed();
}

void MenuItem::setShortCut(ShortCut s) {
    shortCut_ = s;
    changed();
}

void MenuItem::add(MenuItem* item) { insert(int(items_.size()), item); }

void MenuItem::insert(int index, MenuItem* item) {
    if (!item || item == this) return;
    if (item->parent_) item->parent_->remove(item);
    // Clamped after the item left any old parent, so insert(5, x) into three items appends it at
    // index 3.
    index = std::clamp(index, 0, int(items_.size()));
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    changed();
}

void MenuItem::remove(MenuItem* item) {
    if (std::erase(items_, item) == 0) return;
    item->parent_ = nullptr;
    changed();
}

MenuItem* MenuItem::addItem(std::string name, std::string caption) {
    Component* o = owner();
    // A menu's root item has no owner, so items added straight to a menu take the menu's owner.
    if (!o) o = menu() ? menu()->owner() : nullptr;
    auto* item = new MenuItem(o);
    item->setName(std::move(name));
    // Set directly, so that add() sends the one change.
    item->caption_ = std::move(caption);
    add(item);
    return item;
}

Menu* MenuItem::menu() const {
    const MenuItem* root = this;
    while (root->parent_) root = root->parent_;
    return root->menu_;
}

void MenuItem::changed() {
    if (Menu* m = menu()) m->itemsChanged();
}

void MenuItem::click() {
    if (enabled_ && onClick) onClick();
}

MenuItem* MenuItem::findShortCut(ShortCut s) {
    // A disabled or hidden item hides its whole subtree.
    if (!enabled_ || !visible_) return nullptr;
    if (!shortCut_.empty() && shortCut_ == s) return this;
    for (MenuItem* i : items_)
        if (MenuItem* found = i->findShortCut(s)) return found;
    return nullptr;
}

Menu::Menu(Component* owner) : Component(owner), root_(nullptr) { root_.menu_ = this; }

Menu::~Menu() {
    for (MenuItem* i : root_.items_) i->parent_ = nullptr;
    root_.items_.clear();
}

bool Menu::isShortCut(ShortCut s) {
    if (s.empty()) return false;
    for (MenuItem* i : root_.items())
        if (MenuItem* found = i->findShortCut(s)) {
            found->click();
            return true;
        }
    return false;
}

MainMenu::~MainMenu() {
    if (form_) form_->setMenu(nullptr);
}

void MainMenu::itemsChanged() {
    if (form_ && form_->peer()) form_->peer()->sync(detail::Aspect::Items);
}

void PopupMenu::popup(int x, int y) {
    if (onPopup) onPopup();
    detail::backend().popup(*this, {x, y});
}

ImageList::ImageList(Component* owner) : Component(owner) {}

int ImageList::add(Bitmap b, Color mask) {
    b.setTransparent(true, mask);
    images_.push_back(std::move(b));
    return count() - 1;
}

void ImageList::draw(Canvas& c, int x, int y, int index) const {
    if (index >= 0 && index < count()) c.draw(x, y, images_[std::size_t(index)]);
}

}  // namespace ui
