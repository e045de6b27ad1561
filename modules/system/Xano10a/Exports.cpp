// The module's own exports: the book file names, the pick windows, the
// look-ups by item code, by value and date, and the period lists. Each
// answers false, touching nothing, for an id that is not handed out, and
// the pickers and look-ups also before the instance's first Alarm and after
// its last Retreat; every text goes back cut to the caller's capacity.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BookFields.h"
#include "Instance.h"
#include "PickWindow.h"
#include "codebook/CodeBookForm.h"
#include "periods/PeriodBook.h"
#include "plugin/ExportGuard.h"
#include "plugin/ResultBuffer.h"
#include "protocol/OmExports.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

using namespace xano;

namespace {

// A null text reads as empty, so any export can take a null string for an optional argument.
std::string textOf(const char* text) { return text ? text : ""; }

// A zero capacity passes; only a null pointer or a negative capacity fails.
bool bufferOk(const char* buffer, const std::int32_t* capacity) { return buffer && capacity && *capacity >= 0; }

// The caller's text in buf: at most its capacity of characters.
bool bufferRead(const char* buffer, const std::int32_t* capacity, std::string& text) {
    if (!bufferOk(buffer, capacity)) return false;
    // strnlen stops at the capacity, so an unterminated buffer is never read past it: "ABCDEF"
    // with capacity 3 reads "ABC", and "AB" with capacity 10 reads "AB".
    text.assign(buffer, strnlen(buffer, static_cast<std::size_t>(*capacity)));
    return true;
}

// The book's file name trimmed of blanks; empty: no book.
std::string bookName(const char* book) { return om::StrTrim(textOf(book)); }

// The instance's schema of that kind pointed at the book, or null (no
// active instance, no book).
om::TOmBUseIt* bookSchema(std::int32_t id, BookKind kind, const char* book) {
    TXanoItem* item = ActiveItem(id);
    std::string name = bookName(book);
    // The instance and the name are both checked before the schema is touched, so a failing call
    // leaves the schema's file name as it was; a name of only blanks trims to empty and counts as
    // no book.
    if (!item || name.empty()) return nullptr;
    // The schema belongs to the instance, one for each kind, and is repointed on every call, so it
    // keeps the last book named until a later call names another.
    om::TOmBUseIt& schema = item->Schema(kind);
    schema.FileNameSet(name);
    return &schema;
}

// ------------------------------------------------------------------ files

bool fileGet(const char* exportName, std::int32_t id, std::string_view file, char* buffer, std::int32_t* length) {
    return fw::ExportGuard(exportName, false, [&] {
        // The item is looked up with CloneItemGet rather than ActiveItem, which the pickers and
        // look-ups use.
        const TXanoItem* item = fw::CloneItemGet<TXanoItem>(id);
        // Folder and file name are joined as they stand, with no separator added, so SystemFolder
        // must already end in one: "Sys\" gives "Sys\OKFS.OmB".
        return item && fw::TextCutReturn(buffer, length, item->SystemFolder + std::string(file));
    });
}

// ------------------------------------------------------------------ picks

// How a pick export sets up its window beyond the book, caption and code.
using PickSetup = std::function<void(TXanoItem& item, TPickRequest& request)>;

// The buffer works both ways: on entry it holds the caller's current code, and on success it
// receives the code picked; if any step before TextCutReturn fails, it is not written.
bool pick(const char* exportName, std::int32_t id, BookKind kind, const char* caption, const char* book, char* buffer,
          std::int32_t* length, const PickSetup& setup = nullptr) {
    return fw::ExportGuard(exportName, false, [&] {
        std::string current;
        // The current code is read first, so a bad buffer fails before the schema is repointed.
        if (!bufferRead(buffer, length, current)) return false;
        om::TOmBUseIt* schema = bookSchema(id, kind, book);
        if (!schema) return false;
        TPickRequest request;
        request.Kind = kind;
        request.Id = id;
        request.Schema = schema;
        request.Caption = fw::CodeBookCaption(textOf(caption), *schema);
        request.Code = current;
        // ActiveItem cannot give null here, because bookSchema returned a schema only for an
        // active item; setup runs last, so it can override Code or anything set above.
        if (setup) setup(*ActiveItem(id), request);
        // A false from PickRun returns false without writing the buffer.
        return PickRun(request) && fw::TextCutReturn(buffer, length, request.Code);
    });
}

// The income-tax flavour of the code-book window listing income or
// deduction kinds.
void incomeKinds(TXanoItem&, TPickRequest& r) { r.IncomeTax = r.Deductions = true; }

// The income-tax flavour of the code-book window with a date and a rate
// filter.
void incomeTaxRates(TPickRequest& r, const char* date, const char* rates) {
    // Date and rates go in as given, with null read as empty.
    r.IncomeTax = true;
    r.Date = textOf(date);
    r.Rates = textOf(rates);
}

// ------------------------------------------------------------------ look-ups

// The first value of Field of card K; buf keeps its text when the card
// lacks the field.
bool valueOf(const char* exportName, std::int32_t id, BookKind kind, std::string_view field, const char* book,
             const char* k, char* buffer, std::int32_t* length) {
    return fw::ExportGuard(exportName, false, [&] {
        std::string value;
        std::string code = textOf(k);
        // An empty item code fails at once, before the buffer is read or the schema is repointed.
        if (code.empty() || !bufferRead(buffer, length, value)) return false;
        // The buffer's text is read into value first, which is how it survives when the card lacks
        // the field; a failed look-up returns false and does not write the buffer.
        om::TOmBUseIt* schema = bookSchema(id, kind, book);
        return schema && schema->ItemValueGet(0, code, std::string(field), value) &&
               fw::TextCutReturn(buffer, length, value);
    });
}

// К of the card valid on the date whose Field is the value.
bool codeOf(const char* exportName, std::int32_t id, BookKind kind, std::string_view field, const char* book,
            const char* date, const char* value, char* buffer, std::int32_t* length) {
    return fw::ExportGuard(exportName, false, [&] {
        // The buffer is only checked, not read: the code found replaces its text entirely.
        if (!bufferOk(buffer, length)) return false;
        om::TOmBUseIt* schema = bookSchema(id, kind, book);
        // BookPeriod picks this kind's start and end fields, the bounds PeriodCodeFind is given
        // along with the date.
        const fw::TPeriodFields& bounds = BookPeriod(kind);
        std::string code;
        return schema && fw::PeriodCodeFind(*schema, bounds, textOf(date), std::string(field), textOf(value), code) &&
               fw::TextCutReturn(buffer, length, code);
    });
}

// The validity periods of a code: with lineLed every line begins with "\r"
// (the tariff book's shape), else the lines are joined by "\r".
bool periodsOf(const char* exportName, std::int32_t id, BookKind kind, std::string_view field, bool lineLed,
               const char* book, const char* value, char* buffer, std::int32_t* length) {
    return fw::ExportGuard(exportName, false, [&] {
        if (!bufferOk(buffer, length)) return false;
        om::TOmBUseIt* schema = bookSchema(id, kind, book);
        const fw::TPeriodFields& bounds = BookPeriod(kind);
        std::vector<std::string> lines;
        // With no schema, or a failed listing, the function returns false without writing the
        // buffer.
        if (!schema || !fw::PeriodLinesGet(*schema, bounds, std::string(field), textOf(value), lines)) return false;
        std::string list;
        // Worked example: lines "A" and "B" give "A\rB" without lineLed and "\rA\rB" with it; no
        // lines give an empty text, which is still written back and answered true.
        for (std::size_t i = 0; i < lines.size(); ++i) list += (lineLed || i > 0 ? "\r" : "") + lines[i];
        return fw::TextCutReturn(buffer, length, list);
    });
}

}  // namespace

