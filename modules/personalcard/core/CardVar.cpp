/*
 * Hands out the variant's run modules and creates the module's objects from the variant's document
 * scheme together with those modules.
 */
#include "CardVar.h"

#include "CardVariant.h"
#include "journal/GardVar.h"

namespace personalcard {

const std::vector<fw::GardRunModule>& CardRunModules() { return ThisVariant().RunModules; }

bool CardObjectsCreate(std::int32_t id) {
    return fw::GardObjectsCreate(id, fw::DocumentScheme(ThisVariant().Document), CardRunModules());
}

}  // namespace personalcard
