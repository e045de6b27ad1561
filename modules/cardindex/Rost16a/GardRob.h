// TGardRob: the card job of the card index. The framework's job does the
// add, edit, delete and unlock with their counters, and the defaults of a
// new card and group; this one moves a card between its record and the card
// editor's data (CardRecord.h) and, when a card is deleted, tells the other
// modules (CardDeleteNotify.h).
//
// The source card of an add from another year is the framework's
// SecondBase; the group open in the window, its OpenGroup.
#pragma once

#include <memory>
#include <string>

#include "journal/GardRob.h"

namespace rost16a {

class TGardRob : public fw::TGardRob {
public:
    // Keeps only the first Н of the record, then as the framework's.
    void RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
    // Through the card editor's data (TFormGardCard).
    void CardLoad(fw::TFormGardRob& Editor, om::TOmBase& Base) override;
    void CardFill(fw::TFormGardRob& Editor, om::TOmBase& Base, bool Auto) override;

    // A delete starts with no card reference.
    void CntCreate(int Kind, std::unique_ptr<om::TOmBCnt>& Batch) override;
    // The groups' claims queued and the card's delete logged; DeleteRef
    // names the card about to be removed.
    void ItemDeleting(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) override;
    // The file is closed again: the claims applied (none when the record
    // stayed) and, only when a card's record was really removed, the other
    // modules told, with the module at work in the window's status bar.
    void ItemDeleteStart(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) override;

    // "\ \" and the code of the card being deleted.
    std::string DeleteRef;
};

}  // namespace rost16a
