// The instance objects of a personal-card module: those of every card-base
// module (the card schema and the card index) and the address module and
// the reference books, which are placed at the first Alarm but loaded only
// for the card list window's run.
#pragma once

#include <cstdint>
#include <vector>

#include "journal/GardRunModules.h"

namespace personalcard {

// The system modules of the window's run: the address module, then the
// reference books.
const std::vector<fw::GardRunModule>& CardRunModules();

// The first Alarm: the schema, the card index and the two system-module
// bindings, not loaded. True.
bool CardObjectsCreate(std::int32_t id);

}  // namespace personalcard
