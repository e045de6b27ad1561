/*
 * Keeps lists of strings and shows them in list boxes and combo boxes. Strings holds the items,
 * keeps them ordered by compareRu when sorted, and reports each change to its one listener with a
 * kind and an index. Inside an update bracket a sorted list only appends, and settled() later
 * sorts and merges that tail. ListBox and ComboBox each listen to their own Strings, keep their
 * selected index on the same item through followChange, and report through changed(). The user
 * paths (userSelect, key handling, typing) also fire click or onChange, which setting the index
 * from code does not.
 */
#include "lists.h"

#include "application.h"
#include "canvas.h"
#include "peer.h"
#include "scrollbox.h"
#include "text/cp1251.h"

#include <algorithm>

namespace ui {

using detail::Aspect;

namespace {

// A strict less-than, used for every sort, merge and binary search in this file.
bool lessRu(const std::string& a, const std::string& b) { return om::compareRu(a, b, true) < 0; }

// The pen and brush of a list item before it is drawn: the control's font
// and colour, the highlight when selected, grey text when disabled.
void itemLookSet(Canvas& c, const Control& control, OwnerDrawState s) {
    c.font = control.font();
    c.brush.style = bsSolid;
    c.brush.color = s.selected ? clHighlight : control.color();
    if (s.selected) c.font.color = clHighlightText;
    // Set after the highlight colour, so a disabled selected item still shows grey text.
    if (s.disabled) c.font.color = clGrayText;
}

}  // namespace

// ---------------------------------------------------------------------------
// Strings

int Strings::add(std::string s) {
    int i = size();
    // Inside an update, a sorted list only appends and remembers where the unsorted tail starts.
    // The returned index is the appended position, which the later merge may change.
    if (sorted_ && updating()) {
        if (unsettled_ == 0 || unsettled_ > items_.size()) unsettled_ = items_.size();
        items_.push_back(std::move(s));
        notify(Change::Inserted, i);
        return i;
    }
    // Merges any pending tail first, so the binary search below sees a sorted list.
    settled();
    // upper_bound puts the new text after any equal ones already there.
    if (sorted_) i = int(std::upper_bound(items_.begin(), items_.end(), s, lessRu) - items_.begin());
    items_.insert(items_.begin() + i, std::move(s));
    notify(Change::Inserted, i);
    return i;
}

void Strings::insert(int i, std::string s) {
    settled();
    if (sorted_) {
        add(std::move(s));
        return;
    }
    // Example: inserting at 99 into three items puts the text at index 3, and a negative index
    // puts it first.
    i = std::clamp(i, 0, size());
    items_.insert(items_.begin() + i, std::move(s));
    notify(Change::Inserted, i);
}

void Strings::remove(int i) {
    settled();
    if (i < 0 || i >= size()) return;
    items_.erase(items_.begin() + i);
    notify(Change::Removed, i);
}

void Strings::set(int i, std::string s) {
    settled();
    if (i < 0 || i >= size()) return;
    items_[std::size_t(i)] = std::move(s);
    // The new text may belong elsewhere in a sorted list, so the whole list is resorted and
    // reported as a Reset rather than a Replace.
    if (sorted_) {
        std::stable_sort(items_.begin(), items_.end(), lessRu);
        notify(Change::Reset, -1);
    } else {
        notify(Change::Replaced, i);
    }
}

void Strings::clear() {
    if (items_.empty()) return;
    items_.clear();
    unsettled_ = 0;
    notify(Change::Reset, -1);
}

void Strings::assign(std::vector<std::string> items) {
    items_ = std::move(items);
    unsettled_ = 0;
    // Lists mostly come in order already (a sorted view's ranks): one pass
    // to see it costs far less than a sort.
    if (sorted_ && !std::is_sorted(items_.begin(), items_.end(), lessRu))
        std::stable_sort(items_.begin(), items_.end(), lessRu);
    notify(Change::Reset, -1);
}

int Strings::indexOf(std::string_view s) const {
    settled();
    // compareRu decides equality, the same test the sort uses, and the first match wins.
    for (int i = 0; i < size(); ++i)
        if (om::compareRu(items_[std::size_t(i)], s, true) == 0) return i;
    return -1;
}

std::string Strings::text() const {
    std::string out;
    // Every item, including the last, ends in CR LF, and setText reads that back without adding an
    // empty item.
    for (const std::string& s : settled()) {
        out += s;
        out += "\r\n";
    }
    return out;
}

void Strings::setText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    // Example: "a\r\n\r\nb\n" gives "a", "", "b", because a break at the very end adds no item.
    while (i < text.size()) {
        std::size_t end = text.find_first_of("\r\n", i);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(i, end - i));
        i = end;
        if (i < text.size() && text[i] == '\r') ++i;
        if (i < text.size() && text[i] == '\n') ++i;
    }
    assign(std::move(lines));
}

