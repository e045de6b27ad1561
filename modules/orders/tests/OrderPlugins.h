// Several document modules' plug-in files held at once as the main program
// holds them: copied with the card index Rost16a into the Dll folder of a
// fresh base folder, each raised on one data folder in the working year
// 2017 and bound to the card index; released in reverse order.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "DocumentPlugin.h"
#include "HeadlessTest.h"
#include "TempFolder.h"
#include "host/DllDocum.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

class OrderPluginsTest : public HeadlessTest {
protected:
    TempFolder dir;
    const std::string base = dir.path() + "base/";
    const std::string data = dir.path() + "data/";

    // Modules' files, Rost16a's with them, copied into the Dll folder.
    void copied(std::initializer_list<const char*> Modules) {
        std::filesystem::create_directories(base + "Tamo/Dll");
        std::filesystem::create_directories(data);
        std::vector<std::string> files{"Rost16a"};
        files.insert(files.end(), Modules.begin(), Modules.end());
        for (const std::string& module : files)
            std::filesystem::copy_file(std::string(OM_PLUGIN_DIR) + module + ".so", base + "Tamo/Dll/" + module + ".so");
    }
    // Doc loaded from Module's copied file and raised.
    void start(fw::TDllDocum& Doc, const std::string& Module) {
        Doc.Candidates = {base + "Tamo/Dll/" + Module + ".so"};
        ASSERT_TRUE(Doc.LoadQuiet());
        started.push_back(&Doc);
        Doc.PathOmBaseSet(base);
        for (auto set : {&fw::TDllDocum::PathBDSet, &fw::TDllDocum::PathSysSet, &fw::TDllDocum::PathExpSet})
            (Doc.*set)(data);
        Doc.YearSet(2017);
        ASSERT_TRUE(Doc.Alarm());
    }
    void TearDown() override {
        for (auto doc = started.rbegin(); doc != started.rend(); ++doc) {
            (*doc)->Retreat();
            (*doc)->Unload();
        }
        HeadlessTest::TearDown();
    }

    // A new document of Doc saved with Number as typed, dated 01.03.2017
    // in DateEdit.
    static void saved(const fw::TDllDocum& Doc, const std::string& Number, const char* DateEdit = "EditDocDate") {
        documentAdd(Doc, 2017, [=](ui::Form& f) {
            editSet(f, "EditNum", Number);
            editSet(f, DateEdit, "01.03.2017");
            EXPECT_TRUE(ui::testing::press(f, om::utf8ToCp1251("Сохранить")));
            return ui::mrNone;
        });
    }
    // What "Найти следующий" proposes in the editor f.
    static std::string proposed(ui::Form& f) {
        EXPECT_TRUE(ui::testing::press(f, om::utf8ToCp1251("Найти следующий")));
        return editText(f, "EditNum");
    }

private:
    std::vector<fw::TDllDocum*> started;
};
