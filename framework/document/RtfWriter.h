// The one writer of printed documents: a PrintForm filled from PrintValues
// as RTF 1 in code page 1251. Fixed texts of the form are written as
// \'xx escapes, values as they are with "\", "{" and "}" escaped; in both
// a line break (CR LF, CR or LF) is written as \line and a tab as \tab.
// Every line of the file ends in CR LF. Fonts: 0 Times New Roman, 1 Arial,
// 2 Courier New. A row's height is its least height (\trrh with a
// positive value): a longer text makes the row taller. A run of a cell
// whose longest word the cell's lines cannot hold is set smaller, down to
// the least size (CellFit.h): no word breaks inside a cell, but a word too
// long even then, which gets optional hyphens (\-) at its syllables and
// breaks at one of them. A cell's paragraph takes the cell's indents. A paragraph's mark
// has its last run's font (an empty paragraph or cell the plain 10 pt); the
// document ends with its last paragraph, or with an empty one after a
// table, and the empty paragraphs that close it have the smallest mark.
// A paragraph break inside a cell ends its paragraph there (\par); the
// next one keeps the cell's alignment. No row is split between pages
// (\trkeep); a table's heading rows are marked to be repeated on every
// page it goes on to (\trhdr), or, for a form that repeats its table's
// head on every page, written again as the header of every page but the
// first (\titlepg, an empty \headerf); they, the rows of a table kept
// together, the rows of one line but its last, and the rows and
// paragraphs that head a section keep with what follows them (\keepn on
// their paragraphs).
#pragma once

#include <string>

#include "PrintForm.h"

namespace fw {

std::string RtfDocument(const PrintForm& Form, const PrintValues& Values);

// A value as it is written: escaped, its line breaks and tabs as words.
std::string RtfValueText(std::string_view Value);

}  // namespace fw
