// Where a Russian word may be hyphenated, as the word processors hyphenate
// it: libhyphen with the installed Russian patterns (hyph_ru_RU.dic of the
// hyphen-ru package), the word looked up in lower case.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace os {

// Where the hyphen-ru package installs the Russian patterns.
inline constexpr const char* kHyphenationPatterns = "/usr/share/hyphen/hyph_ru_RU.dic";

// The least number of letters a hyphenation leaves on either side.
inline constexpr std::size_t kHyphenationLeastPart = 2;

// The offsets in Word (Windows-1251 letters only) at which it may be
// hyphenated, ascending: a line may end after the letters before an
// offset. Empty where the patterns are not installed, or the word holds
// anything but letters.
std::vector<std::size_t> hyphenationPoints(std::string_view Word);

}  // namespace os
