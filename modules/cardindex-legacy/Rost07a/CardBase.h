// The card base of a working year as the older builds find it: the year's
// folder (four digits) inside the data folder, the file Main.OmB in it.
#pragma once

#include <memory>
#include <string>

#include "journal/GardUse.h"

namespace rost07a {

std::string CardBaseFile(const std::string& DataFolder, int Year);
// The card index's schema on that file, with codes of no year prefix as the
// older builds give them; without a data folder there is no file, and every
// use of the schema gives false.
std::unique_ptr<fw::TGardUse> CardBaseSchema(const std::string& DataFolder, int Year);

}  // namespace rost07a
