// A noun in its twelve cases, as a schema names its items and groups.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace om {

// Word cases: 0 to 5 singular (nominative, genitive, dative, accusative,
// instrumental, prepositional), 256 to 261 the same in the plural.
inline constexpr int kPlural = 256;

// A noun in the twelve cases, 0 to 5 and then 256 to 261; any other case
// gives an empty word.
using WordForms = std::array<std::string_view, 12>;
std::string WordFormOf(const WordForms& Forms, int Case);

}  // namespace om
