// What the card's lists show for a stored code, sign or date.
#pragma once

#include <string>

namespace rost16a {

// The status code followed by its name; " - === НЕИЗВЕСТНО ===" for a code
// that names none; empty for an empty code.
std::string StatusShown(const std::string& Code);
// A contribution sign: "1" "Да", "2" "Нет", another non-empty value "?".
std::string SignShown(const std::string& Sign);
// A notice's type with what it gives the right to; another value as it is.
std::string NoticeTypeShown(const std::string& Type);
// DD.MM.YYYY cut from the stored text, whatever it holds.
std::string DateCut(const std::string& Stored);

}  // namespace rost16a
