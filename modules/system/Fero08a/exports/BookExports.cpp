// The book exports that both generations of the module offer.
#include "BookExports.h"

#include "Fero08a/books/FormDard.h"
#include "plugin/ExportGuard.h"
#include "protocol/OmExports.h"

using namespace fero;

// A null book does nothing. The window opens in view mode and its modal result is dropped. Only
// the COD books have view exports.
OM_EXPORT_API void DocumentCODView(const char* book) {
    fw::ExportGuard("DocumentCODView", [&] { BookView<TFormCDoc>(book); });
}
OM_EXPORT_API void CountryCODView(const char* book) {
    fw::ExportGuard("CountryCODView", [&] { BookView<TFormCCzn>(book); });
}
OM_EXPORT_API void StatusCODView(const char* book) {
    fw::ExportGuard("StatusCODView", [&] { BookView<TFormCSts>(book); });
}

// The code buffer is both the starting selection and the result. Cancelling leaves it as it was; a
// choice overwrites it with at most 1023 characters. A null book or buffer gives false.
OM_EXPORT_API bool DocumentCODCard(const char* book, char* code) {
    return fw::ExportGuard("DocumentCODCard", false, [&] { return BookCard<TFormCDoc>(book, code); });
}
OM_EXPORT_API bool CountryCODCard(const char* book, char* code) {
    return fw::ExportGuard("CountryCODCard", false, [&] { return BookCard<TFormCCzn>(book, code); });
}
OM_EXPORT_API bool StatusCODCard(const char* book, char* code) {
    return fw::ExportGuard("StatusCODCard", false, [&] { return BookCard<TFormCSts>(book, code); });
}

// A null code is looked up as empty. A name that is found but empty counts as not found, and the
// buffer is left unchanged.
OM_EXPORT_API bool DocumentCODFindName(const char* book, const char* code, char* name) {
    return fw::ExportGuard("DocumentCODFindName", false, [&] { return BookFindName<TCDocUse>(book, code, name); });
}
OM_EXPORT_API bool CountryCODFindName(const char* book, const char* code, char* name) {
    return fw::ExportGuard("CountryCODFindName", false, [&] { return BookFindName<TCCznUse>(book, code, name); });
}
OM_EXPORT_API bool StatusCODFindName(const char* book, const char* code, char* name) {
    return fw::ExportGuard("StatusCODFindName", false, [&] { return BookFindName<TCStsUse>(book, code, name); });
}

// The name must match exactly, letter case included. Only the COD books have code-of-name exports.
OM_EXPORT_API bool DocumentCODFindCodeOfName(const char* book, const char* name, char* code) {
    return fw::ExportGuard("DocumentCODFindCodeOfName", false,
                           [&] { return BookFindCodeOfName<TCDocUse>(book, name, code); });
}
OM_EXPORT_API bool CountryCODFindCodeOfName(const char* book, const char* name, char* code) {
    return fw::ExportGuard("CountryCODFindCodeOfName", false,
                           [&] { return BookFindCodeOfName<TCCznUse>(book, name, code); });
}
OM_EXPORT_API bool StatusCODFindCodeOfName(const char* book, const char* name, char* code) {
    return fw::ExportGuard("StatusCODFindCodeOfName", false,
                           [&] { return BookFindCodeOfName<TCStsUse>(book, name, code); });
}

// A null date becomes empty. BookCard puts the date between the book and the code, matching
// TFormMOD_::Card.
OM_EXPORT_API bool DayFreeMODCard(const char* book, const char* date, char* code) {
    return fw::ExportGuard("DayFreeMODCard", false, [&] { return BookCard<TFormMDay>(book, code, TextOf(date)); });
}
OM_EXPORT_API bool TerritorMODCard(const char* book, const char* date, char* code) {
    return fw::ExportGuard("TerritorMODCard", false, [&] { return BookCard<TFormMTer>(book, code, TextOf(date)); });
}
OM_EXPORT_API bool LenBaseMODCard(const char* book, const char* date, char* code) {
    return fw::ExportGuard("LenBaseMODCard", false, [&] { return BookCard<TFormMLen>(book, code, TextOf(date)); });
}
OM_EXPORT_API bool WorkCondMODCard(const char* book, const char* date, char* code) {
    return fw::ExportGuard("WorkCondMODCard", false, [&] { return BookCard<TFormMCnd>(book, code, TextOf(date)); });
}
OM_EXPORT_API bool LongBaseMODCard(const char* book, const char* date, char* code) {
    return fw::ExportGuard("LongBaseMODCard", false, [&] { return BookCard<TFormMLng>(book, code, TextOf(date)); });
}

