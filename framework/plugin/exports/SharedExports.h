// Bodies of the generic exports that the protocol generations answer alike;
// each generation's exports hand over to them, naming where it keeps its
// module description and its instances. Each body runs guarded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plugin/ExportGuard.h"
#include "plugin/ModuleWide.h"
#include "plugin/ResultBuffer.h"

namespace fw {

// VersionYYYYMMDD and LogDefine, from the module's description (a function
// answering a record with Name and Version).
template <auto ModuleOf>
struct ModuleExports {
    static constexpr std::size_t kVersionLength = 8;

    static void VersionYYYYMMDD(char* buffer) {
        ExportGuard("VersionYYYYMMDD", [&] { FixedReturn(buffer, kVersionLength, ModuleOf().Version); });
    }
    static void LogDefine() {
        ExportGuard("LogDefine", [] { ModuleLogDefine(ModuleOf().Name); });
    }
};

// CloneCreate, CloneFree, Alarm and Retreat, from the instance registry.
template <auto ItemNew, auto ItemFree, auto AlarmOf, auto RetreatOf>
struct InstanceExports {
    static void CloneCreate(std::int32_t* id) {
        ExportGuard("CloneCreate", [&] {
            if (id) *id = ItemNew();
        });
    }
    static void CloneFree(std::int32_t id) {
        ExportGuard("CloneFree", [&] { ItemFree(id); });
    }
    static bool Alarm(std::int32_t id) {
        return ExportGuard("Alarm", false, [&] { return AlarmOf(id); });
    }
    static bool Retreat(std::int32_t id) {
        return ExportGuard("Retreat", false, [&] { return RetreatOf(id); });
    }
};

}  // namespace fw