// ---------------------------------------------------------------- exports

OM_EXPORT_API void PathSystemSet(std::int32_t id, const char* folder) {
    fw::ExportGuard("PathSystemSet", [&] {
        // Like the file-name exports, this uses CloneItemGet, not ActiveItem; a null folder
        // changes nothing, and any other text is stored as given, untrimmed and with no separator
        // added, and fileGet appends file names to it as is.
        if (auto* item = fw::CloneItemGet<TXanoItem>(id); item && folder) item->SystemFolder = folder;
    });
}

// The file exports differ only in the file name appended to the system folder and the name passed
// to the guard.
OM_EXPORT_API bool FileOKFSGet(std::int32_t id, char* buffer, std::int32_t* length) {
    return fileGet("FileOKFSGet", id, "OKFS.OmB", buffer, length);
}

OM_EXPORT_API bool FileOKOPFGet(std::int32_t id, char* buffer, std::int32_t* length) {
    return fileGet("FileOKOPFGet", id, "OKOPF.OmB", buffer, length);
}

OM_EXPORT_API bool FileSPPRGet(std::int32_t id, char* buffer, std::int32_t* length) {
    return fileGet("FileSPPRGet", id, "SPPR.OmB", buffer, length);
}

OM_EXPORT_API bool FileNDFLTaxGet(std::int32_t id, char* buffer, std::int32_t* length) {
    return fileGet("FileNDFLTaxGet", id, "NDFLTax.OmB", buffer, length);
}

