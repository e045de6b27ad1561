// What a module tells its journal list: the columns after the two that
// every journal has (0 the kind icon, 1 the state letter), how an item's
// cells are read from its record, where a group shows its name, the few
// rules in which the journals differ, and which record mapper and item
// editor the list makes. A journal is data; the list (TGardView) does the
// rest the same way for every module.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GardDoc.h"
#include "db/OmBase.h"
#include "fields/Field.h"
#include "lists/OmColLi.h"

namespace fw {

class TGardRob;
class TFormGardRob;

// The text of one cell of an item row, read from the record the base
// stands on.
using GardCellRead = std::function<std::string(om::TOmBase& Base)>;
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
};

struct GardJournal {
    // Columns 2, 3 ... left to right. Column 2 of a document journal is its
    // number: the quick search looks there.
    std::vector<GardColumn> Columns;
    // The column in which a group row shows its name Н.
    int NameColumn = 2;
    // False in the card modules: cards are deleted only in the card index.
    bool ItemsDeletable = true;
    // True in the card modules: stuck locks are released only by the first
    // instance of the module.
    bool UnlockInFirstInstanceOnly = false;
    // Where a record refers to an employee's card: dropped by PerformDelete
    // when the card index deletes that card.
    CardRefs Refs = {};
    // The module's record mapper (its CardLoad and CardFill); none: the
    // shared one, which moves only groups and memberships.
    std::function<std::unique_ptr<TGardRob>()> RobNew = nullptr;
    // The module's item editor; the group editor is the shared one.
    std::function<TFormGardRob*(ui::Component* Owner)> CardFormNew = nullptr;
};

// Cell readers: the field's first value as stored; a "YYYYMMDD" date as
// DD.MM.YYYY (empty when not a valid date); two such dates joined by "-"
// (each part empty when not valid, so no dates give a lone "-").
GardCellRead GardFieldRead(Field Code);
GardCellRead GardDateRead(Field Code);
GardCellRead GardPeriodRead(Field First, Field Last);

// Journal columns with the look Look (see lists/ColumnPresets.h) and the
// readers above; the filler at the right end of every journal.
GardColumn FieldColumn(TOmColLiColumn Look, Field Code);
GardColumn DateColumn(TOmColLiColumn Look, Field Code);
GardColumn PeriodColumn(TOmColLiColumn Look, Field First, Field Last);
GardColumn FillerColumn();

}  // namespace fw
