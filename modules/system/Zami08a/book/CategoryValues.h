// The values of one category as the editor, the import and the list hold
// them, and their way into and out of a card.
#pragma once

#include <string>

#include "db/OmBase.h"

namespace zami {

struct TCategoryValues {
    std::string Kod{};    // КК
    std::string Name{};   // Н
    std::string Rem{};    // НК
    std::string Start{};  // П1
    std::string End{};    // П2
};

// A card's values, trimmed of blanks (a missing field as empty text).
TCategoryValues CategoryValuesOf(const om::TOmBase& Base);
// Writes them trimmed; an empty value removes its field.
void CategoryValuesPut(om::TOmBase& Base, const TCategoryValues& Values);

}  // namespace zami
