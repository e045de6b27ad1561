// The system modules a journal window needs while it runs (the labour
// contract's code books and reference books; the personal cards' address
// module and reference books): bound, not loaded, at the
// instance's first Alarm; loaded with the missing-module box, configured
// and activated around each run of the window, and released in reverse
// order when it ends (cards/RunModules.h).
#pragma once

#include <vector>

namespace fw {

struct TGardVarItem;
struct TRunModule;

enum class GardRunModule {
    Fero08a,  // the dBase code books: "- DBF-Справочники"
    Xano10a,  // the reference books of the system folder: "- OmB-Справочники"
    Yepo08a,  // the addresses in Russia: "- Адрес в России"
};

// The bindings of Modules in the instance's slots, placed in its
// system-module folders.
void GardRunModulesBind(TGardVarItem& Item, const std::vector<GardRunModule>& Modules);
// Modules in their order, each with its log line and what it is handed
// before its Alarm (the reference books and the address module: the
// system, address and system-module folders).
std::vector<TRunModule> GardRunModulesOf(TGardVarItem& Item, const std::vector<GardRunModule>& Modules);

}  // namespace fw
