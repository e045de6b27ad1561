// The card-index window of the build: Execute for browsing and editing,
// ExecuteCard as the document modules' card picker.
#include "Rost16a/HeadVar.h"
#include "Rost16a/window/GardExecute.h"
#include "plugin/ExportGuard.h"
#include "plugin/ResultBuffer.h"
#include "protocol/OmExports.h"

// False only for an instance without its objects: no window can show.
OM_EXPORT_API bool Execute(std::int32_t id, const char* caption) {
    return fw::ExportGuard("Execute", false, [&] {
        if (!rost16a::HeadVarItemActive(id)) return false;
        return rost16a::GardExecute(id, caption ? caption : "");
    });
}

// Buffer and capacity change only when a card was chosen and its reference
// fits.
OM_EXPORT_API bool ExecuteCard(std::int32_t id, const char* caption, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("ExecuteCard", false, [&] {
        if (!rost16a::HeadVarItemActive(id) || !buffer || !capacity) return false;
        std::string reference = buffer;
        if (!rost16a::GardExecuteCard(id, caption ? caption : "", reference)) return false;
        return fw::ResultReturn(buffer, capacity, reference);
    });
}

namespace {

static_assert(fw::declaredAs(fw::exports::cardindex::Execute, &Execute));
static_assert(fw::declaredAs(fw::exports::rost16a::ExecuteCard, &ExecuteCard));

}  // namespace
