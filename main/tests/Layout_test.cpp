// Every window of the main program is laid out soundly, as designed and at
// its smallest size: no control over another, no text cut by its control.
#include <gtest/gtest.h>

#include <filesystem>

#include "AnswerBox.h"
#include "MainTest.h"
#include "main/ChangeY.h"
#include "main/Docums.h"
#include "main/ImpY.h"
#include "main/StartY.h"
#include "main/Titul.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace fs = std::filesystem;
using om::operator""_cp;
namespace t = ui::testing;

namespace {

// The empty list that layoutFaults returns when it finds no fault.
const std::vector<std::string> kSound;

class FormLayouts : public MainTest {};

TEST_F(FormLayouts, MainWindowWithAndWithoutTheInstanceWarning) {
    // Creating the 2016 data folder lets start() reach Ready. The main window is checked once
    // before and once after the instance warning label is shown.
    fs::create_directories(data() + "2016");
    auto lord = start();
    ASSERT_TRUE(lord->Ready());
    EXPECT_EQ(t::layoutFaults(*lord), kSound);
    lord->LabelYMDBlock->show();
    EXPECT_EQ(t::layoutFaults(*lord), kSound);
}

TEST_F(FormLayouts, TitleWindowHasItsCaptionsOverThePicture) {
    tamo::TFormTitul titul;
    // The two pairs name controls that may overlap: the version label and the other image are
    // drawn over the title picture.
    EXPECT_EQ(t::layoutFaults(titul, {{"ImageTitul", "ImageOmBase"}, {"ImageTitul", "LabelVersion"}}), kSound);
}

TEST_F(FormLayouts, DocumentAndYearWindows) {
    tamo::TFormDocums documents;
    EXPECT_EQ(t::layoutFaults(documents), kSound);
    tamo::TFormDocumsA lists;
    EXPECT_EQ(t::layoutFaults(lists), kSound);
    tamo::TFormStartY start;
    EXPECT_EQ(t::layoutFaults(start), kSound);
    tamo::TFormChangeY change;
    EXPECT_EQ(t::layoutFaults(change), kSound);
    tamo::TFormImpY picker;
    // Two years give the picker rows to lay out.
    picker.YearsSet({"2010", "2011"});
    EXPECT_EQ(t::layoutFaults(picker), kSound);
}

TEST_F(FormLayouts, FirstRunQuestion) {
    // The first-run question box is checked as it appears and answered "Нет". start() must then
    // return a window that is not Ready.
    t::onModal([](ui::Form& box) {
        EXPECT_EQ(t::layoutFaults(box), kSound);
        t::press(box, "Нет"_cp);
        return ui::mrNone;
    });
    auto lord = start();
    EXPECT_FALSE(lord->Ready());
    expectEveryBoxAnswered();
}

}  // namespace
