// The instance record of a module that keeps a TGardUse base: the standard
// folders of every instance, the schema of the instance's journal, the
// binding of the card index through which the module asks for employees,
// and the bindings of the system modules its window runs with, where it
// has any (GardRunModules.h). They exist from the first Alarm to the last
// Retreat.
//
// A module's PluginModule() names GardVarItemNew as its ItemNew and, as its
// ObjectsCreate and ObjectsFree hooks, calls GardObjectsCreate with its own
// scheme and GardObjectsFree.
#pragma once

#include <cstdint>
#include <memory>

#include "GardRunModules.h"
#include "GardUse.h"
#include "bindings/Fero08a.h"
#include "bindings/Rost16a.h"
#include "bindings/Xano10a.h"
#include "bindings/Yepo08a.h"
#include "plugin/HeadVar.h"

namespace fw {

struct TGardVarItem : THeadVarItem {
    std::unique_ptr<TGardUse> Schema;
    std::unique_ptr<TDllRost16a> CardIndex;
    // Loaded only while the journal window runs.
    std::unique_ptr<TDllFero08a> Fero08a;
    std::unique_ptr<TDllXano10a> Xano10a;
    std::unique_ptr<TDllYepo08a> Yepo08a;
};

std::unique_ptr<THeadVarItem> GardVarItemNew();

// The record of the instance, or none (also for a record of another kind).
TGardVarItem* GardVarItemGet(std::int32_t id);
// Its schema and card index; none when the instance has no objects.
TGardUse* GardSchemaOf(std::int32_t id);
const TDllRost16a* GardCardIndexOf(std::int32_t id);

// The first Alarm: the schema on year folder + FileName + FileExt with the
// instance's id (on the card base with the year's code prefix), the card index bound quietly (one that is missing is
// reported when the user needs it, not here) and the system modules of the
// window's runs bound, not loaded. True.
bool GardObjectsCreate(std::int32_t id, const GardScheme& Scheme, const std::vector<GardRunModule>& RunModules = {});
// The last Retreat: frees the schema, releases the card index and frees the
// system modules' bindings. True.
bool GardObjectsFree(std::int32_t id);

}  // namespace fw
