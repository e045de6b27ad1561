// The value forms of the package's tables against the card's, both ways,
// and the abbreviations of the address classifier.
#include <gtest/gtest.h>

#include <filesystem>

#include "AnswerBox.h"
#include "DbfTables.h"
#include "FileBytes.h"
#include "OldBases/Abbreviations.h"
#include "TempFolder.h"
#include "oldpackage/OldPackageFolder.h"
#include "oldpackage/OldValues.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace {

// One parameter row of the value tests: the name is used only for printing, the rule is a plain
// function taking the text and giving the converted text, and both in and out are cp1251 bytes.
struct Rule {
    const char* name;
    std::string (*rule)(std::string_view);
    std::string in;
    std::string out;
};

// Googletest calls this to name a row in its output; the input is turned into UTF-8 so a Cyrillic
// case shows as readable text rather than raw cp1251 bytes.
void PrintTo(const Rule& r, std::ostream* out) { *out << r.name << "(" << om::cp1251ToUtf8(r.in) << ")"; }

class ValueRule : public ::testing::TestWithParam<Rule> {};

}  // namespace

// Each row is one call and an exact comparison, so a trailing space or a case difference fails.
TEST_P(ValueRule, Converts) {
    const Rule& r = GetParam();
    EXPECT_EQ(r.rule(r.in), r.out);
}

// Worked cases: SexOfOld gives "1" only for the exact upper-case word, so "мужской" and "М" fall
// to "2". OldDateOf rejects "19800231", which is not a real date. DateShownOfOld passes either
// separator through but rejects single-digit parts and the all-zero date. PeriodCountOfOld treats
// "0" and "00" as empty. PeriodRateOfOld drops "0.00" yet keeps "0".
INSTANTIATE_TEST_SUITE_P(
    OldValues, ValueRule,
    ::testing::Values(
        // Sex and status: only the exact word reads as male or resident.
        Rule{"OldSexOf", fw::OldSexOf, "1", "МУЖСКОЙ"_cp}, Rule{"OldSexOf", fw::OldSexOf, "2", "ЖЕНСКИЙ"_cp},
        Rule{"OldSexOf", fw::OldSexOf, "", "ЖЕНСКИЙ"_cp}, Rule{"SexOfOld", fw::SexOfOld, "МУЖСКОЙ"_cp, "1"},
        Rule{"SexOfOld", fw::SexOfOld, "ЖЕНСКИЙ"_cp, "2"}, Rule{"SexOfOld", fw::SexOfOld, "", "2"},
        Rule{"SexOfOld", fw::SexOfOld, "мужской"_cp, "2"}, Rule{"SexOfOld", fw::SexOfOld, "М"_cp, "2"},
        Rule{"OldStatusOf", fw::OldStatusOf, "1", "РЕЗИДЕНТ"_cp},
        Rule{"OldStatusOf", fw::OldStatusOf, "2", "НЕРЕЗИДЕНТ"_cp},
        Rule{"StatusOfOld", fw::StatusOfOld, "РЕЗИДЕНТ"_cp, "1"},
        Rule{"StatusOfOld", fw::StatusOfOld, "НЕРЕЗИДЕНТ"_cp, "2"}, Rule{"StatusOfOld", fw::StatusOfOld, "", "2"},
        // Taxation system.
        Rule{"OldTaxationOf", fw::OldTaxationOf, "0", ""}, Rule{"OldTaxationOf", fw::OldTaxationOf, "1", "УП"_cp},
        Rule{"OldTaxationOf", fw::OldTaxationOf, "2", "ВМ"_cp}, Rule{"OldTaxationOf", fw::OldTaxationOf, "", ""},
        Rule{"TaxationOfOld", fw::TaxationOfOld, "УП"_cp, "1"}, Rule{"TaxationOfOld", fw::TaxationOfOld, "ВМ"_cp, "2"},
        Rule{"TaxationOfOld", fw::TaxationOfOld, "", "0"}, Rule{"TaxationOfOld", fw::TaxationOfOld, "уп"_cp, "0"},
        // Dates.
        Rule{"OldDateOf", fw::OldDateOf, "19800302", "02.03.1980"}, Rule{"OldDateOf", fw::OldDateOf, "19800231", ""},
        Rule{"OldDateOf", fw::OldDateOf, "", ""},
        Rule{"DateShownOfOld", fw::DateShownOfOld, "02.03.1980", "02.03.1980"},
        Rule{"DateShownOfOld", fw::DateShownOfOld, "02/03/1980", "02/03/1980"},
        Rule{"DateShownOfOld", fw::DateShownOfOld, "00.00.0000", ""},
        Rule{"DateShownOfOld", fw::DateShownOfOld, "2.3.1980", ""},
        Rule{"PeriodDateOfOld", fw::PeriodDateOfOld, "02.03.1980", "19800302"},
        Rule{"PeriodDateOfOld", fw::PeriodDateOfOld, "31.02.1980", ""},
        Rule{"PeriodDateOfOld", fw::PeriodDateOfOld, "02.03.80", ""},
        // A period's counts and rate.
        Rule{"PeriodCountOfOld", fw::PeriodCountOfOld, "05", "05"},
        Rule{"PeriodCountOfOld", fw::PeriodCountOfOld, "0", ""},
        Rule{"PeriodCountOfOld", fw::PeriodCountOfOld, "00", ""},
        Rule{"PeriodCountOfOld", fw::PeriodCountOfOld, "", ""},
        Rule{"PeriodRateOfOld", fw::PeriodRateOfOld, "0.00", ""},
        Rule{"PeriodRateOfOld", fw::PeriodRateOfOld, "0.50", "0.50"},
        Rule{"PeriodRateOfOld", fw::PeriodRateOfOld, "0", "0"},
        Rule{"PeriodRateOfOld", fw::PeriodRateOfOld, "1.00", "1.00"}));

