// The labour contract: its module description, the editor's parts of its
// own (the kind of the worker's identity document, the lengths of its
// series and number) and the printed contract.
#pragma once

#include <string>

#include "document/DocumentModule.h"

namespace pado09a {

const fw::DocumentModule& Contract();
fw::EditorLayout ContractLayout();
fw::PrintForm Printed();

// The editor's kind of identity document (ФМ) shown in EditDoc: its code
// and its name in the reference book valid on 1 January of the working
// year, or "---=== ОТСУТСТВУЕТ ===---".
void DocKindShow(fw::TFormDocument& Editor);
// ButtonDoc: the kind picked in the reference book, logged and shown.
void DocKindPick(fw::TFormDocument& Editor);
// "series length / number length", as LabelDocNumInfo shows it.
void DocNumInfoShow(fw::TFormDocument& Editor);

}  // namespace pado09a
