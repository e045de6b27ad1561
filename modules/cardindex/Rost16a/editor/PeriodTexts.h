// What the period lists show for a stored code or sign.
#pragma once

#include <string>

namespace rost16a {

// The status code followed by its name; " - === НЕИЗВЕСТНО ===" for a code
// that names none; empty for an empty code.
std::string StatusShown(const std::string& Code);
// A contribution sign: "1" "Да", "2" "Нет", another non-empty value "?".
std::string SignShown(const std::string& Sign);

}  // namespace rost16a
