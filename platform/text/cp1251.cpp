/*
 * Handles Windows-1251 text. Case tables built at compile time drive upper and lower conversion
 * and the letter tests, and conversion to or from UTF-8 goes one byte or one sequence at a time.
 * compareRu sorts in levels: letter without case, then Ё after Е, then lowercase before uppercase,
 * then the raw byte, each level used only when every earlier one ties.
 */
#include "cp1251.h"

#include <algorithm>

namespace om {

namespace {

struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
    constexpr CaseTables() {
        // Every byte starts as its own partner, so a byte without a pair maps to itself both ways.
        for (int i = 0; i < 256; ++i) upper[i] = lower[i] = static_cast<unsigned char>(i);
        auto pair = [this](int up, int low) {
            upper[low] = static_cast<unsigned char>(up);
            lower[up] = static_cast<unsigned char>(low);
        };
        for (int i = 0; i < 26; ++i) pair('A' + i, 'a' + i);
        // The 32 bytes from 0xC0 pair with the 32 from 0xE0, upper with lower.
        for (int i = 0; i < 32; ++i) pair(0xC0 + i, 0xE0 + i);
        // Ё and the letters of the other Slavic alphabets the code page holds.
        const int pairs[][2] = {{0xA8, 0xB8}, {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C},
                                {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC},
                                {0xA5, 0xB4}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
        for (auto& p : pairs) pair(p[0], p[1]);
    }
};

constexpr CaseTables kCase;

constexpr unsigned char kYoUpper = 0xA8, kYoLower = 0xB8, kIeUpper = 0xC5;

// Primary weight: the letter (or digit, or symbol) without case; Ё weighs as Е.
constexpr int primaryWeight(unsigned char b) {
    // The weight classes put every non-letter (weights below 0x100) before digits, digits before
    // Latin letters, those before the 0xC0-0xDF block, and that before the remaining paired
    // letters; 'a' and 'A' both weigh 0x300.
    unsigned char u = kCase.upper[b];
    if (u == kYoUpper) u = kIeUpper;
    if (u >= '0' && u <= '9') return 0x200 + (u - '0');
    if (u >= 'A' && u <= 'Z') return 0x300 + (u - 'A');
    if (u >= 0xC0 && u <= 0xDF) return 0x400 + (u - 0xC0);
    if (kCase.lower[u] != u) return 0x500 + u;  // other Slavic letters, after Я
    return b;                                   // blanks, controls, punctuation
}

// Sorting compares the same texts again and again: the weights are looked up.
constexpr std::array<int, 256> kPrimary = [] {
    std::array<int, 256> weights{};
    for (int b = 0; b < 256; ++b) weights[std::size_t(b)] = primaryWeight(static_cast<unsigned char>(b));
    return weights;
}();

int secondaryWeight(unsigned char b) { return (b == kYoUpper || b == kYoLower) ? 1 : 0; }

// A byte that has a lowercase partner is uppercase and weighs 1.
int tertiaryWeight(unsigned char b) { return kCase.lower[b] != b ? 1 : 0; }  // upper after lower

template <typename W>
int compareBy(std::string_view a, std::string_view b, W weight) {
    // Returns -1, 0 or 1; when one text is a prefix of the other, the shorter sorts first.
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        int d = weight(static_cast<unsigned char>(a[i])) - weight(static_cast<unsigned char>(b[i]));
        if (d != 0) return d < 0 ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void appendUtf8(std::string& out, char32_t cp) {
    // Writes at most three bytes, so only code points below 0x10000 are encoded: 0x416 gives D0
    // 96.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string cp1251ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) appendUtf8(out, codePointOfCp1251(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1251(std::string_view text, char replacement) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give how many continuation bytes follow; a continuation byte
        // in the lead position is invalid.
        int extra = b < 0x80 ? 0 : (b >= 0xF0 && b < 0xF8) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC0) ? 1 : -1;
        char32_t cp = b;
        std::size_t start = i++;
        bool valid = extra >= 0;
        if (valid && extra > 0) {
            // Keeps the lead's payload bits: five for one continuation, four for two, three for
            // three.
            cp = b & (0x3F >> extra);
            for (int k = 0; k < extra; ++k, ++i) {
                if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                    valid = false;
                    break;
                }
                cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
            }
        }
        int byte = valid ? cp1251FromCodePoint(cp) : -1;
        if (byte >= 0) {
            out += static_cast<char>(byte);
        } else {
            // A zero replacement drops the character. A broken sequence restarts at the byte after
            // its lead, so a text ending in a lone D0 gives one replacement, while a valid but
            // unmappable sequence is skipped whole.
            if (replacement != 0) out += replacement;
            if (!valid) i = start + 1;  // resynchronise after a broken sequence
        }
    }
    return out;
}

char upperChar(char c) { return static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]); }
char lowerChar(char c) { return static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]); }

std::string upperText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upperChar(c);
    return out;
}

std::string lowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lowerChar(c);
    return out;
}

bool isLetter(char c) {
    auto b = static_cast<unsigned char>(c);
    // Only bytes with a case partner count as letters.
    return kCase.upper[b] != kCase.lower[b];
}

bool isCyrillic(char c) {
    auto b = static_cast<unsigned char>(c);
    return b >= 0x80 && isLetter(c);
}

int compareRu(std::string_view a, std::string_view b, bool ignoreCase) {
    // Equal bytes weigh alike at every level: the texts compare as what
    // follows their common beginning.
    const std::size_t common = std::size_t(
        std::mismatch(a.begin(), a.begin() + std::ptrdiff_t(std::min(a.size(), b.size())), b.begin()).first -
        a.begin());
    // Stripping the shared prefix leaves every level's result unchanged and spares weighing it at
    // each level.
    a.remove_prefix(common);
    b.remove_prefix(common);
    if (int d = compareBy(a, b, [](unsigned char x) { return kPrimary[x]; })) return d;
    if (int d = compareBy(a, b, secondaryWeight)) return d;
    // With ignoreCase, "apple" and "Apple" compare equal; without it, the tertiary level gives -1,
    // so lowercase comes first.
    if (ignoreCase) return 0;
    if (int d = compareBy(a, b, tertiaryWeight)) return d;
    return compareBy(a, b, [](unsigned char x) { return int(x); });
}

}  // namespace om
