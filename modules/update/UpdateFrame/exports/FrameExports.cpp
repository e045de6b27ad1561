// The exports of the update service's modules other than their runs and the
// folders only the download and disk modules have. Each runs guarded: no
// exception leaves the module.
#include <cstdint>
#include <string>

#include "SharedExports.h"
#include "UpdateFrame/UpdateExports.h"
#include "UpdateFrame/UpdateItem.h"
#include "UpdateFrame/UpdateModule.h"

namespace {

using Module = fw::ModuleExports<&upd::ThisModule>;
using Instances = fw::InstanceExports<&upd::UpdateItemNew, &upd::UpdateItemFree, &upd::UpdateAlarm,
                                      &upd::UpdateRetreat>;

}  // namespace

// Module's members are bound to ThisModule. These two calls are not wrapped in ExportGuard here,
// unlike LogEnable and LogDisable below.
OM_EXPORT_API void VersionYYYYMMDD(char* buffer) { Module::VersionYYYYMMDD(buffer); }
OM_EXPORT_API void LogDefine() { Module::LogDefine(); }

OM_EXPORT_API void LogEnable() {
    // This overload of the guard takes no fallback result, since the export returns nothing.
    fw::ExportGuard("LogEnable", [] { upd::UpdateLogEnable(); });
}

OM_EXPORT_API void LogDisable() {
    fw::ExportGuard("LogDisable", [] { upd::UpdateLogDisable(); });
}

// Instances binds creation, freeing, Alarm and Retreat to the item functions named in its alias;
// CloneCreate returns the new id through its pointer.
OM_EXPORT_API void CloneCreate(std::int32_t* id) { Instances::CloneCreate(id); }
OM_EXPORT_API void CloneFree(std::int32_t id) { Instances::CloneFree(id); }
OM_EXPORT_API bool Alarm(std::int32_t id) { return Instances::Alarm(id); }
OM_EXPORT_API bool Retreat(std::int32_t id) { return Instances::Retreat(id); }

// Each setter passes its export name and a member pointer that picks the TUpdateItem field, so one
// UpdateFieldSet serves every path and printer field.
OM_EXPORT_API void PathAppSet(std::int32_t id, const char* t) { upd::UpdateFieldSet("PathAppSet", id, t, &upd::TUpdateItem::App); }
OM_EXPORT_API void PathDataSet(std::int32_t id, const char* t) {
    upd::UpdateFieldSet("PathDataSet", id, t, &upd::TUpdateItem::Data);
}
OM_EXPORT_API void PathSourceSet(std::int32_t id, const char* t) {
    upd::UpdateFieldSet("PathSourceSet", id, t, &upd::TUpdateItem::Source);
}
OM_EXPORT_API void PathOmsoftSet(std::int32_t id, const char* t) {
    upd::UpdateFieldSet("PathOmsoftSet", id, t, &upd::TUpdateItem::Omsoft);
}
OM_EXPORT_API void PrnAppSet(std::int32_t id, const char* t) { upd::UpdateFieldSet("PrnAppSet", id, t, &upd::TUpdateItem::PrnApp); }
OM_EXPORT_API void PrnPathSet(std::int32_t id, const char* t) {
    upd::UpdateFieldSet("PrnPathSet", id, t, &upd::TUpdateItem::PrnPath);
}

namespace {

namespace ex = fw::exports;
namespace ux = upd::exports;
// These seven checks fail the build when a definition's signature differs from its declared
// export.
static_assert(fw::declaredAs(ex::VersionYYYYMMDD, &VersionYYYYMMDD));
static_assert(fw::declaredAs(ex::CloneCreate, &CloneCreate));
static_assert(fw::declaredAs(ex::CloneFree, &CloneFree));
static_assert(fw::declaredAs(ex::LogEnable, &LogEnable));
static_assert(fw::declaredAs(ex::Alarm, &Alarm));
static_assert(fw::declaredAs(ux::PathAppSet, &PathAppSet));
static_assert(fw::declaredAs(ux::PrnPathSet, &PrnPathSet));

}  // namespace
