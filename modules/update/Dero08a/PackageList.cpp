/*
 * Builds the wizard's rows and applies what its buttons do. PackagesLoad walks the folders of
 * Source and applies SetOK to each one before it reads the folder's descriptor and state. It
 * counts every package that has a descriptor and keeps only active rows unless ShowAll is set. The
 * toggle functions map one state to the next without touching the disk. The reinstall and delete
 * functions remove markers in Data and files in Source, and log each removal.
 */
#include "PackageList.h"

#include <string_view>

#include <unistd.h>

#include "files/OmFile.h"
#include "os/files.h"
#include "prompt/UserPrompt.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "update/Markers.h"
#include "update/SetOk.h"
#include "update/TextFile.h"

namespace dero {

using om::operator""_cp;
using upd::PackageState;

namespace {

bool rowRead(const InstallSetting& Setting, const std::string& Pkg, RunRow& Row) {
    std::vector<std::string> lines;
    // A folder without a readable <pkg>.1st is not a package, so it is neither counted nor listed;
    // the state comes from the markers under Data + Pkg.
    if (!upd::TextFileLines(Setting.Source + Pkg + "/" + Pkg + ".1st", lines)) return false;
    Row.Row = {Pkg, upd::DescriptorParse(lines)};
    Row.State = upd::PackageStateGet(Setting.Data + Pkg);
    return true;
}

void count(PackageState State, ListCounts& Counts) {
    // Total counts every package that was read, whether it is shown or not.
    ++Counts.Total;
    if (upd::PackageStateActive(State)) ++Counts.Active;
    if (State == PackageState::Rejected) ++Counts.Rejected;
}

// " Удаление "<file>" выполнено", with " НЕ" when it failed.
void deleteLogged(const std::string& File, bool Folder = false) {
    // A folder is removed with rmdir, which succeeds only when it is empty; a file goes through
    // os::deleteFile.
    const bool removed = Folder ? ::rmdir(File.c_str()) == 0 : os::deleteFile(File);
    om::LogWrite(0, " Удаление "_cp + om::StrQuoted(File) + (removed ? "" : " НЕ"_cp) + " выполнено"_cp);
}

void deleteMarker(const InstallSetting& Setting, const std::string& Pkg, std::string_view Kind) {
    const std::string file = Setting.Data + Pkg + std::string(Kind);
    if (os::fileExists(file)) deleteLogged(file);
}

}  // namespace

std::vector<RunRow> PackagesLoad(const InstallSetting& Setting, bool ShowAll, ListCounts& Counts) {
    om::LogWrite(0, "Чтение папки \"Source\"..."_cp);
    const std::vector<std::string> setOk = upd::SetOkRead(Setting.App);
    std::vector<RunRow> rows;
    // Counts are reset, so loading again does not add to an earlier load.
    Counts = {};
    for (const os::FolderEntry& entry : os::listFolder(Setting.Source)) {
        if (!entry.isFolder || entry.name.starts_with('.')) continue;
        // This runs before rowRead, so whatever it changes for this folder is seen when the state
        // is read.
        upd::SetOkApply(setOk, entry.name, Setting.Source, Setting.Data);
        RunRow row;
        if (!rowRead(Setting, entry.name, row)) continue;
        count(row.State, Counts);
        if (!ShowAll && !upd::PackageStateActive(row.State)) continue;
        om::LogWrite(0, " + (Уровень="_cp + std::to_string(row.Row.Values.Level()) + "; статус="_cp +
                            std::to_string(static_cast<int>(row.State)) + ") " + om::StrQuoted(entry.name));
        rows.push_back(std::move(row));
        om::LetMessagesRun();
    }
    om::LogWrite(0, " Пакетов: всего="_cp + std::to_string(Counts.Total) + "; отклоненных="_cp +
                        std::to_string(Counts.Rejected) + "; активных="_cp + std::to_string(Counts.Active));
    om::LogWrite(0, "Чтение папки \"Source\" завершено"_cp);
    return rows;
}

PackageState InstallToggled(PackageState State, int Level) {
    switch (State) {
    case PackageState::Postpone:
    case PackageState::Rejected:
    case PackageState::RejectNow:
        return PackageState::ToDo;
    case PackageState::ToDo:
        return Level == 0 ? PackageState::Postpone : State;
    default:
        return State;
    }
}

bool InstallRejectAllowed(PackageState State, int Level) {
    return Level == 0 && (State == PackageState::Postpone || State == PackageState::ToDo);
}

PackageState InstallRejected(PackageState State, int Level) {
    return InstallRejectAllowed(State, Level) ? PackageState::RejectNow : State;
}

bool PackageReinstallPrepare(const InstallSetting& Setting, const std::string& Pkg) {
    const std::string quoted = om::StrQuoted(Pkg);
    om::LogWrite(0, "Подготовка к повторной установке обновления "_cp + quoted + "...");
    deleteMarker(Setting, Pkg, upd::kMarkerOk);
    om::LogWrite(0, "Подготовка к повторной установке обновления "_cp + quoted + " завершено"_cp);
    // The result checks that the file is absent, so a package that had no ._OK also gives true.
    return !os::fileExists(Setting.Data + Pkg + std::string(upd::kMarkerOk));
}

void PackageDelete(const InstallSetting& Setting, const std::string& Pkg) {
    const std::string quoted = om::StrQuoted(Pkg);
    om::LogWrite(0, "Удаление обновления "_cp + quoted + "...");
    // The markers in Data are removed before the files in Source.
    for (const std::string_view kind : {upd::kMarkerNo, upd::kMarkerOk, upd::kMarkerLog})
        deleteMarker(Setting, Pkg, kind);
    const std::string folder = Setting.Source + Pkg + "/";
    for (const os::FolderEntry& entry : os::listFolder(folder))
        if (!entry.isFolder) deleteLogged(folder + entry.name);
    // The final "/" is dropped for rmdir.
    deleteLogged(folder.substr(0, folder.size() - 1), true);
    om::LogWrite(0, "Удаление обновления "_cp + quoted + " завершено"_cp);
}

}  // namespace dero
