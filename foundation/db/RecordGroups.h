// The tokens of a record's text, for the readers that parse it: names and
// values end in a zero byte, an empty value ends a group of values, an
// empty name the record. The zero bytes are found sixteen at a time, so
// the text is followed by TextStore::kPad readable bytes.
#pragma once

#include <cstddef>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "NameTable.h"

namespace om::base {

#if defined(__SSE2__)
inline unsigned zeroMask(const char* at) {
    return unsigned(_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), _mm_setzero_si128())));
}
#endif

// Gives each zero-ended token of a record text to `on`, in order, while it
// says go on; a token the text ends inside is not given. The text is
// followed by TextStore::kPad readable bytes: the zero bytes are found
// sixteen at a time.
template <class On>
void tokensEach(const char* text, std::size_t size, On on) {
    const char* start = text;
    const char* end = text + size;
#if defined(__SSE2__)
    for (const char* chunk = text; chunk < end; chunk += 16) {
        unsigned mask = zeroMask(chunk);
        while (mask != 0) {
            const char* z = chunk + __builtin_ctz(mask);
            mask &= mask - 1;
            if (z >= end || !on(std::string_view(start, std::size_t(z - start)))) return;
            start = z + 1;
        }
    }
#else
    for (const char* z = text; z < end; ++z) {
        if (*z != '\0') continue;
        if (!on(std::string_view(start, std::size_t(z - start)))) return;
        start = z + 1;
    }
#endif
}

// The groups of a record's text whose names wanted numbers, in one pass
// over the zero bytes, sixteen at a time: a group is kept value by value,
// or passed over to the two zero bytes in a row that end it (a value is
// never empty, so they end a group and nothing else), however many values
// it holds. For each such group, `group(number, name)` says whether to
// keep it; `value(value)` takes each value of a group kept, and `ended()`
// after its last says whether to go on. The text is followed by
// TextStore::kPad readable bytes.
template <class Group, class Value, class Ended>
void wantedGroupsEach(const char* text, std::size_t size, const NameTable& wanted, Group group, Value value,
                      Ended ended) {
    enum class In { Name, Values, Skip } in = In::Name;
    const char* start = text;  // of the token being read
    const char* const end = text + size;
#if defined(__SSE2__)
    unsigned carry = 0;  // the last byte before the chunk was a zero byte
    for (const char* chunk = text; chunk < end; chunk += 16) {
        unsigned mask = zeroMask(chunk);
        const unsigned pairs = mask & ((mask << 1) | carry);
        carry = mask >> 15;
        while (mask != 0) {
            if (in == In::Skip) {
                const unsigned ends = pairs & mask;
                if (ends == 0) break;
                const int bit = __builtin_ctz(ends);
                if (chunk + bit >= end) return;
                start = chunk + bit + 1;
                mask &= bit == 15 ? 0u : ~0u << (bit + 1);
                in = In::Name;
                continue;
            }
            const char* z = chunk + __builtin_ctz(mask);
            mask &= mask - 1;
#else
    for (const char* z = text; z < end; ++z) {
        {
            if (*z != '\0') continue;
            if (in == In::Skip) {
                if (z[-1] == '\0') {
                    start = z + 1;
                    in = In::Name;
                }
                continue;
            }
#endif
            if (z >= end) return;
            const std::string_view token(start, std::size_t(z - start));
            start = z + 1;
            if (in == In::Name) {
                if (token.empty()) return;  // the empty name that ends the record
                const int at = wanted.findFollowed(token);
                in = at >= 0 && group(at, token) ? In::Values : In::Skip;
            } else if (!token.empty()) {
                value(token);
            } else {
                in = In::Name;  // the empty value that ends a group
                if (!ended()) return;
            }
        }
    }
}

}  // namespace om::base
