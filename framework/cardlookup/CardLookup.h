// What the look-up exports of the card modules share: a card or one of its
// fields by code, a card by personnel number, and the text a caller's
// buffer holds on entry (its default).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "journal/GardUse.h"

namespace fw {

// Value := the first value of field Code on card K, trimmed; unchanged when the
// card lacks the field. False for an empty K or no such card.
[[nodiscard]] bool CardFieldGet(TGardUse& Cards, const std::string& K, std::string_view Code,
                                std::string& Value);

// K := the code of the first card whose personnel number is TN, both
// trimmed of blanks. False for a blank TN or no such card.
[[nodiscard]] bool CardOfTabNumber(TGardUse& Cards, const std::string& TN, std::string& K);

// The whole card K. False for an empty K or no such card.
[[nodiscard]] bool CardRead(TGardUse& Cards, const std::string& K, om::TOmBase& Card);

// A zero-terminated argument as text; null is empty.
std::string ArgText(const char* Text);
// The buffer's text on entry, at most Capacity characters; empty without a
// buffer or capacity.
std::string BufferText(const char* Buffer, const std::int32_t* Capacity);

}  // namespace fw
