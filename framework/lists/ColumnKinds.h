// The kinds that describe a column of the list control TOmColLi: how wide
// it is, how a caption click sorts it, how its values sort and are searched,
// how its text stands, what its totals cell shows and where its values come
// from. The numbers are those the list's column parameters have always had.
#pragma once

namespace fw {

enum class ColWidth {
    Pixels = 0,              // Width pixels
    Share = 1,               // a share of the free width by weight Width
    FillChars = 2,           // the width of Width copies of FillChar
    Sample = 3,              // the width of WidthText
    ShareAtLeastSample = 4,  // a share by weight, never narrower than WidthText
    Hidden = 5,              // no width and no heading: kept with the row, not shown
};

// What a caption click does to the column's sort state.
enum class ColSort {
    OnDescending = -1,      // sorted descending, stays so
    ToggleDescending = -2,  // descending and off in turn
    None = 0,               // not sortable
    On = 1,                 // sorted ascending, stays so
    Toggle = 2,             // ascending and off in turn
    Cycle = 3,              // ascending, descending, off
    Reverse = 4,            // ascending and descending in turn
};

enum class ColSortState { Descending = -1, Off = 0, Ascending = 1 };

// How values sort and are searched (SortKeys).
enum class ColData {
    Text = 0,       // Russian alphabetical order
    RightText = 1,  // as Text, shorter texts padded with blanks on the left
    Date = 2,       // DD.MM.YYYY
    Integer = 3,
    Decimal = 4,
    Money = 5,
};

enum class ColAlign { Left = 0, Right = 1, Centre = 2 };

// What the totals cell under the column shows.
enum class ColTotals {
    None = 0,
    Count = 1,       // the number of rows
    IntegerSum = 2,  // the sum of the cells' leading integers
    DecimalSum = 3,
    MoneySum = 4,
};

enum class ColValues {
    None = 0,      // no values: empty cells
    Stored = 1,    // shown as stored
    Computed = 2,  // shown through TOmColLi::CellText
};

// Caption: the text itself, or a code that TOmColLi::CaptionByCode turns
// into the text.
enum class ColCaption { Text = 0, Code = 1 };

// Where an icon stands in a cell or header section (see CellLayout.h).
enum class IconPlace { LeftEdge = 0, RightEdge = 1, BeforeText = 2, AfterText = 3 };

}  // namespace fw
