// Lists whose rows the user marks: a mark is "1" (or empty) in a column of
// its own, counted in that column's total. Ins marks or unmarks the
// selected row and moves on, numpad "+" marks all and "-" unmarks all,
// each key acting as its button (when enabled) while the list has the
// focus; the keys are swallowed, and one that comes while another is being
// handled is dropped.
#pragma once

#include <string>

#include "OmColLi.h"
#include "ui/ui.h"

namespace fw {

struct TMarkButtons {
    ui::Button* Select;
    ui::Button* SelectAll;
    ui::Button* DeselectAll;
};

// Takes the form's key preview.
void MarkKeysWire(ui::Form& Form, const TOmColLi& List, TMarkButtons Buttons);

// The selected row's mark toggled and the selection moved to the next row;
// the position now selected, -1 when no row was.
int RowMarkToggle(TOmColLi& List, int Column);
// Every row's mark set to Value ("1" or empty).
void RowMarksSet(TOmColLi& List, int Column, const std::string& Value);

}  // namespace fw
