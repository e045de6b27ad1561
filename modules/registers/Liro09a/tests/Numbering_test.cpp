// The vacation schedules' numbers in the common order numbering, through
// the real module files: the card index Rost16a, the order modules Wela09a
// (T-1) and Hule09a and the schedule Liro09a in the program's Dll folder.
// The card index asks the schedule first; a year without its journal does
// not stop the others being asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "OrderJournal.h"
#include "TempFolder.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;
namespace fs = std::filesystem;

class ScheduleNumberingTest : public ::testing::Test {
protected:
    TempFolder dir;
    const std::string base = dir.path() + "base/";
    const std::string data = dir.path() + "data/";
    fw::TDllDocum hiring, leave, schedule;

    void SetUp() override {
        ui::testing::reset();
        fs::create_directories(base + "Tamo/Dll");
        fs::create_directories(data);
        for (const char* module : {"Rost16a", "Wela09a", "Hule09a", "Liro09a"})
            fs::copy_file(std::string(OM_PLUGIN_DIR) + module + ".so", base + "Tamo/Dll/" + module + ".so");
        start(hiring, "Wela09a");
        start(leave, "Hule09a");
        start(schedule, "Liro09a");
    }
    void TearDown() override {
        for (fw::TDllDocum* doc : {&schedule, &leave, &hiring}) {
            doc->Retreat();
            doc->Unload();
        }
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }
    void start(fw::TDllDocum& doc, const std::string& module) {
        doc.Candidates = {base + "Tamo/Dll/" + module + ".so"};
        ASSERT_TRUE(doc.LoadQuiet());
        doc.PathOmBaseSet(base);
        for (auto set : {&fw::TDllDocum::PathBDSet, &fw::TDllDocum::PathSysSet, &fw::TDllDocum::PathExpSet})
            (doc.*set)(data);
        doc.YearSet(2017);
        ASSERT_TRUE(doc.Alarm());
    }
    // What T-1's "Найти следующий" proposes for a new order.
    std::string proposed() {
        std::string next;
        documentAdd(hiring, 2017, [&next](ui::Form& f) {
            EXPECT_TRUE(ui::testing::press(f, "Найти следующий"_cp));
            next = editText(f, "EditNum");
            return ui::mrCancel;
        });
        return next;
    }
    void saved(fw::TDllDocum& doc, const char* DateEdit, const std::string& Number) {
        documentAdd(doc, 2017, [=](ui::Form& f) {
            editSet(f, "EditNum", Number);
            editSet(f, DateEdit, "01.03.2017");
            EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
            return ui::mrNone;
        });
    }
};

TEST_F(ScheduleNumberingTest, SchedulesCountInTheOrderNumbering) {
    saved(leave, "EditDocDate", "15");
    EXPECT_FALSE(fs::exists(data + "Tamo/Data/2017/Graf.OmB"));
    EXPECT_EQ(proposed(), "16");
    saved(schedule, "EditNumDocDate", "41");
    EXPECT_EQ(proposed(), "42");
}

}  // namespace
