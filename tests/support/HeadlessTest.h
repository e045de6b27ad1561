// A test of windows without a display: the scripted answerer is reset
// around each test, and at its end every scripted answer was used and no
// window or box went unanswered.
#pragma once

#include <gtest/gtest.h>

#include "ui/testing.h"

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    void TearDown() override {
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }
};
