/*
 * Moves every package that has a ._OK marker in Download into Source, one PackageMove per package.
 * For each package it makes the target folder and moves every plain file except the descriptor and
 * Pelmora.lst. It then moves the descriptor and removes the download folder and its marker. A
 * failure stops that package at that step, while the other packages still run; the overall result
 * is false when any package failed.
 */
#include "SourcePrepare.h"

#include <string>
#include <vector>

#include "UpdateFiles.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "update/Markers.h"

namespace upd {

using om::operator""_cp;

namespace {

void deleteLogged(const std::string& file) {
    // A failed delete is only logged, and the caller goes on.
    if (!os::deleteFile(file)) om::LogWrite(0, " " + om::StrQuoted(file) + " НЕ удален"_cp);
}

// The packages with a ._OK marker in Download; the name is the file's name
// without the marker, so that a dotted package name stays whole.
std::vector<std::string> fetchedPackages(const std::string& download) {
    std::vector<std::string> names;
    for (const os::FolderEntry& entry : os::listFolder(download)) {
        // Sub-folders, hidden names and files without the marker ending are skipped. For example,
        // abc._OK yields the package abc.
        if (entry.isFolder || entry.name.starts_with(".") || !entry.name.ends_with(kMarkerOk)) continue;
        names.push_back(entry.name.substr(0, entry.name.size() - kMarkerOk.size()));
    }
    return names;
}

// The first four members are set by aggregate initialisation. From and Target are then built from
// them in declaration order, so Folders and Pkg must stay declared before From and Target.
struct PackageMove {
    const UpdateFolders& Folders;
    TUpdateWait& Wait;
    TRunMessages& Messages;
    std::string Pkg;
    std::string From = Folders.Download + Pkg + "/";
    std::string Target = Folders.Source + Pkg + "/";

    bool file(const std::string& name) const {
        Wait.TextSet(om::StrQuoted(name) + " Перемещение..."_cp);
        // An older file of the same name in Target is deleted first, so the move does not meet an
        // existing file.
        if (os::fileExists(Target + name)) deleteLogged(Target + name);
        const bool moved = FileMove(From + name, Target + name);
        // Each file's result goes to the log indented; a failure also becomes a kept run message.
        Messages.Indented(!moved, om::StrQuoted(name) + (moved ? " перемещен"_cp : " НЕ перемещен"_cp));
        return moved;
    }

    // Every file but the descriptor, the own list line and hidden names.
    bool files() const {
        const std::string descriptor = Pkg + ".1st";
        for (const os::FolderEntry& entry : os::listFolder(From)) {
            if (entry.isFolder || entry.name.starts_with(".") || entry.name == descriptor ||
                entry.name == "Pelmora.lst")
                continue;
            // The first failed move stops the package and leaves the remaining files in Download.
            if (!file(entry.name)) return false;
        }
        return true;
    }

    // A folder that still holds something (a sub-folder, a hidden name)
    // fails the package's preparation; its marker then stays for the next run.
    bool downloadClear() const {
        // Pelmora.lst was skipped by files(), so it is deleted here before the folder can be
        // removed as empty.
        deleteLogged(From + "Pelmora.lst");
        if (!FolderRemoveEmpty(From)) {
            om::LogWrite(0, " " + om::StrQuoted(From) + " НЕ удален"_cp);
            return false;
        }
        // The marker is deleted last, only after the folder is gone, so a later run stops picking
        // up this package only once its move is complete.
        deleteLogged(Folders.Download + Pkg + std::string(kMarkerOk));
        return true;
    }

    bool run() const {
        om::LogWrite(0, "Формирование "_cp + om::StrQuoted(Target) + "...");
        bool ok = false;
        if (!FolderExists(From)) {
            Messages.Indented(true, "Папки "_cp + om::StrQuoted(Pkg) + " нет в "_cp + om::StrQuoted(Folders.Download));
        } else if (!FolderForce(Target)) {
            Messages.Indented(true, "Создание "_cp + om::StrQuoted(Folders.Source + Pkg) + " НЕ выполнено"_cp);
        } else {
            om::LogWrite(0, " Создание "_cp + om::StrQuoted(Target) + " выполнено"_cp);
            // && stops at the first failure. A failed file move therefore keeps the descriptor and
            // the marker in Download.
            ok = files() && file(Pkg + ".1st") && downloadClear();
        }
        // The summary is logged for every package and kept as a message only when the package
        // failed.
        Messages.Message(!ok, "Формирование "_cp + om::StrQuoted(Target) + DoneNeut(ok));
        return ok;
    }
};

}  // namespace

bool SourcePrepare(const UpdateFolders& Folders, TUpdateWait& Wait, TRunMessages& Messages) {
    const std::vector<std::string> packages = fetchedPackages(Folders.Download);
    // Progress runs from 0 to the number of packages, with one step taken before each package's
    // move.
    Wait.ProgressSet(0, static_cast<int>(packages.size()), 0);
    bool result = true;
    for (const std::string& pkg : packages) {
        Wait.ProgressStep(1);
        // run() comes before result in the expression, so every package is tried even after an
        // earlier one failed.
        result = PackageMove{Folders, Wait, Messages, pkg}.run() && result;
    }
    return result;
}

}  // namespace upd
