// Settings of a whole module file, shared by all its instances whatever the
// protocol generation: the log folder and level the host hands over, and
// the module's own copy of the host's icon. Each module file links its own
// copy of the framework, so each has its own.
#pragma once

#include <string>
#include <string_view>

#include "protocol/OmExports.h"
#include "ui/bitmap.h"

namespace fw {

struct TModuleWide {
    std::string LogFolder;
    int LogLevel = 0;
    ui::Bitmap AppIcon;  // the module's own copy of the host's icon
};
TModuleWide& ModuleWide();

// The daily log with the stored folder and level, the line prefix
// Name + ": " and file-name mode 0.
void ModuleLogDefine(std::string_view Name);

// The log switched on (when a folder is stored) and off as the system
// modules of the earlier generations do it, each with its line at level 1:
// "Начало" after enabling, "Конец" before disabling.
void ModuleLogEnable();
void ModuleLogDisable();

// Copies the host's icon into the module's own; nothing is kept of the
// host's bytes. A null icon changes nothing.
void ModuleIconDefine(const OmIcon* Icon);

}  // namespace fw
