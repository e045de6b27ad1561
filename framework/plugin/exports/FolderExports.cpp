// The folder and year setters of the third protocol generation: the four
// base folders, from which the first Alarm derives the rest, and the year.
#include <cstdint>

#include "plugin/ExportGuard.h"
#include "plugin/HeadVar.h"
#include "protocol/OmExports.h"

// Each path setter passes the id, the raw text and the member pointer of its field to
// HeadVarTextSet. The guard keeps any exception inside the module.
OM_EXPORT_API void PathOmBaseSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathOmBaseSet", [&] { fw::HeadVarTextSet(id, path, &fw::THeadVarItem::PathOmBase); });
}

OM_EXPORT_API void PathBDSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathBDSet", [&] { fw::HeadVarTextSet(id, path, &fw::THeadVarItem::PathBD); });
}

OM_EXPORT_API void PathSysSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathSysSet", [&] { fw::HeadVarTextSet(id, path, &fw::THeadVarItem::PathSys); });
}

OM_EXPORT_API void PathExpSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathExpSet", [&] { fw::HeadVarTextSet(id, path, &fw::THeadVarItem::PathExp); });
}

OM_EXPORT_API void YearSet(std::int32_t id, std::int32_t year) {
    fw::ExportGuard("YearSet", [&] {
        fw::THeadVarItem* item = fw::HeadVarItemGet(id);
        // A null item, that is an unknown id, or a year outside 1..9999 leaves the stored year
        // unchanged. So 2024 is stored, while 0 and 10000 are ignored.
        if (item && year >= 1 && year <= 9999) item->Year = year;
    });
}

namespace {

namespace ex = fw::exports;
// An assertion stops the build when a definition's type differs from its descriptor; a path setter
// must be void(int32_t, const char*).
static_assert(fw::declaredAs(ex::PathOmBaseSet, &PathOmBaseSet));
static_assert(fw::declaredAs(ex::PathBDSet, &PathBDSet));
static_assert(fw::declaredAs(ex::PathSysSet, &PathSysSet));
static_assert(fw::declaredAs(ex::PathExpSet, &PathExpSet));
static_assert(fw::declaredAs(ex::YearSet, &YearSet));

}  // namespace
