// Windows-1251 is the text of the whole system: in memory, in every file and
// across every plug-in boundary. UTF-8 appears only in source files and where
// text leaves for a person (windows, terminal) or for the file system.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace om {

// Code point of each byte 0x80..0xFF. The one byte Windows-1251 leaves
// unassigned (0x98) maps to the C1 control of the same value, so that every
// byte survives a round trip through UTF-8.
inline constexpr std::array<char16_t, 128> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The byte for a code point, or -1 when Windows-1251 cannot hold it.
constexpr int cp1251FromCodePoint(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kCp1251High.size(); ++i)
        if (kCp1251High[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

constexpr char32_t codePointOfCp1251(unsigned char b) {
    return b < 0x80 ? char32_t(b) : char32_t(kCp1251High[b - 0x80]);
}

namespace detail {

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    constexpr Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
    }
    static constexpr std::size_t size = N - 1;  // without the terminating zero
};

// Decodes one UTF-8 sequence at i; advances i. Throwing here makes a bad
// literal a compile error.
constexpr char32_t decodeUtf8(const char* s, std::size_t n, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = (b >= 0xF0) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC0) ? 1 : -1;
    if (extra < 0) throw "invalid UTF-8 in literal";
    char32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= n) throw "truncated UTF-8 in literal";
        auto c = static_cast<unsigned char>(s[i++]);
        if ((c & 0xC0) != 0x80) throw "invalid UTF-8 in literal";
        cp = (cp << 6) | (c & 0x3F);
    }
    return cp;
}

template <Utf8Literal L>
constexpr std::size_t cp1251LengthOf() {
    std::size_t len = 0;
    for (std::size_t i = 0; i < L.size;) {
        char32_t cp = decodeUtf8(L.bytes, L.size, i);
        if (cp1251FromCodePoint(cp) < 0) throw "character not in Windows-1251";
        ++len;
    }
    return len;
}

template <Utf8Literal L>
struct Cp1251Of {
    static constexpr std::size_t size = cp1251LengthOf<L>();
    static constexpr std::array<char, size + 1> data = [] {
        std::array<char, size + 1> out{};
        std::size_t o = 0;
        for (std::size_t i = 0; i < L.size;)
            out[o++] = static_cast<char>(cp1251FromCodePoint(decodeUtf8(L.bytes, L.size, i)));
        return out;
    }();
};

}  // namespace detail

// "Привет"_cp is the Windows-1251 text of a UTF-8 source literal, converted
// at compile time; a character Windows-1251 lacks does not compile.
template <detail::Utf8Literal L>
std::string operator""_cp() {
    using C = detail::Cp1251Of<L>;
    return std::string(C::data.data(), C::size);
}

// The same text as a view of static storage, for constant tables.
template <detail::Utf8Literal L>
constexpr std::string_view operator""_cpv() {
    using C = detail::Cp1251Of<L>;
    return std::string_view(C::data.data(), C::size);
}

// Text for a person or the file system. Every byte has a code point.
std::string cp1251ToUtf8(std::string_view text);

// Text from a person or the file system. A character Windows-1251 cannot
// hold becomes `replacement`, or is dropped when replacement is 0.
std::string utf8ToCp1251(std::string_view text, char replacement = '?');

// Letter case by the Windows-1251 rules (Cyrillic, Ё and the other Slavic
// letters included); other bytes are unchanged.
char upperChar(char c);
char lowerChar(char c);
std::string upperText(std::string_view text);
std::string lowerText(std::string_view text);
bool isLetter(char c);  // Latin or Cyrillic letter
bool isCyrillic(char c);

// Russian alphabetical order over Windows-1251: blanks and punctuation,
// then digits, then Latin, then Cyrillic (Ё beside Е). With ignoreCase,
// texts that differ only in letter case compare equal; without it the
// order is still total (lower case before upper case, then byte order).
int compareRu(std::string_view a, std::string_view b, bool ignoreCase);

}  // namespace om
