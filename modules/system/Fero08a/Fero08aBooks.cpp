// The book exports that only the current generation of the module offers:
// the income-kind and deduction-kind books and the income-tax scale.
#include "Fero08a/books/FormDard.h"
#include "Fero08a/books/MTaxUse.h"
#include "Fero08a/exports/BookExports.h"
#include "plugin/ExportGuard.h"
#include "protocol/OmExports.h"

using namespace fero;

// ExportGuard gets the export's own name and false along with the lambda; the book path, the code
// buffer and the date as text go to BookCard for the TFormMPro form.
OM_EXPORT_API bool ProfitMODCard(const char* book, const char* date, char* code) {
    return fw::ExportGuard("ProfitMODCard", false, [&] { return BookCard<TFormMPro>(book, code, TextOf(date)); });
}

// The same as ProfitMODCard, with the deduction-kind form TFormMDed in place of the income-kind
// one.
OM_EXPORT_API bool DeductMODCard(const char* book, const char* date, char* code) {
    return fw::ExportGuard("DeductMODCard", false, [&] { return BookCard<TFormMDed>(book, code, TextOf(date)); });
}

// A field the book lacks is found empty when the code is there.
OM_EXPORT_API bool ProfitMODFindCardField(const char* book, const char* date, const char* code,
                                          const char* field, char* out, std::int32_t* outLength) {
    // A null book, out or outLength, or a negative length, answers false before the book is
    // touched; true needs both the code found and the value returned through TextCutReturn.
    return fw::ExportGuard("ProfitMODFindCardField", false, [&] {
        if (!book || !out || !outLength || *outLength < 0) return false;
        TMOD_Use reader;
        reader.FileNameSet(book);
        // Date must be set before the look-up, since TMOD_Use's FieldOfCodeFind skips rows whose
        // START/FINISH period excludes it; an empty date leaves only rows with an empty START.
        reader.Date = TextOf(date);
        std::string value;
        return reader.FieldOfCodeFind(TextOf(code), TextOf(field), value) && fw::TextCutReturn(out, outLength, value);
    });
}

// The tax in whole roubles.
OM_EXPORT_API bool IncomTaxMODCalc(const char* scale, const char* date, const char* amount, const char* scaleCode,
                                   char* rate, std::int32_t* rateLength, char* tax, std::int32_t* taxLength) {
    return fw::ExportGuard("IncomTaxMODCalc", false, [&] {
        // Every output buffer and its length are checked up front, so a bad tax buffer fails the
        // call before the scale is read.
        if (!scale || !rate || !rateLength || *rateLength < 0 || !tax || !taxLength || *taxLength < 0) return false;
        TMTaxUse reader;
        reader.FileNameSet(scale);
        reader.Date = TextOf(date);
        std::string rateText, taxText;
        if (!reader.TaxCalc(TextOf(amount), TextOf(scaleCode), 0, rateText, taxText)) return false;
        // The rate is returned first; if it does not fit, the && stops and the tax buffer is left
        // unwritten.
        return fw::TextCutReturn(rate, rateLength, rateText) && fw::TextCutReturn(tax, taxLength, taxText);
    });
}

namespace {

namespace ex = fw::exports::fero08a;
// Compile-time pairings, through fw::declaredAs, of each export with its entry in
// fw::exports::fero08a; a mismatch stops the build.
static_assert(fw::declaredAs(ex::ProfitMODCard, &ProfitMODCard));
static_assert(fw::declaredAs(ex::DeductMODCard, &DeductMODCard));
static_assert(fw::declaredAs(ex::ProfitMODFindCardField, &ProfitMODFindCardField));
static_assert(fw::declaredAs(ex::IncomTaxMODCalc, &IncomTaxMODCalc));

}  // namespace
