/*
 * Tests the form that WaitFormCreate builds: its border, font, centring and how its label and
 * gauge stretch, a gauge that follows a stepping loop that pumps messages, and a blank state on
 * each showing. The fixture resets the ui testing layer before and after each test, so fonts and
 * timers set by one test do not reach the next.
 */
#include "dialogs/Wait.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"
#include "ui/testing.h"

using namespace om;

namespace {

class WaitTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    void TearDown() override { ui::testing::reset(); }
};

TEST_F(WaitTest, WindowLayout) {
    ui::testing::setFontNames({"Arial"});
    auto wait = WaitFormCreate(nullptr);
    EXPECT_EQ(wait->borderStyle(), ui::bsNone);
    EXPECT_TRUE(wait->stayOnTop());
    EXPECT_EQ(wait->clientSize(), (ui::Size{292, 63}));
    EXPECT_EQ(wait->LabelRem->font().name, "Arial");
    EXPECT_TRUE(wait->LabelRem->font().bold);
    EXPECT_EQ(wait->GaugeProgress->foreColor(), ui::clBlue);
    EXPECT_FALSE(wait->GaugeProgress->visible());
    wait->show();
    // Centred on a 1024×768 screen: left (1024 − 292) / 2 = 366, top (768 − 63) / 2 = 352.
    EXPECT_EQ(wait->left(), (1024 - 292) / 2);
    EXPECT_EQ(wait->top(), (768 - 63) / 2);

    wait->setClientSize(392, 63);  // both stretch with the window
    // 4 px margins on both sides: 392 − 4 − 4 = 384.
    EXPECT_EQ(wait->LabelRem->boundsRect(), ui::Rect::bounds(4, 12, 384, 13));
    EXPECT_EQ(wait->GaugeProgress->boundsRect(), ui::Rect::bounds(4, 32, 384, 16));
}

TEST_F(WaitTest, GaugeFollowsALoopThatPumpsMessages) {
    auto wait = WaitFormCreate(nullptr);
    // An unrelated 10 ms timer must keep firing while the loop pumps; the test expects 20 ticks
    // over the 200 passes.
    ui::Timer tick(nullptr);  // another timer of the system keeps running
    tick.setInterval(10);
    int ticks = 0;
    tick.onTimer = [&] { ++ticks; };

    wait->show();
    wait->TextSet("Копирование..."_cp);
    wait->ProgressSet(0, 200, 0);
    for (int i = 0; i < 200; ++i) {
        wait->ProgressStep(1);
        ui::application().processMessages();
        ASSERT_EQ(wait->GaugeProgress->progress(), i + 1);
    }
    EXPECT_TRUE(wait->GaugeProgress->visible());
    EXPECT_EQ(wait->GaugeProgress->percentDone(), 100);
    EXPECT_EQ(ticks, 20);

    // Stepping past the maximum stays at 200. Hiding does not stop stepping: a step of −50 shows
    // the gauge again at 150.
    wait->ProgressStep(5);  // stays at the top
    EXPECT_EQ(wait->GaugeProgress->progress(), 200);
    wait->ProgressHide();
    EXPECT_FALSE(wait->GaugeProgress->visible());
    wait->ProgressStep(-50);
    EXPECT_TRUE(wait->GaugeProgress->visible());
    EXPECT_EQ(wait->GaugeProgress->progress(), 150);
}

TEST_F(WaitTest, EveryShowingStartsBlank) {
    auto wait = WaitFormCreate(nullptr);
    wait->show();
    wait->TextSet("Поиск..."_cp);
    wait->ProgressSet(10, 20, 15);
    EXPECT_EQ(wait->GaugeProgress->minValue(), 10);
    EXPECT_EQ(wait->GaugeProgress->maxValue(), 20);
    EXPECT_EQ(wait->GaugeProgress->progress(), 15);
    wait->hide();
    // Hiding and showing again clears the caption and hides the gauge.
    wait->show();
    EXPECT_EQ(wait->LabelRem->caption(), "");
    EXPECT_FALSE(wait->GaugeProgress->visible());
}

}  // namespace
