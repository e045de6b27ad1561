// The exports of the address module (second protocol generation): the
// folders of an instance, the address dialog, its checks as text, and the
// country picker and look-up. Texts are cut to the capacity the caller
// gives; nothing is read or written past a caller's buffer.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ARusPaths.h"
#include "ARusReaders.h"
#include "FormDBF.h"
#include "FormMainARus.h"
#include "plugin/CloneRegistry.h"
#include "plugin/ExportGuard.h"
#include "plugin/ResultBuffer.h"
#include "protocol/OmExports.h"

namespace {

using yepo08a::TARusPaths;
using yepo08a::TARusReaders;

// The address fields of Execute are buffers of 1024 bytes.
constexpr std::size_t kFieldCapacity = 1023;

// The state of one module instance: the three folders set through the Path exports, and the shared
// table readers the dialogs use.
struct Item : fw::TCloneItem {
    TARusPaths Paths;
    std::unique_ptr<TARusReaders> Readers;  // from the first Alarm to the last Retreat

    bool ObjectsCreate() override {
        Readers = std::make_unique<TARusReaders>();
        return true;
    }
    void ObjectsFree() override { Readers.reset(); }
};

// A null text from the caller is read as empty.
std::string textOf(const char* text) { return text ? text : ""; }

// The text in a buffer of capacity + 1 bytes, whether or not it ends in it.
std::string textIn(const char* buffer, std::size_t capacity) {
    return buffer ? std::string(buffer, strnlen(buffer, capacity)) : std::string();
}

// A null length or a length below 1 gives capacity 0, so textIn then reads nothing from the
// buffer.
std::size_t capacityOf(const std::int32_t* length) { return length && *length > 0 ? std::size_t(*length) : 0; }

// The member pointer picks which of the three folders is set. An unknown id or a null path leaves
// the instance unchanged.
void folderSet(std::int32_t id, const char* path, std::string TARusPaths::*folder) {
    if (auto* item = fw::CloneItemGet<Item>(id); item && path) item->Paths.*folder = path;
}

// A dialog over the instance's classifier with the address in it.
std::unique_ptr<yepo08a::TFormMainARus> dialogCreate(std::int32_t id, Item& item, const fw::TAddress& address,
                                                     const std::string& key, const std::string& settingsFile) {
    // The dialog borrows the instance's readers rather than owning them, so it relies on
    // ObjectsCreate having made them.
    auto dialog = std::make_unique<yepo08a::TFormMainARus>(nullptr, item.Paths, *item.Readers);
    dialog->InstanceId = id;
    // Execute passes the caller's record key and settings file for the dialog's save and load,
    // while Verify passes empty ones.
    auto ini = std::make_unique<om::TOmIni>();
    ini->Key = key;
    ini->FileNameSet(settingsFile);
    dialog->IniSet(std::move(ini));
    dialog->AddressSet(address);
    return dialog;
}

}  // namespace

const fw::TCloneModule& fw::CloneModule() {
    // One module description exists per process, and ItemNew gives each new instance a fresh Item
    // with its own paths and readers.
    static const TCloneModule module{
        .Name = "Yepo08a",
        .Version = "20111213",
        .ItemNew = []() -> std::unique_ptr<TCloneItem> { return std::make_unique<Item>(); },
    };
    return module;
}

OM_EXPORT_API void PathSystemSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathSystemSet", [&] { folderSet(id, path, &TARusPaths::SystemFolder); });
}

OM_EXPORT_API void PathARusSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathARusSet", [&] { folderSet(id, path, &TARusPaths::ARusFolder); });
}

OM_EXPORT_API void PathCorixSet(std::int32_t id, const char* path) {
    fw::ExportGuard("PathCorixSet", [&] { folderSet(id, path, &TARusPaths::CorixFolder); });
}

OM_EXPORT_API bool Execute(std::int32_t id, const char* caption, const char* recordKey, const char* settingsFile,
                           char* f0, char* f1, char* f2, char* f3, char* f4, char* f5, char* f6, char* f7, char* f8,
                           char* f9, char* f10, char* f11, char* f12, char* f13, char* f14, char* f15, char* f16,
                           char* f17, char* f18, char* f19, char* f20) {
    return fw::ExportGuard("Execute", false, [&] {
        auto* item = fw::CloneItemActive<Item>(id);
        if (!item) return false;
        // The 21 caller buffers in the order of the address values; a null pointer stands for an
        // absent field.
        char* fields[fw::afCount] = {f0,  f1,  f2,  f3,  f4,  f5,  f6,  f7,  f8,  f9, f10,
                                     f11, f12, f13, f14, f15, f16, f17, f18, f19, f20};
        fw::TAddress address;
        // Each field is read up to 1023 bytes even when it is not terminated within its buffer.
        for (std::size_t i = 0; i < address.size(); ++i) address[i] = textIn(fields[i], kFieldCapacity);
        auto dialog = dialogCreate(id, *item, address, textOf(recordKey), textOf(settingsFile));
        // On a cancelled dialog the caller's buffers are left as they were.
        if (!dialog->Run(textOf(caption))) return false;
        address = dialog->AddressGet();
        for (std::size_t i = 0; i < address.size(); ++i)
            if (fields[i]) fw::FixedReturn(fields[i], kFieldCapacity, address[i]);
        return true;
    });
}

