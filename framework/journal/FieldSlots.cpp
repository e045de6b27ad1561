/*
 * Maps field names to slots numbered in the order they were first added, and keeps a key vector
 * sorted by packed name key so a lookup is a binary search.
 */
#include "FieldSlots.h"

#include <algorithm>

namespace fw {

namespace {

constexpr std::uint64_t kLong = om::kLongName;

}  // namespace

int FieldSlots::Add(std::string_view Name) {
    if (const int slot = Find(Name); slot >= 0) return slot;
    const Key key{om::nameKey(Name), Count()};
    names_.emplace_back(Name);
    // upper_bound places a new key after any equal ones, so names sharing a packed key stay in
    // slot order.
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key,
                                  [](const Key& a, const Key& b) { return a.packed < b.packed; }),
                 key);
    return key.slot;
}

int FieldSlots::Find(std::string_view Name) const {
    return findKey(Name, om::nameKey(Name));
}

int FieldSlots::findKey(std::string_view Name, std::uint64_t packed) const {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), packed,
                               [](const Key& k, std::uint64_t p) { return k.packed < p; });
    for (; at != keys_.end() && at->packed == packed; ++at)
        if (packed != kLong || names_[std::size_t(at->slot)] == Name) return at->slot;
    return -1;
}

}  // namespace fw
