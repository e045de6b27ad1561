/*
 * Tests the address binding loaded from a fixture module, along with the plain functions that turn
 * an address into text. The fixture's accepted dialog rewrites each field as a number, a colon,
 * the field's old text and the text passed as the second argument; a "cancel" leaves the address
 * as it was. Verify and the country calls are checked on a loaded binding and, for Verify, on one
 * never loaded. AddrPartsOf turns a TAddress into parts; AddrPartFormat renders one part from its
 * abbreviation mode, and AddrTextBuild joins the included parts by their clamped places.
 */
#include "bindings/Yepo08a.h"

#include <gtest/gtest.h>

#include "FixtureDll.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace {

// Loads the fixture before every test; ASSERT ends the test if the load fails.
class Yepo08aTest : public ::testing::Test {
protected:
    fw::TDllYepo08a yepo;
    void SetUp() override {
        yepo.Candidates = {fixturePath("Syso08a")};
        ASSERT_TRUE(yepo.LoadQuiet());
    }
};

// Sets only the listed fields; every other field keeps its default.
fw::TAddress addressOf(std::initializer_list<std::pair<fw::TAddrField, std::string>> fields) {
    fw::TAddress address;
    for (const auto& [field, text] : fields) address[field] = text;
    return address;
}

}  // namespace

TEST_F(Yepo08aTest, DialogChangesTheFieldsOnlyWhenAccepted) {
    fw::TAddress address = addressOf({{fw::afCountry, "РОССИЯ"_cp}, {fw::afFlat, "12"}});
    fw::TAddress kept = address;
    // The copy in kept shows that a cancelled dialog changes no field.
    EXPECT_FALSE(yepo.Execute("cancel", "Адрес в России"_cp, "/d/Init.OmB", address));
    EXPECT_EQ(address, kept);

    ASSERT_TRUE(yepo.Execute("Адрес в России"_cp, "K", "/d/Init.OmB", address));
    EXPECT_EQ(address[fw::afCountryCode], "0:K");
    EXPECT_EQ(address[fw::afCountry], "1:РОССИЯK"_cp);
    EXPECT_EQ(address[fw::afFlat], "20:12K");
}

TEST_F(Yepo08aTest, FieldsAreCutToTheirCapacity) {
    fw::TAddress address;
    address[fw::afStreet] = std::string(2000, 'x');
    ASSERT_TRUE(yepo.Execute("", "", "", address));
    // 2000 characters come back as 1023: an overlong field is cut rather than rejected.
    EXPECT_EQ(address[fw::afStreet].size(), 1023u);
}

TEST_F(Yepo08aTest, VerifyGivesOneLinePerProblem) {
    // The list starts as "old" to show that Verify replaces it rather than appending to it.
    std::vector<std::string> lines = {"old"};
    EXPECT_FALSE(yepo.Verify(lines, addressOf({})));
    EXPECT_EQ(lines, (std::vector<std::string>{"Нет страны"_cp, "Нет дома"_cp}));
    EXPECT_TRUE(yepo.Verify(lines, addressOf({{fw::afCountry, "РОССИЯ"_cp}, {fw::afHouse, "1"}})));
    EXPECT_TRUE(lines.empty());

    // A binding never loaded returns false and leaves the list empty.
    fw::TDllYepo08a missing;
    lines = {"old"};
    EXPECT_FALSE(missing.Verify(lines, addressOf({})));
    EXPECT_TRUE(lines.empty());
}

TEST_F(Yepo08aTest, Countries) {
    std::string code = "1", name = "?";
    // A cancelled choice keeps both the code and the name; an accepted one gives code 643 and its
    // name.
    EXPECT_FALSE(yepo.CountryExecuteKod("cancel", code, name));
    EXPECT_EQ(code + name, "1?");
    EXPECT_TRUE(yepo.CountryExecuteKod("", code, name));
    EXPECT_EQ(code, "643");
    EXPECT_EQ(name, "РОССИЯ"_cp);
    EXPECT_EQ(yepo.CountryNameOfKod("643", "?"), "РОССИЯ"_cp);
    // An unknown code gives back the default.
    EXPECT_EQ(yepo.CountryNameOfKod("999", "?"), "?");
}