void Strings::setSorted(bool s) {
    // Turning sorting off keeps the current order and sends nothing. Turning it on sorts stably
    // and sends Reset.
    if (s == sorted_) return;
    settled();
    sorted_ = s;
    if (s) {
        std::stable_sort(items_.begin(), items_.end(), lessRu);
        notify(Change::Reset, -1);
    }
}

void Strings::endUpdate() {
    // Brackets nest, so only the outermost end settles the list and reports Updated. An end with
    // no open bracket is ignored.
    if (updates_ == 0 || --updates_ > 0) return;
    settled();
    notify(Change::Updated, -1);
}

// Sorting the added tail and merging it keeps an added text after the equal
// ones already there, as adding one by one does, in O(n log n) for the lot.
const std::vector<std::string>& Strings::settled() const {
    if (unsettled_ == 0 || unsettled_ >= items_.size()) {
        unsettled_ = 0;
        return items_;
    }
    const auto from = items_.begin() + std::ptrdiff_t(unsettled_);
    unsettled_ = 0;
    std::stable_sort(from, items_.end(), lessRu);
    // inplace_merge keeps equal elements of the first range ahead of those of the second. Example:
    // with "a", "c" settled and "b", "a" appended, the tail sorts to "a", "b" and merges to "a",
    // "a", "b", "c", with the old "a" first.
    std::inplace_merge(items_.begin(), from, items_.end(), lessRu);
    // The items have moved, so listeners hear Reset, which means const calls such as text() or
    // indexOf can send it.
    notify(Change::Reset, -1);
    return items_;
}

void Strings::notify(Change c, int index) const {
    if (listener_) listener_(c, index);
}

// Keeps an index on the same item across a change of the list.
static int followChange(int current, Strings::Change c, int index) {
    switch (c) {
    // Example: with current 3, an insert at 3 gives 4 and an insert at 5 leaves 3. A current of -1
    // stays -1.
    case Strings::Change::Inserted: return current >= index && current >= 0 ? current + 1 : current;
    case Strings::Change::Removed:
        // Removing the selected item clears the selection, and a Reset always clears it.
        if (current == index) return -1;
        return current > index ? current - 1 : current;
    case Strings::Change::Reset: return -1;
    default: return current;
    }
}

// ---------------------------------------------------------------------------
// ListBox

ListBox::ListBox(Component* owner) : WinControl(owner) {
    setBounds(0, 0, 121, 97);
    setTabStop(true);
    items_.setListener([this](Strings::Change c, int i) { itemsChanged(c, i); });
}

void ListBox::itemsChanged(Strings::Change c, int index) {
    itemIndex_ = followChange(itemIndex_, c, index);
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, count() - 1));
    // Changes inside an update bracket are not reported one by one; the closing Updated reports
    // them together.
    if (!items_.updating()) changed(Aspect::Items);
}

void ListBox::setItemIndex(int i) {
    if (i < -1 || i >= count()) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    // Example: with the top row at 0 and five rows visible, selecting 7 moves the top row to 3.
    scrollIntoView(i);
    changed(Aspect::Selection);
}

void ListBox::setTopIndex(int i) {
    i = std::clamp(i, 0, std::max(0, count() - 1));
    if (i == topIndex_) return;
    topIndex_ = i;
    changed(Aspect::Selection);
}

void ListBox::scrollIntoView(int i) {
    if (i < 0) return;
    int visible = std::max(1, visibleCount());
    if (i < topIndex_) topIndex_ = i;
    else if (i >= topIndex_ + visible) topIndex_ = i - visible + 1;
}

