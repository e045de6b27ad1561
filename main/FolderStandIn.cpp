/*
 * Resolves Name against Path (an absolute Name stands alone), makes sure that folder exists,
 * creating it with its parents on request, and only on success writes the normalized,
 * backslash-ended path into Path.
 */
#include "FolderStandIn.h"

#include <filesystem>

#include "OmSys.h"
#include "native_name.h"

namespace om {

bool FolderEnsure(std::string& Path, std::string_view Name, bool CreateIfMissing, bool) {
    std::filesystem::path p{std::string(Name)};
    if (p.is_relative()) p = std::filesystem::path(Path) / p;
    std::string full = PathAddBackslash(p.lexically_normal().string());
    std::error_code ec;
    std::filesystem::path native = os::toNative(full);
    if (!std::filesystem::is_directory(native, ec) && (!CreateIfMissing || !std::filesystem::create_directories(native, ec)))
        return false;
    Path = full;
    return true;
}

}  // namespace om
