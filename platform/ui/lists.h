// Lists of texts: the Strings container, list boxes and combo boxes.
// Sorted lists keep Russian alphabetical order without regard to case
// (om::compareRu); an added text goes after the equal ones.
#pragma once

#include "control.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Canvas;

class Strings {
public:
    enum class Change { Inserted, Removed, Replaced, Reset, Updated };
    // Told of every change; Reset covers clear, assign and sort, Updated
    // the end of an update bracket.
    using Listener = std::function<void(Change, int index)>;

    int size() const { return int(items_.size()); }
    bool empty() const { return items_.empty(); }
    const std::string& operator[](int i) const { return settled()[std::size_t(i)]; }
    const std::vector<std::string>& list() const { return settled(); }

    // The index it went to. Inside an update bracket a sorted list takes the
    // text at its end (that index) and sorts it in, with every text added
    // so, once: at the end of the bracket or at the next read of the texts,
    // which is told as a Reset.
    int add(std::string s);
    void insert(int i, std::string s);
    void remove(int i);
    void set(int i, std::string s);
    void clear();
    void assign(std::vector<std::string> items);
    // The first text equal to s without regard to case, or -1.
    int indexOf(std::string_view s) const;

    // The texts joined by CR LF, and split back at CR LF, LF or CR.
    std::string text() const;
    void setText(std::string_view text);

    bool sorted() const { return sorted_; }
    void setSorted(bool s);

    // Brackets many changes: the owning control redraws once at the end.
    void beginUpdate() { ++updates_; }
    void endUpdate();
    bool updating() const { return updates_ > 0; }

    void setListener(Listener l) { listener_ = std::move(l); }

private:
    void notify(Change c, int index) const;
    // The texts with the ones added in a bracket sorted in.
    const std::vector<std::string>& settled() const;

    mutable std::vector<std::string> items_;
    // Where the texts added in a bracket and not yet sorted in begin.
    mutable std::size_t unsettled_ = 0;
    Listener listener_;
    bool sorted_ = false;
    int updates_ = 0;
};

struct OwnerDrawState {
    bool selected = false;
    bool focused = false;
    bool disabled = false;
    bool comboEdit = false;  // the closed combo box's own field
};

// Draws one item: the canvas comes with the control's font and colours set
// for the state (highlight for a selected item).
using DrawItemEvent = std::function<void(Canvas&, int index, const Rect&, OwnerDrawState)>;

enum ListBoxStyle { lbStandard, lbOwnerDrawFixed };

// A list shows at least this many rows, so that a person sees the lines
// around the one selected: what windows are laid out for and checked against.
inline constexpr int kListLeastRows = 5;

class ListBox : public WinControl {
public:
    explicit ListBox(Component* owner);

    Strings& items() { return items_; }
    const Strings& items() const { return items_; }
    int count() const { return items_.size(); }
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i);  // no event, as on the original platform
    bool selected(int i) const { return i >= 0 && i == itemIndex_; }
    int topIndex() const { return topIndex_; }
    void setTopIndex(int i);
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int h);
    ListBoxStyle style() const { return style_; }
    void setStyle(ListBoxStyle s);
    bool sorted() const { return items_.sorted(); }
    void setSorted(bool s) { items_.setSorted(s); }

    // A 2-pixel border surrounds the client area.
    Size clientSize() const override;
    Rect itemRect(int i) const;
    int itemAtPos(Point p) const;  // -1 outside the items
    int visibleCount() const;

    DrawItemEvent onDrawItem;
    void drawItem(Canvas& c, int index, const Rect& r, OwnerDrawState s);
    void paint(Canvas& c) override;

    // The person selected an item (click or key): index, then onClick.
    void userSelect(int i);
    // Left and right scroll a list wider than the scroll box it stands in
    // sideways, a step a key; false when it stands in none.
    bool scrollSideways(Key key);
    void defaultKeyDown(Key key, ShiftState shift) override;
    bool wantsArrows() const override { return true; }
    Color defaultColor() const override { return clWindow; }

private:
    void itemsChanged(Strings::Change c, int index);
    void scrollIntoView(int i);

    Strings items_;
    int itemIndex_ = -1;
    int topIndex_ = 0;
    int itemHeight_ = 13;
    ListBoxStyle style_ = lbStandard;
};

enum ComboBoxStyle { csDropDown, csDropDownList, csOwnerDrawFixed };

class ComboBox : public WinControl {
public:
    explicit ComboBox(Component* owner);

    Strings& items() { return items_; }
    const Strings& items() const { return items_; }
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i);  // takes the item's text; no event
    const std::string& text() const { return caption(); }
    void setText(std::string t);  // selects the equal item, if any
    ComboBoxStyle style() const { return style_; }
    void setStyle(ComboBoxStyle s);
    bool editable() const { return style_ == csDropDown; }
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int h);
    bool sorted() const { return items_.sorted(); }
    void setSorted(bool s) { items_.setSorted(s); }
    int dropDownCount() const { return dropDownCount_; }
    void setDropDownCount(int n) { dropDownCount_ = n; }
    // The list that drops down is read to choose, so it shows its items
    // whole: it is the box's width, or as wide as its longest item with the
    // item's insets on either side, within the screen; an item wider than
    // the screen allows wraps onto more lines.
    static constexpr int kDropDownInset = 6;
    int dropDownWidth() const;
    bool droppedDown() const { return droppedDown_; }
    // Opens or closes the list, with onDropDown or onCloseUp.
    void setDroppedDown(bool d);

    std::function<void()> onChange;
    std::function<void()> onDropDown;
    std::function<void()> onCloseUp;
    DrawItemEvent onDrawItem;
    void drawItem(Canvas& c, int index, const Rect& r, OwnerDrawState s);
    void paint(Canvas& c) override;

    // The person picked an item: index and text, then onClick and onChange.
    void userSelect(int i);
    // The person typed into an editable combo box: text, then onChange.
    void userText(std::string t);
    void defaultKeyDown(Key key, ShiftState shift) override;
    void defaultKeyPress(char ch) override;
    bool wantsArrows() const override { return true; }
    bool takesCharacters() const override { return editable(); }
    Color defaultColor() const override { return clWindow; }

protected:
    void textChanged() override;

private:
    void itemsChanged(Strings::Change c, int index);

    Strings items_;
    int itemIndex_ = -1;
    ComboBoxStyle style_ = csDropDown;
    int itemHeight_ = 16;
    int dropDownCount_ = 8;
    bool droppedDown_ = false;
    bool userTyping_ = false;
};

}  // namespace ui
