// Key filters of the edit fields that take numbers, for their key-press and
// exit handlers. Sender is the edit; a key the field refuses becomes 0 (the
// key is swallowed). A Sender that is not an edit field is left alone.
#pragma once

#include "ui/ui.h"

namespace om {

// Backspace, digits, and "-" with the caret at the very start.
void IntEditKeyPress(ui::Component* Sender, char& Key);
// Backspace and digits.
void DigitEditKeyPress(ui::Component* Sender, char& Key);
// As IntEditKeyPress, and one decimal point: "," or "." (typed as "."),
// refused while the text holds a point outside the selection.
void FloatEditKeyPress(ui::Component* Sender, char& Key);
// As FloatEditKeyPress, and no third digit after the point.
void MoneyEditKeyPress(ui::Component* Sender, char& Key);
// Leaves the field with a plain integer: "0012" becomes "12", "-5x" "-5",
// an empty or non-numeric text "0".
void IntEditExit(ui::Component* Sender);

}  // namespace om