// The income-kinds and deductions exports name Profit.OmB and Deduct.OmB, not files named after
// the export.
OM_EXPORT_API bool FileNDFLProGet(std::int32_t id, char* buffer, std::int32_t* length) {
    return fileGet("FileNDFLProGet", id, "Profit.OmB", buffer, length);
}

OM_EXPORT_API bool FileNDFLDedGet(std::int32_t id, char* buffer, std::int32_t* length) {
    return fileGet("FileNDFLDedGet", id, "Deduct.OmB", buffer, length);
}

OM_EXPORT_API bool FileNBFvGet(std::int32_t id, char* buffer, std::int32_t* length) {
    return fileGet("FileNBFvGet", id, "Ktrf.OmB", buffer, length);
}

OM_EXPORT_API bool ExecuteK(std::int32_t id, const char* caption, const char* book, char* buffer,
                            std::int32_t* length) {
    // A plain pick with no setup, so the request carries nothing beyond kind, id, schema, caption
    // and code.
    return pick("ExecuteK", id, BookKind::Main, caption, book, buffer, length);
}

OM_EXPORT_API bool ExecutePeriodK(std::int32_t id, const char* caption, const char* book, const char* date,
                                  char* buffer, std::int32_t* length) {
    return pick("ExecutePeriodK", id, BookKind::Main, caption, book, buffer, length,
                [&](TXanoItem& item, TPickRequest& r) {
                    r.Date = textOf(date);
                    // The flag is copied at each call, so the window follows whatever the instance
                    // holds at that moment.
                    r.PensionFund = item.PensionFund;
                });
}

OM_EXPORT_API bool PFRExecutePeriodK(std::int32_t id, const char* caption, const char* book, const char* date,
                                     char* buffer, std::int32_t* length) {
    // The mode stays on for the instance: later ExecutePeriodK calls show it too.
    return pick("PFRExecutePeriodK", id, BookKind::Main, caption, book, buffer, length,
                [&](TXanoItem& item, TPickRequest& r) {
                    // The flag is set on the instance before the request is filled, and no export
                    // in this file clears it.
                    item.PensionFund = true;
                    r.Date = textOf(date);
                    r.PensionFund = true;
                });
}

OM_EXPORT_API bool NDFLProExecuteK(std::int32_t id, const char* caption, const char* book, char* buffer,
                                   std::int32_t* length) {
    // Income kinds and deductions both go through incomeKinds, so these two windows differ only in
    // book and caption.
    return pick("NDFLProExecuteK", id, BookKind::Main, caption, book, buffer, length, incomeKinds);
}

OM_EXPORT_API bool NDFLDedExecuteK(std::int32_t id, const char* caption, const char* book, char* buffer,
                                   std::int32_t* length) {
    return pick("NDFLDedExecuteK", id, BookKind::Main, caption, book, buffer, length, incomeKinds);
}

OM_EXPORT_API bool NDFLProExecutePeriodTaxK(std::int32_t id, const char* caption, const char* book, const char* date,
                                            const char* rates, char* buffer, std::int32_t* length) {
    // Date and rates only; unlike the deductions export below, no deduction fields are set.
    return pick("NDFLProExecutePeriodTaxK", id, BookKind::Main, caption, book, buffer, length,
                [&](TXanoItem&, TPickRequest& r) { incomeTaxRates(r, date, rates); });
}

