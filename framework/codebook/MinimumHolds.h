// A window never made smaller than what its controls on a host need: the
// controls that neither stretch nor move with the host stay within its
// client area at the window's least size.
#pragma once

namespace ui {
class Form;
class WinControl;
}  // namespace ui

namespace fw {

// Raises Form's minimum width and height, as it stands now, so that every
// visible control of Host kept to its left or top edge fits, with Margin.
void MinimumHolds(ui::Form& Form, const ui::WinControl& Host, int Margin = 4);

}  // namespace fw
