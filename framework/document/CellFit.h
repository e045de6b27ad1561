// The size a cell's text is set at so that no word of it breaks inside its
// cell: its own size where its longest word fits on one of the cell's
// lines, else smaller, half a point at a time, until it does, but not below
// the least size (7 pt; for text the form sets smaller than that, 5 pt),
// where a word longer still may break. Words are measured in the face the
// word processor sets the font in, as its glyphs' advances have them.
#pragma once

#include <string_view>

#include "PrintForm.h"

namespace fw {

inline constexpr int kLeastFittedSize = 14;       // half points
inline constexpr int kLeastFittedSmallSize = 10;  // for text set below the least

// Room: the width of the cell's lines, in twips. Without a face for the
// font, or without room, the font's own size.
int FittedSize(std::string_view Text, const PrintFont& Font, int Room);

// The width of the longest word of Text at Font, in twips; 0 without a
// face for it. A word ends at a blank or a line's end, and after a hyphen
// between two letters (a double surname may break there).
double LongestWord(std::string_view Text, const PrintFont& Font);

}  // namespace fw
