// What the card editor's main tab derives from its fields as they are typed:
// the notes beside the identity numbers and dates, the sex a patronymic
// names, and the one-line address in Russia.
#pragma once

#include <string>
#include <string_view>

#include "bindings/Yepo08a.h"

namespace rost16a {

// The length, " - " and the verdict of the personal INN check.
std::string InnInfoText(std::string_view Inn);
// The length, " - " and the verdict of the insurance number check.
std::string SnilsInfoText(std::string_view Snils);
// The weekday of a valid date DD.MM.YYYY, else "ДД.ММ.ГГГГ".
std::string DateInfoText(std::string_view Date);
// The lengths of the document's series and number, " / " between them.
std::string DocNumInfoText(std::string_view Series, std::string_view Number);

enum class Sex { Unknown = -1, Male = 0, Female = 1 };  // the items of ComboBoxSex
// The sex the ending of a trimmed patronymic names; Unknown for any other.
Sex SexOfPatronymic(std::string_view Patronymic);

// A book entry as a display shows it: "---=== ОТСУТСТВУЕТ ===---" for no
// code, else the code, " - " and the name in double quotes.
std::string CodeNameText(const std::string& Code, const std::string& Name);

// The present parts of the address, trimmed, joined by ", "; codes never.
std::string AddressLine(const fw::TAddress& Address);

}  // namespace rost16a
