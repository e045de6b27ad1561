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

// The first zero byte from At on, or End when there is none before End;
// the text is followed by TextStore::kPad readable bytes, so that a load of
// sixteen from below End stays inside them.
inline const char* zeroFrom(const char* at, const char* end) {
#if defined(__SSE2__)
    for (; at < end; at += 16)
        if (const unsigned mask = zeroMask(at)) return at + __builtin_ctz(mask);
    return end;
#else
    while (at < end && *at != '\0') ++at;
    return at;
#endif
}

// The second of the first two zero bytes in a row from At - 1 on (At - 1 is
// a zero byte, the end of a group's name), or End when there is none before
// End.
inline const char* pairFrom(const char* at, const char* end) {
#if defined(__SSE2__)
    // Fifteen bytes a step: the pair of a load's last byte and the next
    // byte is the pair of the next load's first two.
    for (const char* c = at - 1; c < end; c += 15) {
        const unsigned mask = zeroMask(c);
        if (const unsigned pairs = mask & (mask >> 1)) return c + __builtin_ctz(pairs) + 1;
    }
    return end;
#else
    for (const char* c = at; c < end; ++c)
        if (*c == '\0' && c[-1] == '\0') return c;
    return end;
#endif
}

// The groups of a record's text whose names wanted numbers, token by token:
// a group is kept value by value, or passed over to the two zero bytes in
// a row that end it (a value is never empty, so they end a group and
// nothing else), however many values it holds. For each such group,
// `group(number, name)` says whether to keep it; `value(value)` takes each
// value of a group kept, and `ended()` after its last says whether to go
// on. A token the text ends inside is not given. The text is followed by
// TextStore::kPad readable bytes.
template <class Group, class Value, class Ended>
void wantedGroupsEach(const char* text, std::size_t size, const NameTable& wanted, Group group, Value value,
                      Ended ended) {
    const char* const end = text + size;
    const char* at = text;  // the token being read
    for (;;) {
        const char* z = zeroFrom(at, end);
        if (z >= end || z == at) return;  // the empty name that ends the record
        const std::string_view name(at, std::size_t(z - at));
        at = z + 1;
        const int number = wanted.findFollowed(name);
        if (number < 0 || !group(number, name)) {
            z = pairFrom(at, end);
            if (z >= end) return;
            at = z + 1;
            continue;
        }
        for (;;) {
            z = zeroFrom(at, end);
            if (z >= end) return;
            const char* const token = at;
            at = z + 1;
            if (z == token) break;  // the empty value that ends the group
            value(std::string_view(token, std::size_t(z - token)));
        }
        if (!ended()) return;
    }
}

}  // namespace om::base
