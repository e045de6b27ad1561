// The folders of a card-index instance, derived from the four roots the
// host gave it. Each root must be enterable (else the retry box); the folder
// below it is made silently when missing. The steps run in order and the
// first that fails ends the activation; fields set so far keep their values.
#include "HeadVar.h"
#include "files/OmDir.h"

namespace rost16a {

namespace {

// Field := Base, then Name below it ensured; on success the field is the
// full path of Name with a final "/".
bool folderEnsure(std::string& field, const std::string& base, std::string_view name) {
    field = base;
    return om::FolderEnsure(field, name, true, true);
}

bool programFoldersMake(THeadVarItem& item) {
    if (!folderEnsure(item.ProgramFolder, item.PathOmBase, "Tamo")) return false;
    if (!folderEnsure(item.DataRoot, item.PathBD, "Tamo/Data")) return false;
    if (!folderEnsure(item.LocalFolder, item.PathExp, "Tamo")) return false;
    item.SharedData = item.DataRoot;
    if (!folderEnsure(item.LocalData, item.LocalFolder, "Data")) return false;
    if (!folderEnsure(item.DllFolder, item.ProgramFolder, "Dll")) return false;
    if (!folderEnsure(item.SystemFolder, item.PathSys, "System")) return false;
    if (!folderEnsure(item.ARusFolder, item.SystemFolder, "ARus")) return false;
    return folderEnsure(item.CorixFolder, item.PathOmBase, "Corix");
}

// The host's log folder wins; without one the module logs, and has every
// module it binds log, into the local Log folder.
bool logFolderMake(const THeadVarItem& item) {
    fw::TModuleWide& wide = fw::ModuleWide();
    if (!wide.LogFolder.empty()) return true;
    std::string folder;
    if (!folderEnsure(folder, item.LocalFolder, "Log")) return false;
    wide.LogFolder = folder;
    return true;
}

bool yearFoldersMake(THeadVarItem& item) {
    if (!folderEnsure(item.RtfFolder, item.LocalFolder, "Rtf")) return false;
    item.LocalSettingsFile = item.LocalData + "Init.OmB";
    item.SharedSettingsFile = item.SharedData + "Init.OmB";
    return folderEnsure(item.YearFolder, item.DataRoot, fw::YearDigits(item.Year));
}

}  // namespace

bool HeadVarFoldersMake(std::int32_t id) {
    THeadVarItem* item = HeadVarItemGet(id);
    return item && programFoldersMake(*item) && logFolderMake(*item) && yearFoldersMake(*item);
}

}  // namespace rost16a
