// The size a cell's text is set at so that no word of it breaks inside its
// cell: its own size where its longest word fits on one of the cell's
// lines, else smaller, half a point at a time, until it does, but not below
// the least size (7 pt; for text the form sets smaller than that, 5 pt).
// A word longer still is given optional hyphens at its syllables, by the
// Russian hyphenation patterns, so that the word processor breaks it there
// with a hyphen. Words are measured in the face the word processor sets the
// font in, as its glyphs' advances have them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "PrintForm.h"

namespace fw {

inline constexpr int kLeastFittedSize = 14;       // half points
inline constexpr int kLeastFittedSmallSize = 10;  // for text set below the least

// Text as a cell whose lines are Room wide (twips) sets it at Font: its
// size, and the offsets in Text at which an optional hyphen stands,
// ascending: the hyphenation points of each word that does not fit the
// room even at that size, and of no other. Without a face for the font, or
// without room, the font's own size and no hyphens.
struct FittedText {
    int Size = 0;
    std::vector<std::size_t> Hyphens;
};
FittedText FittedCellText(std::string_view Text, const PrintFont& Font, int Room);

// The width of the longest word of Text at Font, in twips; 0 without a
// face for it. A word ends at a blank or a line's end, and after a hyphen
// between two letters (a double surname may break there).
double LongestWord(std::string_view Text, const PrintFont& Font);

}  // namespace fw
