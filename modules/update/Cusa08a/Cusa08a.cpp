// The disk module's own exports: its base address and its runs.
#include <cstdint>

#include "Cusa08a/DiskSource.h"
#include "UpdateFrame/UpdateExports.h"
#include "UpdateFrame/UpdateModule.h"
#include "plugin/ExportGuard.h"

// Gives the disk module its name, which prefixes its program-log lines (for example "Cusa08a: (0)
// ...").
const upd::TUpdateModule& upd::ThisModule() {
    static const TUpdateModule module{.Name = "Cusa08a"};
    return module;
}

// Stores the given text into the Base field of the run item with this id.
OM_EXPORT_API void PathDiskSet(std::int32_t id, const char* text) {
    upd::UpdateFieldSet("PathDiskSet", id, text, &upd::TUpdateItem::Base);
}

// Execute and ExecuteSelf differ only in the flag passed to UpdateRunExport; each call builds a
// fresh TDiskSource.
OM_EXPORT_API bool Execute(std::int32_t id) {
    upd::TDiskSource source;
    return upd::UpdateRunExport("Execute", id, false, source);
}

OM_EXPORT_API bool ExecuteSelf(std::int32_t id) {
    upd::TDiskSource source;
    return upd::UpdateRunExport("ExecuteSelf", id, true, source);
}

namespace {

// Compile-time checks that each exported function has the form listed in upd::exports.
static_assert(fw::declaredAs(upd::exports::PathDiskSet, &PathDiskSet));
static_assert(fw::declaredAs(upd::exports::Execute, &Execute));
static_assert(fw::declaredAs(upd::exports::ExecuteSelf, &ExecuteSelf));

}  // namespace
