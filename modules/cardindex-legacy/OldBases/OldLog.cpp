/*
 * Builds each of the bridge's log lines from a quoted path and fixed text, and sends every line
 * through one writer at level 0.
 */
#include "OldLog.h"

#include "files/OmFile.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace oldbases {

using om::operator""_cp;

void OldLog(const std::string& Line) { om::LogWrite(0, Line); }

void OldLogMissing(const std::string& Path) { OldLog("- Нет файла "_cp + om::StrQuoted(Path)); }

void OldLogFileStart(const std::string& Path) { OldLog("- " + om::StrQuoted(Path) + "..."); }

void OldLogFileEnd(const std::string& Path) { OldLog("- " + om::StrQuoted(Path) + " завершено"_cp); }

}  // namespace oldbases
