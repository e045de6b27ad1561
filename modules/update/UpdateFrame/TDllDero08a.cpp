/*
 * Binds the install module's exports and runs the module for one instance. InstallModuleRun loads
 * it, then hands over this module's log settings, its icon and the item's folders. It then calls
 * Alarm, Execute and Retreat in that order. A scope guard disables the module's log and unloads it
 * on every return that comes after a successful load.
 */
#include "TDllDero08a.h"

#include "UpdateExports.h"
#include "plugin/ModuleWide.h"

namespace upd {

namespace {

constexpr const char* kName = "Dero08a";

// What unloads the module and ends its log on every path.
struct LoadedInstall {
    TDllDero08a& dll;
    // The guard is created only after the load succeeded, so it never unloads a module that was
    // not loaded. It runs on both the Alarm failure and the normal return.
    ~LoadedInstall() {
        dll.LogDisable();
        dll.Unload();
    }
};

void handOver(const TDllDero08a& dll, const TUpdateItem& item) {
    const fw::TModuleWide& wide = fw::ModuleWide();
    // The log path and level are set before LogDefine and LogEnable; the icon and the folders
    // follow.
    dll.LogPathSet(wide.LogFolder);
    dll.LogLevelSet(wide.LogLevel);
    dll.LogDefine();
    dll.LogEnable();
    dll.AppIconDefine(wide.AppIcon);
    dll.PathAppSet(item.App);
    dll.PathDataSet(item.Data);
    dll.PathSourceSet(item.Source);
    dll.PathOmsoftSet(item.Omsoft);
    dll.PrnAppSet(item.PrnApp);
    dll.PrnPathSet(item.PrnPath);
}

}  // namespace

TDllDero08a::TDllDero08a(const std::string& App) {
    Candidates = fw::ModuleCandidates(App, kName);
    MissingText = fw::MissingTextOf(fw::ModuleFileName(kName));
}

void TDllDero08a::PathAppSet(const std::string& text) const { CallProcIdStr(exports::PathAppSet, text); }
void TDllDero08a::PathDataSet(const std::string& text) const { CallProcIdStr(exports::PathDataSet, text); }
void TDllDero08a::PathSourceSet(const std::string& text) const { CallProcIdStr(exports::PathSourceSet, text); }
void TDllDero08a::PathOmsoftSet(const std::string& text) const { CallProcIdStr(exports::PathOmsoftSet, text); }
void TDllDero08a::PrnAppSet(const std::string& text) const { CallProcIdStr(exports::PrnAppSet, text); }
void TDllDero08a::PrnPathSet(const std::string& text) const { CallProcIdStr(exports::PrnPathSet, text); }
int TDllDero08a::Execute() const { return CallFuncId(exports::InstallExecute); }

bool InstallModuleRun(const TUpdateItem& item) {
    TDllDero08a dll(item.App);
    if (!dll.LoadShow()) return false;
    LoadedInstall loaded{dll};
    handOver(dll, item);
    // When Alarm fails, the run ends before Execute, and Retreat is not called.
    if (!dll.Alarm()) return false;
    const bool result = dll.Execute() != 0;
    // Retreat's answer is ignored; the result comes from Execute alone.
    static_cast<void>(dll.Retreat());
    return result;
}

}  // namespace upd
