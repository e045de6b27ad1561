// A new card filled from a row of the package's Rostum.dbf and the
// employee's Period.dbf records, into the data of a card editor that is
// never shown: the import's automatic add. The fill never refuses; a
// look-up that finds nothing leaves its field empty or at its default.
#pragma once

#include "OldBases.h"
#include "dbf/OzBase.h"

namespace rost16a {
class TFormGardCard;
}

namespace oldbases {

// With AddressCheck the editor's dialogs of the registered and (when it is
// not empty) the actual address open for the user to check them.
void OldCardFill(const TOldBases& Bases, const om::TOzBase& Row, rost16a::TFormGardCard& Card, bool AddressCheck);

}  // namespace oldbases
