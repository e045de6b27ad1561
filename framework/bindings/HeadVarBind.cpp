/*
 * Points a binding at its module file, through the program folder or the system-module folders,
 * and gives it this module's log settings, icon, base folders, print program and year.
 * CardIndexBind chains these steps: placing, a quiet load, then configuring.
 */
#include "HeadVarBind.h"

namespace fw {

namespace {

// Both placements build the missing-module text from the same name the candidates came from, so
// the report names the file that was looked for.
void missingTextSet(TOmDll& dll, std::string_view name) { dll.MissingText = MissingTextOf(ModuleFileName(name)); }

}  // namespace

void ModulePlace(TOmDll& dll, const THeadVarItem& item, std::string_view name) {
    dll.Candidates = ModuleCandidates(item.ProgramFolder, name);
    missingTextSet(dll, name);
}

void SystemModulePlace(TOmDll& dll, const THeadVarItem& item, std::string_view name) {
    dll.Candidates = SystemModuleCandidates(item.CorixFolder, item.ProgramFolder, name);
    missingTextSet(dll, name);
}

void BindingLogConfigure(const TOmDllFrm& dll) {
    const TModuleWide& wide = ModuleWide();
    dll.LogPathSet(wide.LogFolder);
    dll.LogLevelSet(wide.LogLevel);
    dll.LogDefine();
    dll.LogEnable();
    dll.AppIconDefine(wide.AppIcon);
}

void BindingConfigure(const TTamo16& dll, const THeadVarItem& item) {
    BindingLogConfigure(dll);
    dll.PathOmBaseSet(item.PathOmBase);
    dll.PathBDSet(item.PathBD);
    dll.PathSysSet(item.PathSys);
    dll.PathExpSet(item.PathExp);
    dll.PrnAppSet(item.PrnApp);
    dll.YearSet(item.Year);
}

std::unique_ptr<TDllRost16a> CardIndexBind(const THeadVarItem& item) {
    auto dll = std::make_unique<TDllRost16a>();
    ModulePlace(*dll, item, "Rost16a");
    static_cast<void>(dll->LoadQuiet());  // a missing one is reported when the user needs it
    BindingConfigure(*dll, item);
    return dll;
}

}  // namespace fw
