// The look-ups the personal-card modules offer outside programs: a card by
// personnel number and a field of a card, on the card base of an active
// instance. The caller's buffer holds the default on entry; the variant's
// rule says how the text goes back.
#pragma once

#include <cstdint>
#include <string_view>

#include "CardVariant.h"

namespace personalcard {

// The text into the caller's buffer (capacity + 1 bytes) by Rule. Cut:
// always at most capacity characters and the zero, capacity := the length
// written; Box: the protocol's rule. False when nothing was written.
bool LookupReturn(char* Buffer, std::int32_t* Capacity, std::string_view Text, LookupRule Rule);

// The code of the first card whose ФН is TN.
bool CardOfTabNumberReturn(std::int32_t Id, const char* TN, char* Buffer, std::int32_t* Capacity);
// The first value of field Code of card K.
bool CardFieldReturn(std::int32_t Id, const char* K, std::string_view Code, char* Buffer, std::int32_t* Capacity);

}  // namespace personalcard
