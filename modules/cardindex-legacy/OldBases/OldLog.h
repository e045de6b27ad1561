// The bridge's lines in the day's log, all at level 0.
#pragma once

#include <string>

namespace oldbases {

void OldLog(const std::string& Line);
// "- Нет файла \"<path>\"".
void OldLogMissing(const std::string& Path);
// "- \"<path>\"..." and "- \"<path>\" завершено".
void OldLogFileStart(const std::string& Path);
void OldLogFileEnd(const std::string& Path);

}  // namespace oldbases
