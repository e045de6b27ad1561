/*
 * Splits an entry name on "/" and "\" into parts, and refuses the whole name when it starts with a
 * separator, has a ".." part, has a drive as its first part, or keeps no part.
 */
#include "entry_path.h"

#include <cctype>

namespace rar {

namespace {

bool isDrive(std::string_view part) {
    return part.size() == 2 && part[1] == ':' && std::isalpha(static_cast<unsigned char>(part[0]));
}

}  // namespace

std::optional<std::vector<std::string>> entryPathParts(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
    // Running one step past the end flushes the last part, so "a//./b" gives "a" and "b".
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name[i] != '/' && name[i] != '\\') {
            part += name[i];
            continue;
        }
        if (part == ".." || (parts.empty() && isDrive(part))) return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(part);
        part.clear();
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

}  // namespace rar
