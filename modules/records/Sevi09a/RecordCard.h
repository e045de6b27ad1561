// The record card T-4 of a scientific or teaching worker: fields of the
// employee's card in the year's card base. The card index's own (number,
// names, sex, birth date, telephones) are shown only, so a save keeps what
// the card index stored; the form's own are read and written, its two
// tables (education, later degrees) saved in the order shown, by date.
#pragma once

#include <vector>

#include "document/EditorLayout.h"
#include "document/FieldBinding.h"
#include "document/LineTable.h"
#include "document/PrintForm.h"

namespace sevi09a {

// The editor's six sheets, 599 x 560 and never smaller than 560 x 560.
fw::EditorLayout CardLayout();
// The card index's fields, then the form's in the order they are saved.
std::vector<fw::FieldBinding> CardBindings();
// The education table "PanelObrazov" and the degree table "PanelUchStep".
std::vector<fw::LineTable> CardTables();
// Unified form T-4 (OKUD 0301027).
fw::PrintForm CardPrint();

}  // namespace sevi09a
