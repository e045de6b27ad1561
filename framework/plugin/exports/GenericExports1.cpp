// The generic exports of the first protocol generation, the same in every
// module that links them in (with the module-wide setters all generations
// share); the module describes itself (Gen1Module). The module keeps one
// parameter text for its host. Each export runs guarded.
#include <cstdint>
#include <string>

#include "SharedExports.h"
#include "plugin/ExportGuard.h"
#include "plugin/Gen1Module.h"
#include "plugin/ModuleWide.h"
#include "plugin/ResultBuffer.h"
#include "protocol/OmExports.h"

namespace {

using Module = fw::ModuleExports<&fw::Gen1Module>;

constexpr std::size_t kParamLength = 1023;

std::string& param() {
    static std::string text;
    return text;
}

}  // namespace

OM_EXPORT_API void VersionYYYYMMDD(char* buffer) { Module::VersionYYYYMMDD(buffer); }

// The first generation's name of LogPathSet.
OM_EXPORT_API void PathLogSet(const char* folder) {
    fw::ExportGuard("PathLogSet", [&] {
        if (folder) fw::ModuleWide().LogFolder = folder;
    });
}

OM_EXPORT_API void LogDefine() { Module::LogDefine(); }

OM_EXPORT_API void LogEnable() {
    fw::ExportGuard("LogEnable", [] { fw::ModuleLogEnable(); });
}

OM_EXPORT_API void LogDisable() {
    fw::ExportGuard("LogDisable", [] { fw::ModuleLogDisable(); });
}

OM_EXPORT_API void ApplicationDefineIcon(const fw::OmIcon* icon) {
    fw::ExportGuard("ApplicationDefineIcon", [&] { fw::ModuleIconDefine(icon); });
}

OM_EXPORT_API void ParamSet(const char* text) {
    fw::ExportGuard("ParamSet", [&] {
        if (text) param() = text;
    });
}

OM_EXPORT_API void ParamGet(char* buffer) {
    fw::ExportGuard("ParamGet", [&] { fw::FixedReturn(buffer, kParamLength, param()); });
}

// Nothing to make or free: the module's work needs no instance.
OM_EXPORT_API bool Alarm(std::int32_t) { return true; }

OM_EXPORT_API bool Retreat(std::int32_t) { return true; }

namespace {

namespace ex = fw::exports;
static_assert(fw::declaredAs(ex::VersionYYYYMMDD, &VersionYYYYMMDD));
static_assert(fw::declaredAs(ex::PathLogSet, &PathLogSet));
static_assert(fw::declaredAs(ex::LogDefine, &LogDefine));
static_assert(fw::declaredAs(ex::LogEnable, &LogEnable));
static_assert(fw::declaredAs(ex::LogDisable, &LogDisable));
static_assert(fw::declaredAs(ex::ApplicationDefineIcon, &ApplicationDefineIcon));
static_assert(fw::declaredAs(ex::ParamSet, &ParamSet));
static_assert(fw::declaredAs(ex::ParamGet, &ParamGet));
static_assert(fw::declaredAs(ex::Alarm, &Alarm));
static_assert(fw::declaredAs(ex::Retreat, &Retreat));

}  // namespace
