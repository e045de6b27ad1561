// The binding of the address module for the card index: the address dialog,
// its checks and the country picker; and the builder of a one-line address
// from its parts, which runs in the caller.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/CorixDll.h"

namespace fw {

// The 21 address fields, in the order the address module takes them.
enum TAddrField {
    afCountryCode, afCountry, afIndex,
    afRegionCode, afRegion, afRegionAbbr,
    afDistrictCode, afDistrict, afDistrictAbbr,
    afCityCode, afCity, afCityAbbr,
    afSettlementCode, afSettlement, afSettlementAbbr,
    afStreetCode, afStreet, afStreetAbbr,
    afHouse, afBuilding, afFlat,
    afCount
};
using TAddress = std::array<std::string, afCount>;

class TDllYepo08a : public TCorixDll {
public:
    // The address dialog over the fields; they change only when the user
    // accepted the address.
    [[nodiscard]] bool Execute(const std::string& Caption, const std::string& RecordKey, const std::string& SettingsFile,
                 TAddress& Address) const;
    // The problems the module finds in the address, one per line; true when
    // there are none.
    [[nodiscard]] bool Verify(std::vector<std::string>& Lines, const TAddress& Address) const;
    [[nodiscard]] bool CountryExecuteKod(const std::string& Caption, std::string& Code, std::string& Name) const;
    std::string CountryNameOfKod(const std::string& Code, const std::string& Default) const;
};

// One named part of an address line. Mode 0 shows Full; any other mode the
// name with its abbreviation, before it for a negative mode and after it for
// a positive one; a mode of size 3 drops the abbreviation's final ".".
struct TAddrPart {
    std::string Name;
    std::string Abbr;
    std::string Full;
    int Mode = 0;      // -3..3
    int Position = 0;  // place 0..9 in the line
    bool Include = false;
};

struct TAddrIndexPart {
    std::string Text;
    int Position = 1;
    bool Include = false;
};

struct TAddrParts {
    TAddrPart Country;
    TAddrIndexPart Index;
    TAddrPart Region, District, City, Settlement, Street, House, Building, Flat;
};

int AddrOrderClamp(int position);
int AddrAbbrModeClamp(int mode);
std::string AddrPartFormat(const TAddrPart& part);

// The line of the parts by their places. Without KeepEmpty only the places
// that hold text are joined by the separator; with it every place after the
// first is preceded by the separator.
std::string AddrTextBuild(std::string_view Separator, bool KeepEmpty, const TAddrParts& parts);

// The parts as the card index shows an address: country, index, the five
// levels each with its abbreviation after it, then "Д.", "КОРП." and "КВ."
// before the house, building and flat; a part is included when it has a name.
TAddrParts AddrPartsOf(const TAddress& address);

}  // namespace fw
