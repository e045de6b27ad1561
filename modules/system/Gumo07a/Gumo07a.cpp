// The service-period editor of the first protocol generation: one set of
// folders and one period date for the whole module; each run of the full
// dialog binds the dBase code-book module for its code buttons.
#include <string>

#include "FeroBooks.h"
#include "Gumo08a/period/FormMain.h"
#include "Gumo08a/period/PeriodRun.h"
#include "host/OmDll.h"
#include "plugin/ExportGuard.h"
#include "plugin/Gen1Module.h"
#include "protocol/OmExports.h"
#include "text/cp1251.h"

using om::operator""_cp;

// The module's identity for the plugin framework is built once, on first call, and the same
// instance is returned to every caller.
const fw::TGen1Module& fw::Gen1Module() {
    static const TGen1Module module{.Name = "Gumo07a", .Version = "20080121"};
    return module;
}

namespace gumo07a {

namespace {

// One settings set is shared by the whole module, not kept per instance. The Set exports fill it,
// and every Execute reads it. PeriodDate holds its default until PeriodSet is called.
struct Settings {
    std::string ProgramFolder;
    std::string SystemFolder;
    std::string CorixFolder;
    std::string PeriodDate = "20070101";
    std::string Caption = "Стаж"_cp;
};

// A function-local static is created on the first call, so the exports can run in any order.
Settings& settings() {
    static Settings s;
    return s;
}

// A null text leaves the field as it was. The member pointer lets this one helper serve all four
// setters.
void fieldSet(const char* text, std::string Settings::*field) {
    if (text) settings().*field = text;
}

// Each call makes a fresh TDllFero07a binding and sets its search candidates and missing-module
// text before PeriodExecute. TFeroBooks keeps a reference to books, so books is declared in the
// outer scope and outlives the dialog built in the lambda.
bool execute(const gumo::PeriodBuffers& buffers) {
    const Settings& s = settings();
    fw::TDllFero07a books;
    books.Candidates = fw::SystemModuleCandidates(s.CorixFolder, s.ProgramFolder, "Fero07a");
    books.MissingText = "\rВыполнение невозможно!\rНеобходим модуль класса \""_cp + fw::ModuleFileName("Fero07a") +
                        "\".\r\rОбратитесь к обслуживающему персоналу.\r"_cp;
    // The empty lambda takes the place where Gumo08a hands its folders to the book module, because
    // this module passes none.
    return gumo::PeriodExecute(books, [] {}, [&] {
        TFeroBooks codes(books, s.SystemFolder, s.PeriodDate);
        gumo::TFormMain dialog(nullptr, codes);
        dialog.setCaption(s.Caption);
        return gumo::PeriodDialogRun(dialog, buffers);
    });
}

// No book module is bound here, so the simple dialog cannot fail for a missing module.
bool executeSimple(const gumo::PeriodBuffers& buffers) {
    gumo::TFormSimple dialog;
    dialog.setCaption(settings().Caption);
    return gumo::PeriodDialogRun(dialog, buffers);
}

}  // namespace
}  // namespace gumo07a

using gumo07a::Settings;

// Each setter runs inside ExportGuard under its export name. The null check is left to fieldSet.
OM_EXPORT_API void PathApplicationSet(const char* path) {
    fw::ExportGuard("PathApplicationSet", [&] { gumo07a::fieldSet(path, &Settings::ProgramFolder); });
}
OM_EXPORT_API void PathSystemSet(const char* path) {
    fw::ExportGuard("PathSystemSet", [&] { gumo07a::fieldSet(path, &Settings::SystemFolder); });
}
OM_EXPORT_API void PathCorixSet(const char* path) {
    fw::ExportGuard("PathCorixSet", [&] { gumo07a::fieldSet(path, &Settings::CorixFolder); });
}
OM_EXPORT_API void PeriodSet(const char* date) {
    fw::ExportGuard("PeriodSet", [&] { gumo07a::fieldSet(date, &Settings::PeriodDate); });
}

// The thirteen buffers are passed in this order, which is the positional order of PeriodBuffers
// that TFormMain's values follow.
OM_EXPORT_API bool Execute(char* start, char* finish, char* ter, char* work, char* stav, char* stM, char* stD,
                           char* stPr, char* vys, char* vysM, char* vysD, char* vysSt, char* vysKod) {
    return fw::ExportGuard("Execute", false, [&] {
        return gumo07a::execute({start, finish, ter, work, stav, stM, stD, stPr, vys, vysM, vysD, vysSt, vysKod});
    });
}

// The dates only; the other buffers are not touched.
OM_EXPORT_API bool ExecuteSimple(char* start, char* finish, char*, char*, char*, char*, char*, char*, char*, char*,
                                 char*, char*, char*) {
    return fw::ExportGuard("ExecuteSimple", false, [&] {
        // Of the thirteen slots, only the two date slots get real buffers.
        return gumo07a::executeSimple({start, finish, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr});
    });
}

namespace {

namespace ex = fw::exports::gumo07a;
// Each export is checked at compile time against its declaration in fw::exports::gumo07a, so a
// signature that stops matching stops the build.
static_assert(fw::declaredAs(ex::PathApplicationSet, &PathApplicationSet));
static_assert(fw::declaredAs(ex::PathSystemSet, &PathSystemSet));
static_assert(fw::declaredAs(ex::PathCorixSet, &PathCorixSet));
static_assert(fw::declaredAs(ex::PeriodSet, &PeriodSet));
static_assert(fw::declaredAs(ex::Execute, &Execute));
static_assert(fw::declaredAs(ex::ExecuteSimple, &ExecuteSimple));

}  // namespace
