// The card job of the older card-index builds: the card index's own job,
// mirrored into the older payroll package's tables once the card index has
// done its part. A card saved (added, edited by hand or silently) is
// written back, after its tab number was changed in the package where the
// edit changed it; a deleted card is deleted there once its record is gone
// from the card base. A save that was cancelled or failed, and a delete
// that did not happen, leave the package as it was. A failure in the
// package never stops the card operation: it is logged, and one warning
// that closes by itself follows the operation.
//
// For the import, an automatic add fills the hidden card editor from the
// package row set in Row (CardFill.h) instead of leaving the editor as the
// record preparation made it.
#pragma once

#include <optional>
#include <string>

#include "OldBases.h"
#include "Rost16a/GardRob.h"
#include "WriteBack.h"
#include "dbf/OzBase.h"

namespace oldbases {

class TGardRob : public rost16a::TGardRob {
public:
    // Bases is the instance's and outlives the job.
    explicit TGardRob(const TOldBases& Bases) : bases_(Bases) {}

    bool ItemAdd(int Kind, std::string& Code, int& ErrorFlags, om::TOmForm* Form, bool Auto) override;
    bool ItemEdit(int Kind, std::string& Code, int& ErrorFlags, om::TOmForm* Form, bool Auto) override;
    // Keeps the card as it goes into the card base, with the number the
    // editor was filled with.
    void RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
    void ItemDeleting(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) override;
    void ItemDeleteStart(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) override;
    // With a Row: the inherited step (its result ignored), then the card
    // editor filled from the row; 1. Without one, the inherited step. (An
    // OnEditorExecuteAuto event, when set, runs in place of this step.)
    int EditorExecuteAuto(int Kind, om::TOmForm* Form, bool IsAdd) override;

    // The package's folders and books the job works with.
    const TOldBases& Bases() const { return bases_; }

    // The package row of the next automatic add; not owned.
    const om::TOzBase* Row = nullptr;
    // The import's option: the fill opens the address dialogs for checking.
    bool AddressCheck = true;

private:
    struct TSaved {
        om::PropList Card;
        std::string NumberAtLoad;
    };
    // Runs the job; on success mirrors the kept card.
    template <class Job>
    bool mirrored(bool Renumbers, Job&& Run);
    // Done: what the card index did ("Карточка сохранена").
    static void warnOnFailure(const TOldReport& Report, const std::string& Done);

    const TOldBases& bases_;
    std::optional<TSaved> saved_;
    std::optional<std::string> deletedNumber_;
};

}  // namespace oldbases
