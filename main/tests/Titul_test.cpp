#include "main/Titul.h"

#include <gtest/gtest.h>

#include "ui/testing.h"
#include "ui/ui.h"

namespace t = ui::testing;

namespace {

class TitleWindow : public ::testing::Test {
protected:
    void SetUp() override { t::reset(); }
    tamo::TFormTitul titul;
};

// It holds for a second in the centre of the screen, then fades out once and
// closes; it never moves and never comes back.
TEST_F(TitleWindow, FadesOnceInTheCentre) {
    titul.show();
    const ui::Rect centred = titul.boundsRect();
    const ui::Size screen = ui::application().screenSize();
    EXPECT_EQ(centred.left, (screen.width - titul.width()) / 2);
    EXPECT_EQ(centred.top, (screen.height - titul.height()) / 2);
    titul.BlendStart();
    t::advance(1000);
    EXPECT_FALSE(titul.BlendHolding());
    int last = 256;
    while (titul.visible()) {
        const int opacity = titul.alphaBlend() ? titul.alphaBlendValue() : 255;
        EXPECT_LT(opacity, last);
        last = opacity;
        EXPECT_EQ(titul.boundsRect(), centred);
        t::advance(100);
    }
    t::advance(5000);
    EXPECT_FALSE(titul.visible());
    EXPECT_EQ(titul.boundsRect(), centred);
}

TEST_F(TitleWindow, GivesWayToAQuestionAndToTheEndOfTheStartUp) {
    titul.show();
    titul.BlendStart();
    bool shownWithQuestion = true;
    t::onModal([&](ui::Form&) {
        shownWithQuestion = titul.visible();
        return ui::mrCancel;
    });
    ui::Form question;
    question.showModal();
    EXPECT_FALSE(shownWithQuestion);
    t::advance(5000);
    EXPECT_FALSE(titul.visible());  // it does not come back

    tamo::TFormTitul again;
    again.show();
    again.BlendStart();
    again.BlendClose();
    EXPECT_FALSE(again.visible());
}

TEST_F(TitleWindow, HoldReturnsAfterItsTime) {
    titul.show();
    titul.BlendHold();
    EXPECT_EQ(t::now(), 1000);
    EXPECT_TRUE(titul.visible());
}

// The blocking wait of real windows ends the hold too, the window shown.
// What the hold costs the processor is measured in bench/.
TEST(TitleWindowQt, HoldEndsWithTheWindowShown) {
    int argc = 1;
    char arg0[] = "tamo_tests";
    char* argv[] = {arg0, nullptr};
    ui::BackendScope scope{argc, argv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    tamo::TFormTitul titul;
    titul.show();
    titul.BlendHold();
    EXPECT_FALSE(titul.BlendHolding());
    EXPECT_TRUE(titul.visible());
}

}  // namespace
