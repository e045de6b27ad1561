/*
 * Opens a file with xdg-open, passing the path as a single argument after logging it quoted in the
 * module log.
 */
#include "Launcher.h"

#include <vector>

#include "files/OmExec.h"
#include "files/OmFile.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace dero {

using om::operator""_cp;

void DesktopLauncher::Open(const std::string& File) {
    om::LogWrite(0, " Запуск xdg-open "_cp + om::StrQuoted(File));
    om::CommandExecute("xdg-open", std::vector<std::string>{File}, false);
}

}  // namespace dero
