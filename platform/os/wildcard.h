// File-name patterns as the system writes them: "*" any run of characters,
// "?" one character, letters compared without case (Windows-1251 rules),
// and a pattern ending in ".*" also matches a name without any point, so
// "*.*" matches every name.
#pragma once

#include <string_view>

namespace os {

bool wildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace os
