// What the three book schemas share: filling the field dictionary from a
// table, and the quoted values their item captions are made of.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "db/OmBase.h"

namespace xano {

// A schema's own dictionary entries, field and caption, in order.
using DictionaryEntries = std::initializer_list<std::pair<std::string_view, std::string_view>>;

void DictionarySet(om::TOmBase& Base, DictionaryEntries Entries);

// The first value of Field in double quotes ("" for none).
std::string QuotedValue(const om::TOmBase& Base, std::string_view Field);

}  // namespace xano
