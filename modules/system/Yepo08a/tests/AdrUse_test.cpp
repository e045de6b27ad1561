/*
 * Tests the level-table reader TADR_Use and its country and abbreviation siblings against tables
 * written into the fixture's temporary folder. RecordFindTest searches region tables holding
 * deleted records and 51 variants, while PrefixLoadTest uses LoadProbe to see which CODE values a
 * prefix-narrowed Load passes to LoadRecord. Further tests check FieldOfCode and CodeOfNameSocr,
 * the hook order and abort through HookProbe, the Changed stamp, and LevelPrefixOf. Each test
 * writes its table, then names it with FileNameSet before any look-up or load.
 */
#include "Yepo08a/AdrUse.h"
#include "Yepo08a/FormDBF.h"

#include <gtest/gtest.h>

#include "ARusFixture.h"

using namespace yepo08a;
using namespace yepo08a_test;

namespace {

// A region's full code: the region, nine zeros, the variant.
std::string region(const std::string& r, const std::string& variant = "00") { return r + "000000000" + variant; }

// One parameter row: codes become the region table in this order, deleted holds 1-based record
// numbers to mark deleted, and key is widened by LevelKey before the search.
struct FindCase {
    const char* name;
    std::vector<std::string> codes;
    std::set<int> deleted;
    std::string key;    // the region code
    std::string found;  // the full code found, empty for none
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class RecordFindTest : public ARusTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(RecordFindTest, FindsThePrincipalRecordOrNone) {
    const FindCase& c = GetParam();
    const std::string file = dir.path() + "Rg643.dbf";
    levelTable(file, c.codes, c.deleted);
    TADR_Use reader(lvRegion);
    reader.FileNameSet(file);
    // Each output starts as "kept" so a failed search can be seen to leave it untouched; of the
    // four texts only Code and Name are checked.
    TADR_Use::TFound found{"kept", "kept", "kept", "kept"};
    std::string value = "kept";
    // LevelKey pads the region to eleven characters: "30" becomes "30000000000", the first eleven
    // characters of both region("30") and region("30", "51"), so both records match the key.
    const bool ok = reader.RecordFind(LevelKey(lvRegion, c.key), "NAME", found, value);
    EXPECT_EQ(ok, !c.found.empty());
    if (c.found.empty()) {
        EXPECT_EQ(found.Code, "kept");  // a failed search leaves the outputs
        EXPECT_EQ(value, "kept");
    } else {
        EXPECT_EQ(found.Code, c.found);
        EXPECT_EQ(found.Name, "N" + c.found);
        EXPECT_EQ(value, "N" + c.found);
    }
}

// Nine principal records, regions 10 to 90 in steps of ten, so record n holds region n times ten:
// deleting {5} removes region 50 and {3, 4, 5, 6, 7} removes 30 to 70.
const std::vector<std::string> kTen = {region("10"), region("20"), region("30"), region("40"), region("50"),
                                       region("60"), region("70"), region("80"), region("90")};

// The first three cases put a 51 variant beside its principal at different places and expect the
// 00 record; the 51 record is expected only when alone or when its principal is deleted.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordFindTest,
    ::testing::Values(
        FindCase{"principal_beats_51_probed_first",
                 {region("10"), region("30"), region("30", "51"), region("40"), region("50"), region("60"),
                  region("70"), region("80"), region("90")},
                 {}, "30", region("30")},
        FindCase{"principal_beats_51_principal_probed_first",
                 {region("10"), region("20"), region("25"), region("30"), region("30", "51"), region("40"),
                  region("50")},
                 {}, "30", region("30")},
        FindCase{"principal_beats_51_at_the_end",
                 {region("10"), region("20"), region("20", "51")}, {}, "20", region("20")},
        FindCase{"variant_51_alone", {region("10"), region("20"), region("30", "51"), region("40")}, {}, "30",
                 region("30", "51")},
        FindCase{"first_record", kTen, {}, "10", region("10")},
        FindCase{"last_record", kTen, {}, "90", region("90")},
        FindCase{"key_before_the_first", kTen, {}, "05", ""},
        FindCase{"key_after_the_last", kTen, {}, "95", ""},
        FindCase{"key_between_two", kTen, {}, "45", ""},
        FindCase{"deleted_record_in_the_middle", kTen, {5}, "60", region("60")},
        FindCase{"deleted_record_is_not_found", kTen, {5}, "50", ""},
        FindCase{"deleted_block_in_the_middle", kTen, {3, 4, 5, 6, 7}, "80", region("80")},
        FindCase{"deleted_block_before_the_key", kTen, {3, 4, 5, 6, 7}, "20", region("20")},
        FindCase{"absent_key_in_a_deleted_block", kTen, {3, 4, 5, 6, 7}, "55", ""},
        FindCase{"deleted_first_record", kTen, {1}, "20", region("20")},
        FindCase{"deleted_last_record", kTen, {9}, "80", region("80")},
        FindCase{"deleted_principal_leaves_51", {region("10"), region("20"), region("20", "51"), region("30")},
                 {2}, "20", region("20", "51")},
        FindCase{"every_record_deleted", kTen, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "50", ""},
        FindCase{"empty_table", {}, {}, "50", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The records of a load, in the order passed.
class LoadProbe : public TADR_Use {
public:
    using TADR_Use::TADR_Use;
    // Called for each record the load passes; only CODE is kept, so the passed sequence can be
    // compared with codes in table order.
    void LoadRecord(om::TOzBase& Table) override { Passed.push_back(Table.ValueGetByName("CODE")); }
    std::vector<std::string> Passed;
};

// A district's full code.
std::string district(const std::string& rd, const std::string& variant = "00") { return rd + "000000" + variant; }

// Eight districts in CODE order across regions 16, 50, 69 and 77; deleted numbers count from 1 in
// this order, so 3 is 50020, 6 is 69010 and 8 is 77002.
const std::vector<std::string> kDistricts = {district("16001"), district("50010"), district("50020"),
                                             district("50020", "51"), district("50030"), district("69010"),
                                             district("77001"), district("77002")};

struct PrefixCase {
    const char* name;
    std::set<int> deleted;
    std::string prefix;
    std::vector<std::string> inPrefix;  // empty: the whole table is passed
};

void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.name; }

class PrefixLoadTest : public ARusTest, public ::testing::WithParamInterface<PrefixCase> {};

// The records of the prefix are passed, with at most a neighbour on either
// side that the narrowing kept as a bound; a prefix outside the table
// passes every live record.
TEST_P(PrefixLoadTest, PassesTheRecordsOfThePrefix) {
    const PrefixCase& c = GetParam();
    const std::string file = dir.path() + "Dt64350.dbf";
    levelTable(file, kDistricts, c.deleted);
    LoadProbe reader(lvDistrict);
    reader.FileNameSet(file);
    reader.PrefixSet(c.prefix);
    reader.Load();
    // An empty prefix and prefixes outside the table's range, 10 and 99, expect every live record
    // in table order, built by dropping the deleted positions.
    if (c.inPrefix.empty()) {
        std::vector<std::string> live;
        for (std::size_t i = 0; i < kDistricts.size(); ++i)
            if (!c.deleted.contains(int(i) + 1)) live.push_back(kDistricts[i]);
        EXPECT_EQ(reader.Passed, live);
        return;
    }
    // Bound neighbours are dropped by the starts_with filter, and the size check then allows at
    // most one extra record on each side.
    std::vector<std::string> inPrefix;
    for (const std::string& code : reader.Passed)
        if (code.starts_with(c.prefix)) inPrefix.push_back(code);
    EXPECT_EQ(inPrefix, c.inPrefix);
    EXPECT_LE(reader.Passed.size(), c.inPrefix.size() + 2);
}

// With records 1, 6 and 8 deleted, region 50 loses both live neighbours, 16001 and 69010, yet all
// four of its records must still pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefixLoadTest,
    ::testing::Values(
        PrefixCase{"no_prefix", {}, "", {}},
        PrefixCase{"region_in_the_middle",
                   {},
                   "50",
                   {district("50010"), district("50020"), district("50020", "51"), district("50030")}},
        PrefixCase{"first_region", {}, "16", {district("16001")}},
        PrefixCase{"last_region", {}, "77", {district("77001"), district("77002")}},
        PrefixCase{"one_district_with_its_variant", {}, "50020", {district("50020"), district("50020", "51")}},
        PrefixCase{"before_the_table", {}, "10", {}},
        PrefixCase{"after_the_table", {}, "99", {}},
        PrefixCase{"deleted_record_inside", {3}, "50", {district("50010"), district("50020", "51"), district("50030")}},
        PrefixCase{"deleted_records_around", {1, 6, 8}, "50",
                   {district("50010"), district("50020"), district("50020", "51"), district("50030")}}),
    [](const auto& info) { return std::string(info.param.name); });

// A prefix that falls between two regions passes no record of it, and not
// the whole table either.
TEST_F(ARusTest, AbsentPrefixInsideTheTablePassesOnlyItsNeighbours) {
    const std::string file = dir.path() + "Dt64350.dbf";
    levelTable(file, kDistricts);
    LoadProbe reader(lvDistrict);
    reader.FileNameSet(file);
    // Prefix 60 lies between regions 50 and 69, inside the table's range, so unlike 10 or 99 it
    // must neither match a record nor fall back to the whole table.
    reader.PrefixSet("60");
    reader.Load();
    EXPECT_LT(reader.Passed.size(), kDistricts.size());
    for (const std::string& code : reader.Passed) EXPECT_FALSE(code.starts_with("60")) << code;
}

TEST_F(ARusTest, LevelLookUpAppendsTheZerosOfTheLevel) {
    const std::string file = dir.path() + "Rg643.dbf";
    // Region 77 exists only as a 51 variant and 78 only as a principal record, so the two-digit
    // look-up for 77 must reach the variant.
    levelTable(file, {region("50"), region("77", "51"), region("78")});
    TADR_Use reader(lvRegion);
    reader.FileNameSet(file);
    EXPECT_EQ(reader.FieldOfCode("77", "NAME", "default"), "N" + region("77", "51"));
    EXPECT_EQ(reader.FieldOfCode("77", "CODE", "default"), region("77", "51"));
    EXPECT_EQ(reader.FieldOfCode("77", "SOCR", "default"), "SOCR");
    // Another field is searched each time, with the default when not found.
    EXPECT_EQ(reader.FieldOfCode("78", "SOCR", "default"), "SOCR");
    EXPECT_EQ(reader.FieldOfCode("99", "NOFIELD", "default"), "default");
    // Right after naming a table the kept record is gone: a code that is
    // not there gives empty texts whatever the default.
    reader.FileNameSet(file);
    EXPECT_EQ(reader.FieldOfCode("55", "NAME", "default"), "");
}

// Only a code of the level's width names an object: padded, "7" would name
// region 70 and "770" region 77.
TEST_F(ARusTest, CodeOfAnotherWidthThanItsLevelFindsNothing) {
    const std::string file = dir.path() + "Rg643.dbf";
    levelTable(file, {region("07"), region("70"), region("77")});
    TADR_Use reader(lvRegion);
    reader.FileNameSet(file);
    EXPECT_EQ(reader.FieldOfCode("07", "NAME", "default"), "N" + region("07"));
    // For each wrong-width code, the empty one included, NAME, CODE, SOCR and INDEX must come back
    // empty while NAME2 returns the default.
    for (const char* code : {"7", "770", ""}) {
        SCOPED_TRACE(code);
        for (const char* field : {"NAME", "CODE", "SOCR", "INDEX"}) EXPECT_EQ(reader.FieldOfCode(code, field, "default"), "");
        EXPECT_EQ(reader.FieldOfCode(code, "NAME2", "default"), "default");
    }
    const std::string districtFile = dir.path() + "Dt64350.dbf";
    levelTable(districtFile, {district("50002"), district("50020")});
    TADR_Use districts(lvDistrict);
    districts.FileNameSet(districtFile);
    // 5002 is one digit short of the district's five; padded with zeros it would read 50020000000,
    // the key of the existing 50020, so the empty result shows the short code is not padded into a
    // match.
    EXPECT_EQ(districts.FieldOfCode("5002", "NAME", "default"), "");
    EXPECT_EQ(districts.FieldOfCode("50002", "NAME", "default"), "N" + district("50002"));
}

TEST_F(ARusTest, CodeOfNameAndAbbreviationInAPrefix) {
    TADR_Use reader(lvDistrict);
    // These run on the shipped classifier SetUp writes; each result is the level's own code, three
    // digits for a district and four for a street, and an empty prefix searches the whole table.
    reader.FileNameSet(paths.ARusFolder + "Dt64350.dbf");
    EXPECT_EQ(reader.CodeOfNameSocr("50", "ИСТРИНСКИЙ"_cp, "Р-Н"_cp, {}), "030");
    EXPECT_EQ(reader.CodeOfNameSocr("", "ОДИНЦОВСКИЙ"_cp, "Р-Н"_cp, {}), "020");
    EXPECT_EQ(reader.CodeOfNameSocr("69", "ИСТРИНСКИЙ"_cp, "Р-Н"_cp, {}), "");
    // The caller upper-cases: a name in lower case is not found.
    EXPECT_EQ(reader.CodeOfNameSocr("50", "истринский"_cp, "Р-Н"_cp, {}), "");
    TADR_Use streets(lvStreet);
    streets.FileNameSet(paths.ARusFolder + "St64377.dbf");
    EXPECT_EQ(streets.CodeOfNameSocr("77000000000", "АРБАТ"_cp, "УЛ"_cp, {}), "0002");
}

TEST_F(ARusTest, CountryAndAbbreviationLookUps) {
    TDCznUse countries;
    countries.FileNameSet(paths.CountryFile());
    EXPECT_EQ(countries.FieldOfCode("643", "NAME", "?"), "РОССИЯ"_cp);
    EXPECT_EQ(countries.FieldOfCode("0643", "NAME", "?"), "?");
    EXPECT_EQ(countries.CodeOfField("NAME", "беларусь"_cp, "?"), "112");  // any letter case
    TDBF_Use plain;
    plain.FileNameSet(paths.CountryFile());
    EXPECT_EQ(plain.CodeOfField("NAME", "беларусь"_cp, "?"), "?");  // exactly

    TDShtUse abbreviations;
    abbreviations.FileNameSet(paths.AbbrFile());
    // The level digit selects among abbreviations with the same text: Г is 301 at level 3 and 103
    // at level 1.
    EXPECT_EQ(abbreviations.AbbrCodeOfLevel("5", "УЛ"_cp, "?"), "501");
    EXPECT_EQ(abbreviations.AbbrCodeOfLevel("3", "Г"_cp, "?"), "301");
    EXPECT_EQ(abbreviations.AbbrCodeOfLevel("1", "Г"_cp, "?"), "103");
    EXPECT_EQ(abbreviations.AbbrCodeOfLevel("1", "ул"_cp, "?"), "?");
    EXPECT_EQ(abbreviations.FieldOfCode("502", "SCNAME", "?"), "пр-кт"_cp);
}

// The hooks of a load, in order, and where an abort stops it.
class HookProbe : public TDCznUse {
public:
    void LoadStart(om::TOzBase&) override { Calls += "start "; }
    void LoadRecord(om::TOzBase& Table) override {
        Calls += Table.ValueGetByName("CODE") + " ";
        // Table.Current is compared with AbortAt; with 2 the flag is raised while the second
        // record is passed.
        if (Table.Current == AbortAt) Abort = true;
    }
    void LoadFinish(om::TOzBase&) override { Calls += "finish "; }
    void LoadDone(om::TOzBase& Table) override {
        // The base LoadDone runs first so the end-of-load work of TDCznUse is kept before "done"
        // is logged.
        TDCznUse::LoadDone(Table);
        Calls += "done";
    }
    std::string Calls;
    int AbortAt = 0;
};

TEST_F(ARusTest, AbortStopsALoadAfterTheCurrentRecord) {
    HookProbe reader;
    reader.FileNameSet(paths.CountryFile());
    reader.AbortAt = 2;
    reader.Load();
    // Records come in the order SetUp wrote them, 643, 051, 112, 398, 804; the abort after 051
    // skips the rest, but finish and done still run.
    EXPECT_EQ(reader.Calls, "start 643 051 finish done");
    reader.Calls.clear();
    reader.AbortAt = 0;
    reader.Load();  // a new load clears the abort
    EXPECT_EQ(reader.Calls, "start 643 051 112 398 804 finish done");
}

TEST_F(ARusTest, ChangedFollowsTheFileStampAndIsQuietForAMissingTable) {
    TDCznUse reader;
    reader.FileNameSet(paths.CountryFile());
    reader.Load();
    EXPECT_FALSE(reader.Changed());
    // Five seconds forward stands for a rewrite by another program; Changed must see it without
    // another Load.
    touchLater(paths.CountryFile(), 5);
    EXPECT_TRUE(reader.Changed());
    reader.FileNameSet(paths.ARusFolder + "Dt64300.dbf");
    EXPECT_FALSE(reader.Changed());  // no box: nothing answers one here
}

TEST(Levels, PrefixOfALevelListDropsZeroPartsAtTheEnd) {
    struct Case {
        TLevel level;
        std::array<std::string, 5> codes;  // region, district, city, settlement, street
        std::string prefix;
    };
    // The prefix joins the own codes above the level and drops trailing all-zero ones: a town
    // under 77, 000, 005 keeps 77000005, under 77, 020, 000 keeps 77020, and a zero region stays
    // before a nonzero district, as 00020 shows.
    const Case cases[] = {
        {lvRegion, {"77", "000", "000", "000", "0000"}, ""},
        {lvDistrict, {"77", "", "", "", ""}, "77"},
        {lvDistrict, {"00", "", "", "", ""}, ""},
        {lvCity, {"77", "000", "", "", ""}, "77"},
        {lvCity, {"50", "020", "", "", ""}, "50020"},
        {lvTown, {"77", "000", "005", "", ""}, "77000005"},
        {lvTown, {"77", "020", "000", "", ""}, "77020"},
        {lvStreet, {"77", "000", "000", "000", ""}, "77"},
        {lvStreet, {"00", "000", "000", "000", ""}, ""},
        {lvStreet, {"50", "000", "000", "001", ""}, "50000000001"},
        {lvStreet, {"00", "020", "000", "000", ""}, "00020"},
    };
    for (const Case& c : cases) {
        TAddressCodes codes;
        codes.Code[lvCountry] = "643";
        // Case codes start at the region, so index l - 1 fills Code[l] while the country stays
        // 643.
        for (int l = lvRegion; l <= lvStreet; ++l) codes.Code[std::size_t(l)] = c.codes[std::size_t(l - 1)];
        EXPECT_EQ(LevelPrefixOf(c.level, codes), c.prefix) << c.level << " " << c.codes[0] << c.codes[1] << c.codes[2];
    }
}

}  // namespace
