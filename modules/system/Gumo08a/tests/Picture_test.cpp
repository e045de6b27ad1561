// The period dialog as real widgets, saved as a picture to look at
// (build/pictures); under CTest the Qt backend draws offscreen.
#include "Gumo08a/period/FormMain.h"
#include "PeriodBuffersFixture.h"

#include "ui/testing.h"
#include "QtArgs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every pick is cancelled; the picture needs no code books.
class NoBooks : public gumo::TCodeBooks {
public:
    bool Pick(gumo::CodeButton, std::string&) override { return false; }
};

}  // namespace

TEST(PeriodDialogPicture, FilledPeriod) {
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    // The test stops when the scope ends up with another backend than Qt.
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    NoBooks books;
    gumo::TFormMain form(nullptr, books);
    gumo::PeriodValues values;
    // kPeriod's thirteen values fill the array in order.
    std::copy(gumo_test::kPeriod.begin(), gumo_test::kPeriod.end(), values.begin());
    form.ValuesSet(values);
    form.show();
    // Several event rounds let the Qt widgets lay themselves out before the label and the picture
    // are read.
    for (int i = 0; i < 10; ++i) ui::application().processMessages();
    // The end date's weekday label, set through ValuesSet.
    EXPECT_EQ(form.LabelFinishInfo->caption(), om::utf8ToCp1251("Четверг"));

    // Three levels up from the books folder, then into pictures.
    std::filesystem::path folder = std::filesystem::path(OM_SYSTEM_BOOKS_DIR).parent_path().parent_path().parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(ui::testing::savePicture(form, (folder / "Gumo08a-TFormMain.png").string()));
    // No layout faults may be reported for the drawn form.
    EXPECT_EQ(ui::testing::layoutFaults(form), std::vector<std::string>{});
    form.hide();
}
