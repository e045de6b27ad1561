// Names of record properties numbered from 0, found by name: the partial
// read's wanted names, a list's field slots. Record names are a few bytes:
// each is one integer of its bytes and length (nameKey), looked up in a
// small open table, so that a name costs one or two probes; only names too
// long for that are compared as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PropList.h"

namespace om {

class NameTable {
public:
    NameTable() { slots_.assign(16, Slot{}); }
    explicit NameTable(const std::vector<std::string_view>& names) : NameTable() {
        for (std::string_view n : names) add(n);
    }

    // The number of name, a new one when it has none yet.
    int add(std::string_view name) {
        const std::uint64_t key = nameKey(name);
        if (const int found = findKey(name, key); found >= 0) return found;
        const int number = count_++;
        if (key == kLongName) {
            long_.emplace_back(std::string(name), number);
            return number;
        }
        if (std::size_t(count_) * 2 > slots_.size()) grow();
        place({key, number});
        return number;
    }
    bool empty() const { return count_ == 0; }
    int count() const { return count_; }
    // The number of name, or -1.
    int find(std::string_view name) const { return findKey(name, nameKey(name)); }
    // find for a name of a text that TextStore::kPad readable bytes follow
    // (a property list's, a record's text): the name read in one load.
    int findFollowed(std::string_view name) const { return findKey(name, propNameKey(name)); }

private:
    struct Slot {
        std::uint64_t key = 0;
        int number = -1;
    };

    int findKey(std::string_view name, std::uint64_t key) const {
        if (key == kLongName) {
            for (const auto& [text, number] : long_)
                if (text == name) return number;
            return -1;
        }
        for (std::size_t at = slotOf(key);; at = (at + 1) & mask_) {
            if (slots_[at].number < 0) return -1;
            if (slots_[at].key == key) return slots_[at].number;
        }
    }
    std::size_t slotOf(std::uint64_t key) const { return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 40) & mask_; }
    void place(Slot slot) {
        std::size_t at = slotOf(slot.key);
        while (slots_[at].number >= 0) at = (at + 1) & mask_;
        slots_[at] = slot;
    }
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const Slot& s : old)
            if (s.number >= 0) place(s);
    }

    std::vector<Slot> slots_;  // a power of two, at most half full
    std::size_t mask_ = 15;    // slots_.size() - 1
    std::vector<std::pair<std::string, int>> long_;
    int count_ = 0;
};

}  // namespace om
