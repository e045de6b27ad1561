/*
 * Tests the card-index binding with a fixture module loaded in place of the real one. bind() lists
 * the fixture as the only candidate, loads it, points all four paths at a temporary folder and
 * then calls Alarm. A test that skips bind() sees the unloaded binding, where every call gives
 * back the caller's default. A bound test checks lookups by card number, the order-number maximum
 * and the card chooser's reference. TearDown calls Retreat in every test, bound or not.
 */
#include "bindings/Rost16a.h"

#include <gtest/gtest.h>

#include "FixtureDll.h"
#include "TempFolder.h"
#include "document/CardPick.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace {

// Each test gets a fresh temporary folder and an unloaded binding; nothing is loaded until bind()
// runs.
class Rost16aTest : public ::testing::Test {
protected:
    TempFolder dir;
    fw::TDllRost16a rost;

    // The fixture module stands in for the card index.
    void bind() {
        // The fixture's path is the only candidate, so the load succeeds only if that module
        // loads.
        rost.Candidates = {fixturePath("Alfa16a")};
        ASSERT_TRUE(rost.LoadQuiet());
        rost.PathOmBaseSet(dir.path());
        rost.PathBDSet(dir.path());
        rost.PathSysSet(dir.path());
        rost.PathExpSet(dir.path());
        // Alarm comes after the paths are set; ASSERT stops the test at once if it fails.
        ASSERT_TRUE(rost.Alarm());
    }
    void TearDown() override { rost.Retreat(); }
};

}  // namespace

// Nothing is loaded here: the name lookup returns its default as given, and the failed calls leave
// max at 7 and the reference as it was.
TEST_F(Rost16aTest, NotLoadedGivesTheDefaults) {
    EXPECT_EQ(rost.FindNameOfK("12", "Фамилия?"_cp), "Фамилия?"_cp);
    std::int32_t max = 7;
    EXPECT_FALSE(rost.FindOrderNumMax(max));
    EXPECT_EQ(max, 7);
    std::string g = "\\ \\3";
    EXPECT_FALSE(rost.ExecuteCard("", g));
    EXPECT_EQ(g, "\\ \\3");
}

TEST_F(Rost16aTest, CardFields) {
    bind();
    // Card "12" yields the personnel number as the four-character "0012", with the names and job
    // from the fixture.
    EXPECT_EQ(rost.FindTNOfK("12", ""), "0012");
    EXPECT_EQ(rost.FindNameOfK("12", ""), "Иванов"_cp);
    EXPECT_EQ(rost.FindName1OfK("12", ""), "Пётр"_cp);
    EXPECT_EQ(rost.FindName2OfK("12", ""), "Сергеевич"_cp);
    EXPECT_EQ(rost.FindJobOfK("12", ""), "Инженер"_cp);
    // An unknown card and an empty card number both fall back to the default passed in.
    EXPECT_EQ(rost.FindNameOfK("13", "-"), "-");  // no such card: the default
    EXPECT_EQ(rost.FindNameOfK("", "-"), "-");
}

// A card without a patronymic: the full name keeps both blanks, the short
// one drops the missing initial; the chooser started at it keeps it.
TEST_F(Rost16aTest, NamesOfACardWithoutPatronymic) {
    bind();
    EXPECT_EQ(fw::CardDatumOf(rost, "\\ \\70", fw::CardDatum::FullName), "Петрова Анна "_cp);
    EXPECT_EQ(fw::CardDatumOf(rost, "\\ \\70", fw::CardDatum::ShortName), "Петрова А."_cp);
    // A chooser started at group 2, card 70 returns true and gives back the same reference.
    std::string g = "\\2\\70";
    EXPECT_TRUE(rost.ExecuteCard("", g));
    EXPECT_EQ(g, "\\2\\70");
}

// The fixture's largest order number is 41: a max of 5 is raised to it, while 57 stays because it
// is already larger.
TEST_F(Rost16aTest, OrderNumberIsRaisedNeverLowered) {
    bind();
    std::int32_t max = 5;
    EXPECT_TRUE(rost.FindOrderNumMax(max));
    EXPECT_EQ(max, 41);
    max = 57;
    EXPECT_TRUE(rost.FindOrderNumMax(max));
    EXPECT_EQ(max, 57);
}

// An empty reference becomes blank group, card 12; a reference with a group and no card keeps the
// group and gains the card; "cancel" returns false and leaves the reference unchanged.
TEST_F(Rost16aTest, PickedCardReplacesTheReferenceOnlyOnAPick) {
    bind();
    std::string g;
    EXPECT_TRUE(rost.ExecuteCard("Сотрудники"_cp, g));
    EXPECT_EQ(g, "\\ \\12");
    g = "\\Отдел\\"_cp;
    EXPECT_TRUE(rost.ExecuteCard("", g));
    EXPECT_EQ(g, "\\Отдел\\12"_cp);
    EXPECT_FALSE(rost.ExecuteCard("cancel", g));
    EXPECT_EQ(g, "\\Отдел\\12"_cp);
}