// Forward, the start and end are joined with a comma and a missing end becomes 00.00.0000; with no
// start the whole term is empty, whatever the end.
TEST(OldValues, InvalidityTermBothWays) {
    EXPECT_EQ(fw::OldInvalidTermOf("01.02.2010", "01.02.2011"), "01.02.2010,01.02.2011");
    EXPECT_EQ(fw::OldInvalidTermOf("01.02.2010", ""), "01.02.2010,00.00.0000");
    EXPECT_EQ(fw::OldInvalidTermOf("", "01.02.2011"), "");

    struct Case {
        std::string text, start, end;
    };
    for (const Case& c : std::vector<Case>{{"01.02.2010,01.02.2011", "01.02.2010", "01.02.2011"},
                                           {"01.02.2010,00.00.0000", "01.02.2010", ""},
                                           {"01.02.2010", "01.02.2010", ""},
                                           {"00.00.0000,01.02.2011", "", ""},
                                           {",01.02.2011", "", ""},
                                           {"", "", ""}}) {
        // Backward, the all-zero end reads as empty and a text without a comma gives only a start.
        // A missing or all-zero start clears the end too, as ",01.02.2011" shows.
        const fw::TInvalidTerm term = fw::InvalidTermOfOld(c.text);
        EXPECT_EQ(term.Start, c.start) << c.text;
        EXPECT_EQ(term.End, c.end) << c.text;
    }
}

// The code keeps its last n digits or is left-padded with zeros: "077" at width 2 gives "77", and
// "x" has no digits, so it gives "000".
TEST(OldValues, ClassifierCodesArePaddedOrCutOnTheirDigits) {
    EXPECT_EQ(fw::ClassifierCodeOf("7", 2), "07");
    EXPECT_EQ(fw::ClassifierCodeOf("077", 2), "77");
    EXPECT_EQ(fw::ClassifierCodeOf("", 2), "00");
    EXPECT_EQ(fw::ClassifierCodeOf("x", 3), "000");
    // Longer than an integer holds: the digits decide, not an overflow.
    EXPECT_EQ(fw::ClassifierCodeOf("770000000000123", 3), "123");
    EXPECT_EQ(fw::ClassifierCodeOf("0000000000000045", 4), "0045");
}

// The Rostum folder sits beside the system folder. The system path may come with or without its
// final separator, and in both cases the result ends with one.
TEST(OldPackageFolder, LiesBesideTheSystemFolder) {
    EXPECT_EQ(fw::OldPackageFolderOfSystem("/base/System/"), "/base/Rostum/");
    EXPECT_EQ(fw::OldPackageFolderOfSystem("/base/System"), "/base/Rostum/");
    EXPECT_EQ(fw::OldPackageParentOfSystem("/base/System/"), "/base/");
}

