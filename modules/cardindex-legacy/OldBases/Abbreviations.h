// The abbreviations of the address classifier (SocrBase.dbf): the package
// keeps a settlement's or street's kind as its full name in upper case
// ("ГОРОД"), the card as the abbreviation ("г").
#pragma once

#include <string>

namespace oldbases {

// The upper-cased full name (SOCRNAME) of the first record whose KOD_T_ST
// is that of the abbreviation (SCNAME, compared upper-cased); empty when the
// abbreviation is not found.
std::string AbbrFullName(const std::string& ARusFolder, const std::string& Abbreviation);
// The upper-cased abbreviation (SCNAME) of the first record whose KOD_T_ST
// is that of the first record whose SOCRNAME equals the full name
// (compared upper-cased); empty when none.
std::string AbbrOfFullName(const std::string& ARusFolder, const std::string& FullName);

}  // namespace oldbases
