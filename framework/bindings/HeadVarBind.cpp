#include "HeadVarBind.h"

namespace fw {

void BindingConfigure(const TTamo16& dll, const THeadVarItem& item) {
    const TModuleWide& wide = ModuleWide();
    dll.LogPathSet(wide.LogFolder);
    dll.LogLevelSet(wide.LogLevel);
    dll.LogDefine();
    dll.LogEnable();
    dll.AppIconDefine(wide.AppIcon);
    dll.PathOmBaseSet(item.PathOmBase);
    dll.PathBDSet(item.PathBD);
    dll.PathSysSet(item.PathSys);
    dll.PathExpSet(item.PathExp);
    dll.PrnAppSet(item.PrnApp);
    dll.YearSet(item.Year);
}

std::unique_ptr<TDllRost16a> CardIndexBind(const THeadVarItem& item) {
    auto dll = std::make_unique<TDllRost16a>();
    dll->Candidates = ModuleCandidates(item.ProgramFolder, "Rost16a");
    dll->MissingText = MissingTextOf(ModuleFileName("Rost16a"));
    static_cast<void>(dll->LoadQuiet());  // a missing one is reported when the user needs it
    BindingConfigure(*dll, item);
    return dll;
}

}  // namespace fw
