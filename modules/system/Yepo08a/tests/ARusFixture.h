// Classifier tables in a fresh folder for the tests: any level table made
// of codes, and a whole classifier (the shipped one) with a few countries.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "Yepo08a/ARusPaths.h"
#include "Yepo08a/tools/ARusTables.h"
#include "dbf/OzBase.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace yepo08a_test {

using om::operator""_cp;

// A level table of these codes, each named "N" + its code, then the given
// records (numbered from 1) marked deleted.
inline void levelTable(const std::string& file, const std::vector<std::string>& codes, std::set<int> deleted = {}) {
    yepo08a::TTableRows rows;
    for (const std::string& code : codes) rows.push_back({"N" + code, "SOCR", code, ""});
    ASSERT_TRUE(yepo08a::TableWrite(file, yepo08a::LevelFields(codes.empty() || codes[0].size() > 13), rows));
    om::TOzBase table;
    table.NameAssign(file);
    ASSERT_TRUE(table.Open());
    for (int n : deleted) ASSERT_TRUE(table.RecordGo(n) && table.RecordDelete());
    ASSERT_TRUE(table.Close());
}

// The file's modification time moved, as when another program rewrote it.
inline void touchLater(const std::string& file, int seconds) {
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(seconds));
}

// System/Country.cod with a few countries and System/ARus/ with the shipped
// classifier.
class ARusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::reset();
        paths.SystemFolder = dir.path() + "System/";
        paths.ARusFolder = paths.SystemFolder + "ARus/";
        std::filesystem::create_directories(paths.ARusFolder);
        ASSERT_TRUE(yepo08a::ClassifierWrite(paths.ARusFolder));
        ASSERT_TRUE(yepo08a::TableWrite(paths.CountryFile(), {{"CODE", 'C', 3}, {"NAME", 'C', 60}},
                                        {{"643", "РОССИЯ"_cp},
                                         {"051", "АРМЕНИЯ"_cp},
                                         {"112", "БЕЛАРУСЬ"_cp},
                                         {"398", "КАЗАХСТАН"_cp},
                                         {"804", "УКРАИНА"_cp}}));
    }
    // Every box a test expected was shown, and no other.
    void TearDown() override {
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    TempFolder dir;
    yepo08a::TARusPaths paths;
};

}  // namespace yepo08a_test
