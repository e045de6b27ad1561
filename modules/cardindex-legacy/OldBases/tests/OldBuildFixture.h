// An older card-index build in the test program itself: an instance set up
// with the second generation's folders as the host hands them, the system
// modules its window's run loads as stand-ins that record their calls in a
// journal file, the old package's folder beside the system folder, and the
// card-index window on the instance.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "DayLog.h"
#include "FileBytes.h"
#include "Rost16a/window/Gard.h"
#include "TempFolder.h"
#include "plugin/HeadVar.h"
#include "plugin/ModuleWide.h"
#include "ui/testing.h"

// Item: the build's instance record; Year: the working year until a test
// opens the window on another.
template <class Item, int Year>
class OldBuildTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::int32_t id = fw::HeadVarItemNew();
    Item& item = *fw::HeadVarItemGetAs<Item>(id);
    std::unique_ptr<rost16a::TFormGard> window;

    void SetUp() override {
        namespace fs = std::filesystem;
        ui::testing::reset();
        fw::ModuleWide() = {};
        setenv("TAMO_FIXTURE_JOURNAL", (dir.path() + "journal").c_str(), 1);
        for (const char* folder : {"Tamo/Data", "Tamo/Rtf", "System/ARus", "Corix", "Rostum", "Main"})
            fs::create_directories(dir.path() + folder);
        for (const char* name : {"Zami08a", "Fero08a", "Gumo08a", "Yepo08a", "Xano10a"})
            fs::copy_file(std::string(OM_SYSTEM_DIR) + name + ".so", dir.path() + "Corix/" + name + ".so");
        // As the host hands them: one folder without its final separator.
        item.ProgramFolder = dir.path() + "Tamo";
        item.SystemFolder = dir.path() + "System/";
        item.ARusFolder = dir.path() + "System/ARus/";
        item.CorixFolder = dir.path() + "Corix/";
        item.DataRoot = dir.path() + "Tamo/Data/";
        item.RtfFolder = dir.path() + "Tamo/Rtf/";
        item.Year = Year;
    }
    void TearDown() override {
        window.reset();
        EXPECT_TRUE(fw::HeadVarRetreat(id));
        fw::HeadVarItemFree(id);
        fw::ModuleWide() = {};
        expectEveryBoxAnswered();
        ui::testing::reset();
    }

    // The stand-ins' calls since the last look.
    std::string journal() const {
        std::string calls = fileBytes(dir.path() + "journal");
        std::filesystem::remove(dir.path() + "journal");
        return calls;
    }
    // The log lines without their time and level.
    static std::vector<std::string> texts(const DayLog& log) {
        std::vector<std::string> seen;
        for (const std::string& line : log.lines()) seen.push_back(line.substr(line.find(") ") + 2));
        return seen;
    }

    // The window of the working year Y, browsing as its run sets it.
    void windowOpen(int Y) {
        item.Year = Y;
        ASSERT_TRUE(fw::HeadVarAlarm(id));
        window = rost16a::GardFormCreate(id);
        window->View().PickMode = false;
        window->ControlsUpdate(fw::kItemKind, false);
    }
    // The window closed and the instance retreated, for a test that opens it
    // again.
    void windowClose() {
        window.reset();
        ASSERT_TRUE(fw::HeadVarRetreat(id));
    }
    ui::MenuItem& menuItem(const char* name) const {
        return *dynamic_cast<ui::MenuItem*>(window->findComponent(name));
    }
    std::vector<std::string> serviceMenuNames() const {
        std::vector<std::string> names;
        for (const ui::MenuItem* i : window->MenuServ->items()) names.push_back(i->name());
        return names;
    }
};
