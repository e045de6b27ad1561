/*
 * Runs the wizard's rows in order and handles each by the state chosen for it. Postponed rows are
 * only logged, and rows rejected now get a ._NO marker. New rows have their old markers cleared
 * and a fresh .log written before they are installed, while unfinished rows are installed again
 * only when their .log still exists. The loop ends at the first row whose installation returns
 * kInstallStop.
 */
#include "InstallRun.h"

#include "os/files.h"
#include "prompt/UserPrompt.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "update/Markers.h"

namespace dero {

using om::operator""_cp;
using upd::PackageState;

namespace {

// Markers are files directly in Data, named by package and kind, e.g. Data/P1._OK.
std::string marker(const InstallSetting& Setting, const std::string& Pkg, std::string_view Kind) {
    return Setting.Data + Pkg + std::string(Kind);
}

void deleteWhenPresent(const std::string& File) {
    if (os::fileExists(File)) os::deleteFile(File);
}

int installNew(const InstallSetting& Setting, const PackageRow& Row, std::vector<std::string>& Messages,
               const std::function<void(const std::string&)>& Status) {
    // An earlier ._NO or ._OK is removed first; the new .log marks the installation as started,
    // and PackageInstall renames it to ._OK when the installation succeeds.
    deleteWhenPresent(marker(Setting, Row.Pkg, upd::kMarkerNo));
    deleteWhenPresent(marker(Setting, Row.Pkg, upd::kMarkerOk));
    upd::MarkerWrite(marker(Setting, Row.Pkg, upd::kMarkerLog), upd::kTextStart);
    return PackageInstall(Setting, Row, Messages, Status);
}

int runRow(const InstallSetting& Setting, const RunRow& Item, std::vector<std::string>& Messages,
           const std::function<void(const std::string&)>& Status) {
    const std::string& pkg = Item.Row.Pkg;
    const std::string folder = om::StrQuoted(Setting.Source + pkg + "/");
    switch (Item.State) {
    case PackageState::Postpone:
        om::LogWrite(0, "Установка "_cp + folder + " отложена"_cp);
        return 0;
    case PackageState::NotFinished:
        // Without its .log there is nothing to resume, so the row is skipped and does not stop the
        // run.
        if (!os::fileExists(marker(Setting, pkg, upd::kMarkerLog))) return 0;
        return PackageInstall(Setting, Item.Row, Messages, Status);
    case PackageState::RejectNow:
        om::LogWrite(0, "Установка "_cp + folder + " отклонена"_cp);
        upd::MarkerWrite(marker(Setting, pkg, upd::kMarkerNo), upd::kTextRejected);
        return 0;
    case PackageState::ToDo:
        return installNew(Setting, Item.Row, Messages, Status);
    // Any other state, such as Rejected, leaves the row untouched.
    default:
        return 0;
    }
}

}  // namespace

bool InstallRun(const InstallSetting& Setting, const std::vector<RunRow>& Rows, std::vector<std::string>& Messages,
                const std::function<void(const std::string&)>& Status) {
    for (const RunRow& item : Rows) {
        const bool stop = runRow(Setting, item, Messages, Status) == kInstallStop;
        // The UI gets its turn before the stop check, so it also runs after the row that stops the
        // run.
        om::LetMessagesRun();
        if (stop) {
            om::LogWrite(0, "Требуется ЗАВЕРШЕНИЕ!"_cp);
            return true;
        }
    }
    return false;
}

}  // namespace dero
