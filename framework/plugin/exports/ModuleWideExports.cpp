// The exports that set what a module file keeps for all its instances, the
// same in both generations that link the generic exports: the log folder and
// level, and the application icon.
#include <cstdint>

#include "plugin/ExportGuard.h"
#include "plugin/ModuleWide.h"
#include "protocol/OmExports.h"

OM_EXPORT_API void LogPathSet(const char* folder) {
    fw::ExportGuard("LogPathSet", [&] {
        if (folder) fw::ModuleWide().LogFolder = folder;
    });
}

OM_EXPORT_API void LogLevelSet(std::int32_t level) {
    fw::ExportGuard("LogLevelSet", [&] { fw::ModuleWide().LogLevel = level; });
}

OM_EXPORT_API void AppIconDefine(const fw::OmIcon* icon) {
    fw::ExportGuard("AppIconDefine", [&] { fw::ModuleIconDefine(icon); });
}

namespace {

namespace ex = fw::exports;
static_assert(fw::declaredAs(ex::LogPathSet, &LogPathSet));
static_assert(fw::declaredAs(ex::LogLevelSet, &LogLevelSet));
static_assert(fw::declaredAs(ex::AppIconDefine, &AppIconDefine));

}  // namespace
