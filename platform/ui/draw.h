// Private: drawing shared by the controls the layer draws itself.
#pragma once

#include "canvas.h"
#include "control.h"

namespace ui::detail {

// A group frame with the caption in its top edge (group boxes, radio groups).
void drawGroupFrame(Canvas& c, const Control& control);

}  // namespace ui::detail
