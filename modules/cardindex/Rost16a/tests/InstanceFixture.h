// An activated card-index instance of 2017 in a test folder, in the test
// program itself: the four system modules of the window's run stand in its
// system-module folder, and its card base holds what a test appends. The
// stand-ins, like the document modules a test places, record their calls in
// a journal file.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "BaseRecords.h"
#include "CardFixture.h"
#include "DayLog.h"
#include "FileBytes.h"
#include "Rost16a/HeadVar.h"
#include "TempFolder.h"
#include "plugin/ModuleWide.h"
#include "ui/testing.h"

namespace instance_test {

using namespace card_test;
namespace fs = std::filesystem;

inline const std::vector<std::string>& systemModules() {
    static const std::vector<std::string> names = {"Zami08a", "Gumo08a", "Yepo08a", "Xano10a"};
    return names;
}

class InstanceTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::int32_t id = fw::HeadVarItemNew();
    rost16a::THeadVarItem& item = *rost16a::HeadVarItemGet(id);
    const std::string yearFolder = dir.path() + "Tamo/Data/2017/";
    const std::string base = yearFolder + "Main.OmB";

    void SetUp() override {
        ui::testing::reset();
        fw::ModuleWide() = {};
        item.PathOmBase = item.PathBD = item.PathSys = item.PathExp = dir.path();
        item.Year = 2017;
        setenv("TAMO_FIXTURE_JOURNAL", (dir.path() + "journal").c_str(), 1);
        fs::create_directories(dir.path() + "Corix");
        for (const std::string& name : systemModules()) systemPlace(name);
    }
    void TearDown() override {
        EXPECT_TRUE(fw::HeadVarRetreat(id));
        fw::HeadVarItemFree(id);
        fw::ModuleWide() = {};
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    void systemPlace(const std::string& name) const {
        fs::copy_file(std::string(OM_SYSTEM_DIR) + name + ".so", dir.path() + "Corix/" + name + ".so",
                      fs::copy_options::overwrite_existing);
    }
    // A document module as the card index finds it, before start().
    void docPlace(const std::string& module) const {
        fs::create_directories(dir.path() + "Tamo/Dll");
        fs::copy_file(std::string(OM_STAND_IN_DIR) + module + ".so", dir.path() + "Tamo/Dll/" + module + ".so");
    }
    // The instance activated on a card base holding the records given.
    void start(const std::vector<Props>& records) {
        ASSERT_TRUE(fw::HeadVarAlarm(id));
        ASSERT_TRUE(item.GardUse->BaseControl(false, false, false));
        base_records::append(base, records);
    }
    // The records after the dictionary: the root, then those appended.
    std::vector<Props> records() const { return base_records::readAfter(base, item.GardUse->SystemCount); }
    // What the stand-ins recorded since the last look.
    std::string journal() const {
        std::string calls = fileBytes(dir.path() + "journal");
        fs::remove(dir.path() + "journal");
        return calls;
    }
    void markerPlace(int n) const {
        std::ofstream(yearFolder + "Modify0" + std::to_string(n) + "._OK") << "2017.01.01 00:00:00.000";
    }
    void markersPlace() const {
        for (int n = 0; n < 4; ++n) markerPlace(n);
    }
};

inline Props group(const std::string& code, const std::string& name, const std::string& parent = " ") {
    return {{"Г"_cp, code}, {"Н"_cp, name}, {"П"_cp, parent}, {"В"_cp, "1"}};
}

inline Props card(const std::string& code, const std::string& number, const std::string& surname,
                  const std::vector<std::string>& groups = {" "}, const Props& more = {}) {
    Props p = {{"К"_cp, code}, {"ФН"_cp, number}, {"ФФ"_cp, surname}, {"ФИ"_cp, "Иван"_cp}};
    for (const std::string& g : groups) p.emplace_back("П"_cp, g);
    p.insert(p.end(), more.begin(), more.end());
    return p;
}

}  // namespace instance_test
