// What a column of a list is, as a description names it: its width, caption,
// sorting, totals and cells (TOmColLi.h makes a list of such columns). Kept
// apart from the list so that descriptions of columns need no windows.
#pragma once

#include <string>

#include "ColumnKinds.h"

namespace fw {

struct TOmColLiItem;

// The parameters of TOmColLi::ColumnNew, in their order (ColumnKinds.h
// tells the kinds; ColumnPresets.h builds the usual columns). Icons are
// image ids of the list's image list (-1 none) with their places.
struct TOmColLiColumn {
    int Key = 0;  // the column's number; the chain renumbers it
    ColWidth WidthKind = ColWidth::Pixels;
    int Width = 0;  // pixels, weight or count of FillChar by WidthKind
    char FillChar = ' ';
    std::string WidthText = {};
    // A caption click changes SortState by SortKind (TOmColLi::SectionClick).
    ColSort SortKind = ColSort::None;
    ColData DataKind = ColData::Text;
    int SortIconUp = -1;
    int SortIconDown = -1;
    IconPlace SortIconPlace = IconPlace::LeftEdge;
    ColSortState SortState = ColSortState::Off;
    ColCaption CaptionKind = ColCaption::Text;
    std::string Caption = {};
    ColAlign CaptionAlign = ColAlign::Left;
    int HeaderIcon = -1;
    IconPlace HeaderIconPlace = IconPlace::LeftEdge;
    ColTotals TotalsKind = ColTotals::None;
    ColAlign TotalsAlign = ColAlign::Left;
    int TotalsIcon = -1;
    IconPlace TotalsIconPlace = IconPlace::LeftEdge;
    ColValues ValueKind = ColValues::None;
    ColAlign CellAlign = ColAlign::Left;
    int CellIcon = -1;  // TOmColLi::CellIconGet may change it per cell
    IconPlace CellIconPlace = IconPlace::LeftEdge;
    TOmColLiItem* Next = nullptr;

    // Kept with the row and never shown: hidden, or fixed at no pixels (the
    // columns a description gives "fixed 0"), which takes not even the
    // cell margin.
    bool Hidden() const { return WidthKind == ColWidth::Hidden || (WidthKind == ColWidth::Pixels && Width == 0); }
    // Shows nothing at all: no caption, values, totals or pictures (the
    // filler that ends a list's row).
    bool Blank() const {
        return Caption.empty() && ValueKind == ColValues::None && TotalsKind == ColTotals::None && CellIcon < 0 &&
               HeaderIcon < 0 && TotalsIcon < 0;
    }
};

}  // namespace fw
