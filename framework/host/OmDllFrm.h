// A binding of a module that has windows: it also hands the module the
// host's application icon.
#pragma once

#include "OmDll.h"
#include "ui/bitmap.h"

namespace fw {

class TOmDllFrm : public TOmDll {
public:
    // The icon crosses as the bytes of its image file; the module copies
    // them during the call. A module of the first generation gets it through
    // its own export name.
    void AppIconDefine(const ui::Bitmap& icon) const;
    void AppIconSet(const ui::Bitmap& icon) const { AppIconDefine(icon); }
};

}  // namespace fw
