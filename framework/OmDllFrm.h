// A binding of a module that has windows: it also hands the module the
// host's application icon.
#pragma once

#include <cstdint>
#include <span>

#include "OmDll.h"

namespace fw {

class TOmDllFrm : public TOmDll {
public:
    // The icon is the bytes of an image file; the module copies them during
    // the call. A module of the first generation gets it through its own
    // export name.
    void AppIconDefine(std::span<const std::uint8_t> icon) const;
    void AppIconSet(std::span<const std::uint8_t> icon) const { AppIconDefine(icon); }
};

}  // namespace fw
