/*
 * Hands the module the application icon as the bytes of its image file, through AppIconDefine or
 * else the older ApplicationDefineIcon export; a module with neither gets nothing.
 */
#include "OmDllFrm.h"

#include <cstdint>
#include <string>

namespace fw {

void TOmDllFrm::AppIconDefine(const ui::Bitmap& icon) const {
    const std::string& image = icon.bytes();
    OmIcon bytes{reinterpret_cast<const std::uint8_t*>(image.data()), static_cast<std::int32_t>(image.size())};
    if (auto* define = Proc(exports::AppIconDefine))
        define(&bytes);
    else if (auto* older = Proc(exports::ApplicationDefineIcon))
        older(&bytes);
}

}  // namespace fw
