// The instance record of a personal-card module: the card schema and the
// card index of every card-base module, and the address module and the
// reference books, which are placed at the first Alarm but loaded only for
// the card list window's run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bindings/Xano10a.h"
#include "bindings/Yepo08a.h"
#include "cards/RunModules.h"
#include "journal/GardVar.h"

namespace personalcard {

struct TCardVarItem : fw::TGardVarItem {
    std::unique_ptr<fw::TDllYepo08a> Yepo08a;
    std::unique_ptr<fw::TDllXano10a> Xano10a;

    // The system modules of the window's run: the address module, then the
    // reference books, each handed the system, classifier and system-module
    // folders.
    std::vector<fw::TRunModule> RunModules();
};

std::unique_ptr<fw::THeadVarItem> CardVarItemNew();
// The record of the instance, or none.
TCardVarItem* CardVarItemGet(std::int32_t id);

// The first Alarm: the schema and the card index (GardObjectsCreate) and
// the two system-module bindings, not loaded. True.
bool CardObjectsCreate(std::int32_t id);
// The last Retreat: the schema, the two bindings, then the card index. True.
bool CardObjectsFree(std::int32_t id);

}  // namespace personalcard
