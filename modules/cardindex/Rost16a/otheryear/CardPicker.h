// The picker of a card in the card index of another working year: that
// year's cards and groups in the card-index list, read only.
#pragma once

#include <string>

#include "db/OmBase.h"

namespace rost16a {

// True when the user chose a card of Year's card base and its record was
// read into Record. A year folder without a card base is refused before
// anything is opened, so that no empty base is made in it.
bool ImpoExecute(int InstanceId, const std::string& Caption, const std::string& Year, om::TOmBase& Record);

}  // namespace rost16a
