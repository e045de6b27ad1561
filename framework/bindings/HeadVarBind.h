// Bindings that a module's instance makes of other modules of the third
// generation: configured with the instance's own settings, so that the bound
// module logs where this one does and works on the same folders and year.
#pragma once

#include <memory>
#include <string_view>

#include "Rost16a.h"
#include "plugin/HeadVar.h"

namespace fw {

// Where the binding looks for the module, and the missing-module text that
// names its file: the instance's program folder for the card index and the
// document modules, its system-module folders for the system modules.
void ModulePlace(TOmDll& dll, const THeadVarItem& item, std::string_view name);
void SystemModulePlace(TOmDll& dll, const THeadVarItem& item, std::string_view name);

// The module's log as this module's (folder, level, definition, enabling)
// and its application icon.
void BindingLogConfigure(const TOmDllFrm& dll);

// In order: the log and the icon as above, the four base folders, the print
// program and the year.
void BindingConfigure(const TTamo16& dll, const THeadVarItem& item);

// The card index as a document module binds it at its first Alarm: looked
// for in the program folder, loaded quietly (a missing one is reported only
// when the user needs it) and configured.
std::unique_ptr<TDllRost16a> CardIndexBind(const THeadVarItem& item);

}  // namespace fw
