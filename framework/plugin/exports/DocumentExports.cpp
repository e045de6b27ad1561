// The exports of every document module beside the generic ones: the
// journal window, the clearing of a deleted card's references and the
// highest document number. The module describes its journal
// (DocumentJournal) and its instance record (GardVar); each export runs
// guarded, and an id that names no instance with objects does nothing.
#include <cstdint>
#include <string>

#include "journal/GardDoc.h"
#include "journal/GardExecute.h"
#include "journal/GardVar.h"
#include "plugin/ExportGuard.h"
#include "protocol/OmExports.h"

namespace {

std::string textOf(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

OM_EXPORT_API bool Execute(std::int32_t id, const char* caption, const char* g, std::int32_t year) {
    return fw::ExportGuard("Execute", false, [&] {
        fw::TGardUse* schema = fw::GardSchemaOf(id);
        const fw::TDllRost16a* cardIndex = fw::GardCardIndexOf(id);
        return schema && cardIndex &&
               fw::GardExecute(fw::DocumentJournal(), *schema, *cardIndex, id, textOf(caption), textOf(g), year);
    });
}

OM_EXPORT_API std::int32_t PerformDelete(std::int32_t id, const char* g, std::int32_t) {
    // A failure that ends the call midway leaves references standing.
    return fw::ExportGuard("PerformDelete", fw::kCardRefsLeft, [&] {
        return fw::GardPerformDelete(id, textOf(g), fw::DocumentJournal().Refs);
    });
}

OM_EXPORT_API bool FindNumMax(std::int32_t id, std::int32_t* max) {
    return fw::ExportGuard("FindNumMax", false, [&] { return max && fw::GardFindNumMax(id, *max); });
}

namespace {

namespace ex = fw::exports;
static_assert(fw::declaredAs(ex::document::Execute, &Execute));
static_assert(fw::declaredAs(ex::document::PerformDelete, &PerformDelete));
static_assert(fw::declaredAs(ex::document::FindNumMax, &FindNumMax));

}  // namespace
