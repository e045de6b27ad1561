// The ground of the launcher tests: the layout of a fresh tree, the main
// program's log, and the stand-in modules of tests/fixtures placed where the
// launcher looks for them; their journal tells how they were driven.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "MainTest.h"
#include "files/OmFile.h"
#include "main/Pictures.h"
#include "ui/ui.h"

class LaunchTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        ASSERT_TRUE(tamo::HV_ParamsDefine());
        om::LogSetup(tamo::Layout().LogPath, "Tamo[0]: ", 0, 0);
        om::LogOn();
        setenv("TAMO_FIXTURE_JOURNAL", (root + "journal").c_str(), 1);
        unsetenv("TAMO_FIXTURE_ALARM");
        ui::application().setIcon(ui::Bitmap::fromBytes(std::string(tamo::AppIconBmp())));
    }
    void TearDown() override {
        om::LogOff();
        ui::application().setIcon({});
    }

    // Places a stand-in module: in the program folder's Dll folder, or
    // under a subfolder of it such as "Dll/Rost16a/".
    void modulePlace(const std::string& name, const std::string& folder = "Dll/") {
        const std::string target = tamo::Layout().PathApp + folder;
        std::filesystem::create_directories(target);
        std::filesystem::copy_file(TAMO_FIXTURE_DIR + name + ".so", target + name + ".so",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The calls the stand-ins recorded since the last look.
    std::string journal() {
        std::string calls = readFile(root + "journal");
        std::filesystem::remove(root + "journal");
        return calls;
    }
};
