/*
 * Holds one process-wide TModuleWide and uses its folder, level and icon fields to set up a
 * module's logging and application icon.
 */
#include "ModuleWide.h"

#include <utility>

#include "OmFile.h"

namespace fw {

TModuleWide& ModuleWide() {
    static TModuleWide wide;
    return wide;
}

void ModuleLogDefine(std::string_view Name) {
    const TModuleWide& wide = ModuleWide();
    // Every log line gets the module name followed by ": " as its prefix.
    om::LogSetup(wide.LogFolder, std::string(Name) + ": ", 0, wide.LogLevel);
}

void ModuleIconDefine(const OmIcon* Icon) {
    if (!Icon) return;
    std::string bytes;
    // With null data or a size of zero or less, bytes stays empty and the empty string still goes
    // to fromBytes.
    if (Icon->Data && Icon->Size > 0) bytes.assign(reinterpret_cast<const char*>(Icon->Data), Icon->Size);
    ModuleWide().AppIcon = ui::Bitmap::fromBytes(std::move(bytes));
}

}  // namespace fw
