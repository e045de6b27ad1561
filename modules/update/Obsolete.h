// Making a package obsolete, after a DELETE line of a list or after a
// one-time package was installed: mark it in Download and Data, then
// destroy its files. Its descriptor, information text and its folders in
// Download and Source stay, and since ._X_ is tested before ._OK the
// package shows as obsolete from then on. Pkg is a name PackageNameSafe
// passed.
#pragma once

#include <string_view>

#include "UpdateFolders.h"

namespace upd {

enum class MarkMode {
    WhenMissing,  // the download module: a marker that exists stays
    Rewrite,      // the install module: both are written anew
};

void ObsoleteMark(const UpdateFolders& Folders, std::string_view Pkg, std::string_view Text, MarkMode Mode);

// Deletes the package's files that exist, each logged; nothing is logged
// when none does. True when something was there to delete.
bool ObsoleteDestroy(const UpdateFolders& Folders, std::string_view Pkg);

}  // namespace upd
