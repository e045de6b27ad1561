// The year dialogs as real widgets, saved as pictures to look at
// (build/pictures). Under CTest the Qt backend draws offscreen; under Xvfb
// it draws on that display.
#include <gtest/gtest.h>

#include <filesystem>

#include "main/ChangeY.h"
#include "main/StartY.h"
#include "ui/testing.h"
#include "ui/ui.h"
#include "QtArgs.h"

namespace {

std::string picturePath(const char* name) {
    const std::filesystem::path folder = std::filesystem::path(OM_BASE_DIR).parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

void settle() {
    for (int i = 0; i < 20; ++i) ui::application().processMessages();
}

void pictureSave(tamo::YearDialog& dialog, const char* name) {
    dialog.EditYear->setText("2016");
    dialog.show();
    settle();
    EXPECT_TRUE(ui::testing::savePicture(dialog, picturePath(name)));
    dialog.hide();
}

TEST(Picture, YearDialogs) {
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    {
        tamo::TFormStartY dialog;
        pictureSave(dialog, "Tamo-TFormStartY.png");
    }
    {
        tamo::TFormChangeY dialog;
        pictureSave(dialog, "Tamo-TFormChangeY.png");
    }
}

}  // namespace
