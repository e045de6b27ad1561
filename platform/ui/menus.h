// Menus: a main menu on a form, pop-up menus, their items, and image lists
// that give items and lists their pictures.
#pragma once

#include "bitmap.h"
#include "component.h"
#include "types.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class Canvas;
class Menu;

class MenuItem : public Component {
public:
    explicit MenuItem(Component* owner);
    ~MenuItem() override;

    // "-" makes a separator.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool checked() const { return checked_; }
    void setChecked(bool c);
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int i);
    ShortCut shortCut() const { return shortCut_; }
    void setShortCut(ShortCut s);
    const std::string& hint() const { return hint_; }
    void setHint(std::string h) { hint_ = std::move(h); }
    bool isSeparator() const { return caption_ == "-"; }

    // Sub-items, in order; an item belongs to one parent.
    const std::vector<MenuItem*>& items() const { return items_; }
    MenuItem* parentItem() const { return parent_; }
    void add(MenuItem* item);
    void insert(int index, MenuItem* item);
    void remove(MenuItem* item);
    // Creates a sub-item owned by this item's owner.
    MenuItem* addItem(std::string name, std::string caption);
    Menu* menu() const;

    std::function<void()> onClick;
    // Runs onClick when enabled.
    void click();
    // The enabled, visible item (this or below) with that shortcut, or null.
    MenuItem* findShortCut(ShortCut s);

private:
    friend class Menu;
    void changed();

    std::string caption_;
    std::string hint_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    int imageIndex_ = -1;
    ShortCut shortCut_;
    std::vector<MenuItem*> items_;
    MenuItem* parent_ = nullptr;
    Menu* menu_ = nullptr;  // set on the root item
};

class ImageList;

class Menu : public Component {
public:
    explicit Menu(Component* owner);
    ~Menu() override;
    // The invisible root whose sub-items are the menu's items.
    MenuItem& items() { return root_; }
    const MenuItem& items() const { return root_; }
    ImageList* images() const { return images_; }
    void setImages(ImageList* l) { images_ = l; }
    // Runs the item with that shortcut; false when none.
    bool isShortCut(ShortCut s);

protected:
    friend class MenuItem;
    virtual void itemsChanged() {}

private:
    MenuItem root_;
    ImageList* images_ = nullptr;
};

class Form;

class MainMenu : public Menu {
public:
    using Menu::Menu;
    ~MainMenu() override;
    Form* form() const { return form_; }

protected:
    void itemsChanged() override;

private:
    friend class Form;
    Form* form_ = nullptr;
};

class PopupMenu : public Menu {
public:
    using Menu::Menu;
    // Shows the menu at a screen point; onPopup runs first. Headless, the
    // menu is only recorded (ui::testing::lastPopup).
    void popup(int x, int y);
    std::function<void()> onPopup;
};

// Pictures of one size, each drawn without its mask colour.
class ImageList : public Component {
public:
    explicit ImageList(Component* owner);
    int count() const { return int(images_.size()); }
    int add(Bitmap b, Color mask = clOlive);
    const Bitmap& image(int i) const { return images_[std::size_t(i)]; }
    void clear() { images_.clear(); }
    void draw(Canvas& c, int x, int y, int index) const;

private:
    std::vector<Bitmap> images_;
};

}  // namespace ui
