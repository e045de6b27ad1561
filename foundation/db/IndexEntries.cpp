#include "IndexEntries.h"

#include <algorithm>
#include <array>
#include <cstring>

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

// Eight bytes of a key or value as they compare, upper case: a word of
// digits and other ASCII that is no small letter is that already.
std::uint64_t upperWord(const unsigned char* bytes, std::size_t count) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    std::uint64_t word = 0;
    if (count == 8)
        std::memcpy(&word, bytes, 8);  // one load
    else
        std::memcpy(&word, bytes, count);
    const std::uint64_t small = (word + kOnes * (0x80 - 'a')) & ~(word + kOnes * (0x80 - 'z' - 1)) & kHigh;
    if ((word & kHigh) == 0 && small == 0) return word;
    const auto& upper = upperBytes();
    word = 0;
    for (std::size_t k = 0; k < count; ++k) word |= std::uint64_t(upper[bytes[k]]) << (8 * k);
    return word;
}

// The key and value fields of an entry, padded as it holds them, eight
// bytes at a time, each word stirred in by one multiplication and the whole
// mixed at the end, as the table's slots are chosen by the high bits.
std::uint64_t hashOf(std::string_view fields) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(fields.data());
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t at = 0; at < fields.size(); at += 8) {
        hash = (hash ^ upperWord(bytes + at, std::min<std::size_t>(8, fields.size() - at))) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 32;
    }
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 33;
    return hash;
}

}  // namespace

// A live entry's key is never empty: its first byte tells most entries.
int IndexEntries::blanksIn(std::string_view bytes) const {
    int blanks = 0;
    for (std::size_t at = 0; at + entrySize() <= bytes.size(); at += entrySize())
        if (bytes[at] == '\0' && isBlank(bytes.substr(at, entrySize()))) ++blanks;
    return blanks;
}

void IndexEntries::bytesSet(std::string bytes) {
    bytes.resize(bytes.size() / entrySize() * entrySize());
    bytes_ = std::move(bytes);
    blanks_ = blanksIn(bytes_);
    behind_ = false;
    exactCount_ = count();
    slots_.clear();
    lookupBuilt_ = false;
    scanned_ = false;
}

void IndexEntries::bytesAppend(std::string_view bytes) {
    const int from = count();
    bytes = bytes.substr(0, bytes.size() / entrySize() * entrySize());
    bytes_ += bytes;
    blanks_ += blanksIn(bytes);
    lookupAddFrom(from);
}

std::uint64_t IndexEntries::entryHash(int entry) const {
    return hashOf(std::string_view(bytes_).substr(entry * entrySize(), std::size_t(keyWidth_) + valueWidth_));
}

// Where a hash's search starts: its high half scaled to the table.
std::size_t IndexEntries::slotHome(std::uint64_t hash) const {
    return std::size_t(((hash >> 32) * slots_.size()) >> 32);
}

// The bits of a hash that its slot keeps above the entry number.
std::uint32_t IndexEntries::slotTag(std::uint64_t hash) const {
    return std::uint32_t(hash) >> entryBits_ << entryBits_;
}

// A table 60% full with the entries there are, so that appends find room:
// it is built again, for the entries then, only past 80%.
void IndexEntries::lookupBuild() const {
    const std::size_t size = std::max<std::size_t>(16, std::size_t(count()) * 5 / 3 + 1);
    entryBits_ = 1;
    while ((std::size_t(1) << entryBits_) <= size) ++entryBits_;
    slots_.assign(size, 0);
    lookupBuilt_ = true;
    // The slots of a batch are asked for before any is filled: a table of a
    // large index lies beyond the nearest caches, and its slots are met in
    // no order.
    constexpr int kBatch = 16;
    std::uint64_t hashes[kBatch];
    for (int first = 0; first < count(); first += kBatch) {
        const int batch = std::min(kBatch, count() - first);
        for (int k = 0; k < batch; ++k) {
            hashes[k] = entryHash(first + k);
            __builtin_prefetch(&slots_[slotHome(hashes[k])], 1);
        }
        for (int k = 0; k < batch; ++k) slotPut(first + k, hashes[k]);
    }
}

void IndexEntries::slotPut(int entry, std::uint64_t hash) const {
    std::size_t at = slotHome(hash);
    while (slots_[at] != 0) at = at + 1 == slots_.size() ? 0 : at + 1;
    slots_[at] = slotTag(hash) | (std::uint32_t(entry) + 1);
}

// Entries from `from` on, just added, into a table built before.
void IndexEntries::lookupAddFrom(int from) const {
    if (!lookupBuilt_) return;
    if (std::size_t(count()) * 5 > slots_.size() * 4) return lookupBuild();
    for (int entry = from; entry < count(); ++entry) slotPut(entry, entryHash(entry));
}

void IndexEntries::add(std::string_view key, std::string_view value) {
    bytes_ += field(key, keyWidth_);
    bytes_ += field(value, valueWidth_);
    bytes_.append(4 * kNumbers, '\0');
    lookupAddFrom(count() - 1);
}

void IndexEntries::numberSet(int entry, int which, std::uint32_t value) {
    storeU32(bytes_.data() + entry * entrySize() + keyWidth_ + valueWidth_ + 4 * which, value);
}

