// What the bridge to the older payroll package needs of the card-index
// instance it works for: the package's folder, the synchronisation switch,
// the folders of the books it reads, and the look-ups of
// the code books that each older build makes through its own modules.
#pragma once

#include <functional>
#include <string>

#include "plugin/HeadVar.h"

namespace oldbases {

// A look-up that is not set, or finds nothing, gives the empty text; so
// does an empty key (OldBookFind).
struct TOldBooks {
    using Find = std::function<std::string(const std::string& Key)>;
    Find DocumentName;  // Document.cod: the kind's name of a code
    Find DocumentCode;  // and the code of a name
    Find CountryName;   // the citizenship country's name of a code
    Find CountryCode;   // Country.cod: the code of a country's name
    Find CategoryName;  // the name of a card's category code
    Find CategoryCode;  // the category code of a name
};

struct TOldBases {
    std::string Folder;        // the package's tables, with a final "/"
    bool Sync = true;          // the synchronisation switch
    std::string SystemFolder;  // Region.cod
    std::string ARusFolder;    // the address classifier with SocrBase.dbf
    TOldBooks Books;
};

// The folders of an instance whose folders are made: the
// package's folder beside its system folder.
void OldBasesPlaceSet(TOldBases& Bases, const fw::THeadVarItem& Item);

std::string OldBookFind(const TOldBooks::Find& Find, const std::string& Key);

}  // namespace oldbases
