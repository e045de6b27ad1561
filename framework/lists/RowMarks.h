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
    ui::GlyphButton* Select;
    ui::GlyphButton* SelectAll;
    ui::GlyphButton* DeselectAll;
};

// The three buttons stacked at the left of Panel from 8 pixels down, 6
// apart, Width by Height: "Отметить" (hint SelectHint), "Отметить все" and
// "Снять отметки" with the hints of their keys. Bottom: the y under the
// last. The caller wires their clicks.
TMarkButtons MarkButtonsCreate(ui::WinControl& Panel, int Width, int Height, const std::string& SelectHint,
                               int& Bottom);

// Takes the form's key preview.
void MarkKeysWire(ui::Form& Form, const TOmColLi& List, TMarkButtons Buttons);

// The selected row's mark toggled and the selection moved to the next row;
// the position now selected, -1 when no row was.
int RowMarkToggle(TOmColLi& List, int Column);
// Every row's mark set to Value ("1" or empty).
void RowMarksSet(TOmColLi& List, int Column, const std::string& Value);

}  // namespace fw
