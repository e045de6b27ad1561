/*
 * Hands the host's icon bytes to a module, trying AppIconDefine first and then the older
 * ApplicationDefineIcon; with neither, nothing happens.
 */
#include "OmDllFrm.h"

namespace fw {

void TOmDllFrm::AppIconDefine(std::span<const std::uint8_t> icon) const {
    OmIcon bytes{icon.data(), static_cast<std::int32_t>(icon.size())};
    if (auto* define = Proc(exports::AppIconDefine))
        define(&bytes);
    else if (auto* older = Proc(exports::ApplicationDefineIcon))
        older(&bytes);
}

}  // namespace fw
