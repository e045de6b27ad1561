// The folders of the update service (each ending with "/"): In (archives in
// transit), Download (packages being fetched and their download markers),
// Source (fetched packages), Data (install markers and the work folder of
// an install). In, Download and Source are siblings in one update folder.
#pragma once

#include <string>
#include <string_view>

namespace upd {

struct UpdateFolders {
    std::string In;
    std::string Download;
    std::string Source;
    std::string Data;
};

// A sibling of Source, for the install module, which is given Source
// only: the parent of Source + Name + "/".
std::string UpdateSibling(std::string_view Source, std::string_view Name);

}  // namespace upd
