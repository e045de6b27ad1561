// The folders, print settings and year the host hands the instance one by
// one before its first Alarm.
#include <string>

#include "Rost07a/Instance.h"
#include "plugin/ExportGuard.h"
#include "protocol/OmExports.h"

namespace {

using Folder = std::string rost07a::TInstance::*;

// Shared by all seven text setters. field points to one TInstance string member, so a single body
// serves every folder and the printer program. An unknown id or a null text leaves the instance as
// it was. Any value set earlier is overwritten.
void folderSet(const char* exportName, std::int32_t id, const char* text, Folder field) {
    fw::ExportGuard(exportName, [&] {
        rost07a::TInstance* item = rost07a::InstanceGet(id);
        // For example, PathDataSet passes &TInstance::DataFolder, so this assigns
        // item->DataFolder.
        if (item && text) item->*field = text;
    });
}

}  // namespace

OM_EXPORT_API void PathAppSet(std::int32_t id, const char* folder) {
    folderSet("PathAppSet", id, folder, &rost07a::TInstance::AppFolder);
}

OM_EXPORT_API void PathSystemSet(std::int32_t id, const char* folder) {
    folderSet("PathSystemSet", id, folder, &rost07a::TInstance::SystemFolder);
}

OM_EXPORT_API void PathARusSet(std::int32_t id, const char* folder) {
    folderSet("PathARusSet", id, folder, &rost07a::TInstance::ARusFolder);
}

OM_EXPORT_API void PathCorixSet(std::int32_t id, const char* folder) {
    folderSet("PathCorixSet", id, folder, &rost07a::TInstance::CorixFolder);
}

OM_EXPORT_API void PathDataSet(std::int32_t id, const char* folder) {
    folderSet("PathDataSet", id, folder, &rost07a::TInstance::DataFolder);
}

OM_EXPORT_API void PrnAppSet(std::int32_t id, const char* program) {
    // The printer program's name is stored the same way as the folders, although it is not a
    // folder.
    folderSet("PrnAppSet", id, program, &rost07a::TInstance::PrnApp);
}

OM_EXPORT_API void PrnPathSet(std::int32_t id, const char* folder) {
    folderSet("PrnPathSet", id, folder, &rost07a::TInstance::PrnFolder);
}

// The answer is the year now held; nobody reads it.
OM_EXPORT_API std::int32_t YearSet(std::int32_t id, std::int32_t year) {
    return fw::ExportGuard("YearSet", std::int32_t{0}, [&] {
        rost07a::TInstance* item = rost07a::InstanceGet(id);
        // An unknown id answers 0 and stores nothing.
        if (!item) return std::int32_t{0};
        // The year is stored exactly as given, with no range check.
        item->Year = year;
        return std::int32_t{item->Year};
    });
}

namespace {

namespace ex = fw::exports;
// Each export is checked at compile time against its entry in fw::exports. A false declaredAs
// stops the build.
static_assert(fw::declaredAs(ex::rost08a::PathAppSet, &PathAppSet));
static_assert(fw::declaredAs(ex::corix::PathSystemSet, &PathSystemSet));
static_assert(fw::declaredAs(ex::corix::PathARusSet, &PathARusSet));
static_assert(fw::declaredAs(ex::corix::PathCorixSet, &PathCorixSet));
static_assert(fw::declaredAs(ex::rost08a::PathDataSet, &PathDataSet));
static_assert(fw::declaredAs(ex::PrnAppSet, &PrnAppSet));
static_assert(fw::declaredAs(ex::rost08a::PrnPathSet, &PrnPathSet));
static_assert(fw::declaredAs(ex::rost08a::YearSet, &YearSet));

}  // namespace
