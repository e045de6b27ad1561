/*
 * Reads codes and names of combo items through the framework's item parsers, falling back to a
 * default, and finds an item by its code.
 */
#include "Combo.h"

#include "document/LineForm.h"

namespace rost16a {

namespace {

// Rejects -1 (nothing selected) and any index at or past the item count, so the callers return
// Default.
bool itemIs(const ui::ComboBox& combo, int index) { return index >= 0 && index < combo.items().size(); }

std::string codeOf(const std::string& item) { return fw::ComboItemCodeOf(item); }

std::string nameOf(const std::string& item) { return fw::ComboItemNameOf(item); }

}  // namespace

void ComboItemCode(const ui::ComboBox& Combo, int Index, const std::string& Default, std::string& Code) {
    Code = itemIs(Combo, Index) ? codeOf(Combo.items()[Index]) : Default;
}

void ComboItemName(const ui::ComboBox& Combo, int Index, const std::string& Default, std::string& Name) {
    Name = itemIs(Combo, Index) ? nameOf(Combo.items()[Index]) : Default;
}

void ComboCodeGet(const ui::ComboBox& Combo, const std::string& Default, std::string& Code) {
    ComboItemCode(Combo, Combo.itemIndex(), Default, Code);
}

void ComboNameGet(const ui::ComboBox& Combo, const std::string& Default, std::string& Name) {
    ComboItemName(Combo, Combo.itemIndex(), Default, Name);
}

// Linear scan comparing the parsed code of each item; the first match wins, so a duplicate code
// later in the list is never found.
int ComboIndexOfCode(const ui::ComboBox& Combo, const std::string& Code) {
    for (int i = 0; i < Combo.items().size(); ++i)
        if (codeOf(Combo.items()[i]) == Code) return i;
    return -1;
}

}  // namespace rost16a
