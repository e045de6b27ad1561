// The instance objects of a personal-card module: those of every card-base
// module (the card schema and the card index) and the system modules of the
// variant's card list (the address module and the reference books), which
// are placed at the first Alarm but loaded only for the window's run.
#pragma once

#include <cstdint>
#include <vector>

#include "journal/GardRunModules.h"

namespace personalcard {

// The system modules of the window's run, as the variant names them.
const std::vector<fw::GardRunModule>& CardRunModules();

// The first Alarm: the schema, the card index and the bindings of the
// window's system modules, not loaded. True.
bool CardObjectsCreate(std::int32_t id);

}  // namespace personalcard