// The lookup keeps the entry's slot: a probe that reaches it finds no match.
void IndexEntries::blank(int entry) {
    const auto at = bytes_.begin() + std::ptrdiff_t(entry * entrySize());
    if (isBlank(std::string_view(&*at, entrySize()))) return;
    std::fill_n(at, entrySize(), '\0');
    ++blanks_;
}

void IndexEntries::compact() {
    std::string live;
    live.reserve(bytes_.size() - std::size_t(blanks_) * entrySize());
    for (std::size_t at = 0; at < bytes_.size(); at += entrySize()) {
        const std::string_view entry = std::string_view(bytes_).substr(at, entrySize());
        if (!isBlank(entry)) live += entry;
    }
    bytes_ = std::move(live);
    blanks_ = 0;
    exactCount_ = count();
    slots_.clear();
    lookupBuilt_ = false;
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

namespace {

// Key and value padded to the widths and in upper case, as entries compare.
std::string wantedOf(std::string_view key, std::string_view value, int keyWidth, int valueWidth) {
    const auto& upper = upperBytes();
    std::string wanted = field(key, keyWidth) + field(value, valueWidth);
    for (char& c : wanted) c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
    return wanted;
}

bool entryMatches(const char* entry, std::string_view wanted) {
    const auto& upper = upperBytes();
    const auto* bytes = reinterpret_cast<const unsigned char*>(entry);
    std::size_t i = 0;
    while (i < wanted.size() && upper[bytes[i]] == static_cast<unsigned char>(wanted[i])) ++i;
    return i == wanted.size();
}

// An entry's first number, after its key and value.
std::uint32_t numberOf(const char* entry, std::size_t size) {
    return loadU32(entry + size - 4 * IndexEntries::kNumbers);
}

// With `number`, only an entry whose first number it is matches.
int scanFor(std::string_view bytes, std::size_t size, std::string_view wanted, int from = 0,
            const std::uint32_t* number = nullptr) {
    const int count = static_cast<int>(bytes.size() / size);
    for (int entry = from; entry < count; ++entry) {
        const char* at = bytes.data() + entry * size;
        if (entryMatches(at, wanted) && (!number || numberOf(at, size) == *number)) return entry;
    }
    return -1;
}

}  // namespace

int IndexEntries::scan(std::string_view bytes, int keyWidth, int valueWidth, std::string_view key,
                       std::string_view value) {
    if (key.size() > std::size_t(keyWidth) || value.size() > std::size_t(valueWidth)) return -1;
    return scanFor(bytes, std::size_t(keyWidth) + valueWidth + 4 * kNumbers,
                   wantedOf(key, value, keyWidth, valueWidth));
}

int IndexEntries::scanNaming(std::string_view bytes, int keyWidth, int valueWidth, std::string_view key,
                             std::string_view value, std::uint32_t number) {
    if (key.size() > std::size_t(keyWidth) || value.size() > std::size_t(valueWidth)) return -1;
    return scanFor(bytes, std::size_t(keyWidth) + valueWidth + 4 * kNumbers,
                   wantedOf(key, value, keyWidth, valueWidth), 0, &number);
}

// The first entry from `from` on, through the lookup, that matches and,
// with `number`, names it.
int IndexEntries::lookupFirst(std::string_view key, std::string_view value, std::string_view wanted, int from,
                              const std::uint32_t* number) const {
    const std::size_t size = entrySize();
    int first = -1;
    const std::uint64_t hash = hashOf(field(key, keyWidth_) + field(value, valueWidth_));
    const std::uint32_t tag = slotTag(hash);
    const std::uint32_t numberBits = (std::uint32_t(1) << entryBits_) - 1;
    for (std::size_t at = slotHome(hash); slots_[at] != 0; at = at + 1 == slots_.size() ? 0 : at + 1) {
        if ((slots_[at] & ~numberBits) != tag) continue;
        const int entry = int((slots_[at] & numberBits) - 1);
        if (entry < from || (first >= 0 && entry > first)) continue;
        const char* bytes = bytes_.data() + entry * size;
        if (entryMatches(bytes, wanted) && (!number || numberOf(bytes, size) == *number)) first = entry;
    }
    return first;
}

int IndexEntries::findNaming(std::string_view key, std::string_view value, std::uint32_t number, int from) const {
    if (key.size() > std::size_t(keyWidth_) || value.size() > std::size_t(valueWidth_)) return -1;
    const std::string wanted = wantedOf(key, value, keyWidth_, valueWidth_);
    if (!lookupBuilt_) return scanFor(bytes_, entrySize(), wanted, from, &number);
    return lookupFirst(key, value, wanted, from, &number);
}

int IndexEntries::find(std::string_view key, std::string_view value) const {
    if (key.size() > std::size_t(keyWidth_) || value.size() > std::size_t(valueWidth_)) return -1;
    const std::string wanted = wantedOf(key, value, keyWidth_, valueWidth_);
    if (!lookupBuilt_ && !scanned_) {
        scanned_ = true;
        return scanFor(bytes_, entrySize(), wanted);
    }
    if (!lookupBuilt_) lookupBuild();
    return lookupFirst(key, value, wanted, 0, nullptr);
}

}  // namespace om::base
