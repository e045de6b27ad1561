/*
 * Tests Execute and PeriodSet of the binding to the module found at fixturePath("Peri08a"): each
 * value of the line crosses to the module and comes back as it answered, while a refusal or a
 * binding never loaded leaves the line unchanged.
 */
#include "bindings/Gumo08a.h"

#include <gtest/gtest.h>

#include "FixtureDll.h"

namespace {

// The stand-in of the service-period module (Peri08a): accepting, each
// value becomes its number and the length it arrived with.
class Gumo08aTest : public ::testing::Test {
protected:
    fw::TDllGumo08a gumo;
    fw::TStagLine line;

    void SetUp() override {
        gumo.Candidates = {fixturePath("Peri08a")};
        // Slot 1 holds "v1" (length 2) and slot 12 "v12" (length 3).
        for (std::size_t k = 0; k < line.size(); ++k) line[k] = "v" + std::to_string(k);
    }
    void load() { ASSERT_TRUE(gumo.LoadQuiet()); }
};

}  // namespace

TEST_F(Gumo08aTest, AValueCrossesCutTo1023AndTheLineTakesTheAnswer) {
    load();
    line[0] = std::string(1500, 'x');
    ASSERT_TRUE(gumo.Execute(line));
    // The 1500-character value arrived with length 1023.
    EXPECT_EQ(line[0], "0:1023");
    EXPECT_EQ(line[1], "1:2");
    EXPECT_EQ(line[12], "12:3");
}

TEST_F(Gumo08aTest, ARefusalKeepsEveryValueThoughTheModuleWroteItsBuffers) {
    load();
    line[0] = "cancel";
    const fw::TStagLine before = line;
    EXPECT_FALSE(gumo.Execute(line));
    EXPECT_EQ(line, before);
}

TEST_F(Gumo08aTest, WithoutTheModuleNothingIsAskedOrChanged) {
    const fw::TStagLine before = line;
    EXPECT_FALSE(gumo.Execute(line));
    EXPECT_EQ(line, before);
}

TEST_F(Gumo08aTest, PeriodSetHandsTheYearsFirstDayOver) {
    load();
    gumo.PeriodSet("20170101");
    // A second binding of the same module reads what PeriodSet handed over.
    TProbeDll probe("Peri08a");
    ASSERT_TRUE(probe.LoadQuiet());
    EXPECT_EQ(probe.probe(probes::Received), "20170101");
}
