// The columns a list of the year's cards opens with, in the card index and
// in the personal-card modules alike: the person's number, names and birth
// date sort by a caption click; INN and SNILS identify a card and are looked
// up, not sorted by.
#pragma once

#include <vector>

#include "GardColumn.h"

namespace fw {

std::vector<GardColumn> CardPersonColumns();
// The card's code (К), kept with the row for the look-ups but not shown.
GardColumn CardCodeColumn();

}  // namespace fw
