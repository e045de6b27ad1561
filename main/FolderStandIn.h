// Stand-in for the folder routines until they come with the foundation.
#pragma once

#include <string>
#include <string_view>

namespace om {

bool FolderEnsure(std::string& Path, std::string_view Name, bool CreateIfMissing, bool Silent);

}  // namespace om
