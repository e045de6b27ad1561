/*
 * Tests the year picker TFormImpY. YearsSet fills a list sorted by year, and the OK controls stay
 * hidden and disabled until a row is selected. Execute returns true only when a year is chosen
 * through one of the five OK paths. run() sets the years, installs a modal handler that acts on
 * the shown window, then calls Execute, so each case happens inside the modal loop. Typing starts
 * a quick search that moves the selection to the first year with that prefix, and while it is
 * open, Enter and Esc close only the search.
 */
#include "main/ImpY.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

#include "AnswerBox.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using om::operator""_cp;

namespace {

// Reads column 1 at each display position, mapping positions to rows through RowAt, so the result
// shows the list in the order it is displayed.
std::vector<std::string> rowsShown(const tamo::TImpYView& view) {
    std::vector<std::string> rows;
    for (int p = 0; p < view.rowCount(); ++p) rows.push_back(view.CellGet(1, view.RowAt(p)));
    return rows;
}

class Picker : public ::testing::Test {
protected:
    // ui::testing::reset clears what the previous test left in the test backend, and TearDown
    // checks that every queued box answer was used.
    void SetUp() override { ui::testing::reset(); }
    void TearDown() override { expectEveryBoxAnswered(); }

    // Runs the picker over the years; Act works on the shown window.
    bool run(const std::function<void(tamo::TFormImpY&)>& act) {
        // The years are given unsorted, so the list order also checks the sorting.
        picker.YearsSet({"2011", "2009", "2010"});
        ui::testing::onModal([act](ui::Form& f) {
            // The reference dynamic_cast throws std::bad_cast if the modal window is not a
            // TFormImpY.
            act(dynamic_cast<tamo::TFormImpY&>(f));
            return ui::mrNone;
        });
        return picker.Execute();
    }

    tamo::TFormImpY picker;
};

}  // namespace

TEST_F(Picker, YearsSortedAndTheOKControlsFollowTheSelection) {
    picker.YearsSet({"2011", "2009", "2010"});
    EXPECT_EQ(rowsShown(picker.View()), (std::vector<std::string>{"2009", "2010", "2011"}));
    EXPECT_FALSE(picker.View().headerTop()->visible());
    EXPECT_FALSE(picker.View().headerDown()->visible());
    EXPECT_EQ(picker.YearChosen(), "");
    const std::array<ui::Control*, 2> okButtons = {picker.BitBtnOK, picker.ToolButtonOK};
    // With nothing selected, both OK buttons and both OK menu items are neither visible nor
    // enabled, while Cancel stays enabled.
    for (ui::Control* ok : okButtons) EXPECT_FALSE(ok->visible() || ok->enabled());
    for (ui::MenuItem* ok : {picker.MenuFileOK, picker.PopupOK}) EXPECT_FALSE(ok->visible() || ok->enabled());
    EXPECT_TRUE(picker.BitBtnCancel->enabled());
    EXPECT_EQ(picker.View().listBox()->popupMenu(), picker.PopupMenuImpY);
    // the result buttons show the pictures of their tool buttons
    const ui::ImageList& pictures = *picker.ToolBar->images();
    // The glyph bytes are compared with the tool bar's image at each tool button's index.
    EXPECT_EQ(picker.BitBtnOK->glyph().bytes(), pictures.image(picker.ToolButtonOK->imageIndex()).bytes());
    EXPECT_EQ(picker.BitBtnCancel->glyph().bytes(), pictures.image(picker.ToolButtonCancel->imageIndex()).bytes());

    // Position 2 in the sorted list {2009, 2010, 2011} is "2011".
    picker.View().PositionSelect(2);
    EXPECT_EQ(picker.YearChosen(), "2011");
    for (ui::Control* ok : okButtons) {
        EXPECT_TRUE(ok->visible() && ok->enabled());
        EXPECT_EQ(ok->caption(), "Выбрать год"_cp);
        EXPECT_EQ(ok->hint(), "Выбрать год"_cp);
    }
    for (ui::MenuItem* ok : {picker.MenuFileOK, picker.PopupOK}) EXPECT_TRUE(ok->visible() && ok->enabled());
}

