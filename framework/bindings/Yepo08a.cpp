/*
 * Wraps the address module's exports and builds a one-line address locally. Each export call
 * passes this object's Id() together with buffers of fixed capacity. Execute and Verify pass all
 * 21 fields of a TAddress in enum order, and Verify splits the module's CR-separated reply into
 * lines. AddrPartsOf turns a TAddress into parts with default modes and places. AddrPartFormat
 * renders each part by its mode, and AddrTextBuild drops the parts into ten places and joins them
 * with a separator.
 */
#include "Yepo08a.h"

#include <algorithm>
#include <utility>

#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

// Capacity of each field buffer that a call fills; Verify's reply gets the larger kVerifyCapacity,
// and kPlaces sets the ten slots 0..9 of the address line.
constexpr int kFieldCapacity = 1023;
constexpr int kVerifyCapacity = 16383;
constexpr int kPlaces = 10;

}  // namespace

bool TDllYepo08a::Execute(const std::string& Caption, const std::string& RecordKey, const std::string& SettingsFile,
                          TAddress& Address) const {
    return CallBoolFixedFields(exports::yepo08a::Execute, Address, kFieldCapacity, Id(), Caption.c_str(),
                               RecordKey.c_str(), SettingsFile.c_str());
}

bool TDllYepo08a::Verify(std::vector<std::string>& Lines, const TAddress& Address) const {
    Lines.clear();
    auto* verify = Proc(exports::yepo08a::Verify);
    if (!verify) return false;
    TOutBuffer out("", kVerifyCapacity);
    bool result = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return verify(Id(), out.Data(), out.Length(), "\r", Address[I].c_str()...);
    }(std::make_index_sequence<afCount>());
    std::string text = out.ByLength();
    // Each pass moves the text before the next CR into line and shortens text, so the loop ends
    // once the reply is used up.
    while (!text.empty()) {
        std::string line;
        om::StrSplitChar(line, text, '\r');
        Lines.push_back(line);
    }
    return result;
}

bool TDllYepo08a::CountryExecuteKod(const std::string& Caption, std::string& Code, std::string& Name) const {
    return CallBoolIdStrBuf2(exports::yepo08a::CountryExecuteKod, Caption, {Code, kFieldCapacity},
                             {Name, kFieldCapacity});
}

std::string TDllYepo08a::CountryNameOfKod(const std::string& Code, const std::string& Default) const {
    std::string name = Default;  // a refusal copies nothing back
    CallBoolIdStrBuf(exports::yepo08a::CountryNameOfKod, Code, {name, kFieldCapacity});
    return name;
}

// An out-of-range place goes to the nearest end: 12 becomes 9 and -1 becomes 0.
int AddrOrderClamp(int position) { return std::clamp(position, 0, kPlaces - 1); }

int AddrAbbrModeClamp(int mode) { return std::clamp(mode, -3, 3); }

// The mode is clamped first, so 5 acts as 3. Mode 0 returns Full untouched, and an abbreviation
// that is empty after its blanks are removed gives the trimmed name alone. Example: Name "Lenina",
// Abbr "ul." with mode 2 gives "Lenina ul.", and with mode -3 gives "ul Lenina".
std::string AddrPartFormat(const TAddrPart& part) {
    int mode = AddrAbbrModeClamp(part.Mode);
    if (mode == 0) return part.Full;
    std::string name = om::StrTrim(part.Name);
    std::string abbr = om::StrDeleteChars(part.Abbr, om::CharSet(" "));
    if (abbr.empty()) return name;
    if ((mode == 3 || mode == -3) && abbr.back() == '.') abbr.pop_back();
    return mode < 0 ? abbr + " " + name : name + " " + abbr;
}

std::string AddrTextBuild(std::string_view Separator, bool KeepEmpty, const TAddrParts& parts) {
    std::array<std::string, kPlaces> places;
    // Parts that share a place are concatenated with no separator. The index is added first, so it
    // comes before any part given the same place.
    if (parts.Index.Include) places[AddrOrderClamp(parts.Index.Position)] += om::StrTrim(parts.Index.Text);
    for (const TAddrPart* part : {&parts.Country, &parts.Region, &parts.District, &parts.City, &parts.Settlement,
                                  &parts.Street, &parts.House, &parts.Building, &parts.Flat})
        if (part->Include) places[AddrOrderClamp(part->Position)] += AddrPartFormat(*part);

    // Example with separator ", ": places 0 "RU" and 2 "X" give "RU, X"; with KeepEmpty they give
    // "RU, , X" followed by seven more ", " for places 3..9.
    std::string line = places[0];
    bool any = !line.empty();
    for (int i = 1; i < kPlaces; ++i) {
        if (!KeepEmpty && places[i].empty()) continue;
        // The flag `any` keeps an empty place 0 from starting the line with a separator: place 2
        // alone gives "X".
        if (KeepEmpty || any) line += Separator;
        line += places[i];
        any = true;
    }
    return line;
}

TAddrParts AddrPartsOf(const TAddress& a) {
    // A part is included only when its name is non-empty.
    auto named = [](const std::string& name, const std::string& abbr, const std::string& full, int mode,
                    int position) { return TAddrPart{name, abbr, full, mode, position, !name.empty()}; };
    TAddrParts parts;
    // The country has mode 1 and no abbreviation, so it shows its name; its code in Full shows
    // only if the mode is set to 0. It takes place 0, and the index takes place 1.
    parts.Country = named(a[afCountry], "", a[afCountryCode], 1, 0);
    parts.Index = {a[afIndex], 1, !a[afIndex].empty()};
    parts.Region = named(a[afRegion], a[afRegionAbbr], a[afRegionCode], 2, 2);
    parts.District = named(a[afDistrict], a[afDistrictAbbr], a[afDistrictCode], 2, 3);
    parts.City = named(a[afCity], a[afCityAbbr], a[afCityCode], 2, 4);
    parts.Settlement = named(a[afSettlement], a[afSettlementAbbr], a[afSettlementCode], 2, 5);
    parts.Street = named(a[afStreet], a[afStreetAbbr], a[afStreetCode], 2, 6);
    // House, building and flat use mode -2, so the abbreviation leads: a house "5" shows as "Д.
    // 5". These parts take places 7..9 after the five levels in places 2..6.
    parts.House = named(a[afHouse], "Д."_cp, "", -2, 7);
    parts.Building = named(a[afBuilding], "КОРП."_cp, "", -2, 8);
    parts.Flat = named(a[afFlat], "КВ."_cp, "", -2, 9);
    return parts;
}

}  // namespace fw