TEST(AddrTextBuild, CardIndexLine) {
    fw::TAddress address;
    address[fw::afCountryCode] = "643";
    address[fw::afCountry] = "РОССИЯ"_cp;
    address[fw::afHouse] = "5";
    address[fw::afFlat] = "12";
    // With false, empty parts are skipped; with true, all ten places are kept, so each empty one
    // leaves a bare separator: six between the country and the house, one between the house and
    // the flat.
    EXPECT_EQ(fw::AddrTextBuild(", ", false, fw::AddrPartsOf(address)), "РОССИЯ, Д. 5, КВ. 12"_cp);
    EXPECT_EQ(fw::AddrTextBuild(", ", true, fw::AddrPartsOf(address)), "РОССИЯ, , , , , , , Д. 5, , КВ. 12"_cp);

    // Surrounding blanks are trimmed, and a region and its abbreviation are joined by a single
    // space.
    address[fw::afIndex] = " 101000 ";
    address[fw::afRegion] = " Москва "_cp;
    address[fw::afRegionAbbr] = " г "_cp;
    address[fw::afStreet] = "Тверская"_cp;
    address[fw::afStreetAbbr] = "ул."_cp;
    address[fw::afBuilding] = "2";
    EXPECT_EQ(fw::AddrTextBuild(", ", false, fw::AddrPartsOf(address)),
              "РОССИЯ, 101000, Москва г, Тверская ул., Д. 5, КОРП. 2, КВ. 12"_cp);
    EXPECT_EQ(fw::AddrTextBuild(", ", false, fw::AddrPartsOf({})), "");
}

// Modes worked through: 0 gives the full text unchanged; positive puts the abbreviation after the
// trimmed name, negative before it; 2 removes inner blanks; ±3 drops one trailing dot; ±9 act as
// ±3; an empty or blank abbreviation leaves the name alone.
TEST(AddrTextBuild, PartFormats) {
    struct Case {
        int mode;
        std::string abbr;
        std::string expected;
    };
    const Case cases[] = {
        {0, "ул.", " в полном виде "},  // the full text, unchanged
        {1, "ул.", "Тверская ул."},     {2, " у л. ", "Тверская ул."}, {3, "ул.", "Тверская ул"},
        {-1, "ул.", "ул. Тверская"},    {-3, "ул..", "ул. Тверская"},  {9, "ул.", "Тверская ул"},
        {-9, "ул.", "ул Тверская"},     {2, "", "Тверская"},           {2, "   ", "Тверская"},
    };
    for (const Case& c : cases) {
        fw::TAddrPart part{" Тверская "_cp, om::utf8ToCp1251(c.abbr), om::utf8ToCp1251(" в полном виде "), c.mode, 6, true};
        EXPECT_EQ(fw::AddrPartFormat(part), om::utf8ToCp1251(c.expected)) << c.mode << " " << c.abbr;
    }
}

TEST(AddrTextBuild, PlacesAreClampedAndShared) {
    fw::TAddrParts parts;
    // Country's place -5 is clamped to 0 and Street's 15 to 9; Flat shares place 9, so it follows
    // Street with no separator ("BC"); City is not included, so it does not appear.
    parts.Country = {"A", "", "", 1, -5, true};  // place 0
    parts.Street = {"B", "", "", 1, 15, true};   // place 9
    parts.Flat = {"C", "", "", 1, 9, true};      // the same place: appended
    parts.City = {"D", "", "", 1, 4, false};     // not included
    EXPECT_EQ(fw::AddrOrderClamp(-5), 0);
    EXPECT_EQ(fw::AddrAbbrModeClamp(-7), -3);
    EXPECT_EQ(fw::AddrTextBuild("; ", false, parts), "A; BC");
}
