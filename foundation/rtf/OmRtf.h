// Fragments of RTF that the document and list writers put together: text
// escaping, table rows, cell borders, paragraphs and character formatting.
// Lengths are twips, font sizes half-points, as RTF has them.
#pragma once

#include <string>
#include <string_view>

namespace om {

// A backslash before every "\", "{" and "}"; every other byte as it is.
std::string RtfText(std::string_view s);
// The same, appended to out.
void RtfTextAppend(std::string& out, std::string_view s);

// One border word per side, top, left, bottom, right; a width of 0 gives
// no border on that side.
std::string RtfCellBorders(int top, int left, int bottom, int right);

// Starts a table row. The cell gap is 28 twips on either side, so the row
// begins 28 twips left of `left` and the text of its first cell at `left`.
std::string RtfRowDefine(int height, int left);

// Single borders of width 10 around and inside the row.
std::string RtfRowBorders();

// Align: 1 right, 2 centred, 3 justified, anything else left. Ends with an
// open group: the caller writes the text and closes it with "}".
std::string RtfParagraph(bool plain, int align, int leftIndent, int rightIndent, bool inTable);

// Bold on or off, a font number, a size in half-points, each only when its
// Set flag is given; followed by a blank unless nothing was set.
std::string RtfFont(bool setBold, bool bold, bool setFont, int fontNumber, bool setSize, int halfPoints);

}  // namespace om
