/*
 * Keeps the instances as owned records in a static vector, searched by Id. A new id is one above
 * the highest live id. The first HeadVarAlarm runs FoldersMake (the module's hook or the standard
 * derivation) and then ObjectsCreate; if either fails, the count goes back and ObjectsFree runs.
 * The standard derivation builds every folder from the four host folders in a fixed order. It can
 * also set the log folder for the whole module. The last HeadVarRetreat frees the objects.
 */
#include "HeadVar.h"

#include <algorithm>

#include "files/OmDir.h"
#include "files/OmFile.h"
#include "strings/OmSys.h"

namespace fw {

namespace {

// The registry owns the records, so erasing one destroys it together with anything its derived
// type holds.
std::vector<std::unique_ptr<THeadVarItem>>& headVarRegistry() {
    static std::vector<std::unique_ptr<THeadVarItem>> items;
    return items;
}

// Creates the folder with every missing folder on the way, silently; true
// when it exists afterwards.
bool folderMake(const std::string& folder) {
    om::TOmDir dir;
    dir.Silent = true;
    return dir.FolderMake(folder);
}

// A hook that raises counts as failed: the registry must stay consistent.
bool hookRun(bool (*hook)(std::int32_t), std::int32_t id) {
    // A null hook counts as success.
    if (!hook) return true;
    try {
        return hook(id);
    } catch (...) {
        return false;
    }
}

// The base must already end with "/": "X/" and "Tamo" give "X/Tamo/".
std::string subfolder(const std::string& base, std::string_view name) { return base + std::string(name) + "/"; }

}  // namespace

std::int32_t HeadVarItemNew() {
    const TPluginModule& module = PluginModule();
    std::unique_ptr<THeadVarItem> item = module.ItemNew ? module.ItemNew() : nullptr;
    if (!item) item = std::make_unique<THeadVarItem>();
    std::int32_t highest = -1;
    // With live ids 0 and 3 the new id is 4, and an empty registry starts at 0. Freeing the
    // highest id lets it be handed out again.
    for (const auto& other : headVarRegistry()) highest = std::max(highest, other->Id);
    item->Id = highest + 1;
    // The year and file name start from the module's defaults; the host may set others before the
    // first Alarm.
    item->Year = module.Year;
    item->FileName = module.FileName;
    headVarRegistry().push_back(std::move(item));
    // The record is read back through back(), because item has been moved from.
    return headVarRegistry().back()->Id;
}

void HeadVarItemFree(std::int32_t id) {
    std::erase_if(headVarRegistry(), [id](const auto& item) { return item->Id == id; });
}

THeadVarItem* HeadVarItemFind(std::int32_t id) {
    for (const auto& item : headVarRegistry())
        if (item->Id == id) return item.get();
    return nullptr;
}

// -1 is the Id of a record that was never registered, so it is never looked up.
THeadVarItem* HeadVarItemGet(std::int32_t id) { return id == -1 ? nullptr : HeadVarItemFind(id); }

THeadVarItem* HeadVarItemActive(std::int32_t id) {
    THeadVarItem* item = HeadVarItemGet(id);
    return item && item->AlarmCount > 0 ? item : nullptr;
}

std::string YearDigits(std::int32_t Year) { return om::StrPadLeft(om::IntToText(Year), '0', 4); }

void HeadVarTextSet(std::int32_t id, const char* text, std::string THeadVarItem::*field) {
    THeadVarItem* item = HeadVarItemGet(id);
    // A null text leaves the field unchanged.
    if (item && text) item->*field = text;
}

bool HeadVarFoldersMakeStd(std::int32_t id) {
    THeadVarItem* item = HeadVarItemGet(id);
    if (!item) return false;
    bool made = true;
    // Each field is always assigned. Once a creation fails, made stays false, and the later
    // folders are derived but not created.
    auto make = [&made](std::string& field, std::string folder) {
        field = std::move(folder);
        if (made) made = folderMake(field);
    };
    make(item->ProgramFolder, subfolder(item->PathOmBase, "Tamo"));
    // PathBD "X/" gives DataRoot "X/Tamo/Data/".
    make(item->DataRoot, subfolder(subfolder(item->PathBD, "Tamo"), "Data"));
    make(item->LocalFolder, subfolder(item->PathExp, "Tamo"));
    // SharedData is the same folder as DataRoot, so it needs no creation of its own.
    item->SharedData = item->DataRoot;
    make(item->LocalData, subfolder(item->LocalFolder, "Data"));
    make(item->DllFolder, subfolder(item->ProgramFolder, "Dll"));
    make(item->SystemFolder, subfolder(item->PathSys, "System"));
    // This relies on SystemFolder from the line above, so the order of these steps matters.
    make(item->ARusFolder, subfolder(item->SystemFolder, "ARus"));
    make(item->CorixFolder, subfolder(item->PathOmBase, "Corix"));
    // The host's log folder wins; without one the module logs locally. It is
    // a setting of the whole module, so it is kept only once it exists.
    TModuleWide& wide = ModuleWide();
    // The log folder is tried only when none is set and every earlier folder was made. A failure
    // here also stops the creation of the folders after it.
    if (wide.LogFolder.empty() && made) {
        std::string log = subfolder(item->LocalFolder, "Log");
        made = folderMake(log);
        if (made) wide.LogFolder = log;
    }
    make(item->RtfFolder, subfolder(item->LocalFolder, "Rtf"));
    // Only the settings file paths are set here; no file is created.
    item->LocalSettingsFile = item->LocalData + "Init.OmB";
    item->SharedSettingsFile = item->SharedData + "Init.OmB";
    // Year 2008 gives DataRoot + "2008/", and year 7 gives "0007/".
    make(item->YearFolder, subfolder(item->DataRoot, YearDigits(item->Year)));
    return made;
}

bool HeadVarFoldersMake(std::int32_t id) {
    auto hook = PluginModule().FoldersMake;
    return hookRun(hook ? hook : HeadVarFoldersMakeStd, id);
}

bool HeadVarObjectsCreate(std::int32_t id) { return hookRun(PluginModule().ObjectsCreate, id); }

bool HeadVarObjectsFree(std::int32_t id) {
    // The hook's answer is ignored; freeing is reported as done.
    hookRun(PluginModule().ObjectsFree, id);
    return true;
}

bool HeadVarAlarm(std::int32_t id) {
    std::string call = "Alarm(" + om::IntToText(id) + ")";
    om::LogWrite(10, call + "...");
    bool result = false;
    if (THeadVarItem* item = HeadVarItemGet(id)) {
        ++item->AlarmCount;
        // Objects are made only after the folders; if the folders fail, ObjectsCreate is not
        // called.
        result = item->AlarmCount > 1 || (HeadVarFoldersMake(id) && HeadVarObjectsCreate(id));
        if (!result) {
            --item->AlarmCount;
            // The count goes back before freeing, so a failed first Alarm leaves the record as if
            // never alarmed.
            HeadVarObjectsFree(id);
        }
        // The count is logged only for an id that names a record.
        om::LogWrite(10, call + ": AlarmCount=" + om::IntToText(item->AlarmCount));
    }
    om::LogWrite(10, call + "=" + (result ? "True" : "False"));
    return result;
}

bool HeadVarRetreat(std::int32_t id) {
    std::string call = "Retreat(" + om::IntToText(id) + ")";
    om::LogWrite(10, call + "...");
    bool result = false;
    if (THeadVarItem* item = HeadVarItemGet(id)) {
        // A Retreat at count 0 answers false here, whereas CloneRetreat answers true for any busy
        // id.
        if (item->AlarmCount > 0) {
            --item->AlarmCount;
            if (item->AlarmCount == 0) HeadVarObjectsFree(id);
            result = true;
        }
        om::LogWrite(10, call + ": AlarmCount=" + om::IntToText(item->AlarmCount));
    }
    om::LogWrite(10, call + "=" + (result ? "True" : "False"));
    return result;
}

}  // namespace fw
