/*
 * Moves an unpacked tree into the installation one file at a time, going depth first in listing
 * order. Each file is renamed over its target. When the rename crosses file systems, the file is
 * copied to Target.new~ and then renamed. Every move is logged, and the first failure stops the
 * whole walk. Each source folder is removed after its entries. When a file's name matches the
 * descriptor's LNK or MSI name, its new path is recorded in MoveFinds for the caller.
 */
#include "MoveTree.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "os/files.h"
#include "prompt/UserPrompt.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace dero {

using om::operator""_cp;

namespace fs = std::filesystem;

namespace {

std::string done(bool ok) { return ok ? " выполнено"_cp : " НЕ выполнено"_cp; }

bool copyBeside(const std::string& Src, const std::string& Target) {
    // The copy goes to a name beside Target, so the final rename stays on Target's file system; on
    // any failure the temporary copy is removed and Target is left as it was.
    const std::string temporary = Target + ".new~";
    std::error_code ec;
    fs::copy_file(Src, temporary, fs::copy_options::overwrite_existing, ec);
    if (!ec && std::rename(temporary.c_str(), Target.c_str()) == 0) return true;
    fs::remove(temporary, ec);
    return false;
}

void noteFind(const std::string& Name, const std::string& Target, MoveFinds& Finds) {
    const std::string upper = om::upperText(Name);
    // When several files match, the last one moved is recorded.
    if (!Finds.LnkName.empty() && upper == om::upperText(Finds.LnkName)) Finds.Lnk = Target;
    if (!Finds.MsiName.empty() && upper == om::upperText(Finds.MsiName)) Finds.Msi = Target;
}

int moveFile(const std::string& Dest, const std::string& Src, const std::string& Name, MoveFinds& Finds,
             InstallSteps& Steps) {
    const std::string target = Dest + Name;
    Steps.StatusSet("Перемещение: "_cp + target);
    const bool moved = FileReplace(Src + Name, target);
    const std::string line = " Перемещение "_cp + om::StrQuoted(target) + done(moved);
    if (!moved) {
        Steps.Failure(line);
        return kMoveFailed;
    }
    Steps.Step(line);
    noteFind(Name, target, Finds);
    // After a copy across file systems the source file still exists, so it is deleted here; after
    // a rename it is already gone.
    if (os::fileExists(Src + Name)) os::deleteFile(Src + Name);
    return 0;
}

int moveFolder(const std::string& Dest, const std::string& Src, const std::string& Name, bool KeepFolders,
               MoveFinds& Finds, InstallSteps& Steps) {
    std::string into = Dest;
    // When the subfolder cannot be made, its files still move, straight into Dest; the failure
    // line is collected but does not stop the walk.
    if (KeepFolders) {
        const std::string folder = Dest + Name + "/";
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (fs::is_directory(folder, ec)) {
            Steps.Step(" Создание "_cp + om::StrQuoted(folder) + done(true));
            into = folder;
        } else {
            Steps.Failure(" Создание "_cp + om::StrQuoted(folder) + done(false));
        }
    }
    return MoveTree(into, Src + Name + "/", KeepFolders, Finds, Steps);
}

}  // namespace

bool FileReplace(const std::string& Src, const std::string& Target) {
    if (std::rename(Src.c_str(), Target.c_str()) == 0) return true;
    // Only EXDEV, a rename across file systems, falls back to copying; any other rename error
    // fails.
    return errno == EXDEV && copyBeside(Src, Target);
}

int MoveTree(const std::string& Dest, const std::string& Src, bool KeepFolders, MoveFinds& Finds,
             InstallSteps& Steps) {
    for (const os::FolderEntry& entry : os::listFolder(Src)) {
        // Only folders whose names begin with "." are skipped; such files are moved like any
        // other.
        if (entry.isFolder && entry.name.starts_with('.')) continue;
        const int result = entry.isFolder ? moveFolder(Dest, Src, entry.name, KeepFolders, Finds, Steps)
                                          : moveFile(Dest, Src, entry.name, Finds, Steps);
        om::LetMessagesRun();
        // A nonzero result from a nested folder is passed up, so the first failure ends every
        // level.
        if (result != 0) return result;
    }
    // The final "/" is dropped for rmdir, which fails while the folder still holds entries such as
    // skipped dot folders; that is only logged as not done and still returns 0.
    const std::string folder = Src.substr(0, Src.size() - 1);
    Steps.Step(" Удаление "_cp + om::StrQuoted(Src) + done(::rmdir(folder.c_str()) == 0));
    return 0;
}

}  // namespace dero
