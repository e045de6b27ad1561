// A book written afresh from a list of cards: how the build writes the
// reference books a new installation ships.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "OmBUseIt.h"

namespace om {

// A card's fields and values; empty values are left out of the record.
using TCardFields = std::vector<std::pair<std::string_view, std::string_view>>;

// Removes File, lets Schema write its field dictionary there, then adds
// each card in order with a new item code К. False when the book cannot be
// made or a card cannot be added.
bool BookWriteAfresh(TOmBUseIt& Schema, const std::string& File, const std::vector<TCardFields>& Cards);

}  // namespace om
