/*
 * Card look-ups over TGardUse for items of kItemKind, plus conversions of the raw arguments that
 * exported functions receive.
 */
#include "CardLookup.h"

#include <cstring>

#include "strings/OmSys.h"

namespace fw {

bool CardFieldGet(TGardUse& Cards, const std::string& K, std::string_view Code, std::string& Value) {
    // A stored value never holds a zero byte, so this one tells that the
    // card lacks the field.
    const std::string absent(1, '\0');
    // The value starts as the sentinel, so it still equals it afterwards only if the call wrote
    // nothing.
    std::string value = absent;
    if (K.empty() || !Cards.ItemValueGet(kItemKind, K, std::string(Code), value)) return false;
    // A card without the field still gives true, with Value unchanged.
    if (value != absent) Value = om::StrTrim(value);
    return true;
}

bool CardOfTabNumber(TGardUse& Cards, const std::string& TN, std::string& K) {
    return Cards.CodeByTrimmedValue(kItemKind, std::string(kTabNumberField), TN, K);
}

bool CardRead(TGardUse& Cards, const std::string& K, om::TOmBase& Card) {
    return !K.empty() && Cards.ItemRecordGet(kItemKind, K, Card);
}

std::string ArgText(const char* Text) { return Text ? std::string(Text) : std::string(); }

std::string BufferText(const char* Buffer, const std::int32_t* Capacity) {
    // A negative capacity gives empty text. strnlen bounds the scan, so a buffer with no zero
    // yields exactly Capacity characters.
    if (!Buffer || !Capacity || *Capacity < 0) return {};
    return std::string(Buffer, strnlen(Buffer, static_cast<std::size_t>(*Capacity)));
}

}  // namespace fw
