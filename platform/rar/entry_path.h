// Where an entry of an archive may be written: its name as parts of a path
// beneath the target folder. Names in archives are untrusted, so a name that
// could lead out of the folder is refused as a whole rather than mended.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rar {

// The parts of the name, or nothing when it is absolute ("/", "\" or a
// drive such as "C:" first), has ".." among its parts, or names nothing.
// "\" separates parts as "/" does; empty and "." parts are dropped.
std::optional<std::vector<std::string>> entryPathParts(std::string_view name);

}  // namespace rar
