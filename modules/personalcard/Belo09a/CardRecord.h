// The card record of T-2GS(MS): the fields of the employee's card that the
// form shows, bound to the editor's controls. The card index's own fields
// (identity, addresses, post, the current disability certificate, the
// service periods) are read only, so a save keeps what the card index
// stored; the form's own are read and written.
#pragma once

#include <vector>

#include "document/FieldBinding.h"
#include "document/LineTable.h"

namespace belo09a {

// The card index's fields, then the form's in the order they are saved.
std::vector<fw::FieldBinding> CardBindings();
// The thirteen tables in the order they are loaded: disability history,
// higher and post-graduate education, family, attestation, qualification,
// retraining, awards, social benefits, hiring and transfers, leave, class
// ranks, service periods.
std::vector<fw::LineTable> CardTables();

}  // namespace belo09a
