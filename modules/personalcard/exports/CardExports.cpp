// The exports of a personal-card module beside the generic ones: the card
// list window, the clearing of a deleted HR officer's references, and the
// card look-ups for outside programs. Each runs guarded; an id that names
// no instance with objects does nothing.
#include <cstdint>
#include <string>

#include "journal/GardDoc.h"
#include "journal/GardExecute.h"
#include "journal/GardVar.h"
#include "personalcard/CardLookups.h"
#include "personalcard/FormGard.h"
#include "plugin/ExportGuard.h"
#include "protocol/OmExports.h"
#include "fields/Field.h"

using fw::operator""_fld;

namespace {

// Turns a null C string from the caller into an empty string, so std::string is never built from a
// null pointer.
std::string textOf(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

// Opens the card list window for instance id. The second argument of ExportGuard is what the
// export returns when the guarded body fails, here false.
OM_EXPORT_API bool Execute(std::int32_t id, const char* caption, const char* g, std::int32_t year) {
    return fw::ExportGuard("Execute", false, [&] {
        fw::TGardUse* schema = fw::GardSchemaOf(id);
        const fw::TDllRost16a* cardIndex = fw::GardCardIndexOf(id);
        // The && chain stops at the first null, so schema and cardIndex are dereferenced only when
        // the id has both.
        return schema && cardIndex &&
               fw::GardExecute<personalcard::TFormGard>(fw::DocumentJournal(), *schema, *cardIndex, id,
                                                        textOf(caption), textOf(g), year);
    });
}

// The third parameter has no name and is never read; it is kept so the signature matches the
// declaration checked at the end of the file.
OM_EXPORT_API std::int32_t PerformDelete(std::int32_t id, const char* g, std::int32_t) {
    // A failure that ends the call midway leaves references standing.
    return fw::ExportGuard("PerformDelete", fw::kCardRefsLeft, [&] {
        return fw::GardPerformDelete(id, textOf(g), fw::DocumentJournal().Refs);
    });
}

// The table number tn, the buffer and the capacity pointer go through unchanged; only the call
// itself is guarded.
OM_EXPORT_API bool FindKOfTN(std::int32_t id, const char* tn, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindKOfTN", false,
                           [&] { return personalcard::CardOfTabNumberReturn(id, tn, buffer, capacity); });
}

OM_EXPORT_API bool FindValueOfKField(std::int32_t id, const char* k, const char* field, char* buffer,
                                     std::int32_t* capacity) {
    return fw::ExportGuard("FindValueOfKField", false, [&] {
        return personalcard::CardFieldReturn(id, k, textOf(field), buffer, capacity);
    });
}

using personalcard::CardFieldReturn;

OM_EXPORT_API bool FindTNOfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    // Each Find…OfK export is FindValueOfKField with the field code fixed, so a change to
    // CardFieldReturn changes all six at once.
    return fw::ExportGuard("FindTNOfK", false, [&] { return CardFieldReturn(id, k, "ФН"_fld, buffer, capacity); });
}

OM_EXPORT_API bool FindNameOfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindNameOfK", false, [&] { return CardFieldReturn(id, k, "ФФ"_fld, buffer, capacity); });
}

OM_EXPORT_API bool FindName1OfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindName1OfK", false, [&] { return CardFieldReturn(id, k, "ФИ"_fld, buffer, capacity); });
}

OM_EXPORT_API bool FindName2OfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindName2OfK", false, [&] { return CardFieldReturn(id, k, "ФО"_fld, buffer, capacity); });
}

OM_EXPORT_API bool FindBornYMDOfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindBornYMDOfK", false, [&] { return CardFieldReturn(id, k, "ФДр"_fld, buffer, capacity); });
}

OM_EXPORT_API bool FindJobOfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindJobOfK", false, [&] { return CardFieldReturn(id, k, "ДН"_fld, buffer, capacity); });
}

namespace {

namespace ex = fw::exports;
// Each export is checked at compile time with fw::declaredAs against its entry under fw::exports,
// document or rost16a; a false result stops the build, so a signature edited here must be edited
// there too.
static_assert(fw::declaredAs(ex::document::Execute, &Execute));
static_assert(fw::declaredAs(ex::document::PerformDelete, &PerformDelete));
static_assert(fw::declaredAs(ex::rost16a::FindKOfTN, &FindKOfTN));
static_assert(fw::declaredAs(ex::rost16a::FindValueOfKField, &FindValueOfKField));
static_assert(fw::declaredAs(ex::rost16a::FindTNOfK, &FindTNOfK));
static_assert(fw::declaredAs(ex::rost16a::FindNameOfK, &FindNameOfK));
static_assert(fw::declaredAs(ex::rost16a::FindName1OfK, &FindName1OfK));
static_assert(fw::declaredAs(ex::rost16a::FindName2OfK, &FindName2OfK));
static_assert(fw::declaredAs(ex::rost16a::FindBornYMDOfK, &FindBornYMDOfK));
static_assert(fw::declaredAs(ex::rost16a::FindJobOfK, &FindJobOfK));

}  // namespace
