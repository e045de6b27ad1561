// The card-index window of the build (Execute).
#include "Rost16a/HeadVar.h"
#include "files/OmFile.h"
#include "plugin/ExportGuard.h"
#include "protocol/OmExports.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

using om::operator""_cp;

// The card-index window is not part of this build yet: an instance with its
// objects says so in the log and answers false.
OM_EXPORT_API bool Execute(std::int32_t id, const char*) {
    return fw::ExportGuard("Execute", false, [&] {
        if (rost16a::HeadVarItemActive(id))
            om::LogWrite(0, "Execute("_cp + om::IntToText(id) + "): окно картотеки не подключено"_cp);
        return false;
    });
}

namespace {

static_assert(fw::declaredAs(fw::exports::cardindex::Execute, &Execute));

}  // namespace
