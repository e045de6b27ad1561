#include "PropList.h"

namespace om {

std::string_view propName(std::string_view name) {
    return name.substr(0, name.find('\0'));
}

std::string_view propValue(std::string_view value) {
    value = value.substr(0, value.find('\0'));
    return value.empty() ? std::string_view(" ") : value;
}

PropList::PropList() : cursor_(list_.end()) {}

PropList::Iter PropList::findFrom(Iter from, std::string_view name) {
    while (from != list_.end() && from->name != name) ++from;
    return from;
}

PropList::ConstIter PropList::findFrom(ConstIter from, std::string_view name) const {
    while (from != list_.end() && from->name != name) ++from;
    return from;
}

// Moves [first, last) to the pool; nodes keep their string capacity.
void PropList::recycle(Iter first, Iter last) {
    pool_.splice(pool_.end(), list_, first, last);
    forgetColumnPositions();
}

// Column positions point into the list; any removal drops them rather than
// leave one dangling. Readers start a table with TabRowFirst anyway.
void PropList::forgetColumnPositions() {
    for (auto& c : columns_) c.pos = list_.end();
}

bool PropList::PropClear() {
    recycle(list_.begin(), list_.end());
    cursor_ = list_.end();
    return false;
}

bool PropList::PropFirst() {
    cursor_ = list_.begin();
    return cursor_ != list_.end();
}

bool PropList::PropLast() {
    if (list_.empty()) return false;
    cursor_ = std::prev(list_.end());
    return true;
}

bool PropList::PropNext() {
    if (cursor_ == list_.end() || std::next(cursor_) == list_.end()) return false;
    ++cursor_;
    return true;
}

std::string PropList::PropName() const {
    return cursor_ == list_.end() ? std::string() : cursor_->name;
}

std::string PropList::PropValue() const {
    return cursor_ == list_.end() ? std::string() : cursor_->value;
}

void PropList::PropValueSet(std::string_view Value) {
    if (cursor_ != list_.end()) cursor_->value.assign(propValue(Value));
}

int PropList::PropCount(std::string_view Name) const {
    int n = 0;
    for (const auto& p : list_) n += p.name == Name;
    return n;
}

bool PropList::PropFind(std::string_view Name) {
    Iter it = findFrom(list_.begin(), Name);
    if (it == list_.end()) return false;
    cursor_ = it;
    return true;
}

bool PropList::PropFindNext(std::string_view Name) {
    if (cursor_ == list_.end()) return false;
    Iter it = findFrom(std::next(cursor_), Name);
    if (it == list_.end()) return false;
    cursor_ = it;
    return true;
}

std::string PropList::ValueGet(std::string_view Name, std::string_view Default) const {
    ConstIter it = findFrom(list_.begin(), Name);
    return std::string(it == list_.end() ? Default : std::string_view(it->value));
}

void PropList::ValueSet(std::string_view Name, std::string_view Value) {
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

void PropList::propAppend(std::string_view name, std::string_view value) {
    if (pool_.empty())
        list_.emplace_back();
    else
        list_.splice(list_.end(), pool_, pool_.begin());
    cursor_ = std::prev(list_.end());
    cursor_->name.assign(name);
    cursor_->value.assign(value);
}

void PropList::PropDelete() {
    if (cursor_ == list_.end()) return;
    Iter following = std::next(cursor_);
    recycle(cursor_, following);
    cursor_ = following;
}

void PropList::PropTruncate(std::string_view Name, int N) {
    int kept = 0;
    for (Iter it = list_.begin(); it != list_.end();) {
        Iter next = std::next(it);
        if (it->name == Name && kept++ >= N) recycle(it, next);
        it = next;
    }
    cursor_ = list_.begin();
}

// Stable grouping: names keep the order of their first appearance and
// values their order within a name.
void PropList::PropSort() {
    for (Iter group = list_.begin(); group != list_.end();) {
        Iter last = group;
        while (std::next(last) != list_.end() && std::next(last)->name == group->name) ++last;
        for (Iter it = std::next(last); it != list_.end();) {
            Iter next = std::next(it);
            if (it->name == group->name) {
                list_.splice(std::next(last), list_, it);
                last = it;
            }
            it = next;
        }
        group = std::next(last);
    }
    cursor_ = list_.begin();
}

void PropList::PropListTake(PropList& Other) {
    list_.clear();
    pool_.clear();
    bool hadCursor = Other.cursor_ != Other.list_.end();
    Iter cursor = Other.cursor_;
    list_.splice(list_.end(), Other.list_);  // nodes move; iterators stay valid
    cursor_ = hadCursor ? cursor : list_.end();
    Other.cursor_ = Other.list_.end();
    forgetColumnPositions();
    Other.forgetColumnPositions();
}

void PropList::PropListCopy(const PropList& Other) {
    PropClear();
    Iter copyOfCursor = list_.end();
    for (ConstIter it = Other.list_.begin(); it != Other.list_.end(); ++it) {
        PropAdd(it->name, it->value);
        if (it == ConstIter(Other.cursor_)) copyOfCursor = cursor_;
    }
    cursor_ = copyOfCursor != list_.end() ? copyOfCursor : list_.begin();
}

void PropList::TabDefine(std::string_view Names) {
    while (!Names.empty()) {
        std::size_t end = Names.find('\0');
        std::string_view name = Names.substr(0, end);
        if (!name.empty()) TabAdd(name);
        if (end == std::string_view::npos) break;
        Names.remove_prefix(end + 1);
    }
}

void PropList::TabAdd(std::string_view Name) {
    columns_.push_back({std::string(Name), list_.end()});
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

bool PropList::TabRowFirst() {
    bool any = false;
    for (auto& c : columns_) {
        c.pos = findFrom(list_.begin(), c.name);
        any |= c.pos != list_.end();
    }
    return any;
}

bool PropList::TabRowNext() {
    bool moved = false;
    for (auto& c : columns_) {
        if (c.pos == list_.end()) continue;
        c.pos = findFrom(std::next(c.pos), c.name);
        moved |= c.pos != list_.end();
    }
    return moved;
}

std::string PropList::TabValueGet(std::string_view Name, std::string_view Default) const {
    for (const auto& c : columns_)
        if (c.name == Name) return std::string(c.pos == list_.end() ? Default : std::string_view(c.pos->value));
    return std::string(Default);
}

}  // namespace om