// The name is matched without regard to case, and the path comes back in its on-disk spelling;
// when no file matches, the path is empty.
TEST(OldPackageFolder, FilesAreFoundInAnyLetterCase) {
    TempFolder dir;
    fileWrite(dir.path() + "ROSTUM.DBF", "");
    EXPECT_EQ(fw::OldPackageFilePath(dir.path(), "Rostum.dbf"), dir.path() + "ROSTUM.DBF");
    EXPECT_EQ(fw::OldPackageFilePath(dir.path(), "Period.dbf"), "");
}

// Rostum and Main beside the system folder, each made after the question.
TEST(OldPackageFolder, BothFoldersAreMadeWhenTheUserAgrees) {
    ui::testing::reset();
    TempFolder dir;
    // Only Main exists beforehand, so the question is about the missing Rostum folder.
    std::filesystem::create_directories(dir.path() + "Main");
    // The queued answer agrees to the question, so the folder is made and the call reports true.
    answerBox("Создать"_cp);
    EXPECT_TRUE(fw::OldPackageFoldersEnsure(dir.path() + "System/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "Rostum"));
    // Removing Rostum makes the second call meet a missing folder and ask again.
    std::filesystem::remove(dir.path() + "Rostum");
    // Cancelling makes the call report false and make no folder.
    answerBox("Отмена"_cp);
    EXPECT_FALSE(fw::OldPackageFoldersEnsure(dir.path() + "System/"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "Rostum"));
    expectEveryBoxAnswered();
}

// SocrBase.dbf: two kinds share a code, so the first record of the code
// names it; an abbreviation of another level with the same code follows.
TEST(OldAbbreviations, ExpandAndBackThroughTheKindCode) {
    TempFolder dir;
    // The deleted "Проспект" row comes before the live "Улица" row with the same code 529. The
    // level-6 "г." shares code 301 with the level-3 "г", which tests how a shared code is
    // resolved.
    dbfWrite(dir.path() + "SocrBase.dbf",
             {{"LEVEL", 'C', 5}, {"SCNAME", 'C', 10}, {"SOCRNAME", 'C', 29}, {"KOD_T_ST", 'C', 3}},
             {live({"3", "г"_cp, "Город"_cp, "301"}), gone({"4", "ул"_cp, "Проспект"_cp, "529"}),
              live({"4", "ул"_cp, "Улица"_cp, "529"}), live({"4", "пр-кт"_cp, "Проспект"_cp, "530"}),
              live({"6", "г."_cp, "город"_cp, "301"})});
    struct Case {
        std::string abbr, full;
    };
    // The abbreviation is matched without regard to case ("Г" finds "г"), and the full name comes
    // back upper-cased. An unknown or empty abbreviation gives an empty text.
    for (const Case& c : std::vector<Case>{{"г"_cp, "ГОРОД"_cp}, {"Г"_cp, "ГОРОД"_cp}, {"ул"_cp, "УЛИЦА"_cp},
                                           {"пр-кт"_cp, "ПРОСПЕКТ"_cp}, {"пос"_cp, ""}, {"", ""}})
        EXPECT_EQ(oldbases::AbbrFullName(dir.path(), c.abbr), c.full) << om::cp1251ToUtf8(c.abbr);
    // In the reverse direction the full name is matched without regard to case and the
    // abbreviation comes back upper-cased; "Хутор" is not in the table, so it gives an empty text.
    for (const Case& c : std::vector<Case>{{"Г"_cp, "ГОРОД"_cp}, {"УЛ"_cp, "улица"_cp}, {"ПР-КТ"_cp, "Проспект"_cp},
                                           {"", "Хутор"_cp}, {"", ""}})
        EXPECT_EQ(oldbases::AbbrOfFullName(dir.path(), c.full), c.abbr) << om::cp1251ToUtf8(c.full);
    EXPECT_EQ(oldbases::AbbrFullName(dir.path() + "none/", "г"_cp), "");  // no table: nothing, and no box
}
