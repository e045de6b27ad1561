// The folders of the download and disk modules that the install module has
// not: the archives in transit and the packages being fetched.
#include <cstdint>

#include "UpdateFrame/UpdateExports.h"
#include "UpdateFrame/UpdateItem.h"

OM_EXPORT_API void PathInSet(std::int32_t id, const char* t) {
    upd::UpdateFieldSet("PathInSet", id, t, &upd::TUpdateItem::In);
}
OM_EXPORT_API void PathDownloadSet(std::int32_t id, const char* t) {
    upd::UpdateFieldSet("PathDownloadSet", id, t, &upd::TUpdateItem::Download);
}

namespace {

static_assert(fw::declaredAs(upd::exports::PathInSet, &PathInSet));
static_assert(fw::declaredAs(upd::exports::PathDownloadSet, &PathDownloadSet));

}  // namespace
