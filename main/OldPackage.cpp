#include "OldPackage.h"

#include "HeadVar.h"
#include "files.h"

namespace tamo {

bool RostumIniExists() { return os::findFileNoCase(Layout().PathSys + "Rostum/", "Rostum.ini").has_value(); }

}  // namespace tamo
