// What a module of the update service tells its frame: its name (the log
// prefix is Name + ": ") and version. Defined by each module file.
#pragma once

#include <cstdint>
#include <string_view>

namespace upd {

struct TUpdateModule {
    std::string_view Name;
    std::string_view Version = "20151111";
};

const TUpdateModule& ThisModule();

// The banners of the service's modules: at every enable 20 full stops and
// the version, at every disable 20 colons, both at level 0. Without a stored
// log folder the log stays off.
void UpdateLogEnable();
void UpdateLogDisable();

// Alarm and Retreat hold no state: each logs its call at level 10 and
// answers true.
bool UpdateAlarm(std::int32_t id);
bool UpdateRetreat(std::int32_t id);

}  // namespace upd
