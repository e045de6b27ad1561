/*
 * PropList is an ordered list of name/value pairs whose values are kept in a TextStore of chunked
 * buffers. A cursor moves over the list, and a table of columns steps through repeated names row
 * by row. A stored value is never empty, and ValueSet with an empty value removes the property
 * instead. Every removal resets the column positions, so a table is read again from TabRowFirst.
 */
#include "PropList.h"

#include <algorithm>

namespace om {

std::string_view propName(std::string_view name) {
    return name.substr(0, name.find('\0'));
}

std::string_view propValue(std::string_view value) {
    value = value.substr(0, value.find('\0'));
    // A value is cut at its first NUL, and an empty one becomes a single space: "" and "\0x" both
    // store " ".
    return value.empty() ? std::string_view(" ") : value;
}

namespace base {

char* TextStore::room(std::size_t count) {
    // Each text gets kPad zero bytes after it. Only count is marked used, so the next request
    // begins where this pad began. Chunks too small for need are passed over and not returned to.
    const std::size_t need = count + kPad;
    while (current_ < chunks_.size() && chunks_[current_].size - used_ < need) {
        ++current_;
        used_ = 0;
    }
    if (current_ == chunks_.size()) {
        // Small lists stay small (a record cache holds many); a list that
        // is given much text gets larger chunks.
        const std::size_t grown = chunks_.empty() ? 256 : std::min<std::size_t>(chunks_.back().size * 2, 64 * 1024);
        // The first chunk is 256 bytes and later ones double up to 64 KiB. A request larger than
        // that gets a chunk of its own size.
        const std::size_t size = std::max(need, grown);
        chunks_.push_back({std::unique_ptr<char[]>(new char[size]), size});
        used_ = 0;
    }
    char* at = chunks_[current_].bytes.get() + used_;
    std::fill(at + count, at + need, '\0');
    used_ += count;
    return at;
}

std::string_view TextStore::keep(std::string_view text) {
    char* at = room(text.size());
    std::copy(text.begin(), text.end(), at);
    return {at, text.size()};
}

void TextStore::clear() {
    // Chunks are kept and reused, so views into them read whatever later text overwrites them.
    current_ = 0;
    used_ = 0;
}

void TextStore::swap(TextStore& other) noexcept {
    chunks_.swap(other.chunks_);
    std::swap(current_, other.current_);
    std::swap(used_, other.used_);
}

}  // namespace base

PropList::PropList() = default;

std::size_t PropList::findFrom(std::size_t from, std::string_view name) const {
    while (from < props_.size() && props_[from].name != name) ++from;
    return from < props_.size() ? from : kNone;
}

// Column positions point into the list; any removal drops them rather than
// leave one pointing at another property. Readers start a table with
// TabRowFirst anyway.
void PropList::forgetColumnPositions() {
    for (auto& c : columns_) c.pos = kNone;
}

char* PropList::textRoom(std::size_t count) {
    PropClear();
    return text().room(count);
}

bool PropList::PropClear() {
    props_.clear();
    active_ ^= 1;
    text().clear();
    cursor_ = kNone;
    forgetColumnPositions();
    return false;
}

bool PropList::PropFirst() {
    cursor_ = props_.empty() ? kNone : 0;
    return cursor_ != kNone;
}

bool PropList::PropLast() {
    if (props_.empty()) return false;
    cursor_ = props_.size() - 1;
    return true;
}

bool PropList::PropNext() {
    if (cursor_ == kNone || cursor_ + 1 >= props_.size()) return false;
    ++cursor_;
    return true;
}

std::string PropList::PropName() const {
    return cursor_ == kNone ? std::string() : std::string(props_[cursor_].name);
}

std::string PropList::PropValue() const {
    return cursor_ == kNone ? std::string() : std::string(props_[cursor_].value);
}

void PropList::PropValueSet(std::string_view Value) {
    if (cursor_ != kNone) props_[cursor_].value = text().keep(propValue(Value));
}

int PropList::PropCount(std::string_view Name) const {
    int n = 0;
    for (const Prop& p : props_) n += p.name == Name;
    return n;
}

bool PropList::PropFind(std::string_view Name) {
    std::size_t at = findFrom(0, Name);
    if (at == kNone) return false;
    cursor_ = at;
    return true;
}

bool PropList::PropFindNext(std::string_view Name) {
    if (cursor_ == kNone) return false;
    std::size_t at = findFrom(cursor_ + 1, Name);
    if (at == kNone) return false;
    cursor_ = at;
    return true;
}

std::string PropList::ValueGet(std::string_view Name, std::string_view Default) const {
    std::size_t at = findFrom(0, Name);
    return std::string(at == kNone ? Default : props_[at].value);
}

void PropList::ValueSet(std::string_view Name, std::string_view Value) {
    // Only the first property of Name changes. An empty Value removes it, and an absent name given
    // an empty Value stays absent.
    if (PropFind(Name)) {
        if (Value.empty())
            PropDelete();
        else
            PropValueSet(Value);
    } else if (!Value.empty()) {
        PropAdd(Name, Value);
    }
}

bool PropList::PropAdd(std::string_view Name, std::string_view Value) {
    Name = propName(Name);
    if (Name.empty()) return false;
    propAppend(Name, propValue(Value));
    return true;
}

void PropList::PropDelete() {
    if (cursor_ == kNone) return;
    props_.erase(props_.begin() + std::ptrdiff_t(cursor_));
    forgetColumnPositions();
    // The cursor keeps its index, so it lands on the property after the deleted one, or on none
    // after the last.
    if (cursor_ >= props_.size()) cursor_ = kNone;
}

void PropList::PropTruncate(std::string_view Name, int N) {
    int seen = 0;
    const std::size_t before = props_.size();
    // Because of the &&, seen counts only properties named Name, so the first N of them stay: N=1
    // with three of Name keeps the first.
    std::erase_if(props_, [&](const Prop& p) { return p.name == Name && seen++ >= N; });
    if (props_.size() != before) forgetColumnPositions();
    cursor_ = props_.empty() ? kNone : 0;
}

// Stable grouping: names keep the order of their first appearance and
// values their order within a name.
void PropList::PropSort() {
    // For example, A1 B1 A2 B2 becomes A1 A2 B1 B2; the work grows with the square of the list's
    // length.
    std::vector<Prop> sorted;
    sorted.reserve(props_.size());
    std::vector<bool> placed(props_.size(), false);
    for (std::size_t i = 0; i < props_.size(); ++i) {
        if (placed[i]) continue;
        for (std::size_t j = i; j < props_.size(); ++j)
            if (!placed[j] && props_[j].name == props_[i].name) {
                placed[j] = true;
                sorted.push_back(props_[j]);
            }
    }
    props_.swap(sorted);
    cursor_ = props_.empty() ? kNone : 0;
}

// The text goes with the properties: their views stay good.
void PropList::PropListTake(PropList& Other) {
    props_.swap(Other.props_);
    for (int i = 0; i < 2; ++i) text_[i].swap(Other.text_[i]);
    std::swap(active_, Other.active_);
    // Other's cursor belongs to the list just taken over; Other is cleared afterwards.
    cursor_ = Other.cursor_;
    Other.PropClear();
    forgetColumnPositions();
}

void PropList::PropListCopy(const PropList& Other) {
    PropClear();
    for (const Prop& p : Other.props_) propAppend(p.name, p.value);
    // The cursor is copied as an index; when Other has none, it goes to the first property.
    cursor_ = Other.cursor_ != kNone ? Other.cursor_ : (props_.empty() ? kNone : 0);
}

void PropList::TabDefine(std::string_view Names) {
    // Names are NUL-separated, and empty pieces are skipped: "A\0\0B" adds A and B.
    while (!Names.empty()) {
        std::size_t end = Names.find('\0');
        std::string_view name = Names.substr(0, end);
        if (!name.empty()) TabAdd(name);
        if (end == std::string_view::npos) break;
        Names.remove_prefix(end + 1);
    }
}

void PropList::TabAdd(std::string_view Name) {
    columns_.push_back({std::string(Name), kNone});
}

bool PropList::TabFind(std::string_view Name) {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name == Name) {
            columnCursor_ = i;
            return true;
        }
    return false;
}

void PropList::TabClear() {
    columns_.clear();
    columnCursor_ = 0;
}

// The first row puts each column on its first property; the call is true when any column found
// one.
bool PropList::TabRowFirst() {
    bool any = false;
    for (auto& c : columns_) {
        c.pos = findFrom(0, c.name);
        any |= c.pos != kNone;
    }
    return any;
}

bool PropList::TabRowNext() {
    bool moved = false;
    // Each column moves to the next property of its name, so row k holds the kth value of every
    // name. A column that has run out stays at kNone, and the call is true while any column moved.
    for (auto& c : columns_) {
        if (c.pos == kNone) continue;
        c.pos = findFrom(c.pos + 1, c.name);
        moved |= c.pos != kNone;
    }
    return moved;
}

std::string PropList::TabValueGet(std::string_view Name, std::string_view Default) const {
    for (const auto& c : columns_)
        if (c.name == Name) return std::string(c.pos == kNone ? Default : props_[c.pos].value);
    return std::string(Default);
}

}  // namespace om
