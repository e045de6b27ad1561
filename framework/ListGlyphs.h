// The pictures of the system's pick lists: the sort arrows of a column
// caption (ascending "0 to 9", descending "9 to 0") and the row icons (a
// plain card, a card being edited, a card in use elsewhere). Olive pixels
// are transparent.
#pragma once

#include "bitmap.h"

namespace fw {

struct TListGlyphs {
    ui::Bitmap Image09;      // 9 x 15
    ui::Bitmap Image90;      // 9 x 15
    ui::Bitmap ImageNormal;  // 16 x 16
    ui::Bitmap ImageEdit;    // 16 x 16
    ui::Bitmap ImageBusy;    // 16 x 16
};

const TListGlyphs& ListGlyphs();

}  // namespace fw
