/*
 * Encodes the file layout's fixed parts and a record's text. Positions are moved byte by byte as
 * little-endian 32-bit values, and a block header packs its four links at offsets 0, 4, 8 and 12.
 * recordText writes the zero-separated text that RecordTextReader reads, and the reader asks for
 * more text only when a token has no closing zero yet.
 */
#include "BaseFormat.h"

#include <algorithm>

namespace om::base {

// For example, 1000 gives 256 and 0 gives 32.
int clampBlockSize(std::int64_t size) {
    return static_cast<int>(std::clamp<std::int64_t>(size, kMinBlockSize, kMaxBlockSize));
}

std::uint32_t loadU32(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    // Assembling the bytes by hand gives the same value on a host of either byte order.
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

void storeU32(char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>(v >> (8 * i));
}

BlockHeader BlockHeader::load(const char* p) {
    return {loadU32(p), loadU32(p + 4), loadU32(p + 8), loadU32(p + 12)};
}

void BlockHeader::store(char* p) const {
    storeU32(p, prevBlock);
    storeU32(p + 4, prevRecord);
    storeU32(p + 8, nextRecord);
    storeU32(p + 12, nextBlock);
}

std::string BlockHeader::bytes() const {
    std::string out(kBlockHeaderSize, '\0');
    store(out.data());
    return out;
}

std::string recordText(std::span<const Prop> props) {
    std::string text;
    for (auto it = props.begin(); it != props.end();) {
        const std::string_view name = it->name;
        text += name;
        text += '\0';
        // Only adjacent equal names share a group: a=1, a=2, b=3 gives "a" 0 "1" 0 "2" 0 0 "b" 0
        // "3" 0 0 0, and an unsorted list repeats a name's group.
        for (; it != props.end() && it->name == name; ++it) {
            text += it->value;
            text += '\0';
        }
        text += '\0';
    }
    text += '\0';
    return text;
}

// The text only grows while a record is read, so a token cut between two
// blocks is found again from its start once the next block is in.
bool RecordTextReader::refilled(std::string_view& out) {
    if (truncated_) return false;
    if (!more_ || !more_(context_, text_)) {
        // Once set, every later call returns false without asking the callback again.
        truncated_ = true;
        return false;
    }
    return token(out);
}

}  // namespace om::base
