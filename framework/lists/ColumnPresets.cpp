/*
 * Builds ready TOmColLiColumn values. valueColumn gives every captioned column a centred caption
 * and stored values, and each preset adds a width kind and sample on top; numbers, dates and money
 * also get a data kind and alignment. Sorted can wrap any of them last.
 */
#include "ColumnPresets.h"

#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

TOmColLiColumn valueColumn(std::string caption) {
    return {.Caption = std::move(caption), .CaptionAlign = ColAlign::Centre, .ValueKind = ColValues::Stored};
}

}  // namespace

TOmColLiColumn ColumnIcon(int CellIcon) {
    return {.Width = 16, .ValueKind = ColValues::Computed, .CellIcon = CellIcon};
}

TOmColLiColumn ColumnFiller(int Width) { return {.Width = Width}; }

TOmColLiColumn ColumnText(std::string Caption, int Weight, std::string AtLeast) {
    TOmColLiColumn c = valueColumn(std::move(Caption));
    // An empty AtLeast means no lower bound, so ColumnText("Sum", 2) is a plain share of weight 2.
    // A sample switches the column to the share that is never narrower than that sample.
    c.WidthKind = AtLeast.empty() ? ColWidth::Share : ColWidth::ShareAtLeastSample;
    c.Width = Weight;
    c.WidthText = std::move(AtLeast);
    return c;
}

TOmColLiColumn ColumnName(std::string Caption, int Weight, NamePart Part) {
    switch (Part) {
    // Each part's sample is only the width floor of a share column. Surname, and any other value,
    // reaches the last sample through default.
    case NamePart::First: return ColumnText(std::move(Caption), Weight, "АЛЕКСАНДРА"_cp);
    case NamePart::Patronymic: return ColumnText(std::move(Caption), Weight, "КОНСТАНТИНОВНА"_cp);
    default: return ColumnText(std::move(Caption), Weight, "КОНСТАНТИНОПОЛЬСКАЯ"_cp);
    }
}

TOmColLiColumn ColumnFitted(std::string Caption, std::string Sample) {
    TOmColLiColumn c = valueColumn(std::move(Caption));
    c.WidthKind = ColWidth::Sample;
    c.WidthText = std::move(Sample);
    return c;
}

TOmColLiColumn ColumnChars(std::string Caption, int Count, char Fill) {
    TOmColLiColumn c = valueColumn(std::move(Caption));
    c.WidthKind = ColWidth::FillChars;
    c.Width = Count;
    c.FillChar = Fill;
    return c;
}

TOmColLiColumn ColumnNumber(std::string Caption, std::string Sample) {
    TOmColLiColumn c = ColumnFitted(std::move(Caption), std::move(Sample));
    c.DataKind = ColData::Integer;
    c.CellAlign = ColAlign::Right;
    return c;
}

TOmColLiColumn ColumnDocNumber(std::string Caption) {
    // The blanks on both sides, as in the default samples of ColumnNumber and ColumnMoney, leave
    // room around the text.
    return ColumnNumber(std::move(Caption), " " + std::string(kTypicalDocNumber) + " ");
}

TOmColLiColumn ColumnDate(std::string Caption) {
    TOmColLiColumn c = ColumnFitted(std::move(Caption), " 00.00.0000 ");
    c.DataKind = ColData::Date;
    return c;
}

TOmColLiColumn ColumnMoney(std::string Caption, std::string Sample) {
    TOmColLiColumn c = ColumnFitted(std::move(Caption), std::move(Sample));
    c.DataKind = ColData::Money;
    c.CellAlign = ColAlign::Right;
    return c;
}

// Takes the column by value and returns the changed copy, so it wraps a preset directly.
// Sorted(ColumnDate("D")) gives a date column that toggles and starts ascending.
TOmColLiColumn Sorted(TOmColLiColumn Column, ColSort Kind, ColSortState State, IconPlace Place) {
    Column.SortKind = Kind;
    Column.SortState = State;
    Column.SortIconUp = kSortIconUp;
    Column.SortIconDown = kSortIconDown;
    Column.SortIconPlace = Place;
    return Column;
}

}  // namespace fw
