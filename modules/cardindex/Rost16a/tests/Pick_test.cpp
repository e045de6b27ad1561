// The card picker of the document modules (ExecuteCard): where it opens for
// a card reference, what it hands back, and that the caller's buffer stays
// untouched unless a card was chosen and its reference fits.
#include "Rost16a/window/GardExecute.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Rost16a/window/Gard.h"
#include "InstanceFixture.h"
#include "lists/ColumnsWidth.h"
#include "protocol/OmExports.h"

using namespace instance_test;

OM_EXPORT_API bool ExecuteCard(std::int32_t id, const char* caption, char* buffer, std::int32_t* capacity);

namespace {

class PickTest : public InstanceTest {
protected:
    void SetUp() override {
        InstanceTest::SetUp();
        start({group("12", "Склад"_cp), group("15", "Цех"_cp), card("K1", "1", "Цехов"_cp, {"15"}),
               card("K2", "2", "Корнев"_cp), card("K3", "3", "Складов"_cp, {"12"}), card("K4", "4", "Нигдеев"_cp, {})});
        markersPlace();
    }

    // Runs the picker on Reference; Pick acts on the window while it is shown.
    bool pick(std::string& reference, std::int32_t& capacity, const std::function<void(rost16a::TFormGard&)>& act) {
        ui::testing::onModal([&](ui::Form& f) {
            act(dynamic_cast<rost16a::TFormGard&>(f));
            return ui::mrNone;
        });
        std::vector<char> buffer(std::size_t(capacity) + 1, '\0');
        std::memcpy(buffer.data(), reference.c_str(), std::min(reference.size(), buffer.size() - 1));
        const bool picked = ExecuteCard(id, "", buffer.data(), &capacity);
        reference = buffer.data();
        return picked;
    }
    static void choose(rost16a::TFormGard& w, const std::string& code) {
        w.View().RowSelect(w.View().itemCode().ItemFind(0, code));
        w.View().ClickNotify();
        w.MenuFileOKClick();
    }
};

struct PathCase {
    const char* reference;
    const char* path;
    const char* code;
};

TEST_F(PickTest, OpensAtTheGroupTheCardBelongsTo) {
    const PathCase cases[] = {
        {"\\ \\12\\K1", "\\ \\15", "K1"},  // moved to another group
        {"\\ \\12\\K3", "\\ \\12", "K3"},  // still there
        {"\\ \\12\\K2", "\\ ", "K2"},      // listed only in the root
        {"\\ \\12\\K4", "\\ ", "K4"},      // listed nowhere
        {"\\ \\12\\K9", "\\ \\12", "K9"},  // gone: the path stays
        {"\\ \\", "\\ ", ""},              // the root, no card
        {"/ /12/K1", "/ /15", "K1"},       // any separator
    };
    for (const PathCase& c : cases) {
        std::string code;
        EXPECT_EQ(rost16a::PickPathOf(*item.GardUse, c.reference, code), c.path) << c.reference;
        EXPECT_EQ(code, c.code) << c.reference;
    }
}

TEST_F(PickTest, ChosenCardComesBackUnderTheOpenGroup) {
    std::string reference = "\\ \\12\\K1";
    std::int32_t capacity = 1023;
    const bool picked = pick(reference, capacity, [](rost16a::TFormGard& w) {
        EXPECT_EQ(w.caption(), "Карточки (Версия 2018.06.19)"_cp);
        EXPECT_FALSE(w.PanelEdit->visible());
        EXPECT_FALSE(w.PanelARus->visible());
        EXPECT_FALSE(w.MenuServARusEnable->checked());
        EXPECT_NE(w.windowState(), ui::wsMaximized);
        // The card of the reference is selected in its present group.
        EXPECT_EQ(w.View().OpenGroup, "15");
        int kind = -1;
        std::string code;
        w.View().itemCode().ItemGet(w.View().RowSelected(), kind, code);
        EXPECT_EQ(code, "K1");
        choose(w, "K1");
    });
    EXPECT_TRUE(picked);
    EXPECT_EQ(reference, "\\ \\15\\K1");
    EXPECT_EQ(capacity, 8);
}

TEST_F(PickTest, CancelOrAShortBufferLeaveTheBufferAsItWas) {
    std::string reference;
    std::int32_t capacity = 1023;
    EXPECT_FALSE(pick(reference, capacity, [](rost16a::TFormGard& w) {
        EXPECT_EQ(w.View().OpenGroup, " ");
        EXPECT_EQ(w.View().RowSelected(), -1);
        w.MenuFileCancelClick();
    }));
    EXPECT_EQ(reference, "");
    EXPECT_EQ(capacity, 1023);

    // "\\ \\K2" needs five characters.
    capacity = 4;
    SeenBox box;
    EXPECT_FALSE(pick(reference, capacity, [&box](rost16a::TFormGard& w) {
        answerBox("Продолжить"_cp, &box);
        choose(w, "K2");
    }));
    EXPECT_EQ(reference, "");
    EXPECT_EQ(capacity, 4);
    EXPECT_EQ(box.caption, "Внимание! ОШИБКА!"_cp);
}

// Opening a group is no choice: the picker stays open in that group.
TEST_F(PickTest, GroupsOpenAndCardsAreChosen) {
    std::string reference = "\\ \\";
    std::int32_t capacity = 1023;
    EXPECT_TRUE(pick(reference, capacity, [](rost16a::TFormGard& w) {
        w.View().RowSelect(w.View().itemCode().ItemFind(1, "12"));
        w.View().ClickNotify();
        w.MenuFileOKClick();
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        EXPECT_EQ(w.Chooser().Path, "\\ \\12");
        choose(w, "K3");
    }));
    EXPECT_EQ(reference, "\\ \\12\\K3");
}

}  // namespace

namespace {

// The picker opens wide enough for every column's caption and a typical
// value (the designed 640 pixels are not); a size the person gives it is
// kept on the machine and the next picker opens at it. The screen bounds
// both; a picker bounded so still reads every column whole, scrolled
// sideways.
TEST_F(PickTest, OpensWideEnoughAndKeepsTheSizeGiven) {
    std::string reference = "\\ \\";
    std::int32_t capacity = 1023;
    int designed = 0;
    ui::testing::setScreenSize({1280, 800});
    pick(reference, capacity, [&designed](rost16a::TFormGard& w) {
        EXPECT_EQ(fw::ColumnsWidthLacking(w.View()), 0);
        designed = w.width();
        w.userResized(900, 500);
        w.MenuFileCancelClick();
    });
    EXPECT_GT(designed, 640);
    pick(reference, capacity, [](rost16a::TFormGard& w) {
        EXPECT_EQ(w.clientWidth(), 900);
        EXPECT_EQ(w.clientHeight(), 500);
        w.MenuFileCancelClick();
    });
    ui::testing::setScreenSize({800, 600});
    pick(reference, capacity, [](rost16a::TFormGard& w) {
        EXPECT_EQ(w.width(), 800);
        EXPECT_EQ(ui::testing::readabilityFaults(w), std::vector<std::string>{});
        w.MenuFileCancelClick();
    });
}

}  // namespace
