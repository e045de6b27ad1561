// The category reference of the second protocol generation: per instance
// the system folder and, from the first Alarm to the last Retreat, the
// schema of the category book, whose file is fixed at that first Alarm.
#include <memory>
#include <string>

#include "Zami08a/book/CategoryCalls.h"
#include "Zami08a/book/CategoryFields.h"
#include "Zami08a/book/MainUse.h"
#include "plugin/CloneRegistry.h"
#include "plugin/ExportGuard.h"
#include "protocol/OmExports.h"

namespace zami08a {

namespace {

struct Item : fw::TCloneItem {
    std::string SystemFolder = "../System/";
    std::string BookFile = SystemFolder + std::string(zami::kBookFile);
    std::unique_ptr<zami::TMainUse> Schema;

    bool ObjectsCreate() override {
        Schema = std::make_unique<zami::TMainUse>();
        Schema->FileNameSet(BookFile);
        return true;
    }
    void ObjectsFree() override { Schema.reset(); }
};

// The instance's schema while it is alarmed, else null.
zami::TMainUse* schemaOf(std::int32_t id) {
    Item* item = fw::CloneItemActive<Item>(id);
    return item ? item->Schema.get() : nullptr;
}

std::string systemFolderOf(std::int32_t id) {
    const Item* item = fw::CloneItemGet<Item>(id);
    return item ? item->SystemFolder : std::string();
}

}  // namespace
}  // namespace zami08a

const fw::TCloneModule& fw::CloneModule() {
    static const TCloneModule module{
        .Name = "Zami08a",
        .Version = "20101213",
        .ItemNew = []() -> std::unique_ptr<TCloneItem> { return std::make_unique<zami08a::Item>(); },
        .AlarmLogged = true,
    };
    return module;
}

using zami08a::schemaOf;

// The book moves with the folder only until the first Alarm fixes it.
OM_EXPORT_API void PathSystemSet(std::int32_t id, const char* folder) {
    fw::ExportGuard("PathSystemSet", [&] {
        auto* item = fw::CloneItemGet<zami08a::Item>(id);
        if (!item || !folder) return;
        item->SystemFolder = folder;
        item->BookFile = item->SystemFolder + std::string(zami::kBookFile);
    });
}

OM_EXPORT_API bool ExecuteCard(std::int32_t id, const char* caption, char* buffer, std::int32_t* length) {
    return fw::ExportGuard("ExecuteCard", false, [&] {
        return zami::CategoryPickCall(schemaOf(id), id, zami08a::systemFolderOf(id), caption, nullptr, buffer,
                                      length);
    });
}

OM_EXPORT_API bool ExecutePeriodCard(std::int32_t id, const char* caption, const char* date, char* buffer,
                                     std::int32_t* length) {
    return fw::ExportGuard("ExecutePeriodCard", false, [&] {
        return zami::CategoryPickCall(schemaOf(id), id, zami08a::systemFolderOf(id), caption, date, buffer, length);
    });
}

OM_EXPORT_API bool FindNameOf(std::int32_t id, const char* code, char* buffer, std::int32_t* length) {
    return fw::ExportGuard("FindNameOf", false,
                           [&] { return zami::CategoryNameCall(schemaOf(id), code, buffer, length); });
}

OM_EXPORT_API bool FindKOfName(std::int32_t id, const char* name, char* buffer, std::int32_t* length) {
    return fw::ExportGuard("FindKOfName", false,
                           [&] { return zami::CategoryCodeOfNameCall(schemaOf(id), name, buffer, length); });
}

OM_EXPORT_API bool FindKOfNamePeriod(std::int32_t id, const char* name, const char* date, char* buffer,
                                     std::int32_t* length) {
    return fw::ExportGuard("FindKOfNamePeriod", false, [&] {
        return zami::CategoryCodeOfNamePeriodCall(schemaOf(id), name, date, buffer, length);
    });
}

namespace {

namespace ex = fw::exports::zami08a;
static_assert(fw::declaredAs(fw::exports::corix::PathSystemSet, &PathSystemSet));
static_assert(fw::declaredAs(ex::ExecuteCard, &ExecuteCard));
static_assert(fw::declaredAs(ex::ExecutePeriodCard, &ExecutePeriodCard));
static_assert(fw::declaredAs(ex::FindNameOf, &FindNameOf));
static_assert(fw::declaredAs(ex::FindKOfName, &FindKOfName));
static_assert(fw::declaredAs(ex::FindKOfNamePeriod, &FindKOfNamePeriod));

}  // namespace
