// A column of a journal list as a module describes it: its look, and how
// an item's cell is read from its record and shown. Kept apart from the
// journal so that descriptions of columns need no windows.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/Field.h"
#include "lists/OmColLiColumn.h"

namespace om {
class TOmBase;
}

namespace fw {

// The text of one cell of an item row, read from the record the base
// stands on.
using GardCellRead = std::function<std::string(om::TOmBase& Base)>;
// The text of one cell of an item row from the first values of the
// column's fields, in the order of its Fields (empty for a field the record
// lacks): a list that looks each field of a record up once hands every
// column its values by their place.
using GardCellMake = std::function<std::string(std::span<const std::string_view> First)>;
// The text a stored cell value is shown as (a stored "YYYYMMDD" shown as
// DD.MM.YYYY while the column sorts by what is stored).
using GardCellShow = std::function<std::string(const std::string& Stored)>;
// The picture a stored cell value is shown with (-1: none), for a column of
// marks.
using GardCellIcon = std::function<int(const std::string& Stored)>;

struct GardColumn {
    // Width, caption, sorting and totals; the key is the column's place and
    // is set by the list. A column without Read stores no values.
    TOmColLiColumn Column;
    GardCellRead Read = nullptr;
    GardCellShow Show = nullptr;
    // The record fields Read reads: what a check of a module's description
    // looks up in its dictionary.
    std::vector<std::string> Fields = {};
    GardCellIcon Icon = nullptr;
    // Read from the values of Fields alone; Read then does the same for one
    // record (FieldsColumn makes both).
    GardCellMake Make = nullptr;
    // The column holds a card's year: under a year filter a card of another
    // year is marked by its picture alone (none while free, the plain edit
    // and busy marks otherwise), since the card list shows every year.
    bool CardYear = false;
    // A group row shows its code Г here (a hidden code column).
    bool GroupCode = false;
    // The cell is the first value of its one field as stored (FieldColumn):
    // a list takes it without calling Make.
    bool Plain = false;
};

// Cell readers: the field's first value as stored; a "YYYYMMDD" date as
// DD.MM.YYYY (empty when not a valid date); two such dates joined by "-"
// (each part empty when not valid, so no dates give a lone "-").
GardCellRead GardFieldRead(Field Code);
GardCellRead GardDateRead(Field Code);
GardCellRead GardPeriodRead(Field First, Field Last);

// A column whose cell is made from the first values of Fields; its Read
// looks them up in the record.
GardColumn FieldsColumn(TOmColLiColumn Look, std::vector<std::string> Fields, GardCellMake Make,
                        GardCellShow Show = nullptr, GardCellIcon Icon = nullptr);

// Journal columns with the look Look (see lists/ColumnPresets.h) and the
// readers above; the filler at the right end of every journal.
GardColumn FieldColumn(TOmColLiColumn Look, Field Code);
GardColumn DateColumn(TOmColLiColumn Look, Field Code);
GardColumn PeriodColumn(TOmColLiColumn Look, Field First, Field Last);
GardColumn FillerColumn();

}  // namespace fw
