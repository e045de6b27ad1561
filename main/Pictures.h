// The main program's pictures, drawn at build time by tools/MakePictures.cpp:
// the title window's picture as JPEG bytes, the maker's logo and the
// application icon as BMP bytes with olive as their transparent colour.
#pragma once

#include <string_view>

namespace tamo {

std::string_view TitulJpeg();
std::string_view OmBaseLogoBmp();
std::string_view AppIconBmp();

}  // namespace tamo
