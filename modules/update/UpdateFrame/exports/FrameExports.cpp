// The exports of the download and disk modules other than their base-address
// setter and their runs. Each runs guarded: no exception leaves the module.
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

void fieldSet(const char* exportName, std::int32_t id, const char* text, std::string upd::TUpdateItem::*field) {
    fw::ExportGuard(exportName, [&] { upd::UpdateItemTextSet(id, text, field); });
}

}  // namespace

OM_EXPORT_API void VersionYYYYMMDD(char* buffer) { Module::VersionYYYYMMDD(buffer); }
OM_EXPORT_API void LogDefine() { Module::LogDefine(); }

OM_EXPORT_API void LogEnable() {
    fw::ExportGuard("LogEnable", [] { upd::UpdateLogEnable(); });
}

OM_EXPORT_API void LogDisable() {
    fw::ExportGuard("LogDisable", [] { upd::UpdateLogDisable(); });
}

OM_EXPORT_API void CloneCreate(std::int32_t* id) { Instances::CloneCreate(id); }
OM_EXPORT_API void CloneFree(std::int32_t id) { Instances::CloneFree(id); }
OM_EXPORT_API bool Alarm(std::int32_t id) { return Instances::Alarm(id); }
OM_EXPORT_API bool Retreat(std::int32_t id) { return Instances::Retreat(id); }

OM_EXPORT_API void PathAppSet(std::int32_t id, const char* t) { fieldSet("PathAppSet", id, t, &upd::TUpdateItem::App); }
OM_EXPORT_API void PathDataSet(std::int32_t id, const char* t) {
    fieldSet("PathDataSet", id, t, &upd::TUpdateItem::Data);
}
OM_EXPORT_API void PathSourceSet(std::int32_t id, const char* t) {
    fieldSet("PathSourceSet", id, t, &upd::TUpdateItem::Source);
}
OM_EXPORT_API void PathOmsoftSet(std::int32_t id, const char* t) {
    fieldSet("PathOmsoftSet", id, t, &upd::TUpdateItem::Omsoft);
}
OM_EXPORT_API void PathInSet(std::int32_t id, const char* t) { fieldSet("PathInSet", id, t, &upd::TUpdateItem::In); }
OM_EXPORT_API void PathDownloadSet(std::int32_t id, const char* t) {
    fieldSet("PathDownloadSet", id, t, &upd::TUpdateItem::Download);
}
OM_EXPORT_API void PrnAppSet(std::int32_t id, const char* t) { fieldSet("PrnAppSet", id, t, &upd::TUpdateItem::PrnApp); }
OM_EXPORT_API void PrnPathSet(std::int32_t id, const char* t) {
    fieldSet("PrnPathSet", id, t, &upd::TUpdateItem::PrnPath);
}

namespace {

namespace ex = fw::exports;
namespace ux = upd::exports;
static_assert(fw::declaredAs(ex::VersionYYYYMMDD, &VersionYYYYMMDD));
static_assert(fw::declaredAs(ex::CloneCreate, &CloneCreate));
static_assert(fw::declaredAs(ex::CloneFree, &CloneFree));
static_assert(fw::declaredAs(ex::LogEnable, &LogEnable));
static_assert(fw::declaredAs(ex::Alarm, &Alarm));
static_assert(fw::declaredAs(ux::PathAppSet, &PathAppSet));
static_assert(fw::declaredAs(ux::PrnPathSet, &PrnPathSet));

}  // namespace
