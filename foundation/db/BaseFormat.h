// The layout of a record-database file (.OmB), shared by the reader and the
// writer of TOmBase and by the tools that check a file.
//
//   header (48 bytes)  signature[32] blockSize[4] 0[4] stamp[6] 0[1] hold[1]
//   block area         blocks of blockSize bytes; the block at position p
//                      starts at file offset 48 + p; position 0 is the
//                      system block
//   block              h0 h4 h8 h12 (four 32-bit positions), then data
//
// Integers are little-endian. A record is a chain of blocks (h12 forward,
// h0 back) whose data, taken in order, is the record text; the first
// blocks of the records form the record chain (h8 forward, h4 back) that
// starts at the system block's h8. Freed blocks form the free chain from the
// system block's h12.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "PropList.h"

namespace om::base {

inline constexpr std::string_view kSignature = "OmBase  19990225";
inline constexpr int kSignatureField = 32;
inline constexpr int kHeaderSize = 48;
inline constexpr int kBlockSizeOffset = 32;
inline constexpr int kStampOffset = 40;
inline constexpr int kHoldOffset = 47;
inline constexpr int kStampSize = 6;

inline constexpr int kBlockHeaderSize = 16;
inline constexpr int kNewBlockSize = 128;
inline constexpr int kMinBlockSize = 32;
inline constexpr int kMaxBlockSize = 256;

inline constexpr std::uint8_t kHoldFree = 0;
inline constexpr std::uint8_t kHoldOpen = 255;

int clampBlockSize(std::int64_t size);

std::uint32_t loadU32(const char* p);
void storeU32(char* p, std::uint32_t v);

struct BlockHeader {
    std::uint32_t prevBlock = 0;   // h0: previous block of the same chain
    std::uint32_t prevRecord = 0;  // h4: first block of the previous record (first blocks only)
    std::uint32_t nextRecord = 0;  // h8: first block of the next record (first blocks only)
    std::uint32_t nextBlock = 0;   // h12: next block of the same chain

    static BlockHeader load(const char* p);
    void store(char* p) const;
    std::string bytes() const;
    bool operator==(const BlockHeader&) const = default;
};

// The record text of a property list: per run of equal names the name, a
// zero byte, each value with a zero byte, and a zero byte closing the group;
// then one zero byte (an empty name) that ends the record.
std::string recordText(std::span<const Prop> props);

// Reads the names and values of a record text. Over a text that is whole,
// or piece by piece: `more` appends the data of the record's next block to
// the text and gives false when the record has no further block. A name or
// value is a view into the text, good while no further block comes in.
class RecordTextReader {
public:
    using More = bool (*)(void* context, std::string& text);
    explicit RecordTextReader(std::string& text, More more = nullptr, void* context = nullptr)
        : text_(text), more_(more), context_(context) {}

    // The next group's name; false at the end of the record.
    bool name(std::string_view& out) { return token(out) && !out.empty(); }
    // The next value of the current group; false at the end of the group.
    bool value(std::string_view& out) { return token(out) && !out.empty(); }
    // The text ended before the zero byte of a name or value.
    bool truncated() const { return truncated_; }
    // Bytes of the text read so far.
    std::size_t consumed() const { return pos_; }

private:
    // Tokens are short: a plain loop finds their end sooner than a library
    // search, and inline, at no call per token.
    bool token(std::string_view& out) {
        const char* start = text_.data() + pos_;
        const char* end = text_.data() + text_.size();
        const char* zero = start;
        while (zero < end && *zero != '\0') ++zero;
        if (zero == end) return refilled(out);
        out = std::string_view(start, zero - start);
        pos_ += out.size() + 1;
        return true;
    }
    bool refilled(std::string_view& out);

    std::string& text_;
    More more_;
    void* context_;
    std::size_t pos_ = 0;
    bool truncated_ = false;
};

}  // namespace om::base