void ListBox::setItemHeight(int h) {
    // Kept at 1 or more because itemAtPos and visibleCount divide by it.
    itemHeight_ = std::max(1, h);
    changed(Aspect::Style);
}

void ListBox::setStyle(ListBoxStyle s) {
    style_ = s;
    changed(Aspect::Style);
}

Size ListBox::clientSize() const { return {std::max(0, width() - 4), std::max(0, height() - 4)}; }

Rect ListBox::itemRect(int i) const {
    return Rect::bounds(0, (i - topIndex_) * itemHeight_, clientWidth(), itemHeight_);
}

int ListBox::itemAtPos(Point p) const {
    if (p.y < 0 || p.x < 0 || p.x >= clientWidth()) return -1;
    // Example: top row 10, row height 13 and y 30 give row 10 + 2 = 12.
    int i = topIndex_ + p.y / itemHeight_;
    return i < count() ? i : -1;
}

// Counts whole rows only. paint draws one more row for the partly visible one at the bottom.
int ListBox::visibleCount() const { return clientHeight() / itemHeight_; }

// A window that has not yet heard of a change (the items shrank inside an
// update bracket) may still ask for an item it saw before: it gets the
// background only.
void ListBox::drawItem(Canvas& c, int index, const Rect& r, OwnerDrawState s) {
    itemLookSet(c, *this, s);
    if (index < 0 || index >= count()) {
        c.fillRect(r);
        return;
    }
    if (style_ == lbOwnerDrawFixed && onDrawItem) {
        onDrawItem(c, index, r, s);
        return;
    }
    c.fillRect(r);
    c.textOut(r.left + 2, r.top, items_[index]);
}

void ListBox::paint(Canvas& c) {
    c.brush.color = color();
    c.brush.style = bsSolid;
    c.fillRect({0, 0, clientWidth(), clientHeight()});
    int last = std::min(count(), topIndex_ + visibleCount() + 1);
    for (int i = topIndex_; i < last; ++i) {
        // Greyed when any control in the chain is disabled, unlike Label, which checks only
        // itself. The last flag is false for list rows and true for the combo field.
        OwnerDrawState s{selected(i), selected(i) && focused(), !enabledInChain(), false};
        drawItem(c, i, itemRect(i), s);
    }
}

void ListBox::userSelect(int i) {
    setItemIndex(i);
    // Setting the index from code does not click; only this user path does.
    click();
}

bool ListBox::scrollSideways(Key key) {
    if (key != VK_LEFT && key != VK_RIGHT) return false;
    // Left and Right scroll the nearest scroll box ancestor. With none, the switch below ignores
    // these keys.
    for (WinControl* p = parent(); p; p = p->parent())
        if (auto* box = dynamic_cast<ScrollBox*>(p)) {
            box->setHorzPosition(box->horzPosition() + (key == VK_LEFT ? -kScrollStep : kScrollStep));
            return true;
        }
    return false;
}

void ListBox::defaultKeyDown(Key key, ShiftState) {
    if (scrollSideways(key) || count() == 0) return;
    // A page keeps one row of the previous view, so five visible rows page by 4. With nothing
    // selected, both Up and Down go to row 0.
    int page = std::max(1, visibleCount() - 1);
    int i = itemIndex_;
    switch (key) {
    case VK_UP: i = std::max(0, i - 1); break;
    case VK_DOWN: i = std::min(count() - 1, i + 1); break;
    case VK_HOME: i = 0; break;
    case VK_END: i = count() - 1; break;
    case VK_PRIOR: i = std::max(0, i - page); break;
    case VK_NEXT: i = std::min(count() - 1, i + page); break;
    default: return;
    }
    if (i != itemIndex_) userSelect(i);
}

// ---------------------------------------------------------------------------
// ComboBox

ComboBox::ComboBox(Component* owner) : WinControl(owner) {
    setBounds(0, 0, 145, 21);
    setTabStop(true);
    items_.setListener([this](Strings::Change c, int i) { itemsChanged(c, i); });
}

int ComboBox::dropDownWidth() const {
    int widest = 0;
    for (const std::string& item : items_.list()) widest = std::max(widest, application().textExtent(font(), item).width);
    // Example: a 145 px combo whose widest item is 180 px opens to 180 + 2 × kDropDownInset, but
    // never wider than the screen or narrower than the control.
    return std::min(std::max(width(), widest + 2 * kDropDownInset), application().screenWidth());
}

