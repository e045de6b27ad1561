// Combo boxes whose items read a code, " - " and a name (statuses,
// contribution codes, notices in the card editors): the code is the item's
// text before the first "-", the name the text after it, both trimmed.
#pragma once

#include <string>

#include "ui/lists.h"

namespace rost16a {

// Of the item at Index; Default for an index that names no item (-1:
// nothing selected).
void ComboItemCode(const ui::ComboBox& Combo, int Index, const std::string& Default, std::string& Code);
void ComboItemName(const ui::ComboBox& Combo, int Index, const std::string& Default, std::string& Name);
// Of the selected item.
void ComboCodeGet(const ui::ComboBox& Combo, const std::string& Default, std::string& Code);
void ComboNameGet(const ui::ComboBox& Combo, const std::string& Default, std::string& Name);
// The first item with that code, or -1.
int ComboIndexOfCode(const ui::ComboBox& Combo, const std::string& Code);

}  // namespace rost16a
