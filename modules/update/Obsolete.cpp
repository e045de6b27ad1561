/*
 * Marks a package obsolete with ._X_ markers in Download and Data, and deletes the package's known
 * files and Data folder. Each marker write and each deletion gets its own log line with its
 * outcome. Existence is tested before anything is logged, so a package with nothing left produces
 * no log lines.
 */
#include "Obsolete.h"

#include <string>
#include <vector>

#include "Markers.h"
#include "files/OmDir.h"
#include "os/files.h"
#include "os/folder_tree.h"
#include "strings/OmSys.h"

namespace upd {

using om::operator""_cp;

namespace {

std::string done(bool ok) { return ok ? "выполнено"_cp : "НЕ выполнено"_cp; }

// One path to delete; folder selects the folder test and the folder delete instead of the file
// ones.
struct Doomed {
    std::string path;
    bool folder = false;

    bool exists() const {
        return folder ? os::entryKind(path) == os::EntryKind::Folder : os::fileExists(path);
    }
    bool remove() const { return folder ? om::FolderDelete(path, "- ") : os::deleteFile(path); }
};

// The descriptor, the information text and the Download and Source folders are absent from this
// list, so they survive the destruction.
std::vector<Doomed> doomedFiles(const UpdateFolders& f, const std::string& pkg) {
    return {
        {f.In + pkg + "_Inf.rar"},
        {f.Download + pkg + "/Pelmora.lst"},
        {f.Download + pkg + std::string(kMarkerLog)},
        {f.Download + pkg + std::string(kMarkerOk)},
        {f.Download + pkg + std::string(kMarkerNo)},
        {f.Data + pkg + "/", true},
        {f.Data + pkg + std::string(kMarkerLog)},
        {f.Data + pkg + std::string(kMarkerOk)},
        {f.Data + pkg + std::string(kMarkerNo)},
        {f.Source + pkg + "/" + pkg + ".rar"},
        {f.Source + pkg + "/" + pkg + ".exe"},
    };
}

}  // namespace

void ObsoleteMark(const UpdateFolders& Folders, std::string_view Pkg, std::string_view Text, MarkMode Mode) {
    const std::string marker = std::string(Pkg) + std::string(kMarkerObsolete);
    // Download and Data each get their own marker, because each module reads its state from its
    // own base folder.
    for (const std::string& file : {Folders.Download + marker, Folders.Data + marker}) {
        // With WhenMissing, a marker that exists keeps its first text and time stamp.
        if (Mode == MarkMode::WhenMissing && os::fileExists(file)) continue;
        const bool written = MarkerWrite(file, Text);
        om::LogWrite(0, " создание "_cp + om::StrQuoted(file) + " " + done(written));
    }
}

bool ObsoleteDestroy(const UpdateFolders& Folders, std::string_view Pkg) {
    std::vector<Doomed> present;
    for (const Doomed& d : doomedFiles(Folders, std::string(Pkg)))
        if (d.exists()) present.push_back(d);
    // The early return keeps the bracketing log lines out when nothing was found.
    if (present.empty()) return false;
    om::LogWrite(0, " уничтожение..."_cp);
    for (const Doomed& d : present) om::LogWrite(0, "  удаление "_cp + om::StrQuoted(d.path) + " " + done(d.remove()));
    om::LogWrite(0, " уничтожение завершено"_cp);
    return true;
}

}  // namespace upd
