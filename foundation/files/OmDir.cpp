/*
 * Folder routines over the os layer, with retry boxes when a folder cannot be entered or made.
 * TOmDir keeps Path (as PathAddBackslash makes it from fullPath) and LastError, and Silent turns
 * its boxes off. FolderCheck and FolderMake change the process's current folder inside a scope
 * holding an os::CurrentFolderKeeper, and they put Path back when they fail. FolderEnsure, the
 * copy routines and FolderDelete build on these and on os::TreeFolder. They log each failure with
 * the caller's prefix and let the message pump run after every entry.
 */
#include "OmDir.h"

#include <cerrno>
#include <filesystem>

#include "OmFile.h"
#include "os/files.h"
#include "os/folder_tree.h"
#include "os/folders.h"
#include "os/wildcard.h"
#include "prompt/OmMsg.h"
#include "prompt/UserPrompt.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace om {

namespace {

constexpr std::string_view kCaption = "OmDir - Сообщение"_cpv;
constexpr std::string_view kRetry = "Повтор"_cpv;
constexpr std::string_view kCancel = "Отмена"_cpv;
// How both retry boxes end: what to do about a folder that fails.
constexpr std::string_view kRemedy =
    "\rВозможно диск неисправен или отсутсвует."
    "\r\rУстраните неисправность и нажмите \"Повтор\"."
    "\rЕсли ошибка повторяется, нажмите \"Отмена\","
    "\rа затем закройте программу и запустите заново.\r"_cpv;
// The boxes' answers are compared against these: only kAnswerRetry repeats an attempt, and only
// kAnswerCreate makes a missing folder.
constexpr int kAnswerRetry = 4;
constexpr int kAnswerCreate = 1;

// The full form of a path, by name only: relative to the current folder,
// "." and ".." resolved; no final "/" except at the root.
std::string fullPath(std::string_view name) {
    // An empty name stands for the current folder. With /data current, "x/../y/" gives "/data/y/",
    // and the final '/' is cut to "/data/y"; "/" keeps its one character.
    std::filesystem::path p(name.empty() ? std::string_view(".") : name);
    if (p.is_relative()) p = std::filesystem::path(os::currentFolder()) / p;
    std::string full = p.lexically_normal().string();
    if (full.size() > 1 && full.ends_with('/')) full.pop_back();
    return full;
}

// Any name starting with '.' counts, so "." and ".." are skipped by the walks, and so is a name
// such as ".cache".
bool isDotName(std::string_view name) { return name.starts_with('.'); }

int askRetry(const std::string& text) {
    return MessageRetryAbort(std::string(kCaption), text + std::string(kRemedy), std::string(kRetry),
                             std::string(kCancel));
}

}  // namespace

// TOmDir

TOmDir::TOmDir() : Path(os::currentFolder()) {}

bool TOmDir::ChDirRetry(std::string_view Folder) {
    for (;;) {
        // The loop ends when the folder is entered, when Silent is set, or when the answer is not
        // Retry; LastError holds the last os error.
        LastError = os::changeFolder(Folder);
        if (LastError == 0) return true;
        if (Silent ||
            askRetry("\rПапка (каталог):\r"_cp + std::string(Folder) + "\rне может стать текущей!"_cp) != kAnswerRetry)
            return false;
    }
}

void TOmDir::PathSet(std::string_view Name) { Path = PathAddBackslash(fullPath(Name)); }

bool TOmDir::FolderCheck(std::string_view Name) {
    const std::string saved = Path;
    os::CurrentFolderKeeper keep;
    // Entering Path first lets a relative Name resolve against it.
    const bool entered = ChDirRetry(Path);
    // PathSet resolves Name against whatever folder is current, and that is Path only if it was
    // entered.
    PathSet(Name);
    const bool ok = entered && ChDirRetry(Path);
    // A failure in either step puts Path back, while LastError keeps the error of the failing
    // step.
    if (!ok) Path = saved;
    return ok;
}

