// Bindings that a module's instance makes of other modules of the third
// generation: configured with the instance's own settings, so that the bound
// module logs where this one does and works on the same folders and year.
#pragma once

#include <memory>

#include "Rost16a.h"
#include "plugin/HeadVar.h"

namespace fw {

// In order: the log folder, level, definition and enabling, the application
// icon, the four base folders, the print program and the year.
void BindingConfigure(const TTamo16& dll, const THeadVarItem& item);

// The card index as a document module binds it at its first Alarm: looked
// for in the program folder, loaded quietly (a missing one is reported only
// when the user needs it) and configured.
std::unique_ptr<TDllRost16a> CardIndexBind(const THeadVarItem& item);

}  // namespace fw
