// The schema of a year's card base, as every instance of the card index
// and the build's template year make it.
#pragma once

#include <memory>
#include <string>

#include "journal/GardUse.h"

namespace rost16a {

// The card base in File: new codes carry the working year; cards taken
// over from earlier years keep theirs and stay editable.
std::unique_ptr<fw::TGardUse> CardSchemaNew(int Year, const std::string& File);

}  // namespace rost16a
