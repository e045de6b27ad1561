/*
 * Opens a package table, runs work on it and closes it. Walks its records, lists folder files by
 * wildcard mask and checks a name part for separators and "..".
 */
#include "OldTables.h"

#include "os/files.h"
#include "prompt/UserPrompt.h"
#include "os/wildcard.h"

namespace fw {

// Only a blank flag counts as live.
bool OldRecordLive(const om::TOzBase& Table) { return Table.Flag == ' '; }

bool OldTableRun(const std::string& Path, const OldTableWork& Work) {
    om::TOzBase table;
    table.FileNameSet(Path);
    if (!table.Open()) return false;
    const bool worked = Work(table);
    // Close runs even when the work failed; the result is true only if both succeed.
    return table.Close() && worked;
}

bool OldRecordsVisit(om::TOzBase& Table, const std::function<bool(int N)>& Visit) {
    // Records are numbered from 1. The walk stops at the first failed move or read, or when Visit
    // returns false.
    for (int n = 1; n <= Table.RecordCount; ++n) {
        if (!Table.RecordGo(n) || !Table.RecordRead() || !Visit(n)) return false;
        om::LetMessagesRun();
    }
    return true;
}

std::vector<std::string> OldMaskFiles(const std::string& Folder, std::string_view Mask) {
    std::vector<std::string> names;
    for (const os::FolderEntry& e : os::listFolder(Folder))
        if (!e.isFolder && os::wildcardMatch(Mask, e.name)) names.push_back(e.name);
    return names;
}

bool OldNamePartSafe(std::string_view Part) {
    // Any "..", even inside "a..b", is rejected along with both separators.
    return Part.find_first_of("/\\") == std::string_view::npos && Part.find("..") == std::string_view::npos;
}

}  // namespace fw
