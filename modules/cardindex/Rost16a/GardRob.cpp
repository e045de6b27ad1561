/*
 * Adapts the framework's card job so cards load and save through TFormGardCard's data and so a
 * card's delete is announced to other modules. A delete runs CntCreate, which clears DeleteRef,
 * then ItemDeleting, which sets it from the card's code, then ItemDeleteStart, which uses it only
 * when the record was really removed.
 */
#include "GardRob.h"

#include "CardDeleteNotify.h"
#include "editor/FormGardCard.h"
#include "db/OmBCnt.h"

namespace rost16a {

namespace {

// Null for a missing view or an owner form that is not the main window, so the notice then runs
// without a status bar.
ui::StatusBar* statusBarOf(const fw::TOmBVisIt* view) {
    auto* window = dynamic_cast<om::TOmFormMain*>(view ? view->ownerForm() : nullptr);
    return window ? window->StatusBarOm : nullptr;
}

}  // namespace

void TGardRob::RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    // Runs before the framework's fill so that fill already sees a single name field.
    Base.PropUnique(fw::kNameField);
    fw::TGardRob::RecordFill(Job, Kind, Base, Form, Auto);
}

void TGardRob::CardLoad(fw::TFormGardRob& Editor, om::TOmBase& Base) {
    // An editor of another class is left as it is.
    auto* card = dynamic_cast<TFormGardCard*>(&Editor);
    if (!card) return;
    CardFormFill(card->Data, Base);
    card->DataShow();
}

void TGardRob::CardFill(fw::TFormGardRob& Editor, om::TOmBase& Base, bool Auto) {
    if (auto* card = dynamic_cast<TFormGardCard*>(&Editor)) CardRecordFill(card->Data, Base, Auto);
}

void TGardRob::CntCreate(int Kind, std::unique_ptr<om::TOmBCnt>& Batch) {
    fw::TGardRob::CntCreate(Kind, Batch);
    DeleteRef.clear();
}

void TGardRob::ItemDeleting(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) {
    fw::TGardRob::ItemDeleting(Kind, Base, Batch);
    if (Kind == fw::kItemKind) DeleteRef = "\\ \\" + Base.ValueGet(om::kCodeField, "");
}

void TGardRob::ItemDeleteStart(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) {
    fw::TGardRob::ItemDeleteStart(Kind, Base, Batch);
    // The notice goes out only for a card delete that set DeleteRef, whose record went, on an
    // instance that has a schema.
    const fw::TGardUse* schema = GardUse();
    if (Kind != fw::kItemKind || DeleteRef.empty() || !ItemRemoved() || !schema) return;
    static_cast<void>(CardDeleteNotify(schema->InstanceId, DeleteRef, statusBarOf(View)));  // it reports itself
}

}  // namespace rost16a
