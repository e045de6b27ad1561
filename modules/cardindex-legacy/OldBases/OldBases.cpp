/*
 * Sets an instance's package folders from its host item, and runs a code-book look-up only when
 * one is set and the key is non-empty, otherwise giving the empty text.
 */
#include "OldBases.h"

#include "oldpackage/OldPackageFolder.h"

namespace oldbases {

void OldBasesPlaceSet(TOldBases& Bases, const fw::THeadVarItem& Item) {
    Bases.Folder = fw::OldPackageFolderOfSystem(Item.SystemFolder);
    Bases.SystemFolder = Item.SystemFolder;
    Bases.ARusFolder = Item.ARusFolder;
}

std::string OldBookFind(const TOldBooks::Find& Find, const std::string& Key) {
    return Find && !Key.empty() ? Find(Key) : std::string();
}

}  // namespace oldbases
