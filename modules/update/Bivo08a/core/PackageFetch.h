// The fetch of one package archive from the update server into
// Download/<pkg>/: <pkg>.rar, else <pkg>.exe; the package's working log
// becomes its ._OK marker when one arrived with the listed size.
#pragma once

#include <string>

#include "UpdateFrame/RunMessages.h"
#include "UpdateFrame/UpdateWait.h"
#include "http/request.h"

namespace upd {

struct TPackageFetch {
    const http::Options& Transport;
    std::string Download;
    TUpdateWait& Wait;
    TRunMessages& Messages;
};

// Url is the package's URL from its own list line; SizeRar the listed size.
bool PackageFetch(const TPackageFetch& Fetch, const std::string& Url, const std::string& Pkg,
                  const std::string& SizeRar);

}  // namespace upd
