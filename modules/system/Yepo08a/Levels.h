// The levels of a Russian postal address and how the address classifier
// keeps each of them. Every level below the country has a table per region
// (per country for the regions), ordered by CODE: the object's full code
// joins the own codes of its levels from the region down and ends with a
// two-digit variant, "00" for an object's principal record.
//
//   level       own code  CODE of its records                    key looked up
//   region      2         RR 000000000 VV                        RR000000000
//   district    3         RR DDD 000000 VV                       RRDDD000000
//   city        3         RR DDD CCC 000 VV                      RRDDDCCC000
//   settlement  3         RR DDD CCC TTT VV                      RRDDDCCCTTT
//   street      4         RR DDD CCC TTT SSSS VV                 RRDDDCCCTTTSSSS
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace yepo08a {

enum TLevel : int { lvCountry, lvRegion, lvDistrict, lvCity, lvTown, lvStreet };
inline constexpr int kLevelCount = 6;

// The own code of each level: digits, left-padded with "0".
int LevelWidth(TLevel level);

// One classifier table kind (region to street).
struct TLevelBook {
    std::string_view FilePrefix;  // "Rg": the table is classifier folder + prefix + country (+ region) + ".dbf"
    int CodeLength;               // leading characters of CODE that name the object (the joined code)
    int KeyLength;                // the joined code padded with "0" to this length is the look-up key
};
const TLevelBook& LevelBook(TLevel level);

// The codes of one address, country first; each is the level's own code.
struct TAddressCodes {
    std::array<std::string, kLevelCount> Code;

    const std::string& Country() const { return Code[lvCountry]; }
    const std::string& Region() const { return Code[lvRegion]; }
    // The own codes from the region down to the level, joined.
    std::string Joined(TLevel level) const;
    // The table of the level's objects in the classifier folder:
    // prefix + country (+ region below the region level) + ".dbf".
    std::string TableName(TLevel level) const;
};

// The joined code padded with zeros to the level's key.
std::string LevelKey(TLevel level, std::string_view joined);
// A level's own code cut from a full or joined code, empty when too short.
std::string LevelOwnCode(TLevel level, std::string_view code);

// A code counts as zero when its leading number is 0 (an empty code too).
bool CodeIsZero(std::string_view code);

}  // namespace yepo08a
