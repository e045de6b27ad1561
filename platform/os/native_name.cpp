/*
 * Converts file names between the system's Windows-1251 text and the disk's UTF-8.
 */
#include "native_name.h"

#include "text/cp1251.h"

namespace os {

std::string toNative(std::string_view name) { return om::cp1251ToUtf8(name); }

std::string fromNative(std::string_view name) { return om::utf8ToCp1251(name); }

}  // namespace os