TEST_F(Picker, EveryOKChoosesTheSelectedYear) {
    // Each way is used on a fresh run that selects position 1, which is "2010". Every way must
    // make Execute return true and leave YearChosen at "2010".
    const std::pair<const char*, std::function<void(tamo::TFormImpY&)>> ways[] = {
        {"Enter", [](tamo::TFormImpY& p) { ui::testing::key(p, ui::VK_RETURN); }},
        {"result panel", [](tamo::TFormImpY& p) { ui::testing::click(*p.BitBtnOK); }},
        {"tool bar", [](tamo::TFormImpY& p) { ui::testing::click(*p.ToolButtonOK); }},
        {"pop-up menu", [](tamo::TFormImpY& p) { p.PopupOK->click(); }},
        {"double click", [](tamo::TFormImpY& p) { p.View().listBox()->onDblClick(); }},
    };
    for (const auto& [name, choose] : ways) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(run([&](tamo::TFormImpY& p) {
            // When the picker opens, the list box must have the focus.
            EXPECT_EQ(p.activeControl(), p.View().listBox());
            p.View().PositionSelect(1);
            choose(p);
        }));
        EXPECT_EQ(picker.YearChosen(), "2010");
    }
}

TEST_F(Picker, NothingChosenWithoutASelectionOrOnCancel) {
    // Enter with no row selected must leave modalResult at mrNone, so Esc is needed to close the
    // window. The other three ways cancel even with a row selected.
    const std::pair<const char*, std::function<void(tamo::TFormImpY&)>> ways[] = {
        {"Enter without a row",
         [](tamo::TFormImpY& p) {
             ui::testing::key(p, ui::VK_RETURN);
             EXPECT_EQ(p.modalResult(), ui::mrNone);
             ui::testing::key(p, ui::VK_ESCAPE);
         }},
        {"Esc",
         [](tamo::TFormImpY& p) {
             p.View().PositionSelect(1);
             ui::testing::key(p, ui::VK_ESCAPE);
         }},
        {"cancel button", [](tamo::TFormImpY& p) { ui::testing::click(*p.BitBtnCancel); }},
        {"close box", [](tamo::TFormImpY& p) { ui::testing::closeBox(p); }},
    };
    for (const auto& [name, act] : ways) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(run(act));
    }
}

// While the quick search is open, Enter and Esc end the search and leave
// the window open.
TEST_F(Picker, QuickSearchKeepsEnterAndEsc) {
    EXPECT_TRUE(run([](tamo::TFormImpY& p) {
        // "201" matches 2010 first, since 2009 does not begin with it; "2011" then selects 2011.
        // After Enter ends that search, typing "2" starts a new one that lands on 2009. Esc ends
        // it, and only the second Enter chooses the year.
        ui::testing::type(p, "201");
        EXPECT_TRUE(p.View().SearchActive());
        EXPECT_EQ(p.YearChosen(), "2010");
        ui::testing::type(p, "1");
        EXPECT_EQ(p.YearChosen(), "2011");
        ui::testing::key(p, ui::VK_RETURN);
        EXPECT_FALSE(p.View().SearchActive());
        EXPECT_EQ(p.modalResult(), ui::mrNone);
        ui::testing::type(p, "2");  // a new search: the first year that begins so
        ui::testing::key(p, ui::VK_ESCAPE);
        EXPECT_FALSE(p.View().SearchActive());
        EXPECT_EQ(p.modalResult(), ui::mrNone);
        ui::testing::key(p, ui::VK_RETURN);
    }));
    EXPECT_EQ(picker.YearChosen(), "2009");
}

// The picker as real widgets, saved as a picture to look at
// (build/pictures). Under CTest the Qt backend draws offscreen; under Xvfb
// on that display.
TEST(PickerPicture, Drawn) {
    int argc = 1;
    char arg0[] = "tamo_tests";
    char* argv[] = {arg0, nullptr};
    // The Qt backend is requested explicitly; the ASSERT stops the test if a different backend was
    // started.
    ui::BackendScope scope{argc, argv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    tamo::TFormImpY picker;
    picker.YearsSet({"2011", "2009", "2010", "2012"});
    picker.show();
    picker.View().PositionSelect(1);
    // Twenty passes of the message loop give the widgets time to lay out and paint before the
    // picture is saved.
    for (int i = 0; i < 20; ++i) ui::application().processMessages();
    const std::string folder = std::string(OM_BASE_DIR) + "/../pictures";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(ui::testing::savePicture(picker, folder + "/Tamo-TFormImpY.png"));
    picker.hide();
}