OM_EXPORT_API bool NDFLDedExecutePeriodTaxRedK(std::int32_t id, const char* caption, const char* book, const char* date,
                                               const char* rates, const char* deductions, char* buffer,
                                               std::int32_t* length) {
    return pick("NDFLDedExecutePeriodTaxRedK", id, BookKind::Main, caption, book, buffer, length,
                [&](TXanoItem&, TPickRequest& r) {
                    // The deduction fields are set after incomeTaxRates, so both income-tax period
                    // pickers share the same date and rate handling.
                    incomeTaxRates(r, date, rates);
                    r.Deductions = true;
                    r.Reductions = textOf(deductions);
                    r.ReductionSwitch = true;
                });
}

OM_EXPORT_API bool CategoryCard(std::int32_t id, const char* caption, const char* book, char* buffer,
                                std::int32_t* length) {
    // Uses the Docp schema with no setup.
    return pick("CategoryCard", id, BookKind::Docp, caption, book, buffer, length);
}

OM_EXPORT_API bool NBFvExecuteK(std::int32_t id, const char* caption, const char* book, char* buffer,
                                std::int32_t* length) {
    return pick("NBFvExecuteK", id, BookKind::NBFv, caption, book, buffer, length);
}

OM_EXPORT_API bool NBFvExecutePeriodK(std::int32_t id, const char* caption, const char* book, const char* date,
                                      char* buffer, std::int32_t* length) {
    // The NBFv period pick sets only the date and carries no pension-fund flag.
    return pick("NBFvExecutePeriodK", id, BookKind::NBFv, caption, book, buffer, length,
                [&](TXanoItem&, TPickRequest& r) { r.Date = textOf(date); });
}

// Each of the next five look-ups reads one field of the main book; only the field differs.
OM_EXPORT_API bool FindNameOf(std::int32_t id, const char* book, const char* k, char* buffer, std::int32_t* length) {
    return valueOf("FindNameOf", id, BookKind::Main, kName, book, k, buffer, length);
}

OM_EXPORT_API bool FindKodOf(std::int32_t id, const char* book, const char* k, char* buffer, std::int32_t* length) {
    return valueOf("FindKodOf", id, BookKind::Main, kKod, book, k, buffer, length);
}

OM_EXPORT_API bool FindRemOf(std::int32_t id, const char* book, const char* k, char* buffer, std::int32_t* length) {
    return valueOf("FindRemOf", id, BookKind::Main, kRem, book, k, buffer, length);
}

OM_EXPORT_API bool FindTaxOf(std::int32_t id, const char* book, const char* k, char* buffer, std::int32_t* length) {
    return valueOf("FindTaxOf", id, BookKind::Main, kTax, book, k, buffer, length);
}

OM_EXPORT_API bool FindRedOf(std::int32_t id, const char* book, const char* k, char* buffer, std::int32_t* length) {
    return valueOf("FindRedOf", id, BookKind::Main, kRed, book, k, buffer, length);
}

// The NBFv look-ups read the NBFv book's own fields, and FindNBFvRem returns the full-name field
// kNBFvFull.
OM_EXPORT_API bool FindNBFvKod(std::int32_t id, const char* book, const char* k, char* buffer, std::int32_t* length) {
    return valueOf("FindNBFvKod", id, BookKind::NBFv, kNBFvKod, book, k, buffer, length);
}

OM_EXPORT_API bool FindNBFvName(std::int32_t id, const char* book, const char* k, char* buffer, std::int32_t* length) {
    return valueOf("FindNBFvName", id, BookKind::NBFv, kNBFvName, book, k, buffer, length);
}

OM_EXPORT_API bool FindNBFvRem(std::int32_t id, const char* book, const char* k, char* buffer, std::int32_t* length) {
    return valueOf("FindNBFvRem", id, BookKind::NBFv, kNBFvFull, book, k, buffer, length);
}

// Finds the item code, valid on the date, by name; the two below do the same by the code field of
// the main and NBFv books.
OM_EXPORT_API bool FindKOfPeriodName(std::int32_t id, const char* book, const char* date, const char* name,
                                     char* buffer, std::int32_t* length) {
    return codeOf("FindKOfPeriodName", id, BookKind::Main, kName, book, date, name, buffer, length);
}

OM_EXPORT_API bool FindKOfPeriodKod(std::int32_t id, const char* book, const char* date, const char* code, char* buffer,
                                    std::int32_t* length) {
    return codeOf("FindKOfPeriodKod", id, BookKind::Main, kKod, book, date, code, buffer, length);
}

