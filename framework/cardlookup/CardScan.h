// The walk of the all-card queries: every card of the year's card base in
// file order, groups passed over, the user interface kept alive between
// cards.
#pragma once

#include <functional>
#include <string>

#include "journal/GardUse.h"

namespace fw {

// Appends what Part gives for each card to Result; false, Result as it
// came, when the base does not open or a file error was met.
using CardPartOf = std::function<std::string(om::TOmBase& Card)>;
[[nodiscard]] bool CardsCollect(TGardUse& Cards, const CardPartOf& Part, std::string& Result);

}  // namespace fw
