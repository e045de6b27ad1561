// The vacation schedules' numbers in the common order numbering, through
// the real module files: the card index Rost16a, the order modules Wela09a
// (T-1) and Hule09a and the schedule Liro09a in the program's Dll folder.
// The card index asks the schedule first; a year without its journal does
// not stop the others being asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "OrderPlugins.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;
namespace fs = std::filesystem;

class ScheduleNumberingTest : public OrderPluginsTest {
protected:
    fw::TDllDocum hiring, leave, schedule;

    void SetUp() override {
        OrderPluginsTest::SetUp();
        copied({"Wela09a", "Hule09a", "Liro09a"});
        start(hiring, "Wela09a");
        start(leave, "Hule09a");
        start(schedule, "Liro09a");
    }
    // What T-1's "Найти следующий" proposes for a new order.
    std::string proposed() {
        std::string next;
        documentAdd(hiring, 2017, [&next](ui::Form& f) {
            next = OrderPluginsTest::proposed(f);
            return ui::mrCancel;
        });
        return next;
    }
};

TEST_F(ScheduleNumberingTest, SchedulesCountInTheOrderNumbering) {
    saved(leave, "15");
    EXPECT_FALSE(fs::exists(data + "Tamo/Data/2017/Graf.OmB"));
    EXPECT_EQ(proposed(), "16");
    saved(schedule, "41", "EditNumDocDate");
    EXPECT_EQ(proposed(), "42");
}

}  // namespace
