// Text conversion between the DOS Cyrillic code page 866, in which dBase
// tables hold their text, and Windows-1251, the text of the whole system.
#pragma once

#include <string>
#include <string_view>

namespace om {

inline constexpr int kPage866 = 866;
inline constexpr int kPage1251 = 1251;

// One byte from FromPage to ToPage. Only 866 -> 1251 and 1251 -> 866
// convert; any other pair of pages returns the byte unchanged. Every
// character both pages have (the Russian alphabet with Ё and ё, №, the
// Ukrainian and Belarusian letters, °, ·, ¤, the no-break space) keeps its
// meaning; the bytes of one page that the other lacks are paired with each
// other, so converting one way and back gives every byte unchanged.
char PageCharConvert(char Ch, int ToPage, int FromPage);

// PageCharConvert on every byte of S.
std::string PageStrConvert(std::string_view S, int ToPage, int FromPage);

}  // namespace om