bool TOmDir::FolderMake(std::string_view Name) {
    const std::string saved = Path;
    os::CurrentFolderKeeper keep;
    const bool entered = ChDirRetry(Path);
    PathSet(Name);
    const std::string wanted = Path;
    // From the root down, one folder at a time, so that every missing folder
    // on the way is made (a mounted share's root already exists).
    for (std::size_t end = 1; entered;) {
        enterOrCreate(wanted.substr(0, end));
        // Stops at the first folder that cannot be entered or made, or once the whole path is
        // done.
        if (LastError != 0 || end == wanted.size()) break;
        end = wanted.find('/', end) + 1;
    }
    const bool ok = entered && LastError == 0;
    // On success Path is the whole wanted path, even though the loop entered it one folder at a
    // time.
    Path = ok ? wanted : saved;
    return ok;
}

void TOmDir::enterOrCreate(const std::string& folder) {
    // An existing folder is entered with no box.
    LastError = os::changeFolder(folder);
    if (LastError == 0) return;
    // Unless Silent is set, the user must choose Create. With Silent set, the folder is made
    // without asking.
    if (!Silent && MessageOKCancel(std::string(kCaption), "\rПапка (каталог):\r"_cp + folder + "\rне существует.\r"_cp,
                                   "Создать"_cp, std::string(kCancel)) != kAnswerCreate)
        return;
    for (;;) {
        LastError = os::makeFolder(folder);
        // Another instance may have made it meanwhile; entering it decides.
        if (LastError == 0 || LastError == EEXIST) LastError = os::changeFolder(folder);
        // With Silent set, one failed attempt ends it; otherwise the retry box decides.
        if (LastError == 0 || Silent) return;
        if (askRetry("\rОшибка создания папки (каталога):\r"_cp + folder) != kAnswerRetry) return;
    }
}

// Free routines

bool FolderEnsure(std::string& Path, std::string_view Name, bool CreateIfMissing, bool Silent) {
    // Path must already exist, so it is checked with boxes shown. Name is then resolved against
    // it: Path "/data" and Name "logs" give the folder /data/logs.
    TOmDir dir;
    dir.Silent = false;
    if (!dir.FolderCheck(Path)) return false;
    // A missing Name is expected here, so its check runs silently, and only making it follows the
    // caller's Silent.
    dir.Silent = true;
    bool ok = dir.FolderCheck(Name);
    if (!ok && CreateIfMissing) {
        dir.Silent = Silent;
        ok = dir.FolderMake(Name);
    }
    // Path changes only on success, to the full form of the folder found or made.
    if (ok) Path = dir.Path;
    return ok;
}

namespace {

// The settings shared by one whole copy run.
struct CopyJob {
    std::string_view logPrefix;
    bool recursive;
};

bool copyFolder(const os::TreeFolder& source, const std::string& sourcePath, const std::string& targetPath,
                const CopyJob& job);

// A link where the copy would go is not written through.
bool targetIsLink(const std::string& path) { return os::entryKind(path) == os::EntryKind::Link; }

bool copyFile(const std::string& source, const std::string& target, const CopyJob& job) {
    TOmFile file;
    file.FileNameSet(source);
    int targetFlags = 0;
    // A link at the target counts as a failure and is logged as not copied, without CopyTo being
    // called.
    const bool ok = !targetIsLink(target) && file.CopyTo(target, targetFlags);
    LogWrite(
        0, std::string(job.logPrefix) + "Файл "_cp + StrQuoted(source) + " " + (ok ? "" : "НЕ "_cp) + "скопирован"_cp);
    return ok;
}

bool copySubfolder(const os::TreeFolder& parent, const std::string& name, const std::string& sourcePath,
                   const std::string& targetPath, const CopyJob& job) {
    std::string made = targetPath;
    // made starts as the parent target and FolderEnsure turns it into the subfolder's full path.
    // The parent is checked with boxes shown, and only making the subfolder runs silent.
    if (targetIsLink(targetPath + name) || !FolderEnsure(made, name, true, true)) {
        LogWrite(0, std::string(job.logPrefix) + "Папка "_cp + StrQuoted(targetPath + name + "/") + " НЕ создана"_cp);
        return false;
    }
    LogWrite(0, std::string(job.logPrefix) + "Папка "_cp + StrQuoted(made) + " создана"_cp);
    os::TreeFolder sub;
    // The subfolder is opened from its parent's handle, and its source path gets a '/' so that
    // entry names can be appended.
    return sub.openSub(parent, name) && copyFolder(sub, sourcePath + name + "/", made, job);
}

bool copyFolder(const os::TreeFolder& source, const std::string& sourcePath, const std::string& targetPath,
                const CopyJob& job) {
    for (const os::TreeEntry& e : source.entries()) {
        bool ok = true;
        // Dot names leave ok true, so the walk goes on; entries that are neither files nor folders
        // to recurse into are passed over too.
        if (isDotName(e.name)) {
        } else if (e.kind == os::EntryKind::File) {
            ok = copyFile(sourcePath + e.name, targetPath + e.name, job);
        } else if (e.kind == os::EntryKind::Folder && job.recursive) {
            ok = copySubfolder(source, e.name, sourcePath, targetPath, job);
        }
        // The pump runs after each entry, so windows repaint during a long copy.
        LetMessagesRun();
        // The first failure stops the walk, and whatever was already copied stays.
        if (!ok) return false;
    }
    return true;
}

}  // namespace

