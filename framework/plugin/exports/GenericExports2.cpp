// The generic exports of the second protocol generation, the same in every
// system module that links them in; the module describes itself
// (CloneModule) and exports its own folder setters. Each export runs
// guarded: no exception leaves the module.
#include <cstdint>

#include "SharedExports.h"
#include "plugin/CloneRegistry.h"
#include "plugin/ExportGuard.h"
#include "plugin/ModuleWide.h"
#include "protocol/OmExports.h"

namespace {

using Module = fw::ModuleExports<&fw::CloneModule>;
using Instances = fw::InstanceExports<&fw::CloneItemNew, &fw::CloneItemFree, &fw::CloneAlarm, &fw::CloneRetreat>;

}  // namespace

OM_EXPORT_API void VersionYYYYMMDD(char* buffer) { Module::VersionYYYYMMDD(buffer); }

OM_EXPORT_API void CloneCreate(std::int32_t* id) { Instances::CloneCreate(id); }

OM_EXPORT_API void CloneFree(std::int32_t id) { Instances::CloneFree(id); }

OM_EXPORT_API void LogDefine() { Module::LogDefine(); }

OM_EXPORT_API void LogEnable() {
    fw::ExportGuard("LogEnable", [] { fw::ModuleLogEnable(); });
}

OM_EXPORT_API void LogDisable() {
    fw::ExportGuard("LogDisable", [] { fw::ModuleLogDisable(); });
}

OM_EXPORT_API bool Alarm(std::int32_t id) { return Instances::Alarm(id); }

OM_EXPORT_API bool Retreat(std::int32_t id) { return Instances::Retreat(id); }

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
