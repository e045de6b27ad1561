// The card record of the personal cards: the fields of the employee's card
// that a form shows, bound to the editor's controls. The card index's own
// fields (identity, addresses, post, the current disability certificate,
// the service periods) are read only, so a save keeps what the card index
// stored; the form's own are read and written. The forms differ in a few
// fields, which each describes (CardFormFields); a save writes only the
// fields of its own form, so the forms keep theirs on the same card.
#pragma once

#include <string>
#include <vector>

#include "document/FieldBinding.h"
#include "document/LineTable.h"

namespace personalcard {

struct CardFormFields {
    // Saved after the information ДС: T-2's profession.
    std::vector<fw::FieldBinding> AfterInformation = {};
    // Saved after the continuous service: the service that gives the
    // allowances.
    std::vector<fw::FieldBinding> Service;
    // The series and number of the education document.
    fw::FieldBinding DocSeries, DocNumber;
    // The edits of ОП (the academic degree or the post-graduate education)
    // and of the military rank УЗ.
    std::string DegreeEdit, RankEdit;
    // The class-rank table ЗД ... ЗО.
    bool ClassRanks = true;
    // The row dialogs' buttons' panel has the hint "Кнопки завершения"
    // (the education dialog's never has).
    bool DialogButtonsHint = false;
};

// The card index's fields, then the form's in the order they are saved.
std::vector<fw::FieldBinding> CardBindings(const CardFormFields& Form);
// The tables in the order they are loaded: disability history, higher and
// post-graduate education, family, attestation, qualification, retraining,
// awards, social benefits, hiring and transfers, leave, class ranks (where
// the form has them), service periods.
std::vector<fw::LineTable> CardTables(const CardFormFields& Form);

}  // namespace personalcard
