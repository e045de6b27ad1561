/*
 * Binds the system modules a journal lists into the instance's slots, and turns the same list into
 * the run entries a window run loads. Binding and listing are separate calls; a run entry reads
 * the pointer from its slot when it is built, so binding has to come first.
 */
#include "GardRunModules.h"

#include "GardVar.h"
#include "bindings/HeadVarBind.h"
#include "cards/RunModules.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

// Replaces whatever the slot held with a new binding and places it under name; a module listed
// twice is bound twice, and only the last binding stays in the slot.
template <class Dll>
void placedBind(std::unique_ptr<Dll>& slot, const TGardVarItem& item, std::string_view name) {
    slot = std::make_unique<Dll>();
    SystemModulePlace(*slot, item, name);
}

// A module of the system folder handed the instance's folders.
TRunModule foldersHanded(TCorixDll* dll, const TGardVarItem& item, std::string line) {
    // The lambda keeps a reference to item and reads its folders only when it runs, so the item
    // must outlive the returned entry.
    return {dll, std::move(line), [&item, dll] {
                dll->PathSystemSet(item.SystemFolder);
                dll->PathARusSet(item.ARusFolder);
                dll->PathCorixSet(item.CorixFolder);
            }};
}

// Any value other than Fero08a and Xano10a yields the address module. The dBase code books get no
// folder step.
TRunModule runModuleOf(TGardVarItem& item, GardRunModule module) {
    if (module == GardRunModule::Fero08a) return {item.Fero08a.get(), "- DBF-Справочники"_cp, nullptr};
    if (module == GardRunModule::Xano10a) return foldersHanded(item.Xano10a.get(), item, "- OmB-Справочники"_cp);
    return foldersHanded(item.Yepo08a.get(), item, "- Адрес в России"_cp);
}

}  // namespace

// Each listed module gets a new binding in its own slot; slots of unlisted modules are left as
// they are.
void GardRunModulesBind(TGardVarItem& Item, const std::vector<GardRunModule>& Modules) {
    for (GardRunModule module : Modules) {
        if (module == GardRunModule::Fero08a) placedBind(Item.Fero08a, Item, "Fero08a");
        if (module == GardRunModule::Xano10a) placedBind(Item.Xano10a, Item, "Xano10a");
        if (module == GardRunModule::Yepo08a) placedBind(Item.Yepo08a, Item, "Yepo08a");
    }
}

std::vector<TRunModule> GardRunModulesOf(TGardVarItem& Item, const std::vector<GardRunModule>& Modules) {
    std::vector<TRunModule> run;
    for (GardRunModule module : Modules) run.push_back(runModuleOf(Item, module));
    return run;
}

}  // namespace fw
