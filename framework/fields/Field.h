// A record field's code as code names it (a module's description, the journal
// columns, the card index): "МН"_fld.
// Field codes are one to four Cyrillic letters, sometimes with digits
// ("А1", "ОКПО", "фВк"). The literal is checked as it compiles: a Latin
// letter that looks Cyrillic ("MH" typed with a Latin M), a blank or any
// other character does not compile, so a look-alike code cannot reach a
// record. Whether the code is in the module's dictionary is the business
// of the description check (document/DocumentCheck.h).
#pragma once

#include <string>
#include <string_view>

#include "text/cp1251.h"

namespace fw {

class Field {
public:
    constexpr std::string_view code() const { return code_; }  // Windows-1251
    std::string text() const { return std::string(code_); }
    constexpr operator std::string_view() const { return code_; }

private:
    constexpr explicit Field(std::string_view code) : code_(code) {}
    std::string_view code_;

    template <om::detail::Utf8Literal L>
    friend constexpr Field operator""_fld();
};

namespace detail {

constexpr bool isFieldLetter(char32_t cp) { return cp == 0x0401 || cp == 0x0451 || (cp >= 0x0410 && cp <= 0x044F); }

template <om::detail::Utf8Literal L>
consteval bool fieldCodeValid() {
    std::size_t letters = 0;
    for (std::size_t i = 0; i < L.size;) {
        const char32_t cp = om::detail::decodeUtf8(L.bytes, L.size, i);
        const bool digit = cp >= U'0' && cp <= U'9';
        if (!isFieldLetter(cp) && !(digit && letters > 0)) return false;
        ++letters;
    }
    return letters > 0 && letters <= 5;
}

}  // namespace detail

template <om::detail::Utf8Literal L>
constexpr Field operator""_fld() {
    static_assert(detail::fieldCodeValid<L>(),
                  "a field code is Cyrillic letters, then letters or digits (a Latin look-alike?)");
    return Field(om::operator""_cpv<L>());
}

}  // namespace fw
