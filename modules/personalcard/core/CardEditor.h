// What the card editors of T-2GS(MS) and T-2 compute beside their bindings,
// the same on either form: the displays of the coded fields (the document
// kind and the category by the reference books, the citizenship and the
// country of residence by the address module, the two address lines), the
// notes beside the INN, the insurance number and the document's series
// and number, the sex a patronymic names, the HR officer's pick and the
// control the editor opens on. (Their "+" key is the frame's
// CardEditorPlusKey, which the card index's editor has too.) A control the form
// lacks is passed over.
#pragma once

#include <string_view>
#include <vector>

#include "document/DocumentModule.h"
#include "document/FormDocument.h"

namespace personalcard {

// After the card was loaded: every display and note as the card stands.
void CardDisplaysShow(fw::TFormDocument& Editor);
// The notes, again on every change of their edits.
std::vector<fw::EditorChange> CardInfoChanges();
// EditName2: the sex of the patronymic in ComboBoxSex.
std::vector<fw::EditorExit> CardExits();
// ButtonKadr: the officer КР through the card index, his names in
// EditKadrFIO, his post in EditKadrJob. MissingShown: a card index that is
// not loaded shows its missing-module box first (T-2); otherwise the button
// does nothing then.
fw::CardPick OfficerPick(bool MissingShown = false);
// When the editor opens: the focus on EditNumber (the frame shows its page).
void CardActivate(fw::TFormDocument& Editor);

// A personal card's own parts; the rest of its description is the same on
// either form.
struct PersonalCardParts {
    std::string_view Name;
    std::string_view Version;
    std::string_view FilePrefix;
    std::vector<fw::GardColumn> Columns;
    fw::EditorLayout Editor;
    std::vector<fw::FieldBinding> Bindings;
    bool OfficerMissingShown = false;
    std::vector<fw::LineTable> Tables;
    fw::PrintForm Print;
};
// The card base with the name column of the card lists, what the editor
// computes beside its bindings (above), the officer's pick, the focus on
// opening and the save log of a card.
fw::DocumentModule PersonalCardDocument(PersonalCardParts Parts);

}  // namespace personalcard
