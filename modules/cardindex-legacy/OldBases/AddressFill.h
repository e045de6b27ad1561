// An address of the package (country name, postcode, region, district,
// city, settlement and street as names, the kinds of the last two as full
// names) resolved into the card's address parts through the country book,
// Region.cod and the address classifier.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "OldBases.h"

namespace oldbases {

struct TOldAddress {
    std::string Country, Postcode, Region, District, City, Town, TownKind, Street, StreetKind, House, Building, Flat;
};

// The card's 21 address parts by their suffix after the address prefix
// ("Р" or "ПР"): "С", "СН", "И", "Р", "РН", "РС", "Й", ... "К".
using TAddressParts = std::map<std::string, std::string, std::less<>>;

TAddressParts AddressResolve(const TOldBases& Bases, const TOldAddress& Address);

}  // namespace oldbases