OM_EXPORT_API bool Verify(std::int32_t id, char* out, std::int32_t* outLen, const char* separator, const char* f0,
                          const char* f1, const char* f2, const char* f3, const char* f4, const char* f5,
                          const char* f6, const char* f7, const char* f8, const char* f9, const char* f10,
                          const char* f11, const char* f12, const char* f13, const char* f14, const char* f15,
                          const char* f16, const char* f17, const char* f18, const char* f19, const char* f20) {
    return fw::ExportGuard("Verify", false, [&] {
        auto* item = fw::CloneItemActive<Item>(id);
        if (!item) return false;
        const char* fields[fw::afCount] = {f0,  f1,  f2,  f3,  f4,  f5,  f6,  f7,  f8,  f9, f10,
                                           f11, f12, f13, f14, f15, f16, f17, f18, f19, f20};
        fw::TAddress address;
        // These fields are input only, so they are read to their terminator with no capacity
        // limit.
        for (std::size_t i = 0; i < address.size(); ++i) address[i] = textOf(fields[i]);
        auto dialog = dialogCreate(id, *item, address, {}, {});
        std::vector<std::string> lines;
        const bool fine = dialog->CheckToList(lines);
        // The messages are appended to what the out buffer already holds, with the separator
        // between entries. E.g. out "A", separator ";" and lines "B" and "C" give "A;B;C", while
        // an empty out gives "B;C".
        std::string text = textIn(out, capacityOf(outLen));
        for (const std::string& line : lines) {
            if (!text.empty()) text += textOf(separator);
            text += line;
        }
        fw::TextCutReturn(out, outLen, text);
        // The result is the check's outcome, not whether the text fitted in out.
        return fine;
    });
}

OM_EXPORT_API bool CountryExecuteKod(std::int32_t id, const char* caption, char* code, std::int32_t* codeLen,
                                     char* name, std::int32_t* nameLen) {
    return fw::ExportGuard("CountryExecuteKod", false, [&] {
        auto* item = fw::CloneItemActive<Item>(id);
        if (!item) return false;
        std::string chosen = textIn(code, capacityOf(codeLen));
        // A zero code is replaced by "643" before the list opens, so that row is preselected.
        if (yepo08a::CodeIsZero(chosen)) chosen = "643";
        yepo08a::TFormDCzn form(nullptr);
        form.InstanceId = id;
        form.Reader().ChosenCode = chosen;
        if (!form.Choose(textOf(caption), item->Paths)) return false;
        chosen = form.Reader().ChosenCode;
        fw::TextCutReturn(code, codeLen, chosen);
        // The name is taken from the form's own reader for the chosen code, and is empty when that
        // code has no record.
        fw::TextCutReturn(name, nameLen, form.Reader().FieldOfCode(chosen, "NAME", {}));
        return true;
    });
}

OM_EXPORT_API bool CountryNameOfKod(std::int32_t id, const char* code, char* name, std::int32_t* nameLen) {
    return fw::ExportGuard("CountryNameOfKod", false, [&] {
        auto* item = fw::CloneItemGet<Item>(id);
        if (!item) return false;
        // A local reader is used rather than the instance's readers, so this look-up does not
        // depend on ObjectsCreate.
        yepo08a::TDCznUse countries;
        countries.FileNameSet(item->Paths.CountryFile());
        const std::string found = countries.FieldOfCode(textOf(code), "NAME", "\r");
        if (found == "\r") return false;  // no record of the code (an empty name is a name)
        fw::TextCutReturn(name, nameLen, found);
        return true;
    });
}

namespace {

namespace ex = fw::exports;
// The build fails unless declaredAs holds for each export and its entry in fw::exports.
static_assert(fw::declaredAs(ex::corix::PathSystemSet, &PathSystemSet));
static_assert(fw::declaredAs(ex::corix::PathARusSet, &PathARusSet));
static_assert(fw::declaredAs(ex::corix::PathCorixSet, &PathCorixSet));
static_assert(fw::declaredAs(ex::yepo08a::Execute, &Execute));
static_assert(fw::declaredAs(ex::yepo08a::Verify, &Verify));
static_assert(fw::declaredAs(ex::yepo08a::CountryExecuteKod, &CountryExecuteKod));
static_assert(fw::declaredAs(ex::yepo08a::CountryNameOfKod, &CountryNameOfKod));

}  // namespace