// The fold assigns the date to the reader before the lookup. With an empty date, only records with
// an empty START count as valid, as the period-rule cases show.
OM_EXPORT_API bool DayFreeMODFindName(const char* book, const char* date, const char* code, char* name) {
    return fw::ExportGuard("DayFreeMODFindName", false,
                           [&] { return BookFindName<TMDayUse>(book, code, name, TextOf(date)); });
}
OM_EXPORT_API bool TerritorMODFindName(const char* book, const char* date, const char* code, char* name) {
    return fw::ExportGuard("TerritorMODFindName", false,
                           [&] { return BookFindName<TMTerUse>(book, code, name, TextOf(date)); });
}
OM_EXPORT_API bool LenBaseMODFindName(const char* book, const char* date, const char* code, char* name) {
    return fw::ExportGuard("LenBaseMODFindName", false,
                           [&] { return BookFindName<TMLenUse>(book, code, name, TextOf(date)); });
}
OM_EXPORT_API bool WorkCondMODFindName(const char* book, const char* date, const char* code, char* name) {
    return fw::ExportGuard("WorkCondMODFindName", false,
                           [&] { return BookFindName<TMCndUse>(book, code, name, TextOf(date)); });
}
OM_EXPORT_API bool LongBaseMODFindName(const char* book, const char* date, const char* code, char* name) {
    return fw::ExportGuard("LongBaseMODFindName", false,
                           [&] { return BookFindName<TMLngUse>(book, code, name, TextOf(date)); });
}

namespace {

namespace ex = fw::exports::fero08a;
// Each assertion checks declaredAs at compile time for one export against its entry in ex, so the
// build stops if any pair fails.
static_assert(fw::declaredAs(ex::DocumentCODView, &DocumentCODView));
static_assert(fw::declaredAs(ex::CountryCODView, &CountryCODView));
static_assert(fw::declaredAs(ex::StatusCODView, &StatusCODView));
static_assert(fw::declaredAs(ex::DocumentCODCard, &DocumentCODCard));
static_assert(fw::declaredAs(ex::CountryCODCard, &CountryCODCard));
static_assert(fw::declaredAs(ex::StatusCODCard, &StatusCODCard));
static_assert(fw::declaredAs(ex::DocumentCODFindName, &DocumentCODFindName));
static_assert(fw::declaredAs(ex::CountryCODFindName, &CountryCODFindName));
static_assert(fw::declaredAs(ex::StatusCODFindName, &StatusCODFindName));
static_assert(fw::declaredAs(ex::DocumentCODFindCodeOfName, &DocumentCODFindCodeOfName));
static_assert(fw::declaredAs(ex::CountryCODFindCodeOfName, &CountryCODFindCodeOfName));
static_assert(fw::declaredAs(ex::StatusCODFindCodeOfName, &StatusCODFindCodeOfName));
static_assert(fw::declaredAs(ex::DayFreeMODCard, &DayFreeMODCard));
static_assert(fw::declaredAs(ex::TerritorMODCard, &TerritorMODCard));
static_assert(fw::declaredAs(ex::LenBaseMODCard, &LenBaseMODCard));
static_assert(fw::declaredAs(ex::WorkCondMODCard, &WorkCondMODCard));
static_assert(fw::declaredAs(ex::LongBaseMODCard, &LongBaseMODCard));
static_assert(fw::declaredAs(ex::DayFreeMODFindName, &DayFreeMODFindName));
static_assert(fw::declaredAs(ex::TerritorMODFindName, &TerritorMODFindName));
static_assert(fw::declaredAs(ex::LenBaseMODFindName, &LenBaseMODFindName));
static_assert(fw::declaredAs(ex::WorkCondMODFindName, &WorkCondMODFindName));
static_assert(fw::declaredAs(ex::LongBaseMODFindName, &LongBaseMODFindName));

}  // namespace
