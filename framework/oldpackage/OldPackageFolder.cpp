/*
 * Works out the package's paths from the system folder by string work on '/' separators. Only
 * OldPackageFilePath and OldPackageFoldersEnsure touch the file system.
 */
#include "OldPackageFolder.h"

#include "files/OmDir.h"
#include "os/files.h"

namespace fw {

std::string OldPackageFolderIn(const std::string& Parent) { return Parent + "Rostum/"; }

std::string OldPackageParentOfSystem(const std::string& SystemFolder) {
    std::string folder = SystemFolder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    const auto cut = folder.rfind('/');
    return cut == std::string::npos ? std::string() : folder.substr(0, cut + 1);
}

std::string OldPackageFolderOfSystem(const std::string& SystemFolder) {
    return OldPackageFolderIn(OldPackageParentOfSystem(SystemFolder));
}

std::string OldPackageFilePath(const std::string& Folder, std::string_view Name) {
    const auto found = os::findFileNoCase(Folder, Name);
    // Folder must end with a separator, since the found name is appended to it.
    return found ? Folder + *found : std::string();
}

bool OldPackageFoldersEnsure(const std::string& SystemFolder) {
    const std::string parent = OldPackageParentOfSystem(SystemFolder);
    for (const char* name : {"Rostum", "Main"}) {
        // A fresh copy for each name, as FolderEnsure takes the path by non-const reference. It
        // stops at the first failure, so Main isn't tried when Rostum fails.
        std::string path = parent;
        if (parent.empty() || !om::FolderEnsure(path, name, true, false)) return false;
    }
    return true;
}

}  // namespace fw
