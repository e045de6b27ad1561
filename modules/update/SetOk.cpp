/*
 * Reads the SetOK._go list from the program folder and, for a package the list names, writes the
 * ._OK marker in Data unless an ._X_ or ._OK marker is already there. Callers read the list once
 * with SetOkRead and pass it to SetOkApply for each package.
 */
#include "SetOk.h"

#include <algorithm>

#include "Markers.h"
#include "TextFile.h"
#include "files/OmFile.h"
#include "os/files.h"

namespace upd {

using om::operator""_cp;

std::vector<std::string> SetOkRead(std::string_view App) {
    std::vector<std::string> names;
    // A read failure also drops any partial lines. A missing or unreadable list then acts as an
    // empty one, and SetOkApply returns false for every package.
    if (!TextFileLines(std::string(App) + "SetOK._go", names)) names.clear();
    return names;
}

bool SetOkApply(const std::vector<std::string>& Names, std::string_view Pkg, std::string_view Source,
                std::string_view Data) {
    const std::string base = std::string(Data) + std::string(Pkg);
    // The match is exact against a whole line, so a line with a trailing blank or a different case
    // does not name the package.
    if (std::find(Names.begin(), Names.end(), Pkg) == Names.end()) return false;
    // Either marker means the package already has an outcome. Nothing is then logged, deleted or
    // written, so repeated calls change nothing.
    if (os::fileExists(base + std::string(kMarkerObsolete)) || os::fileExists(base + std::string(kMarkerOk)))
        return false;
    om::LogWrite(0, " Установка \""_cp + std::string(Source) + std::string(Pkg) + "/\" считается выполненной"_cp);
    for (std::string_view marker : {kMarkerNo, kMarkerLog})
        if (os::fileExists(base + std::string(marker))) os::deleteFile(base + std::string(marker));
    MarkerWrite(base + std::string(kMarkerOk), kTextTakenAsDone);
    return true;
}

}  // namespace upd
