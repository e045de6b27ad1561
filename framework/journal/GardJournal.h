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
#include "GardRunModules.h"
#include "db/OmBase.h"
#include "fields/Field.h"
#include "GardColumn.h"
#include "lists/OmColLi.h"

namespace fw {

class TGardRob;
class TFormGardRob;

struct GardJournal {
    // Columns 2, 3 ... left to right. Column 2 of a document journal is its
    // number: the quick search looks there.
    std::vector<GardColumn> Columns;
    // The column in which a group row shows its name Н.
    int NameColumn = 2;
    // False in the card modules: cards are deleted only in the card index.
    bool ItemsDeletable = true;
    // False in the card modules: cards are added only in the card index too,
    // and the add command answers with a box saying so.
    bool ItemsAddable = true;
    // False while a module's items have no editor of their own: editing
    // one is not offered (groups are edited as ever).
    bool ItemsEditable = true;
    // True in the card modules: stuck locks are released only by the first
    // instance of the module.
    bool UnlockInFirstInstanceOnly = false;
    // Where a record refers to an employee's card: dropped by PerformDelete
    // when the card index deletes that card.
    CardRefs Refs = {};
    // The system modules the window's run loads, in this order; a run ends
    // before the window shows when one is missing.
    std::vector<GardRunModule> RunModules = {};
    // The module's record mapper (its CardLoad and CardFill); none: the
    // shared one, which moves only groups and memberships.
    std::function<std::unique_ptr<TGardRob>()> RobNew = nullptr;
    // The module's item editor; the group editor is the shared one.
    std::function<TFormGardRob*(ui::Component* Owner)> CardFormNew = nullptr;
};

}  // namespace fw
