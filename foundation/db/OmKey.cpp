/*
 * TOmKey's tree is kept as sorted, disjoint node lists: the root list holds code lengths, and each
 * deeper list holds the characters at one position. UsedAdd turns a code into its length followed
 * by its bytes, and insert walks that path, creating nodes. A child list that comes to cover
 * first_..last_ in one full node is dropped, and settle merges the parent with its full
 * neighbours. FreeGet follows the leftmost partial nodes and takes the first gap.
 */
#include "OmKey.h"

#include <algorithm>

namespace om {

namespace {

int byte(char c) { return static_cast<unsigned char>(c); }

}  // namespace

TOmKey::TOmKey(int MinLength, int MaxLength, char FirstChar, char LastChar)
    : minLength_(std::max(1, std::min(MinLength, MaxLength))),
      maxLength_(std::max(MinLength, MaxLength)),
      first_(std::min(byte(FirstChar), byte(LastChar))),
      last_(std::max(byte(FirstChar), byte(LastChar))) {}

bool TOmKey::UsedAdd(std::string_view Code) {
    const int length = static_cast<int>(Code.size());
    if (length < minLength_ || length > maxLength_) return false;
    // The braces make a one-element vector holding the length, which is the symbol looked up in
    // the root list.
    std::vector<int> symbols{length};
    for (char c : Code) {
        if (byte(c) < first_ || byte(c) > last_) return false;
        symbols.push_back(byte(c));
    }
    insert(root_, symbols, 0, true);
    return true;
}

// Inserts symbols[at..] into list. True when the list has become one full
// node over the whole character range: the caller then drops it, which
// leaves its own node full.
bool TOmKey::insert(List& list, const std::vector<int>& symbols, std::size_t at, bool root) {
    const int a = symbols[at];
    const bool last = at + 1 == symbols.size();
    std::size_t i = 0;
    while (i < list.size() && list[i].hi < a) ++i;

    // Here a falls inside node i. A full node means the code is already used; otherwise a child
    // that became whole makes this node full.
    if (i < list.size() && list[i].lo <= a) {
        Node& n = list[i];
        if (n.full() || !insert(n.child, symbols, at + 1, false)) return false;
        n.child.clear();
        return settle(list, i, root);
    }
    // Adding 4 between full nodes 0..3 and 5..9 widens both to meet, and they merge into 0..9.
    if (last) {
        const bool down = i < list.size() && list[i].full() && list[i].lo == a + 1;
        const bool up = i > 0 && list[i - 1].full() && list[i - 1].hi + 1 == a;
        if (down) list[i].lo = a;
        if (up) list[i - 1].hi = a;
        if (down && up) {
            list[i - 1].hi = list[i].hi;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (!down && !up) list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), Node{a, a, {}});
        return wholeRange(list, root);
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), Node{a, a, {}});
    if (!insert(list[i].child, symbols, at + 1, false)) return false;
    list[i].child.clear();
    return settle(list, i, root);
}

// The node at `at` has just become full: it joins full neighbours that
// continue it.
bool TOmKey::settle(List& list, std::size_t at, bool root) {
    if (at + 1 < list.size() && list[at + 1].full() && list[at].hi + 1 == list[at + 1].lo) {
        list[at].hi = list[at + 1].hi;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    }
    if (at > 0 && list[at - 1].full() && list[at - 1].hi + 1 == list[at].lo) {
        list[at - 1].hi = list[at].hi;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return wholeRange(list, root);
}

bool TOmKey::wholeRange(const List& list, bool root) const {
    return !root && list.size() == 1 && list[0].full() && list[0].lo == first_ && list[0].hi == last_;
}

std::string TOmKey::FreeGet() const {
    const List* list = &root_;
    int lo = minLength_;
    int hi = maxLength_;
    std::string prefix;
    int target = 0;
    int pos = 0;
    // A partial node is followed before any gap ahead of it counts; a full node either shows a gap
    // before it or moves lo past it.
    for (;;) {
        const Node* partial = nullptr;
        for (const Node& n : *list) {
            if (!n.full()) {
                partial = &n;
                break;
            }
            if (lo < n.lo) break;
            if (n.hi == hi) return prefix;
            lo = n.hi + 1;
        }
        if (!partial) break;
        if (list == &root_) {
            target = partial->lo;
            pos = 1;
        } else {
            prefix += static_cast<char>(partial->lo);
            ++pos;
        }
        lo = first_;
        hi = last_;
        list = &partial->child;
    }
    // When the root has no partial node, lo is the shortest unused length: with nothing used and
    // minimum length 3, the result is three first_ characters.
    if (list == &root_) return std::string(static_cast<std::size_t>(lo), static_cast<char>(first_));
    // With "00" used, lengths 1..2 and characters 0..9: the partial length-2 node sets target 2
    // and pos 1, the partial '0' makes prefix "0" and pos 2, and the full '0' below moves lo to
    // '1', giving "01".
    return prefix + static_cast<char>(lo) + std::string(static_cast<std::size_t>(target - pos), static_cast<char>(first_));
}

int TOmKey::count(const List& list) {
    int n = 0;
    for (const Node& node : list) n += 1 + count(node.child);
    return n;
}

int TOmKey::NodeCount() const { return count(root_); }

}  // namespace om