void ComboBox::itemsChanged(Strings::Change c, int index) {
    int was = itemIndex_;
    itemIndex_ = followChange(itemIndex_, c, index);
    // A non-editable combo's text can only be an item, so losing the selected item clears the
    // text. An editable combo keeps its text.
    if (was >= 0 && itemIndex_ < 0 && !editable()) setCaption({});
    if (!items_.updating()) changed(Aspect::Items);
}

void ComboBox::setItemIndex(int i) {
    if (i < -1 || i >= items_.size()) i = -1;
    // Unlike ListBox, this reports even when the index does not change.
    itemIndex_ = i;
    setCaption(i >= 0 ? items_[i] : std::string());
    changed(Aspect::Selection);
}

void ComboBox::setText(std::string t) {
    int i = items_.indexOf(t);
    // Text that matches no item is refused unless the combo is editable, where it is kept with
    // index -1.
    if (!editable() && i < 0) return;
    itemIndex_ = i;
    setCaption(std::move(t));
    changed(Aspect::Selection);
}

void ComboBox::textChanged() {
    WinControl::textChanged();
    // userTyping_ is true only around userText's caption change, so onChange fires for typed text
    // and not for text set in code.
    if (userTyping_ && onChange) onChange();
}

void ComboBox::setStyle(ComboBoxStyle s) {
    style_ = s;
    changed(Aspect::Style);
}

void ComboBox::setItemHeight(int h) {
    itemHeight_ = std::max(1, h);
    changed(Aspect::Style);
}

void ComboBox::setDroppedDown(bool d) {
    if (d == droppedDown_) return;
    droppedDown_ = d;
    if (d && onDropDown) onDropDown();
    if (!d && onCloseUp) onCloseUp();
    changed(Aspect::Selection);
}

void ComboBox::drawItem(Canvas& c, int index, const Rect& r, OwnerDrawState s) {
    itemLookSet(c, *this, s);
    // The index is passed as given, so the handler gets -1 from paint when nothing is chosen.
    if (style_ == csOwnerDrawFixed && onDrawItem) {
        onDrawItem(c, index, r, s);
        return;
    }
    c.fillRect(r);
    if (index >= 0 && index < items_.size()) c.textOut(r.left + 2, r.top, items_[index]);
}

void ComboBox::paint(Canvas& c) {
    // The field leaves the right 20 px unpainted here, and its right edge is never left of 2.
    Rect field{2, 2, std::max(2, width() - 20), height() - 2};
    OwnerDrawState s{focused(), focused(), !enabledInChain(), true};
    if (style_ == csOwnerDrawFixed) {
        drawItem(c, itemIndex_, field, s);
        return;
    }
    c.font = font();
    c.brush.color = color();
    c.brush.style = bsSolid;
    c.fillRect(field);
    c.textOut(field.left + 1, field.top, text());
}

void ComboBox::userSelect(int i) {
    setItemIndex(i);
    click();
    // Unlike ListBox, a user choice here also fires onChange.
    if (onChange) onChange();
}

void ComboBox::userText(std::string t) {
    userTyping_ = true;
    itemIndex_ = items_.indexOf(t);
    setCaption(std::move(t));
    userTyping_ = false;
}

void ComboBox::defaultKeyDown(Key key, ShiftState shift) {
    if (key == VK_DOWN && shift.alt) {
        setDroppedDown(!droppedDown_);
        return;
    }
    int i = itemIndex_;
    if (key == VK_UP) i = std::max(0, i - 1);
    else if (key == VK_DOWN) i = std::min(items_.size() - 1, i + 1);
    else return;
    // On an empty list Down gives -1, which this check skips.
    if (i != itemIndex_ && i >= 0) userSelect(i);
}

void ComboBox::defaultKeyPress(char ch) {
    if (!editable()) return;
    std::string t = text();
    if (ch == '\b') {
        // Backspace removes the last byte, and other control characters are ignored.
        if (!t.empty()) t.pop_back();
    } else if (static_cast<unsigned char>(ch) >= ' ') {
        t += ch;
    } else {
        return;
    }
    userText(std::move(t));
}

}  // namespace ui
