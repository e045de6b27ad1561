/*
 * Hands a module just bound the program's layout before its first Alarm. One call sets the log
 * folder and level, then defines and enables the log and passes the application icon. The other
 * passes the four root folders, an empty print program and the year.
 */
#include "ModuleSetup.h"

#include "TamoVar.h"
#include "host/Tamo16.h"
#include "ui/application.h"

namespace tamo {

void ModuleLogSetup(const fw::TOmDllFrm& Dll) {
    const TLayout& L = Layout();
    Dll.LogPathSet(L.LogPath);
    Dll.LogLevelSet(L.LogLevel);
    Dll.LogDefine();
    Dll.LogEnable();
    Dll.AppIconDefine(ui::application().icon());
}

void Tamo16Setup(const fw::TTamo16& Dll, int Year) {
    const TLayout& L = Layout();
    Dll.PathOmBaseSet(L.PathOmBase);
    Dll.PathBDSet(L.PathBD);
    Dll.PathSysSet(L.PathSys);
    Dll.PathExpSet(L.PathExp);
    Dll.PrnAppSet("");
    Dll.YearSet(Year);
}

}  // namespace tamo