OM_EXPORT_API bool FindKOfNBFvPeriodKod(std::int32_t id, const char* book, const char* date, const char* code,
                                        char* buffer, std::int32_t* length) {
    return codeOf("FindKOfNBFvPeriodKod", id, BookKind::NBFv, kNBFvKod, book, date, code, buffer, length);
}

OM_EXPORT_API bool QPeriod_Kod(std::int32_t id, const char* book, const char* code, char* buffer,
                               std::int32_t* length) {
    return periodsOf("QPeriod_Kod", id, BookKind::Main, kKod, false, book, code, buffer, length);
}

OM_EXPORT_API bool NBFvQPeriod_Kod(std::int32_t id, const char* book, const char* code, char* buffer,
                                   std::int32_t* length) {
    return periodsOf("NBFvQPeriod_Kod", id, BookKind::NBFv, kNBFvKod, true, book, code, buffer, length);
}

namespace {

namespace ex = fw::exports::xano10a;
// Compile-time checks, through fw::declaredAs, of each export against its entry in fw::exports, so
// a mismatch stops the build; PathSystemSet is checked against the corix table, the rest against
// xano10a.
static_assert(fw::declaredAs(fw::exports::corix::PathSystemSet, &PathSystemSet));
static_assert(fw::declaredAs(ex::FileOKFSGet, &FileOKFSGet));
static_assert(fw::declaredAs(ex::FileOKOPFGet, &FileOKOPFGet));
static_assert(fw::declaredAs(ex::FileSPPRGet, &FileSPPRGet));
static_assert(fw::declaredAs(ex::FileNDFLTaxGet, &FileNDFLTaxGet));
static_assert(fw::declaredAs(ex::FileNDFLProGet, &FileNDFLProGet));
static_assert(fw::declaredAs(ex::FileNDFLDedGet, &FileNDFLDedGet));
static_assert(fw::declaredAs(ex::FileNBFvGet, &FileNBFvGet));
static_assert(fw::declaredAs(ex::ExecuteK, &ExecuteK));
static_assert(fw::declaredAs(ex::ExecutePeriodK, &ExecutePeriodK));
static_assert(fw::declaredAs(ex::PFRExecutePeriodK, &PFRExecutePeriodK));
static_assert(fw::declaredAs(ex::NDFLProExecuteK, &NDFLProExecuteK));
static_assert(fw::declaredAs(ex::NDFLDedExecuteK, &NDFLDedExecuteK));
static_assert(fw::declaredAs(ex::NDFLProExecutePeriodTaxK, &NDFLProExecutePeriodTaxK));
static_assert(fw::declaredAs(ex::NDFLDedExecutePeriodTaxRedK, &NDFLDedExecutePeriodTaxRedK));
static_assert(fw::declaredAs(ex::CategoryCard, &CategoryCard));
static_assert(fw::declaredAs(ex::NBFvExecuteK, &NBFvExecuteK));
static_assert(fw::declaredAs(ex::NBFvExecutePeriodK, &NBFvExecutePeriodK));
static_assert(fw::declaredAs(ex::FindNameOf, &FindNameOf));
static_assert(fw::declaredAs(ex::FindKodOf, &FindKodOf));
static_assert(fw::declaredAs(ex::FindRemOf, &FindRemOf));
static_assert(fw::declaredAs(ex::FindTaxOf, &FindTaxOf));
static_assert(fw::declaredAs(ex::FindRedOf, &FindRedOf));
static_assert(fw::declaredAs(ex::FindNBFvKod, &FindNBFvKod));
static_assert(fw::declaredAs(ex::FindNBFvName, &FindNBFvName));
static_assert(fw::declaredAs(ex::FindNBFvRem, &FindNBFvRem));
static_assert(fw::declaredAs(ex::FindKOfPeriodName, &FindKOfPeriodName));
static_assert(fw::declaredAs(ex::FindKOfPeriodKod, &FindKOfPeriodKod));
static_assert(fw::declaredAs(ex::FindKOfNBFvPeriodKod, &FindKOfNBFvPeriodKod));
// The exported names QPeriod_Kod and NBFvQPeriod_Kod are checked against the entries QPeriodKod
// and NBFvQPeriodKod.
static_assert(fw::declaredAs(ex::QPeriodKod, &QPeriod_Kod));
static_assert(fw::declaredAs(ex::NBFvQPeriodKod, &NBFvQPeriod_Kod));

}  // namespace
