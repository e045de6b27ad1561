/*
 * Holds each level's own-code width and table kind, and from them joins an address's own codes,
 * pads a joined code to a level's key, names a level's table and cuts a level's own code out of a
 * longer code.
 */
#include "Levels.h"

#include "strings/OmSys.h"

namespace yepo08a {

namespace {

constexpr std::array<int, kLevelCount> kWidths = {3, 2, 3, 3, 3, 4};

constexpr std::array<TLevelBook, kLevelCount> kBooks = {{
    {"", 0, 0},
    {"Rg", 2, 11},
    {"Dt", 5, 11},
    {"Ct", 8, 11},
    {"Tn", 11, 11},
    {"St", 15, 15},
}};

}  // namespace

int LevelWidth(TLevel level) { return kWidths[level]; }

const TLevelBook& LevelBook(TLevel level) { return kBooks[level]; }

std::string TAddressCodes::Joined(TLevel level) const {
    std::string joined;
    for (int l = lvRegion; l <= level; ++l) joined += Code[l];
    return joined;
}

std::string TAddressCodes::TableName(TLevel level) const {
    std::string name = std::string(LevelBook(level).FilePrefix) + Country();
    if (level > lvRegion) name += Region();
    return name + ".dbf";
}

std::string LevelKey(TLevel level, std::string_view joined) {
    return om::StrPadRight(joined, '0', LevelBook(level).KeyLength);
}

std::string LevelOwnCode(TLevel level, std::string_view code) {
    const TLevelBook& book = LevelBook(level);
    // The own code ends at CodeLength: a district has length 5 and width 3, so from "50020000000"
    // it starts at 2 and gives "020".
    const int start = book.CodeLength - LevelWidth(level);
    if (int(code.size()) < book.CodeLength) return {};
    return std::string(code.substr(std::size_t(start), std::size_t(LevelWidth(level))));
}

bool CodeIsZero(std::string_view code) { return om::StrToIntLead(om::StrTrim(code)) == 0; }

}  // namespace yepo08a
