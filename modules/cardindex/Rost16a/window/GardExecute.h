// The two ways the card-index window is shown: Execute for browsing and
// editing (the main program's card-index button), ExecuteCard as a picker
// that hands a card reference back (the document modules).
//
// A card reference is its first character as separator, the group path
// (separator, the root's code " ", then one separator-led group code per
// level), the separator again and the card's code; "\ \" is the root
// without a card.
#pragma once

#include <cstdint>
#include <string>

#include "journal/GardUse.h"

namespace rost16a {

// Caption, or the capitalised plural item word with the build's version.
std::string GardWindowCaption(const std::string& Caption, fw::TGardUse& Schema);

// Where the picker opens for a reference: its group path, unless the card
// exists and no longer belongs to that path's last group: then its first
// group right below the root. Code := the reference's card code.
std::string PickPathOf(fw::TGardUse& Schema, const std::string& Reference, std::string& Code);

// The window for browsing; true once it has closed.
bool GardExecute(std::int32_t Id, const std::string& Caption);
// The picker, starting at Reference (empty: the root); true when a card was
// chosen, Reference then naming it under the group open at closing.
bool GardExecuteCard(std::int32_t Id, const std::string& Caption, std::string& Reference);

}  // namespace rost16a
