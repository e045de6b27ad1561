// A module of the first protocol generation (Fero07a, Gumo07a, Zami07a):
// no instances, module-wide state only. Its generic exports (om_plugin ...
// GENERIC_EXPORTS_GEN1) are VersionYYYYMMDD, the log exports under both
// folder names (LogPathSet and PathLogSet), the icon under both names
// (ApplicationDefineIcon and AppIconDefine), ParamSet and ParamGet, and
// Alarm and Retreat, which take no id and answer true.
#pragma once

#include <string_view>

namespace fw {

struct TGen1Module {
    std::string_view Name;     // "Fero07a": the log prefix is Name + ": "
    std::string_view Version;  // "YYYYMMDD"
};

// Defined by each first-generation module.
const TGen1Module& Gen1Module();

}  // namespace fw
