/*
 * Returns an instance's binding of a module only when loaded; the first binding with that module
 * name decides.
 */
#include "DocActivation.h"

namespace rost16a {

const fw::TDllDocModule* DocLoaded(const THeadVarItem& Item, std::string_view Module) {
    for (const auto& dll : Item.Docs)
        if (dll->Kind().Module == Module) return dll->IsLoaded() ? dll.get() : nullptr;
    return nullptr;
}

}  // namespace rost16a
