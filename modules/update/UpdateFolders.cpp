/*
 * Builds a folder beside Source. It drops Source's trailing slash and last segment, then appends
 * Name and a slash.
 */
#include "UpdateFolders.h"

namespace upd {

std::string UpdateSibling(std::string_view Source, std::string_view Name) {
    std::string_view folder = Source;
    if (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    const std::size_t cut = folder.rfind('/');
    // Example: "/upd/Source/" with "In" gives "/upd/In/". A Source with no slash at all gives
    // "/In/".
    const std::string_view parent = cut == std::string_view::npos ? std::string_view() : folder.substr(0, cut);
    return std::string(parent) + "/" + std::string(Name) + "/";
}

}  // namespace upd
