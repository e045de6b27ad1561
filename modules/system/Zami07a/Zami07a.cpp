// The category reference of the first protocol generation: one system
// folder and one category book for the whole module, made by the host's
// MainOmBCreate and freed by MainOmBFree; the exports take no instance id.
#include <memory>
#include <string>

#include "Zami08a/book/CategoryCalls.h"
#include "Zami08a/book/CategoryFields.h"
#include "Zami08a/book/MainUse.h"
#include "plugin/ExportGuard.h"
#include "plugin/Gen1Module.h"
#include "protocol/OmExports.h"

// Gives the module's name and version string for the first-generation interface; the static is
// built on the first call.
const fw::TGen1Module& fw::Gen1Module() {
    static const TGen1Module module{.Name = "Zami07a", .Version = "20080121"};
    return module;
}

namespace zami07a {

namespace {

// SystemFolder keeps "../System/" until PathSystemSet replaces it; Schema stays empty until
// MainOmBCreate runs.
struct Settings {
    std::string SystemFolder = "../System/";
    std::unique_ptr<zami::TMainUse> Schema;
};

// A function-local static, so the settings exist on their first use by any export, whatever order
// static initialisation takes.
Settings& settings() {
    static Settings s;
    return s;
}

// Null before MainOmBCreate and after MainOmBFree; the calls below pass it on as it stands.
zami::TMainUse* schema() { return settings().Schema.get(); }

}  // namespace
}  // namespace zami07a

using zami07a::schema;
using zami07a::settings;

OM_EXPORT_API void PathSystemSet(const char* folder) {
    fw::ExportGuard("PathSystemSet", [&] {
        // A null folder is ignored and the current folder is kept. The book file name is appended
        // directly, which is why the default ends with "/".
        if (folder) settings().SystemFolder = folder;
    });
}

// The book is the system folder's at this moment; a second call starts a
// fresh schema on the folder then set.
OM_EXPORT_API void MainOmBCreate() {
    fw::ExportGuard("MainOmBCreate", [] {
        // Replacing Schema frees any earlier book. The file name uses SystemFolder as it is at
        // this moment, so a different folder must be set before this call.
        settings().Schema = std::make_unique<zami::TMainUse>();
        settings().Schema->FileNameSet(settings().SystemFolder + std::string(zami::kBookFile));
    });
}

OM_EXPORT_API void MainOmBFree() {
    // After the reset, the exports below pass a null schema on.
    fw::ExportGuard("MainOmBFree", [] { settings().Schema.reset(); });
}

OM_EXPORT_API bool ExecuteCard(const char* caption, char* buffer, std::int32_t* length) {
    return fw::ExportGuard("ExecuteCard", false, [&] {
        // Unlike ExecutePeriodCard, which passes its date, this passes a null date; both write
        // their result into buffer through length.
        return zami::CategoryPickCall(schema(), -1, settings().SystemFolder, caption, nullptr, buffer, length);
    });
}

OM_EXPORT_API bool ExecutePeriodCard(const char* caption, const char* date, char* buffer, std::int32_t* length) {
    return fw::ExportGuard("ExecutePeriodCard", false, [&] {
        return zami::CategoryPickCall(schema(), -1, settings().SystemFolder, caption, date, buffer, length);
    });
}

OM_EXPORT_API bool FindNameOf(const char* code, char* buffer, std::int32_t* length) {
    return fw::ExportGuard("FindNameOf", false, [&] { return zami::CategoryNameCall(schema(), code, buffer, length); });
}

OM_EXPORT_API bool FindKOfName(const char* name, char* buffer, std::int32_t* length) {
    return fw::ExportGuard("FindKOfName", false,
                           [&] { return zami::CategoryCodeOfNameCall(schema(), name, buffer, length); });
}

OM_EXPORT_API bool FindKOfNamePeriod(const char* name, const char* date, char* buffer, std::int32_t* length) {
    return fw::ExportGuard("FindKOfNamePeriod", false,
                           [&] { return zami::CategoryCodeOfNamePeriodCall(schema(), name, date, buffer, length); });
}

namespace {

namespace ex = fw::exports::zami07a;
// Each assertion makes the build fail unless fw::declaredAs accepts the export against its
// declaration in fw::exports::zami07a.
static_assert(fw::declaredAs(ex::PathSystemSet, &PathSystemSet));
static_assert(fw::declaredAs(ex::MainOmBCreate, &MainOmBCreate));
static_assert(fw::declaredAs(ex::MainOmBFree, &MainOmBFree));
static_assert(fw::declaredAs(ex::ExecuteCard, &ExecuteCard));
static_assert(fw::declaredAs(ex::ExecutePeriodCard, &ExecutePeriodCard));
static_assert(fw::declaredAs(ex::FindNameOf, &FindNameOf));
static_assert(fw::declaredAs(ex::FindKOfName, &FindKOfName));
static_assert(fw::declaredAs(ex::FindKOfNamePeriod, &FindKOfNamePeriod));

}  // namespace
