/*
 * Tests TOmFormMain, the base form. On construction it picks a font for its controls from the
 * installed font list, starts its id fields unset, and owns a single-panel status bar at the
 * bottom plus an application-events component. Hints go only to the active form's status bar. The
 * font list, the active window and the application hint are shared by all forms, so
 * ui::testing::reset runs before and after each test and the hint is cleared.
 */
#include "dialogs/OmForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp1251.h"
#include "ui/testing.h"

using namespace om;

namespace {

class OmFormTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    void TearDown() override {
        ui::application().setHint({});
        ui::testing::reset();
    }
};

TEST_F(OmFormTest, FontIsTheFirstInstalledOfThree) {
    struct Case {
        std::vector<std::string> installed;
        std::string expected;  // empty: the form keeps its own font
    };
    // The first of three preferred names that is installed wins. The third case shows the match
    // ignores case and keeps the installed spelling; with none installed the form keeps its
    // default font.
    for (const Case& c : std::vector<Case>{
             {{"Microsoft Sans Serif", "MS Sans Serif", "Arial"}, "Microsoft Sans Serif"},
             {{"Arial", "MS Sans Serif", "Tahoma"}, "MS Sans Serif"},
             {{"DejaVu Sans", "arial"}, "arial"},
             {{"DejaVu Sans", "Liberation Sans"}, ""},
         }) {
        ui::testing::setFontNames(c.installed);
        // Built after the font list is set, so the form sees this case's list; a label added
        // afterwards takes the chosen font.
        TOmFormMain form;
        auto* label = form.add<ui::Label>("Label1");
        const ui::Font own;
        ui::Font f = label->font();
        if (c.expected.empty()) {
            EXPECT_EQ(f, own);
            continue;
        }
        EXPECT_EQ(f.name, c.expected);
        // A chosen font always comes with size 8, bold and charset 204.
        EXPECT_EQ(f.size, 8);
        EXPECT_TRUE(f.bold);
        EXPECT_EQ(f.charset, 204);
    }
}

TEST_F(OmFormTest, FieldsStartUnset) {
    TOmFormMain form;
    // -1 and an empty code stand for no instance and no item yet.
    EXPECT_EQ(form.InstanceId, -1);
    EXPECT_EQ(form.ItemKind, -1);
    EXPECT_EQ(form.ItemCode, "");
}

class CardForm : public TOmFormMain {
public:
    explicit CardForm(ui::Component* Owner) : TOmFormMain(Owner) { setCaption("Карточка"_cp); }
};

TEST_F(OmFormTest, CloneFormCreateMakesTheClassForTheInstance) {
    ui::Form owner;
    // CloneFormCreate builds a CardForm owned by owner and sets its InstanceId; the caption set by
    // the subclass constructor is kept.
    auto form = CloneFormCreate<CardForm>(&owner, 3);
    EXPECT_EQ(form->InstanceId, 3);
    EXPECT_EQ(form->caption(), "Карточка"_cp);
    EXPECT_EQ(form->owner(), &owner);
    // The status bar and the events component are found by these names, and the fields point to
    // those same objects.
    EXPECT_EQ(form->findComponent("StatusBarOm"), form->StatusBarOm);
    EXPECT_EQ(form->findComponent("ApplicationEventsOm"), form->ApplicationEventsOm);
}

TEST_F(OmFormTest, StatusBarStandsAtTheBottomWithOnePanel) {
    TOmFormMain form;
    form.setClientSize(300, 200);
    auto* panel = form.add<ui::Panel>("PanelBottom");
    // A panel aligned to the bottom lands above the status bar, which keeps the lowest spot.
    panel->setAlign(ui::alBottom);
    EXPECT_TRUE(form.StatusBarOm->simplePanel());
    EXPECT_EQ(form.StatusBarOm->simpleText(), "");
    EXPECT_EQ(form.StatusBarOm->top() + form.StatusBarOm->height(), 200);
    EXPECT_EQ(panel->top() + panel->height(), form.StatusBarOm->top());
}

TEST_F(OmFormTest, OnlyTheActiveWindowShowsHints) {
    TOmFormMain first;
    TOmFormMain second;
    auto* edit = first.add<ui::Edit>("EditName");
    edit->setHint("Фамилия|Фамилия работника"_cp);
    first.show();
    second.show();
    // The form shown last is the active one.
    ASSERT_TRUE(second.IsActive());
    EXPECT_FALSE(first.IsActive());

    ui::testing::hover(*edit);
    // Hovering a control of the inactive form puts the part of its hint after '|' on the active
    // form's bar, not on its own.
    EXPECT_EQ(second.StatusBarOm->simpleText(), "Фамилия работника"_cp);
    EXPECT_EQ(first.StatusBarOm->simpleText(), "");

    ui::application().activate(&first);
    // Once first is active a new hint goes to its bar, and second keeps its old text.
    ui::application().setHint("Другая подсказка"_cp);
    EXPECT_EQ(first.StatusBarOm->simpleText(), "Другая подсказка"_cp);
    EXPECT_EQ(second.StatusBarOm->simpleText(), "Фамилия работника"_cp);
}

}  // namespace