bool FolderCopy(std::string_view Source, std::string_view Target, std::string_view LogPrefix, bool Recursive) {
    os::TreeFolder source;
    if (!source.open(Source)) return true;  // nothing to copy
    // Source and Target are used as given, so they need their final '/' for the names appended to
    // them.
    return copyFolder(source, std::string(Source), std::string(Target), {LogPrefix, Recursive});
}

bool FolderCopyTree(std::string_view Source, std::string_view Target, std::string_view LogPrefix) {
    return FolderCopy(Source, Target, LogPrefix, true);
}

int FolderFindFirst(std::string_view Mask, bool SkipDotNames, std::string& Name) {
    // "logs*" lists the folder "" with pattern "logs*", and "/var/log/a*" lists "/var/log/" with
    // "a*".
    const std::size_t cut = Mask.rfind('/') + 1;  // 0 without a folder part
    const std::string_view pattern = Mask.substr(cut);
    for (const os::FolderEntry& e : os::listFolder(Mask.substr(0, cut))) {
        // Only folders can match. Name is set and 0 returned for the first match in list order;
        // otherwise kFolderNotFound comes after the whole list.
        if (e.isFolder && os::wildcardMatch(pattern, e.name) && !(SkipDotNames && isDotName(e.name))) {
            Name = e.name;
            return 0;
        }
        LetMessagesRun();
    }
    return kFolderNotFound;
}

namespace {

bool deleteContents(const os::TreeFolder& folder, const std::string& path, std::string_view logPrefix);

// Removes the folder `name` of `parent` with everything in it; `path` names
// it in the log.
bool deleteFolder(const os::TreeFolder& parent, const std::string& name, const std::string& path,
                  std::string_view logPrefix) {
    os::TreeFolder folder;
    // A subfolder that cannot be opened is not treated as an error here; the removal that follows
    // decides.
    if (folder.openSub(parent, name) && !deleteContents(folder, path, logPrefix)) return false;
    if (parent.deleteEmptyFolder(name)) return true;
    LogWrite(0, std::string(logPrefix) + "Папка "_cp + StrQuoted(path) + " НЕ удалена"_cp);
    return false;
}

bool deleteContents(const os::TreeFolder& folder, const std::string& path, std::string_view logPrefix) {
    for (const os::TreeEntry& e : folder.entries()) {
        bool ok = true;
        if (isDotName(e.name)) {
        } else if (e.kind == os::EntryKind::Folder) {
            // The path grows by one level at each step, so the log names the entry from Folder
            // down.
            ok = deleteFolder(folder, e.name, path + e.name + "/", logPrefix);
        } else if (!folder.deleteFile(e.name)) {
            LogWrite(0, std::string(logPrefix) + "Файл "_cp + StrQuoted(path + e.name) + " НЕ удален"_cp);
            ok = false;
        }
        LetMessagesRun();
        if (!ok) return false;
    }
    return true;
}

}  // namespace

bool FolderDelete(std::string_view Folder, std::string_view LogPrefix) {
    const std::string full = fullPath(Folder);
    // The path splits at its last '/': "/data/old" gives the parent "/data/" and the name "old".
    const std::size_t cut = full.rfind('/') + 1;
    os::TreeFolder parent;
    // The log names paths starting from Folder as the caller wrote it, not from its full form.
    parent.open(full.substr(0, cut));
    // The root has no name in a parent, so it is never walked.
    return deleteFolder(parent, full.substr(cut), std::string(Folder), LogPrefix);
}

}  // namespace om
