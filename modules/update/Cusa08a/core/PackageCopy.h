// The copy of one package archive from its folder on the update disk into
// Download/<pkg>/: <pkg>.rar, else <pkg>.exe; the package's working log
// becomes its ._OK marker when one arrived with the listed size.
#pragma once

#include <string>

#include "UpdateFrame/RunMessages.h"
#include "UpdateFrame/UpdateWait.h"

namespace upd {

// From is the package's folder on the disk, with its "/".
bool PackageCopy(TUpdateWait& Wait, TRunMessages& Messages, const std::string& Download, const std::string& From,
                 const std::string& Pkg, const std::string& SizeRar);

}  // namespace upd
