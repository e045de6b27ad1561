// The move of every fetched package (Download/<pkg>._OK) from Download to
// Source: its files first, its descriptor last, so that a package's folder
// in Source is complete exactly when its descriptor is there.
#pragma once

#include "RunMessages.h"
#include "UpdateWait.h"
#include "update/UpdateFolders.h"

namespace upd {

bool SourcePrepare(const UpdateFolders& Folders, TUpdateWait& Wait, TRunMessages& Messages);

}  // namespace upd
