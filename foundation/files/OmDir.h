// The system's folder tree: checking that a folder can be entered, creating
// a chain of folders from the root (asking first unless told to stay
// silent), copying a folder tree with a log line per file, finding and
// deleting folders. Every operation leaves the process's current folder as
// it found it. Paths are "/"-separated, Windows-1251 text; a folder path
// carries its final "/".
#pragma once

#include <string>
#include <string_view>

namespace om {

class TOmDir {
public:
    TOmDir();  // Path: the current folder (without a final "/" except at the root)

    int LastError = 0;   // the system's code of the last failed change or creation; 0 after success
    std::string Path;    // the remembered folder
    bool Silent = true;  // true: no box, failures only set LastError

    // Makes Folder the current folder; unless Silent, a failure asks to try
    // again.
    bool ChDirRetry(std::string_view Folder);
    // Path := the full form of Name (relative names against the current
    // folder, "." and ".." resolved by name) with a final "/". Nothing on disk
    // is looked at.
    void PathSet(std::string_view Name);
    // Whether Name, relative to Path, exists and can be entered; then Path is
    // its full path. On false Path stays.
    bool FolderCheck(std::string_view Name);
    // Creates Name, relative to Path, with every missing folder on the way
    // from the root; then Path is its full path. On false Path stays.
    bool FolderMake(std::string_view Name);

private:
    void enterOrCreate(const std::string& folder);
};

// Makes sure the folder Name inside Path exists (creating it when asked);
// on true Path becomes its full path with a final "/".
bool FolderEnsure(std::string& Path, std::string_view Name, bool CreateIfMissing, bool Silent);

// Copies the files of Source into Target (both with a final "/"), keeping
// their dates, with subfolders when Recursive; names beginning with "." and
// links are passed over. Stops at the first failure; true when none.
bool FolderCopy(std::string_view Source, std::string_view Target, std::string_view LogPrefix, bool Recursive);
bool FolderCopyTree(std::string_view Source, std::string_view Target, std::string_view LogPrefix);

// The first folder that matches Mask (a path whose last part may hold
// wildcards), optionally passing over names beginning with "."; 0 with its
// name in Name, or an error code with Name unchanged.
int FolderFindFirst(std::string_view Mask, bool SkipDotNames, std::string& Name);
inline constexpr int kFolderNotFound = 2;

// Deletes everything in Folder (with its final "/") and then Folder itself.
// Names beginning with "." are passed over (so their folder stays); a link
// is removed, never followed. Stops at the first failure; true when Folder
// is gone.
bool FolderDelete(std::string_view Folder, std::string_view LogPrefix);

}  // namespace om
