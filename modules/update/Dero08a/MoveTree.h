// Moving the unpacked files of a package from its work folder into the
// installation. An installed file is replaced by renaming its successor
// over it, so it is never gone before the new one is in place.
#pragma once

#include <string>

#include "InstallSteps.h"

namespace dero {

// The files found on the way that the descriptor names (LNK and MSI, compared
// upper-cased); empty names match nothing.
struct MoveFinds {
    std::string LnkName;
    std::string MsiName;
    std::string Lnk;  // where the LNK file was moved
    std::string Msi;  // where the MSI file was moved
};

inline constexpr int kMoveFailed = -2;

// Moves Src's files into Dest (both with a final "/"), into the same
// subfolders when KeepFolders, else all straight into Dest; Src is removed
// after a complete move. 0, or kMoveFailed at the first file that could not
// be moved.
int MoveTree(const std::string& Dest, const std::string& Src, bool KeepFolders, MoveFinds& Finds,
             InstallSteps& Steps);

// Puts Src in Target's place: a rename, or across file systems a copy to a
// temporary name beside Target and then a rename.
bool FileReplace(const std::string& Src, const std::string& Target);

}  // namespace dero
