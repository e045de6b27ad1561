// The address dialog and a pick list as real widgets over the shipped
// classifier, saved as pictures to look at (build/pictures). Under CTest
// the Qt backend draws offscreen; under Xvfb it draws on that display.
#include <gtest/gtest.h>

#include <filesystem>

#include "ARusFixture.h"
#include "Yepo08a/FormDBF.h"
#include "Yepo08a/FormMainARus.h"
#include "QtArgs.h"

using namespace yepo08a;
using namespace yepo08a_test;

namespace {

std::string picturePath(const char* name) {
    std::filesystem::create_directories(OM_PICTURES_DIR);
    return std::string(OM_PICTURES_DIR) + "/" + name;
}

void settle() {
    for (int i = 0; i < 20; ++i) ui::application().processMessages();
}

using PictureTest = ARusTest;

TEST_F(PictureTest, AddressDialogAndStreetList) {
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    TARusReaders readers;
    {
        TFormMainARus dialog(nullptr, paths, readers);
        fw::TAddress a;
        a[fw::afCountryCode] = "643";
        a[fw::afRegionCode] = "50";
        a[fw::afCityCode] = "002";
        a[fw::afStreetCode] = "0001";
        a[fw::afHouse] = "12";
        a[fw::afBuilding] = "1";
        a[fw::afFlat] = "34";
        dialog.AddressSet(a);
        for (int l = lvCountry; l <= lvStreet; ++l) dialog.LevelChanged(TLevel(l));
        dialog.show();  // the check on showing finds every name right
        settle();
        EXPECT_EQ(dialog.NameEdit(lvStreet)->text(), "ЛЕНИНА"_cp);
        EXPECT_TRUE(ui::testing::savePicture(dialog, picturePath("Yepo08a-TFormMainARus.png")));
        EXPECT_EQ(ui::testing::layoutFaults(dialog), std::vector<std::string>{});
        dialog.hide();
    }
    {
        TFormDLevel list(nullptr, lvStreet);
        TAddressCodes codes;
        codes.Code = {"643", "77", "000", "000", "000", "0000"};
        auto& reader = static_cast<TADR_Use&>(list.Reader());
        reader.FileNameSet(paths.LevelFile(lvStreet, codes));
        reader.PrefixSet(LevelPrefixOf(lvStreet, codes));
        reader.ChosenCode = "770000000000002";
        list.setCaption("Улицы"_cp);
        list.show();  // the rows load when the window is first activated
        settle();
        EXPECT_EQ(list.View().rowCount(), 4);
        EXPECT_TRUE(ui::testing::savePicture(list, picturePath("Yepo08a-TFormDStt.png")));
        EXPECT_EQ(ui::testing::layoutFaults(list), std::vector<std::string>{});
        list.hide();
    }
}

}  // namespace
