// The generic exports of the third protocol generation, the same in every
// module that links them in; the module only describes itself
// (PluginModule). The folder and year setters lie apart (FolderExports.cpp),
// since the card-index builds of the second generation take theirs in
// another form. Each export runs guarded: no exception leaves the module,
// and an id that names no instance changes nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "SharedExports.h"
#include "files/OmFile.h"
#include "plugin/ExportGuard.h"
#include "plugin/HeadVar.h"
#include "plugin/ResultBuffer.h"
#include "protocol/OmExports.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace {

// A file name part may not lead out of the folder it is joined to.
bool fileNamePartSafe(std::string_view text) {
    return text.find_first_of("/\\") == std::string_view::npos && text.find("..") == std::string_view::npos;
}

void fileNamePartSet(std::int32_t id, const char* text, std::string fw::THeadVarItem::*field) {
    if (text && fileNamePartSafe(text)) fw::HeadVarTextSet(id, text, field);
}

using Module = fw::ModuleExports<&fw::PluginModule>;
using Instances = fw::InstanceExports<&fw::HeadVarItemNew, &fw::HeadVarItemFree, &fw::HeadVarAlarm, &fw::HeadVarRetreat>;

}  // namespace

OM_EXPORT_API void VersionYYYYMMDD(char* buffer) { Module::VersionYYYYMMDD(buffer); }

OM_EXPORT_API void CloneCreate(std::int32_t* id) { Instances::CloneCreate(id); }

OM_EXPORT_API void CloneFree(std::int32_t id) { Instances::CloneFree(id); }

OM_EXPORT_API void LogDefine() { Module::LogDefine(); }

OM_EXPORT_API void LogEnable() {
    fw::ExportGuard("LogEnable", [] {
        if (!fw::ModuleWide().LogFolder.empty()) om::LogOn();
        if (om::LogEnableCount == 1)
            om::LogWrite(0, om::StrOfChar('.', 20) + " Версия="_cp + std::string(fw::PluginModule().Version));
    });
}

OM_EXPORT_API void LogDisable() {
    fw::ExportGuard("LogDisable", [] {
        if (om::LogEnableCount == 1) om::LogWrite(0, om::StrOfChar('~', 20));
        om::LogOff();
    });
}

OM_EXPORT_API bool Alarm(std::int32_t id) { return Instances::Alarm(id); }

OM_EXPORT_API bool Retreat(std::int32_t id) { return Instances::Retreat(id); }

OM_EXPORT_API void PrnAppSet(std::int32_t id, const char* program) {
    fw::ExportGuard("PrnAppSet", [&] { fw::HeadVarTextSet(id, program, &fw::THeadVarItem::PrnApp); });
}

OM_EXPORT_API void FileNameSet(std::int32_t id, const char* name) {
    fw::ExportGuard("FileNameSet", [&] { fileNamePartSet(id, name, &fw::THeadVarItem::FileName); });
}

OM_EXPORT_API void FileExtSet(std::int32_t id, const char* ext) {
    fw::ExportGuard("FileExtSet", [&] { fileNamePartSet(id, ext, &fw::THeadVarItem::FileExt); });
}

OM_EXPORT_API void FileNameGet(std::int32_t id, char* buffer, std::int32_t* length) {
    fw::ExportGuard("FileNameGet", [&] {
        // The export has no result: a refusal is logged and shown by ResultReturn.
        if (const fw::THeadVarItem* item = fw::HeadVarItemGet(id))
            static_cast<void>(fw::ResultReturn(buffer, length, item->FileName));
    });
}

namespace {

namespace ex = fw::exports;
static_assert(fw::declaredAs(ex::VersionYYYYMMDD, &VersionYYYYMMDD));
static_assert(fw::declaredAs(ex::CloneCreate, &CloneCreate));
static_assert(fw::declaredAs(ex::CloneFree, &CloneFree));
static_assert(fw::declaredAs(ex::LogDefine, &LogDefine));
static_assert(fw::declaredAs(ex::LogEnable, &LogEnable));
static_assert(fw::declaredAs(ex::LogDisable, &LogDisable));
static_assert(fw::declaredAs(ex::Alarm, &Alarm));
static_assert(fw::declaredAs(ex::Retreat, &Retreat));
static_assert(fw::declaredAs(ex::PrnAppSet, &PrnAppSet));
static_assert(fw::declaredAs(ex::FileNameSet, &FileNameSet));
static_assert(fw::declaredAs(ex::FileExtSet, &FileExtSet));
static_assert(fw::declaredAs(ex::FileNameGet, &FileNameGet));

}  // namespace
