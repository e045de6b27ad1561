/*
 * Keeps one settings record per module file, made on first use, and feeds its log folder and level
 * into the log setup and the log switching. It also replaces the stored icon with a copy of the
 * bytes the host hands over.
 */
#include "ModuleWide.h"

#include <utility>

#include "files/OmFile.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

TModuleWide& ModuleWide() {
    // A function-local static, so the record is built on the first call from any export.
    static TModuleWide wide;
    return wide;
}

void ModuleLogDefine(std::string_view Name) {
    const TModuleWide& wide = ModuleWide();
    om::LogSetup(wide.LogFolder, std::string(Name) + ": ", 0, wide.LogLevel);
}

void ModuleLogEnable() {
    // With no folder stored the log is not switched on, but the "Начало" line is still passed to
    // LogWrite.
    if (!ModuleWide().LogFolder.empty()) om::LogOn();
    om::LogWrite(1, "Начало"_cp);
}

void ModuleLogDisable() {
    om::LogWrite(1, "Конец"_cp);
    om::LogOff();
}

void ModuleIconDefine(const OmIcon* Icon) {
    if (!Icon) return;
    std::string bytes;
    // A null Data or a Size of 0 or less leaves bytes empty. The empty text still replaces the
    // stored icon.
    if (Icon->Data && Icon->Size > 0) bytes.assign(reinterpret_cast<const char*>(Icon->Data), Icon->Size);
    ModuleWide().AppIcon = ui::Bitmap::fromBytes(std::move(bytes));
}

}  // namespace fw
