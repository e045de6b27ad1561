// What the framework's tests on a record base share: a test folder with the
// base's path, every scripted answer used up by the end, records appended as
// property lists and read back whole, and the fixture module that stands in
// for the card index.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AnswerBox.h"
#include "BaseRecords.h"
#include "TempFolder.h"
#include "bindings/Rost16a.h"
#include "db/OmBase.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace base_test {

using base_records::Props;

class BaseTest : public ::testing::Test {
protected:
    explicit BaseTest(const std::string& fileName) : path(dir.path() + fileName) {}

    void SetUp() override { ui::testing::reset(); }
    void TearDown() override {
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    // Appends one record per property list, the properties in order.
    void append(const std::vector<Props>& records) { base_records::append(path, records); }
    // The records after the first `skipped`, whole, in file order.
    std::vector<Props> recordsAfter(int skipped) { return base_records::readAfter(path, skipped); }

    TempFolder dir;
    std::string path;
};

// The fixture module Alfa16a bound and alarmed as the card index, on Folder:
// it knows card 12 (Иванов Пётр Сергеевич, personnel number 0012).
inline void cardIndexStart(fw::TDllRost16a& rost, const std::string& folder) {
    rost.Candidates = {OM_FIXTURE_DIR "Alfa16a.so"};
    ASSERT_TRUE(rost.LoadQuiet());
    for (auto set : {&fw::TDllRost16a::PathOmBaseSet, &fw::TDllRost16a::PathBDSet, &fw::TDllRost16a::PathSysSet,
                     &fw::TDllRost16a::PathExpSet})
        (rost.*set)(folder);
    ASSERT_TRUE(rost.Alarm());
}

}  // namespace base_test
