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

#include "GardUse.h"

namespace fw {

class TDllRost16a;

// The fields of a journal record that refer to an employee's card.
const std::vector<std::string>& CardRefFields();  // ФК, РК

// The journal window's caption: Caption, or the plural item noun with a
// capital letter; for a card reference " (" surname first name patronymic
// ")" from the card index; for a year " за " Year " год".
std::string GardCaption(TGardUse& Schema, const TDllRost16a& CardIndex, const std::string& Caption,
                        const std::string& G, std::int32_t Year);

// Clears, in every record of the schema's journal, each of Fields whose card
// code is that of G; an empty card code clears nothing. 0 when done (also
// for a journal not made yet), -1 when a record could not be rewritten, or
// the file's error flags. Id is for the log only.
int JournalCardRefsClear(std::int32_t Id, const TGardUse& Schema, const std::string& G,
                         const std::vector<std::string>& Fields = CardRefFields());

// The bodies of the exports for instance Id; an id that names no instance
// with objects answers 0 and false. PerformDelete clears the module's own
// card-reference fields.
int GardPerformDelete(std::int32_t Id, const std::string& G,
                      const std::vector<std::string>& Fields = CardRefFields());
bool GardFindNumMax(std::int32_t Id, std::int32_t& Max);

}  // namespace fw
