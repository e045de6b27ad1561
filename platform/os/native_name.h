// File names on disk are UTF-8; the system's texts are Windows-1251. Every
// call of this layer that takes or returns a file name converts it here.
#pragma once

#include <string>
#include <string_view>

namespace os {

std::string toNative(std::string_view name);    // Windows-1251 to the disk's UTF-8
std::string fromNative(std::string_view name);  // and back ('?' where 1251 has no letter)

}  // namespace os
