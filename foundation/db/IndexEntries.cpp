#include "IndexEntries.h"

#include <algorithm>
#include <array>

#include "BaseFormat.h"
#include "text/cp1251.h"

namespace om::base {

namespace {

const std::array<unsigned char, 256>& upperBytes() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(upperChar(static_cast<char>(b)));
        return t;
    }();
    return table;
}

std::string field(std::string_view text, int width) {
    std::string out(text.substr(0, width));
    out.resize(width, '\0');
    return out;
}

// FNV-1a over the upper-case bytes of a field up to its first zero byte.
void hashField(std::uint64_t& hash, std::string_view field) {
    const auto& upper = upperBytes();
    for (char c : field.substr(0, field.find('\0'))) {
        hash ^= upper[static_cast<unsigned char>(c)];
        hash *= 1099511628211ull;
    }
    hash ^= 0xFF;  // ends the field
    hash *= 1099511628211ull;
}

std::uint64_t hashOf(std::string_view key, std::string_view value) {
    std::uint64_t hash = 14695981039346656037ull;
    hashField(hash, key);
    hashField(hash, value);
    return hash;
}

}  // namespace

void IndexEntries::bytesSet(std::string bytes) {
    bytes.resize(bytes.size() / entrySize() * entrySize());
    bytes_ = std::move(bytes);
    lookup_.clear();
    lookupBuilt_ = false;
}

void IndexEntries::bytesAppend(std::string_view bytes) {
    const int from = count();
    bytes_ += bytes.substr(0, bytes.size() / entrySize() * entrySize());
    for (int entry = from; entry < count(); ++entry) lookupAdd(entry);
}

std::uint64_t IndexEntries::entryHash(int entry) const {
    std::string_view at = std::string_view(bytes_).substr(entry * entrySize());
    return hashOf(at.substr(0, keyWidth_), at.substr(keyWidth_, valueWidth_));
}

void IndexEntries::lookupAdd(int entry) const {
    if (lookupBuilt_) lookup_.emplace(entryHash(entry), entry);
}

void IndexEntries::add(std::string_view key, std::string_view value) {
    bytes_ += field(key, keyWidth_);
    bytes_ += field(value, valueWidth_);
    bytes_.append(4 * kNumbers, '\0');
    lookupAdd(count() - 1);
}

void IndexEntries::numberSet(int entry, int which, std::uint32_t value) {
    storeU32(bytes_.data() + entry * entrySize() + keyWidth_ + valueWidth_ + 4 * which, value);
}

void IndexEntries::widen(int keyWidth, int valueWidth) {
    std::string widened;
    widened.reserve(count() * (std::size_t(keyWidth) + valueWidth + 4 * kNumbers));
    for (std::size_t at = 0; at < bytes_.size(); at += entrySize()) {
        std::string_view entry = std::string_view(bytes_).substr(at, entrySize());
        widened += field(entry.substr(0, keyWidth_), keyWidth);
        widened += field(entry.substr(keyWidth_, valueWidth_), valueWidth);
        widened += entry.substr(keyWidth_ + valueWidth_);
    }
    keyWidth_ = keyWidth;
    valueWidth_ = valueWidth;
    bytes_ = std::move(widened);
}

int IndexEntries::find(std::string_view key, std::string_view value) const {
    if (key.size() > std::size_t(keyWidth_) || value.size() > std::size_t(valueWidth_)) return -1;
    if (!lookupBuilt_) {
        lookup_.clear();
        lookup_.reserve(count());
        lookupBuilt_ = true;
        for (int entry = 0; entry < count(); ++entry) lookupAdd(entry);
    }
    const auto& upper = upperBytes();
    std::string wanted = field(key, keyWidth_) + field(value, valueWidth_);
    for (char& c : wanted) c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
    const std::size_t size = entrySize();
    int first = -1;
    auto [from, to] = lookup_.equal_range(hashOf(field(key, keyWidth_), field(value, valueWidth_)));
    for (auto it = from; it != to; ++it) {
        const int entry = it->second;
        if (first >= 0 && entry > first) continue;
        const auto* bytes = reinterpret_cast<const unsigned char*>(bytes_.data() + entry * size);
        std::size_t i = 0;
        while (i < wanted.size() && upper[bytes[i]] == static_cast<unsigned char>(wanted[i])) ++i;
        if (i == wanted.size()) first = entry;
    }
    return first;
}

}  // namespace om::base
