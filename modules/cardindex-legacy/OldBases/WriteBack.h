// The write-back into the package's tables of what happened to a card in
// the card index, run once the card index itself has done it: a saved
// card's personal data into Rostum.dbf and its service periods into
// Period.dbf, a changed tab number into Rostum.dbf and every Sync.cod group
// marked CARDEDIT, a deleted card's records marked deleted in Rostum.dbf
// and every group marked CARDDEL. A card and a package record belong
// together when the card's tab number ФН equals the record's CODE.
//
// Each step writes its progress into the day's log at level 0 and reports
// no failure to the card index: a failed write is logged with "НЕ" and
// noted in the report, whose owner warns once. While the synchronisation
// switch is off each operation writes only its one log line. An empty tab
// number matches nothing, so nothing is written, renumbered or deleted
// for it.
#pragma once

#include <string>

#include "OldBases.h"
#include "db/PropList.h"

namespace oldbases {

// Whether any write of an operation failed.
struct TOldReport {
    bool Failed = false;
};

// The saved card (its record as written to the card base) into Rostum.dbf
// and Period.dbf.
void OldBasesCardWrite(const TOldBases& Bases, const om::PropList& Card, TOldReport& Report);

// CODE changed from Old to New in Rostum.dbf and the CARDEDIT groups; not
// done (logged) when either number is empty. When New already has a live
// Rostum.dbf record nothing is changed and the answer is false: the card
// must not be written then, since that record is another employee's.
bool OldBasesRenumber(const TOldBases& Bases, const std::string& Old, const std::string& New, TOldReport& Report);
// CODE changed from Old to New in every live record of every file of the
// package's folder that matches Mask.
void OldBasesCodeChange(const std::string& Folder, const std::string& Mask, const std::string& New,
                        const std::string& Old, TOldReport& Report);

// The deleted card's records marked deleted in Rostum.dbf and the CARDDEL
// groups.
void OldBasesItemDeleting(const TOldBases& Bases, const std::string& Number, TOldReport& Report);
// Every live record with that CODE marked deleted in every file that
// matches Mask.
void OldBasesCodeDelete(const std::string& Folder, const std::string& Mask, const std::string& Number,
                        TOldReport& Report);

}  // namespace oldbases
