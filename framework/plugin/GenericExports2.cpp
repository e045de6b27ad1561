// The generic exports of the second protocol generation, the same in every
// system module that links them in; the module describes itself
// (CloneModule) and exports its own folder setters. Each export runs
// guarded: no exception leaves the module.
#include <cstdint>
#include <string>

#include "CloneRegistry.h"
#include "ExportGuard.h"
#include "OmExports.h"
#include "OmFile.h"
#include "ResultBuffer.h"

namespace {

constexpr std::size_t kVersionLength = 8;

}  // namespace

OM_EXPORT_API void VersionYYYYMMDD(char* buffer) {
    fw::ExportGuard("VersionYYYYMMDD", [&] { fw::FixedReturn(buffer, kVersionLength, fw::CloneModule().Version); });
}

OM_EXPORT_API void CloneCreate(std::int32_t* id) {
    fw::ExportGuard("CloneCreate", [&] {
        if (id) *id = fw::CloneItemNew();
    });
}

OM_EXPORT_API void CloneFree(std::int32_t id) {
    fw::ExportGuard("CloneFree", [&] { fw::CloneItemFree(id); });
}

OM_EXPORT_API void LogDefine() {
    fw::ExportGuard("LogDefine", [] { fw::ModuleLogDefine(fw::CloneModule().Name); });
}

OM_EXPORT_API void LogEnable() {
    fw::ExportGuard("LogEnable", [] { fw::ModuleLogEnable(); });
}

OM_EXPORT_API void LogDisable() {
    fw::ExportGuard("LogDisable", [] { fw::ModuleLogDisable(); });
}

OM_EXPORT_API bool Alarm(std::int32_t id) {
    return fw::ExportGuard("Alarm", false, [&] { return fw::CloneAlarm(id); });
}

OM_EXPORT_API bool Retreat(std::int32_t id) {
    return fw::ExportGuard("Retreat", false, [&] { return fw::CloneRetreat(id); });
}

namespace {

namespace ex = fw::exports;
static_assert(fw::declaredAs(ex::VersionYYYYMMDD, &VersionYYYYMMDD));
static_assert(fw::declaredAs(ex::CloneCreate, &CloneCreate));
static_assert(fw::declaredAs(ex::CloneFree, &CloneFree));
static_assert(fw::declaredAs(ex::LogDefine, &LogDefine));
static_assert(fw::declaredAs(ex::LogEnable, &LogEnable));
static_assert(fw::declaredAs(ex::LogDisable, &LogDisable));
static_assert(fw::declaredAs(ex::Alarm, &Alarm));
static_assert(fw::declaredAs(ex::Retreat, &Retreat));

}  // namespace
