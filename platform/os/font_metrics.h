// The widths of text as a word processor sets it: the installed face with
// the metrics of a named one, which it sets in its place (Liberation Sans
// for "Arial", Liberation Serif for "Times New Roman", Liberation Mono for
// "Courier New"), its glyphs' advances unhinted, without kerning.
#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace os {

// A face's advance for every Windows-1251 byte, in ems (its size); 0 for a
// byte the face has no glyph for.
struct FontAdvances {
    std::array<double, 256> Em{};

    // The width of a Windows-1251 text at Size points, in points.
    double Width(std::string_view Text, double Size) const;
};

// The advances of the face that stands for Family (bold or regular); null
// when the system has none for it, or for a family of none of these.
std::shared_ptr<const FontAdvances> fontAdvances(std::string_view Family, bool Bold);

}  // namespace os
