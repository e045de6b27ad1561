#include "AddressFill.h"

#include "Abbreviations.h"
#include "Yepo08a/AdrUse.h"
#include "Yepo08a/DbfUse.h"
#include "oldpackage/OldValues.h"
#include "text/cp1251.h"

namespace oldbases {

using om::operator""_cp;

namespace {

// A CODE/NAME table whose names are compared upper-cased.
class TNamedCodes : public yepo08a::TDBF_Use {
public:
    explicit TNamedCodes(const std::string& File) {
        CodeOfFieldIgnoresCase = true;
        if (yepo08a::TableExists(File)) FileNameSet(File);  // a missing table finds nothing, without a box
    }
    std::string CodeOfName(const std::string& Name) {
        return Name.empty() ? std::string() : CodeOfField("NAME", Name, "");
    }
};

class TResolver {
public:
    TResolver(const TOldBases& bases, TAddressParts& parts) : bases_(bases), p_(parts) {}

    void run(const TOldAddress& a) {
        p_["СН"_cp] = a.Country;
        const std::string country = OldBookFind(bases_.Books.CountryCode, a.Country);
        p_["С"_cp] = country.empty() ? std::string(fw::kOldCountryDefault) : country;
        p_["И"_cp] = a.Postcode;
        region(a.Region);
        namedLevel(yepo08a::lvDistrict, "Й"_cp, a.District, 2);
        namedLevel(yepo08a::lvCity, "Г"_cp, a.City, 5);
        abbreviatedLevel(yepo08a::lvTown, "П"_cp, a.Town, a.TownKind);
        abbreviatedLevel(yepo08a::lvStreet, "У"_cp, a.Street, a.StreetKind);
        p_["Д"_cp] = a.House;
        p_["О"_cp] = a.Building;
        p_["К"_cp] = a.Flat;
    }

private:
    std::string part(const std::string& suffix) const {
        const auto found = p_.find(suffix);
        return found == p_.end() ? std::string() : found->second;
    }
    std::string levelFile(yepo08a::TLevel level) const {
        const std::string region = level == yepo08a::lvRegion ? std::string() : part("Р"_cp);
        return bases_.ARusFolder + std::string(yepo08a::LevelBook(level).FilePrefix) + part("С"_cp) + region +
               ".dbf";
    }
    // The codes of the levels above Level, joined.
    std::string joinedAbove(yepo08a::TLevel level) const {
        static const std::array<std::string, 5> kOwn = {"Р"_cp, "Й"_cp, "Г"_cp, "П"_cp, "У"_cp};
        std::string joined;
        for (int l = yepo08a::lvRegion; l < level; ++l) joined += part(kOwn[l - yepo08a::lvRegion]);
        return joined;
    }
    // The reader on its level's table; false when the table is not there,
    // which then finds nothing, without a box.
    bool readerSet(yepo08a::TADR_Use& reader) const {
        const std::string file = levelFile(reader.Level);
        if (!yepo08a::TableExists(file)) return false;
        reader.FileNameSet(file);
        return true;
    }
    // Name and abbreviation of the level's object of the joined code.
    void nameAndKind(yepo08a::TLevel level, const std::string& own) {
        yepo08a::TADR_Use reader(level);
        const bool there = readerSet(reader);
        const std::string joined = joinedAbove(level) + p_[own];
        p_[own + "Н"_cp] = there ? reader.FieldOfCode(joined, "NAME", "") : std::string();
        p_[own + "С"_cp] = there ? reader.FieldOfCode(joined, "SOCR", "") : std::string();
    }
    void region(const std::string& name) {
        p_["РН"_cp] = name;
        TNamedCodes regions(bases_.SystemFolder + "Region.cod");
        p_["Р"_cp] = fw::ClassifierCodeOf(regions.CodeOfName(name), 2);
        nameAndKind(yepo08a::lvRegion, "Р"_cp);
    }
    // The own code from the first record of that name: From characters of
    // its CODE on, as wide as the level's code.
    void namedLevel(yepo08a::TLevel level, const std::string& own, const std::string& name, std::size_t from) {
        p_[own + "Н"_cp] = name;
        TNamedCodes table(levelFile(level));
        const std::string code = table.CodeOfName(name);
        const int width = yepo08a::LevelWidth(level);
        p_[own] = fw::ClassifierCodeOf(code.size() > from ? code.substr(from, width) : std::string(), width);
        nameAndKind(level, own);
    }
    // The own code of the first object under the levels above with that
    // name and abbreviation.
    void abbreviatedLevel(yepo08a::TLevel level, const std::string& own, const std::string& name,
                          const std::string& kind) {
        p_[own + "Н"_cp] = name;
        p_[own + "С"_cp] = AbbrOfFullName(bases_.ARusFolder, kind);
        yepo08a::TADR_Use reader(level);
        const std::string code = readerSet(reader) ? reader.CodeOfNameSocr(joinedAbove(level), om::upperText(name),
                                                                             p_[own + "С"_cp], "")
                                                   : std::string();
        p_[own] = fw::ClassifierCodeOf(code, yepo08a::LevelWidth(level));
    }

    const TOldBases& bases_;
    TAddressParts& p_;
};

}  // namespace

TAddressParts AddressResolve(const TOldBases& Bases, const TOldAddress& Address) {
    TAddressParts parts;
    TResolver(Bases, parts).run(Address);
    return parts;
}

}  // namespace oldbases
