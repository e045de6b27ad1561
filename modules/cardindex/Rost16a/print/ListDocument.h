// The list document: the cards a card-index window shows, one table row
// each, under a head of column texts and column numbers, on an A4 page in
// a word processor's frame. The printed card list and the bank list are
// two descriptions of it (their columns and their page).
#pragma once

#include <string>
#include <vector>

namespace rost16a {

struct ListColumn {
    std::string Key;     // which cell of a card the column shows (ListCells.h)
    std::string Head;    // head text
    std::string Number;  // the column number as the number row shows it
    double Width = 0;    // centimetres
    int FontSize = 0;    // points, of the card cells
};

struct ListDocument {
    std::vector<ListColumn> Columns;  // in print order
    bool Landscape = false;
};

// A page of this width total (whole centimetres) is landscape.
inline constexpr int kPortraitWidthMax = 17;

// Everything before the first card row: the frame, the page, an empty
// paragraph and the table's head. Lines end in CR LF.
std::string ListDocumentStart(const ListDocument& Document);
// One card: its cells in the order of the columns, as plain text.
std::string ListDocumentRow(const ListDocument& Document, const std::vector<std::string>& Cells);
// Closes the document.
std::string ListDocumentEnd();

// Width in twips: 567 a centimetre, halves up.
int ListWidthTwips(double Centimetres);

}  // namespace rost16a
