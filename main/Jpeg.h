// JPEG pictures decoded with libjpeg into the windowing layer's bitmaps.
#pragma once

#include <string_view>

#include "ui/bitmap.h"

namespace tamo {

// The picture's pixels, or an empty bitmap when the bytes are no JPEG the
// library can read.
ui::Bitmap JpegDecode(std::string_view bytes);

}  // namespace tamo
