// A card added by the outside payroll program Tirvel: straight into the card
// base, without the card editor and without the old package's write-back.
// The card lands in the root group, whose claim counter rises with it.
#pragma once

#include <string>

#include "journal/GardUse.h"

namespace rost07a {

// The texts as the outside program passes them; a null pointer is no value.
struct TTirvelCard {
    const char* TabNumber = nullptr;
    const char* Surname = nullptr;
    const char* FirstName = nullptr;
    const char* Patronymic = nullptr;
    const char* BornDate = nullptr;
    const char* InvNumber = nullptr;
    const char* InvDate = nullptr;
    const char* InvGroup = nullptr;
    const char* InvStart = nullptr;
    const char* InvEnd = nullptr;
};

// The longest key text the caller's buffer of 1024 bytes takes.
inline constexpr std::size_t kTirvelKeyMax = 1023;

// Appends the card to Schema's base; Key := the new card's code once the base
// is open. False for a null tab number or surname, a schema without a file,
// a tab number that already has a card, a base that does not open or no
// free code.
bool AddFromTirvelCard(fw::TGardUse& Schema, const TTirvelCard& Card, std::string& Key);

// The export's frame: the key buffer is read to at most kTirvelKeyMax bytes
// and receives only the key text and its zero. A null Schema (no instance)
// gives false with the buffer unchanged.
bool AddFromTirvelBuffer(fw::TGardUse* Schema, const TTirvelCard& Card, char* KeyBuffer);

}  // namespace rost07a
