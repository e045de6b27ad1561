// What the exports of every document module share: the window caption of
// Execute, PerformDelete (the card index deletes an employee's card) and
// FindNumMax (the highest document number of the journal).
//
// A card reference ("G-code") is a separator, a group path, the separator
// again and the card code K; only K is compared, so a reference made inside
// a sub-group names the same card.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CardRefs.h"
#include "GardUse.h"

namespace fw {

class TDllRost16a;

// The journal window's caption: Caption, or the plural item noun with a
// capital letter; for a card reference " (" surname first name patronymic
// ")" from the card index; for a year " за " Year " год".
std::string GardCaption(TGardUse& Schema, const TDllRost16a& CardIndex, const std::string& Caption,
                        const std::string& G, std::int32_t Year);

// The answer of PerformDelete when a record may still name the card.
inline constexpr std::int32_t kCardRefsLeft = -1;

// Drops, in every record of the schema's journal, each reference of Refs
// whose card code is that of G, all of one record in one rewrite; an empty
// card code drops nothing. A record held by an editor (its edit counter И
// above 0) is left as it is, since its editor would write the reference
// back: that is logged and the answer is -1, the scan going on. 0 only when
// every record was walked and cleared (also for a journal not made yet), -1
// when a record was left or could not be rewritten, or the file's error
// flags: a journal that did not open (feOpen when the open left no flag,
// as when the user kept a hold byte left set) and a walk that ended at a
// failure (a chain that loops or leads outside the file) have not been
// cleared. Id is for the log only.
int JournalCardRefsClear(std::int32_t Id, const TGardUse& Schema, const std::string& G, const CardRefs& Refs);

// The bodies of the exports for instance Id; an id that names no instance
// with objects answers 0 and false. PerformDelete drops the module's own
// card references.
int GardPerformDelete(std::int32_t Id, const std::string& G, const CardRefs& Refs);
bool GardFindNumMax(std::int32_t Id, std::int32_t& Max);

}  // namespace fw
