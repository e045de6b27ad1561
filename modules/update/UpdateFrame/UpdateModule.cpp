/*
 * Starts and ends this module's log section. Alarm and Retreat only log their call at level 10 and
 * always answer true.
 */
#include "UpdateModule.h"

#include <string>

#include "files/OmFile.h"
#include "plugin/ModuleWide.h"
#include "text/cp1251.h"

namespace upd {

using om::operator""_cp;

namespace {

constexpr int kCallLevel = 10;

void callLogged(const char* name, std::int32_t id) {
    const std::string call = std::string(name) + "(" + std::to_string(id) + ")";
    // The start and end lines are written back to back, since these calls do no work of their own.
    om::LogWrite(kCallLevel, call + "...");
    om::LogWrite(kCallLevel, call + " Done");
}

}  // namespace

void UpdateLogEnable() {
    // Logging is switched on only when a log folder is set; the version line is requested either
    // way.
    if (!fw::ModuleWide().LogFolder.empty()) om::LogOn();
    // Twenty dots open the section, and the twenty colons in UpdateLogDisable close it.
    om::LogWrite(0, std::string(20, '.') + "Версия="_cp + std::string(ThisModule().Version));
}

void UpdateLogDisable() {
    om::LogWrite(0, std::string(20, ':'));
    om::LogOff();
}

bool UpdateAlarm(std::int32_t id) {
    callLogged("Alarm", id);
    return true;
}

bool UpdateRetreat(std::int32_t id) {
    callLogged("Retreat", id);
    return true;
}

}  // namespace upd
