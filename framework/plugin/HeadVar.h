// The module side of the plug-in protocol. Every host that binds a module
// gets an instance of its own: a record in the module's registry, made by
// CloneCreate and dropped by CloneFree. Alarm and Retreat count per instance;
// the first Alarm derives and creates the folders and makes the instance's
// objects, the last Retreat frees them.
//
// A module describes itself by defining PluginModule(): its name, version,
// database file name, default year and the hooks through which the registry
// makes and frees the module's own objects. Everything here is per module
// file: each module links its own copy of the framework.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ModuleWide.h"

namespace fw {

// One instance. The host sets the four base folders, the print program, the
// year and (rarely) the file name; the first Alarm derives the rest from
// them. Folders end with "/". A module that keeps more per instance derives
// its own record: objects its hooks make belong there, so that disposing a
// record frees them.
struct THeadVarItem {
    virtual ~THeadVarItem() = default;

    std::int32_t Id = -1;
    std::int32_t AlarmCount = 0;
    std::string PathOmBase;  // base folder
    std::string PathBD;      // database folder
    std::string PathSys;     // service folder
    std::string PathExp;     // export folder
    std::string ProgramFolder;       // PathOmBase + "Tamo/"
    std::string DataRoot;            // PathBD + "Tamo/Data/"
    std::string LocalFolder;         // PathExp + "Tamo/"
    std::string DllFolder;           // ProgramFolder + "Dll/"
    std::string SystemFolder;        // PathSys + "System/"
    std::string ARusFolder;          // SystemFolder + "ARus/"
    std::string CorixFolder;         // PathOmBase + "Corix/"
    std::string LocalData;           // LocalFolder + "Data/"
    std::string SharedData;          // DataRoot
    std::string LocalSettingsFile;   // LocalData + "Init.OmB"
    std::string SharedSettingsFile;  // SharedData + "Init.OmB"
    std::string PrnApp;              // print program
    std::string RtfFolder;           // LocalFolder + "Rtf/"
    std::string YearFolder;          // DataRoot + the year in four digits + "/"
    std::int32_t Year = 0;
    std::string FileName;  // the module's database file: YearFolder + FileName + FileExt
    std::string FileExt = ".OmB";
};

// What a module tells the framework about itself. Hooks get the instance id;
// a null hook succeeds without doing anything, except FoldersMake, whose
// null stands for the standard derivation (HeadVarFoldersMakeStd).
struct TPluginModule {
    std::string_view Name;      // "Hule09a": the log prefix is Name + ": "
    std::string_view Version;   // "YYYYMMDD"
    std::string_view FileName;  // default database file name: "Otps", "Main"
    std::int32_t Year = 2008;   // working year until the host sets one
    std::unique_ptr<THeadVarItem> (*ItemNew)() = nullptr;  // the module's own record
    bool (*FoldersMake)(std::int32_t id) = nullptr;
    bool (*ObjectsCreate)(std::int32_t id) = nullptr;
    bool (*ObjectsFree)(std::int32_t id) = nullptr;
};

// Defined by each module.
const TPluginModule& PluginModule();

std::int32_t HeadVarItemNew();             // body of CloneCreate
void HeadVarItemFree(std::int32_t id);     // body of CloneFree; an unknown id changes nothing
THeadVarItem* HeadVarItemFind(std::int32_t id);
THeadVarItem* HeadVarItemGet(std::int32_t id);     // none for -1
THeadVarItem* HeadVarItemActive(std::int32_t id);  // only while its objects exist (after Alarm)

// Sets a text field of the instance (a folder the host hands over); nothing
// for an unknown id or no text.
void HeadVarTextSet(std::int32_t id, const char* text, std::string THeadVarItem::*field);

// The module's own record type, or none.
template <typename T>
T* HeadVarItemGetAs(std::int32_t id) {
    return dynamic_cast<T*>(HeadVarItemGet(id));
}

// The year as four digits, left-padded with "0": the year folder's name.
std::string YearDigits(std::int32_t Year);

// The standard first-Alarm folders: derives every folder of the instance and
// creates them in order; the first that cannot be created stops the creating
// (the rest are still derived). True when all were made.
[[nodiscard]] bool HeadVarFoldersMakeStd(std::int32_t id);
[[nodiscard]] bool HeadVarFoldersMake(std::int32_t id);    // the module's hook or the standard
[[nodiscard]] bool HeadVarObjectsCreate(std::int32_t id);  // the module's hook
bool HeadVarObjectsFree(std::int32_t id);    // the module's hook; always true

[[nodiscard]] bool HeadVarAlarm(std::int32_t id);    // body of Alarm
[[nodiscard]] bool HeadVarRetreat(std::int32_t id);  // body of Retreat

}  // namespace fw
