// The values of one column of a list, one per row: the bytes of every value
// in one buffer and each value's place in it. A column of ten thousand rows
// then lives in two allocations instead of one string (and often one more
// allocation) per value: filling a large list was mostly the first touch of
// that many small fresh pieces of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class CellValues {
public:
    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    std::size_t capacity() const { return places_.capacity(); }
    // The bytes held, values replaced by longer ones included.
    std::size_t bytes() const { return bytes_.size(); }

    std::string_view operator[](std::size_t Row) const {
        const Place p = places_[Row];
        return {bytes_.data() + p.at, p.size};
    }

    void push_back(std::string_view Value) {
        if (inside(Value)) return push_back(std::string(Value));
        places_.push_back({placeFor(Value.size()), std::uint32_t(Value.size())});
        bytes_.append(Value);
    }
    // A value no longer than the one it replaces takes its place; a longer
    // one goes to the end, and the bytes are packed again once more of them
    // are dead than alive.
    void set(std::size_t Row, std::string_view Value) {
        if (inside(Value)) return set(Row, std::string(Value));
        Place& p = places_[Row];
        dead_ += p.size;
        if (Value.size() <= p.size) {
            bytes_.replace(p.at, Value.size(), Value);
            dead_ -= Value.size();
        } else {
            p.at = placeFor(Value.size());
            bytes_.append(Value);
        }
        p.size = std::uint32_t(Value.size());
        if (dead_ > bytes_.size() / 2 + 4096) pack();
    }
    void erase(std::size_t Row) {
        dead_ += places_[Row].size;
        places_.erase(places_.begin() + std::ptrdiff_t(Row));
    }
    void clear() {
        places_.clear();
        bytes_.clear();
        dead_ = 0;
    }
    void reserve(std::size_t Rows, std::size_t Bytes) {
        places_.reserve(Rows);
        bytes_.reserve(Bytes);
    }

    std::vector<std::string> strings() const {
        std::vector<std::string> all;
        all.reserve(size());
        for (std::size_t row = 0; row < size(); ++row) all.emplace_back((*this)[row]);
        return all;
    }

private:
    struct Place {
        std::uint32_t at;
        std::uint32_t size;
    };

    // A value read from this column would move while the buffer grows.
    bool inside(std::string_view Value) const {
        return !Value.empty() && Value.data() >= bytes_.data() && Value.data() < bytes_.data() + bytes_.size();
    }
    std::uint32_t placeFor(std::size_t size) const {
        if (bytes_.size() + size > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("list column over 4 GB");
        return std::uint32_t(bytes_.size());
    }
    void pack() {
        std::string packed;
        packed.reserve(bytes_.size() - dead_);
        for (Place& p : places_) {
            const std::size_t at = packed.size();
            packed.append(bytes_, p.at, p.size);
            p.at = std::uint32_t(at);
        }
        bytes_.swap(packed);
        dead_ = 0;
    }

    std::vector<Place> places_;
    std::string bytes_;
    std::size_t dead_ = 0;  // bytes no value uses any more
};

}  // namespace fw
