#include "OldPackage.h"

#include "HeadVar.h"
#include "files.h"

namespace tamo {

std::string RostumFolder() { return Layout().PathSys + "Rostum/"; }

std::string RostumFilePath(std::string_view Name) {
    const std::string folder = RostumFolder();
    const auto found = os::findFileNoCase(folder, Name);
    return found ? folder + *found : std::string();
}

bool RostumIniExists() { return !RostumFilePath("Rostum.ini").empty(); }

}  // namespace tamo
