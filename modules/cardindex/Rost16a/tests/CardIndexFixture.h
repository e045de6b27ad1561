// The card-index module file as a host drives it: one instance bound from
// the build's Rost16a.so, four base folders in a fresh test folder, the
// module's log in a folder of its own, and the main program's recording
// stand-ins placed as document modules; their journal tells how the card
// index drove them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "DayLog.h"
#include "FileBytes.h"
#include "TempFolder.h"
#include "bindings/Rost16a.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace rost16a_test {

using om::operator""_cp;
namespace fs = std::filesystem;

// A binding that may call any export.
class TCardIndexDll : public fw::TDllRost16a {
public:
    using TOmDll::Call;
    using TOmDll::Proc;
};

class CardIndexTest : public ::testing::Test {
protected:
    TempFolder dir;
    TCardIndexDll rost;
    const std::string base = dir.path() + "base/";
    const std::string bd = dir.path() + "bd/";
    const std::string sys = dir.path() + "sys/";
    const std::string exp = dir.path() + "exp/";
    const std::string log = dir.path() + "log/";

    void SetUp() override {
        ui::testing::reset();
        for (const std::string& root : {base, bd, sys, exp, log}) fs::create_directories(root);
        setenv("TAMO_FIXTURE_JOURNAL", (dir.path() + "journal").c_str(), 1);
        unsetenv("TAMO_FIXTURE_ALARM");
        rost.Candidates = {OM_ROST16A};
        ASSERT_TRUE(rost.LoadQuiet());
    }
    void TearDown() override {
        if (logged_) rost.LogDisable();
        rost.Unload();
        expectEveryBoxAnswered();
    }

    // The roots, the print program and the year, as every host sets them.
    void configure(int year = 2017) const {
        rost.PathOmBaseSet(base);
        rost.PathBDSet(bd);
        rost.PathSysSet(sys);
        rost.PathExpSet(exp);
        rost.PrnAppSet("");
        rost.YearSet(year);
    }
    // The module logs into the test's log folder; "" leaves it to the module.
    void logOn(const std::string& folder) {
        rost.LogPathSet(folder);
        rost.LogLevelSet(0);
        rost.LogDefine();
        rost.LogEnable();
        logged_ = true;
    }

    // A stand-in document module as the card index finds it in the program
    // folder's Dll folder.
    void docPlace(const std::string& module) const {
        fs::create_directories(base + "Tamo/Dll");
        fs::copy_file(std::string(OM_STAND_IN_DIR) + module + ".so", base + "Tamo/Dll/" + module + ".so");
    }
    // What the stand-ins recorded since the last look.
    std::string journal() const {
        std::string calls = fileBytes(dir.path() + "journal");
        fs::remove(dir.path() + "journal");
        return calls;
    }
    // The module's log lines, without the time in front.
    std::vector<std::string> logLines() const { return dayLogLines(log); }

private:
    bool logged_ = false;
};

}  // namespace rost16a_test
