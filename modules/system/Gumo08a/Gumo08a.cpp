// The service-period editor of the second protocol generation: per
// instance the folders and the period date the host sets, and from the
// first Alarm the binding of the reference-book module whose books the
// code buttons pick from.
#include <memory>
#include <string>

#include "Gumo08a/period/FormMain.h"
#include "Gumo08a/period/PeriodRun.h"
#include "XanoBooks.h"
#include "host/OmDll.h"
#include "plugin/CloneRegistry.h"
#include "plugin/ExportGuard.h"
#include "protocol/OmExports.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace gumo08a {

namespace {

// Each host instance gets its own Item, created by the factory in CloneModule. The exports fill
// its folders, date and caption, and Books holds the module binding from ObjectsCreate until
// ObjectsFree.
struct Item : fw::TCloneItem {
    std::string ProgramFolder;
    std::string SystemFolder;
    std::string ARusFolder;
    std::string CorixFolder;
    // This default date applies until the host calls PeriodSet for this instance.
    std::string PeriodDate = "20070101";
    std::string Caption = "Стаж"_cp;
    std::unique_ptr<fw::TDllXano10a> Books;

    // The binding only: the module is loaded for each run of the dialog.
    bool ObjectsCreate() override {
        // A new binding replaces any earlier one. Its search candidates come from CorixFolder and
        // ProgramFolder as they are set when this runs.
        Books = std::make_unique<fw::TDllXano10a>();
        Books->Candidates = fw::SystemModuleCandidates(CorixFolder, ProgramFolder, "Xano10a");
        Books->MissingText = "\rВыполнение невозможно!\rНеобходим модуль класса \""_cp + fw::ModuleFileName("Xano10a") +
                             "\".\r\rОбратитесь к обслуживающему персоналу.\r"_cp;
        return true;
    }
    // After this, execute returns false for the instance until ObjectsCreate runs again.
    void ObjectsFree() override { Books.reset(); }
};

// An unknown id or a null text changes nothing.
void fieldSet(std::int32_t id, const char* text, std::string Item::*field) {
    if (Item* item = fw::CloneItemGet<Item>(id); item && text) item->*field = text;
}

bool execute(std::int32_t id, const gumo::PeriodBuffers& buffers) {
    // The instance is looked up with CloneItemActive, and its binding must exist as well. Before
    // ObjectsCreate, or after ObjectsFree, the call returns false without showing any dialog.
    Item* item = fw::CloneItemActive<Item>(id);
    if (!item || !item->Books) return false;
    fw::TDllXano10a& books = *item->Books;
    // This hands the instance's system, ARus and Corix folders to the book module. It is given to
    // PeriodExecute together with the dialog body.
    auto folders = [&] {
        books.PathSystemSet(item->SystemFolder);
        books.PathARusSet(item->ARusFolder);
        books.PathCorixSet(item->CorixFolder);
    };
    return gumo::PeriodExecute(books, folders, [&] {
        // The books wrapper and the dialog live only inside this lambda. The wrapper references
        // books, which is owned by item->Books.
        TXanoBooks codes(books, item->SystemFolder, item->PeriodDate);
        gumo::TFormMain dialog(nullptr, codes);
        // The dialog is tagged with the host instance it belongs to.
        dialog.InstanceId = id;
        dialog.setCaption(item->Caption);
        return gumo::PeriodDialogRun(dialog, buffers);
    });
}

bool executeSimple(std::int32_t id, const gumo::PeriodBuffers& buffers) {
    // The instance is looked up with CloneItemGet, and no binding is required, so the dates-only
    // dialog works even before ObjectsCreate.
    Item* item = fw::CloneItemGet<Item>(id);
    if (!item) return false;
    gumo::TFormSimple dialog;
    dialog.InstanceId = id;
    dialog.setCaption(item->Caption);
    return gumo::PeriodDialogRun(dialog, buffers);
}

}  // namespace
}  // namespace gumo08a

// The module is described once: its name, its version, a factory that makes a fresh Item for each
// instance, and AlarmLogged switched on.
const fw::TCloneModule& fw::CloneModule() {
    static const TCloneModule module{
        .Name = "Gumo08a",
        .Version = "20110812",
        .ItemNew = []() -> std::unique_ptr<TCloneItem> { return std::make_unique<gumo08a::Item>(); },
        .AlarmLogged = true,
    };
    return module;
}

using gumo08a::Item;

// Each setter runs inside ExportGuard. fieldSet ignores an unknown id or a null path.
OM_EXPORT_API void PathAppSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathAppSet", [&] { gumo08a::fieldSet(id, path, &Item::ProgramFolder); });
}
OM_EXPORT_API void PathSystemSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathSystemSet", [&] { gumo08a::fieldSet(id, path, &Item::SystemFolder); });
}
OM_EXPORT_API void PathARusSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathARusSet", [&] { gumo08a::fieldSet(id, path, &Item::ARusFolder); });
}
OM_EXPORT_API void PathCorixSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathCorixSet", [&] { gumo08a::fieldSet(id, path, &Item::CorixFolder); });
}
OM_EXPORT_API void PeriodSet(std::int32_t id, const char* date) {
    fw::ExportGuard("PeriodSet", [&] { gumo08a::fieldSet(id, date, &Item::PeriodDate); });
}

// The instance id comes first, followed by the thirteen buffers in PeriodBuffers order.
OM_EXPORT_API bool Execute(std::int32_t id, char* start, char* finish, char* ter, char* work, char* stav, char* stM,
                           char* stD, char* stPr, char* vys, char* vysM, char* vysD, char* vysSt, char* vysKod) {
    return fw::ExportGuard("Execute", false, [&] {
        return gumo08a::execute(id, {start, finish, ter, work, stav, stM, stD, stPr, vys, vysM, vysD, vysSt, vysKod});
    });
}

// The dates only; the other buffers are not touched.
OM_EXPORT_API bool ExecuteSimple(std::int32_t id, char* start, char* finish, char*, char*, char*, char*, char*,
                                 char*, char*, char*, char*, char*, char*) {
    return fw::ExportGuard("ExecuteSimple", false, [&] {
        // Of the thirteen slots, only the two date slots get real buffers.
        return gumo08a::executeSimple(id, {start, finish, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr});
    });
}

namespace {

namespace ex = fw::exports;
// The folder setters are checked against the corix declarations, and the other exports against
// gumo08a. A mismatch stops the build.
static_assert(fw::declaredAs(ex::gumo08a::PathAppSet, &PathAppSet));
static_assert(fw::declaredAs(ex::corix::PathSystemSet, &PathSystemSet));
static_assert(fw::declaredAs(ex::corix::PathARusSet, &PathARusSet));
static_assert(fw::declaredAs(ex::corix::PathCorixSet, &PathCorixSet));
static_assert(fw::declaredAs(ex::gumo08a::PeriodSet, &PeriodSet));
static_assert(fw::declaredAs(ex::gumo08a::Execute, &Execute));
static_assert(fw::declaredAs(ex::gumo08a::ExecuteSimple, &ExecuteSimple));

}  // namespace
