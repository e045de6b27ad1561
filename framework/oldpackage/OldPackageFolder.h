// Where the older payroll package "Окладия" keeps its tables: the folder
// Rostum beside the system folder (its parent's child), with the card
// index's folder Main as a sibling. Its files are found in any letter case,
// since the package came from a file system that ignores it.
#pragma once

#include <string>
#include <string_view>

namespace fw {

// Parent + "Rostum/" (Parent ends with a separator).
std::string OldPackageFolderIn(const std::string& Parent);
// The parent of the system folder + "Rostum/".
std::string OldPackageFolderOfSystem(const std::string& SystemFolder);
// The parent of the system folder, where Rostum and Main lie.
std::string OldPackageParentOfSystem(const std::string& SystemFolder);

// The package's file of that name in whatever letter case it carries; empty
// when there is none.
std::string OldPackageFilePath(const std::string& Folder, std::string_view Name);

// Makes sure Rostum and Main exist beside the system folder, each created
// after the folder routine's question when missing. False when either
// cannot be reached or made.
bool OldPackageFoldersEnsure(const std::string& SystemFolder);

}  // namespace fw
