// The folders, print folder and year as the second generation hands them to
// an older card-index build: each folder by itself; the first Alarm derives
// the rest.
#include <cstdint>

#include "plugin/ExportGuard.h"
#include "plugin/HeadVar.h"
#include "protocol/OmExports.h"

namespace {

using Item = fw::THeadVarItem;

}  // namespace

OM_EXPORT_API void PathAppSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathAppSet", [&] { fw::HeadVarTextSet(id, path, &Item::ProgramFolder); });
}

OM_EXPORT_API void PathSystemSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathSystemSet", [&] { fw::HeadVarTextSet(id, path, &Item::SystemFolder); });
}

OM_EXPORT_API void PathARusSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathARusSet", [&] { fw::HeadVarTextSet(id, path, &Item::ARusFolder); });
}

OM_EXPORT_API void PathCorixSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathCorixSet", [&] { fw::HeadVarTextSet(id, path, &Item::CorixFolder); });
}

OM_EXPORT_API void PathDataSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathDataSet", [&] { fw::HeadVarTextSet(id, path, &Item::DataRoot); });
}

OM_EXPORT_API void PrnPathSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PrnPathSet", [&] { fw::HeadVarTextSet(id, path, &Item::RtfFolder); });
}

// The year taken; the answer is the year the instance works on.
OM_EXPORT_API std::int32_t YearSet(std::int32_t id, std::int32_t year) {
    return fw::ExportGuard("YearSet", std::int32_t(0), [&] {
        Item* item = fw::HeadVarItemGet(id);
        if (!item) return std::int32_t(0);
        if (year >= 1 && year <= 9999) item->Year = year;
        return item->Year;
    });
}

namespace {

namespace ex = fw::exports;
static_assert(fw::declaredAs(ex::rost08a::PathAppSet, &PathAppSet));
static_assert(fw::declaredAs(ex::corix::PathSystemSet, &PathSystemSet));
static_assert(fw::declaredAs(ex::corix::PathARusSet, &PathARusSet));
static_assert(fw::declaredAs(ex::corix::PathCorixSet, &PathCorixSet));
static_assert(fw::declaredAs(ex::rost08a::PathDataSet, &PathDataSet));
static_assert(fw::declaredAs(ex::rost08a::PrnPathSet, &PrnPathSet));
static_assert(fw::declaredAs(ex::rost08a::YearSet, &YearSet));

}  // namespace
