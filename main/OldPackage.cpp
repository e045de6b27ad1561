/*
 * Finds the older package's folder and files under the layout's system folder, and words the note
 * a failure box adds about the copy of its tables.
 */
#include "OldPackage.h"

#include "TamoVar.h"
#include "oldpackage/OldPackageFolder.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

std::string RostumFolder() { return fw::OldPackageFolderIn(Layout().PathSys); }

std::string RostumFilePath(std::string_view Name) { return fw::OldPackageFilePath(RostumFolder(), Name); }

// The package counts as in use only when its ini file is found in some letter case.
bool RostumIniExists() { return !RostumFilePath("Rostum.ini").empty(); }

std::string RostumBackupTold(bool Made, const std::string& Folder) {
    if (Made) return "\rКопия таблиц пакета \"Окладия\" до установки:\r"_cp + Folder + "\r";
    // A copy neither made nor named was never begun, so nothing is added.
    if (Folder.empty()) return {};
    return "\rКопия таблиц пакета \"Окладия\" НЕ создана:\r"_cp + Folder + "\rТаблицы НЕ изменены.\r"_cp;
}

}  // namespace tamo
