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
#include "cards/RunModules.h"
#include "TempFolder.h"
#include "plugin/HeadVar.h"
#include "plugin/ModuleWide.h"
#include "text/cp1251.h"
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
    // One run of the window's system modules on the alarmed instance: the
    // stand-ins' calls up to the activation and those of the release, and
    // the log.
    struct RunSeen {
        std::string activated, released;
        std::vector<std::string> log;
    };
    RunSeen runOnce() {
        RunSeen seen;
        DayLog log(dir.path() + "log/", "Run: ", 1);
        journal();
        {
            fw::TRunModules modules(item.RunModules());
            EXPECT_TRUE(modules.Load());
            modules.Activate();
            seen.activated = journal();
        }
        seen.released = journal();
        seen.log = texts(log);
        return seen;
    }
    // What a stand-in is handed before its Alarm, by its name: the category
    // module the system folder, the service-period module the system
    // folders and the year's start, the others the three folders.
    std::string configured(const std::string& Name) const {
        const std::string system = item.SystemFolder, corix = item.CorixFolder;
        if (Name == "Zami08a") return Name + ".PathSystemSet(" + system + ");";
        if (Name == "Fero08a") return {};
        if (Name == "Gumo08a")
            return Name + ".PathSystemSet(" + system + ");" + Name + ".PathCorixSet(" + corix + ");" + Name +
                   ".PeriodSet(" + std::to_string(item.Year) + "0101);";
        return Name + ".PathSystemSet(" + system + ");" + Name + ".PathARusSet(" + item.ARusFolder + ");" + Name +
               ".PathCorixSet(" + corix + ");";
    }

    // The older builds' window runs the card index's four system modules
    // with the code-book module second: each configured and activated in
    // that order, released in reverse, with the run's log lines.
    void expectTheOlderBuildsRun() {
        using om::operator""_cp;
        ASSERT_TRUE(fw::HeadVarAlarm(id));
        const RunSeen run = runOnce();
        std::string activated;
        for (const std::string name : {"Zami08a", "Fero08a", "Gumo08a", "Yepo08a", "Xano10a"})
            activated += configured(name) + name + ".Alarm;";
        EXPECT_EQ(run.activated, activated);
        EXPECT_EQ(run.released, "Xano10a.Retreat;Yepo08a.Retreat;Gumo08a.Retreat;Fero08a.Retreat;Zami08a.Retreat;"
                                "Xano10a.LogDisable;Yepo08a.LogDisable;Gumo08a.LogDisable;Fero08a.LogDisable;"
                                "Zami08a.LogDisable;");
        const std::vector<std::string> expected = {
            "Загрузка модулей..."_cp, "- Категории"_cp, "- DBF-Справочники"_cp, "- Стаж"_cp, "- Адрес в России"_cp,
            "- OmB-Справочники"_cp, "Загрузка модулей завершена"_cp, "Выгрузка модулей..."_cp, "- OmB-Справочники"_cp,
            "- Адрес в России"_cp, "- Стаж"_cp, "- DBF-Справочники"_cp, "- Категории"_cp,
            "Выгрузка модулей завершена"_cp};
        EXPECT_EQ(run.log, expected);
    }

    // The switch's item in the window of year Y: unticking asks, ticking
    // does not, and the instance's switch follows the item.
    void expectUntickingAsks(int Y) {
        struct Case {
            bool ticked;
            const char* answer;  // none: no question
            bool on;
        };
        for (const Case c :
             {Case{true, "Снять отметку", false}, Case{true, "Оставить", true}, Case{false, nullptr, true}}) {
            SCOPED_TRACE(c.answer ? c.answer : "ticking");
            windowOpen(Y);
            ui::MenuItem& sync = menuItem("MenuServSyncOld");
            EXPECT_TRUE(sync.enabled());
            sync.setChecked(c.ticked);
            if (c.answer)
                answerBoxExpect(om::utf8ToCp1251("Внимание!"),
                                om::utf8ToCp1251("Отметка снимается только перед удалением"),
                                om::utf8ToCp1251(c.answer));
            sync.click();
            expectEveryBoxAnswered();
            EXPECT_EQ(sync.checked(), c.on);
            EXPECT_EQ(item.Bases.Sync, c.on);
            windowClose();
        }
        ASSERT_TRUE(fw::HeadVarAlarm(id));  // for the tear-down
    }

    std::vector<std::string> serviceMenuNames() const {
        std::vector<std::string> names;
        for (const ui::MenuItem* i : window->MenuServ->items()) names.push_back(i->name());
        return names;
    }
};
