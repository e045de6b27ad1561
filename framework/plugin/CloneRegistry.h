// The instance registry of a second-generation module (the system modules
// Xano10a, Zami08a, Yepo08a, Fero08a, Gumo08a): a growing array of records
// indexed by the instance id. CloneCreate takes the first record that is
// not busy (else appends one), marks it busy and resets it; CloneFree only
// clears the busy mark, so the next CloneCreate may hand the same id out
// again. Alarm and Retreat count per record: the first Alarm makes the
// record's objects, the last Retreat frees them.
//
// A module describes itself by defining CloneModule() and, when it keeps
// more per instance than the count, derives its record from TCloneItem:
//
//   struct Item : fw::TCloneItem {
//       std::string SystemFolder = "../System/";
//       std::unique_ptr<TMainUse> Main;
//       bool ObjectsCreate() override { Main = std::make_unique<TMainUse>(); return true; }
//       void ObjectsFree() override { Main.reset(); }
//   };
//   const fw::TCloneModule& fw::CloneModule() {
//       static const TCloneModule module{.Name = "Xano10a", .Version = "20170519",
//                                        .ItemNew = []() -> std::unique_ptr<TCloneItem> { ... }};
//       return module;
//   }
//
// Its exports then find the instance with CloneItemGet<Item>(id) (any busy
// record) or CloneItemActive<Item>(id) (only between the first Alarm and the
// last Retreat) and answer false for an id that gives none. The generic
// exports (om_plugin ... GENERIC_EXPORTS_GEN2) are VersionYYYYMMDD,
// CloneCreate, CloneFree, LogPathSet, LogLevelSet, LogDefine, LogEnable,
// LogDisable, AppIconDefine, Alarm and Retreat; the folder setters differ
// from module to module, so each module exports its own.
//
// Sound where the older modules were not: a reused record is a fresh one
// (whatever the old instance left is freed, not forgotten), and Alarm,
// Retreat and the module's exports refuse an id that is not handed out.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ModuleWide.h"

namespace fw {

// One instance. The record owns what its objects are, so that dropping it
// frees them.
struct TCloneItem {
    virtual ~TCloneItem() = default;

    std::int32_t AlarmCount = 0;

    // The first Alarm: makes the instance's objects; false (or raising) undoes
    // the Alarm, after ObjectsFree.
    [[nodiscard]] virtual bool ObjectsCreate() { return true; }
    // The last Retreat, a failed first Alarm, and a live record that is
    // reused or dropped: frees whatever ObjectsCreate made (also in part).
    virtual void ObjectsFree() {}
};

// What a second-generation module tells the framework about itself.
struct TCloneModule {
    std::string_view Name;     // "Xano10a": the log prefix is Name + ": "
    std::string_view Version;  // "YYYYMMDD"
    // A record with the module's defaults; null stands for a plain TCloneItem.
    std::unique_ptr<TCloneItem> (*ItemNew)() = nullptr;
    // Alarm and Retreat log their calls: "Alarm(0)..." at level 11 and
    // "Alarm(0)=True AlarmCount(0)=1" at level 10 (Zami08a, Gumo08a).
    bool AlarmLogged = false;
};

// Defined by each second-generation module.
const TCloneModule& CloneModule();

std::int32_t CloneItemNew();                    // body of CloneCreate
void CloneItemFree(std::int32_t id);            // body of CloneFree; an id not handed out changes nothing
TCloneItem* CloneItemFind(std::int32_t id);     // a busy record, or null
TCloneItem* CloneItemAlarmed(std::int32_t id);  // the same, only while its count is above 0
[[nodiscard]] bool CloneAlarm(std::int32_t id);               // body of Alarm: false only for an id not handed out or failed objects
[[nodiscard]] bool CloneRetreat(std::int32_t id);             // body of Retreat: false only for an id not handed out

// The module's own record type.
template <typename T>
T* CloneItemGet(std::int32_t id) {
    return dynamic_cast<T*>(CloneItemFind(id));
}
template <typename T>
T* CloneItemActive(std::int32_t id) {
    return dynamic_cast<T*>(CloneItemAlarmed(id));
}

}  // namespace fw
