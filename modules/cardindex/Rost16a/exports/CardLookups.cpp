// The look-ups of single cards: a card by personnel number, any field of a
// card, and the fields the document modules read (personnel number, the
// name and its variants for the tax service and the pension fund, birth
// date, post, pension-fund number). Each works on the card base of an
// active instance; the caller's buffer holds the default on entry.
#include "Rost16a/HeadVar.h"
#include "cardlookup/CardLookup.h"
#include "plugin/ExportGuard.h"
#include "plugin/ResultBuffer.h"
#include "protocol/OmExports.h"
#include "fields/Field.h"

using fw::operator""_fld;

namespace {

// value starts as the buffer's current text, the caller's default, and CardFieldGet may overwrite
// it. The result is written back only when the instance has cards and the look-up succeeds;
// otherwise false is returned without writing.
bool fieldReturn(std::int32_t id, const char* k, std::string_view field, char* buffer, std::int32_t* capacity) {
    fw::TGardUse* cards = rost16a::ActiveCards(id);
    std::string value = fw::BufferText(buffer, capacity);
    return cards && fw::CardFieldGet(*cards, fw::ArgText(k), field, value) &&
           fw::ResultReturn(buffer, capacity, value);
}

}  // namespace

// The reverse look-up, from personnel number to card key. Unlike fieldReturn, k starts empty
// rather than from the buffer.
OM_EXPORT_API bool FindKOfTN(std::int32_t id, const char* tn, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindKOfTN", false, [&] {
        fw::TGardUse* cards = rost16a::ActiveCards(id);
        std::string k;
        return cards && fw::CardOfTabNumber(*cards, fw::ArgText(tn), k) &&
               fw::ResultReturn(buffer, capacity, k);
    });
}

// The only look-up whose field key comes from the caller; those below each fix one key.
OM_EXPORT_API bool FindValueOfKField(std::int32_t id, const char* k, const char* field, char* buffer,
                                     std::int32_t* capacity) {
    return fw::ExportGuard("FindValueOfKField", false,
                           [&] { return fieldReturn(id, k, fw::ArgText(field), buffer, capacity); });
}

// The personnel number field of the card with key k.
OM_EXPORT_API bool FindTNOfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindTNOfK", false, [&] { return fieldReturn(id, k, "ФН"_fld, buffer, capacity); });
}

// FindNameOfK, FindName1OfK and FindName2OfK read the keys ФФ, ФИ and ФО in that order.
OM_EXPORT_API bool FindNameOfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindNameOfK", false, [&] { return fieldReturn(id, k, "ФФ"_fld, buffer, capacity); });
}

OM_EXPORT_API bool FindName1OfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindName1OfK", false, [&] { return fieldReturn(id, k, "ФИ"_fld, buffer, capacity); });
}

OM_EXPORT_API bool FindName2OfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindName2OfK", false, [&] { return fieldReturn(id, k, "ФО"_fld, buffer, capacity); });
}

// The three FNS variants read the same three parts with the ф suffix: ФФф, ФИф, ФОф for 0, 1 and
// 2.
OM_EXPORT_API bool FindK_to_NameFNS0(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindK_to_NameFNS0", false, [&] { return fieldReturn(id, k, "ФФф"_fld, buffer, capacity); });
}

OM_EXPORT_API bool FindK_to_NameFNS1(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindK_to_NameFNS1", false, [&] { return fieldReturn(id, k, "ФИф"_fld, buffer, capacity); });
}

OM_EXPORT_API bool FindK_to_NameFNS2(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindK_to_NameFNS2", false, [&] { return fieldReturn(id, k, "ФОф"_fld, buffer, capacity); });
}

// The PFR variants follow the same order with the п suffix.
OM_EXPORT_API bool FindK_to_NamePFR0(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindK_to_NamePFR0", false, [&] { return fieldReturn(id, k, "ФФп"_fld, buffer, capacity); });
}

OM_EXPORT_API bool FindK_to_NamePFR1(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindK_to_NamePFR1", false, [&] { return fieldReturn(id, k, "ФИп"_fld, buffer, capacity); });
}

OM_EXPORT_API bool FindK_to_NamePFR2(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindK_to_NamePFR2", false, [&] { return fieldReturn(id, k, "ФОп"_fld, buffer, capacity); });
}

// The birth date, returned as stored.
OM_EXPORT_API bool FindBornYMDOfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindBornYMDOfK", false, [&] { return fieldReturn(id, k, "ФДр"_fld, buffer, capacity); });
}

OM_EXPORT_API bool FindJobOfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindJobOfK", false, [&] { return fieldReturn(id, k, "ДН"_fld, buffer, capacity); });
}

// The last fixed-key look-up, the pension-fund number field.
OM_EXPORT_API bool FindPFNOfK(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindPFNOfK", false, [&] { return fieldReturn(id, k, "ФПФН"_fld, buffer, capacity); });
}

namespace {

namespace ex = fw::exports::rost16a;
// Each export is checked at compile time against its declaration in fw::exports::rost16a. A false
// result from fw::declaredAs stops the build, so the list must grow with every new export.
static_assert(fw::declaredAs(ex::FindKOfTN, &FindKOfTN));
static_assert(fw::declaredAs(ex::FindValueOfKField, &FindValueOfKField));
static_assert(fw::declaredAs(ex::FindTNOfK, &FindTNOfK));
static_assert(fw::declaredAs(ex::FindNameOfK, &FindNameOfK));
static_assert(fw::declaredAs(ex::FindName1OfK, &FindName1OfK));
static_assert(fw::declaredAs(ex::FindName2OfK, &FindName2OfK));
static_assert(fw::declaredAs(ex::FindK_to_NameFNS0, &FindK_to_NameFNS0));
static_assert(fw::declaredAs(ex::FindK_to_NameFNS1, &FindK_to_NameFNS1));
static_assert(fw::declaredAs(ex::FindK_to_NameFNS2, &FindK_to_NameFNS2));
static_assert(fw::declaredAs(ex::FindK_to_NamePFR0, &FindK_to_NamePFR0));
static_assert(fw::declaredAs(ex::FindK_to_NamePFR1, &FindK_to_NamePFR1));
static_assert(fw::declaredAs(ex::FindK_to_NamePFR2, &FindK_to_NamePFR2));
static_assert(fw::declaredAs(ex::FindBornYMDOfK, &FindBornYMDOfK));
static_assert(fw::declaredAs(ex::FindJobOfK, &FindJobOfK));
static_assert(fw::declaredAs(ex::FindPFNOfK, &FindPFNOfK));

}  // namespace
