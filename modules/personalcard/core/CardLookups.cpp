/*
 * Answers external lookups of a card, by tab number or by one of a card's fields, through a
 * caller's buffer and capacity. Each lookup returns the found value, or else the buffer's current
 * text as a default. The variant's lookup rule decides whether that default is written at all (Cut
 * writes it, Box does not) and which return routine is used. No cards are searched unless the
 * instance's head item is active.
 */
#include "CardLookups.h"

#include "cardlookup/CardLookup.h"
#include "journal/GardVar.h"
#include "plugin/HeadVar.h"
#include "plugin/ResultBuffer.h"

namespace personalcard {

namespace {

fw::TGardUse* activeCards(std::int32_t id) { return fw::HeadVarItemActive(id) ? fw::GardSchemaOf(id) : nullptr; }

// The found text or the default goes back in every case under the Cut
// rule; under the Box rule only what was found.
bool answer(bool found, char* buffer, std::int32_t* capacity, const std::string& text) {
    const LookupRule rule = ThisVariant().Lookups;
    // Under Box, a miss leaves the buffer untouched and returns false.
    if (rule == LookupRule::Box && !found) return false;
    const bool returned = LookupReturn(buffer, capacity, text, rule);
    // Under Cut, a miss still writes the default text, but the call reports true only when the
    // card was found and the text went back.
    return found && returned;
}

}  // namespace

bool LookupReturn(char* Buffer, std::int32_t* Capacity, std::string_view Text, LookupRule Rule) {
    return Rule == LookupRule::Cut ? fw::TextCutReturn(Buffer, Capacity, Text)
                                   : fw::ResultReturn(Buffer, Capacity, Text);
}

bool CardOfTabNumberReturn(std::int32_t Id, const char* TN, char* Buffer, std::int32_t* Capacity) {
    std::string k;
    fw::TGardUse* cards = activeCards(Id);
    const bool found = cards && fw::CardOfTabNumber(*cards, fw::ArgText(TN), k);
    // On a miss, the text already in the buffer is written back as the default.
    return answer(found, Buffer, Capacity, found ? k : fw::BufferText(Buffer, Capacity));
}

bool CardFieldReturn(std::int32_t Id, const char* K, std::string_view Code, char* Buffer, std::int32_t* Capacity) {
    // value starts as the buffer's text, which stands as the default when nothing is found.
    std::string value = fw::BufferText(Buffer, Capacity);
    fw::TGardUse* cards = activeCards(Id);
    const bool found = cards && fw::CardFieldGet(*cards, fw::ArgText(K), Code, value);
    return answer(found, Buffer, Capacity, value);
}

}  // namespace personalcard
