// A pick window as real widgets, saved as a picture to look at
// (build/pictures); under CTest the Qt backend draws offscreen.
#include "Fero08a/books/FormDard.h"

#include "BookFixture.h"
#include "QtArgs.h"

#include <filesystem>

namespace {

}  // namespace

class PickWindowPicture : public fero_test::BookTest {};

TEST_F(PickWindowPicture, DocumentKindsFromTheShippedBook) {
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    fero::TFormCDoc form;
    form.Reader().FileNameSet(shipped("Document.cod"));
    form.Reader().ChosenCode = "21";
    form.List().ChoiceMode = true;
    form.TextsDefine();
    form.show();
    for (int i = 0; i < 20; ++i) ui::application().processMessages();
    EXPECT_EQ(form.List().rowCount(), 10);
    EXPECT_TRUE(form.BitBtnOK->enabled());

    std::filesystem::path folder = std::filesystem::path(OM_SYSTEM_BOOKS_DIR).parent_path().parent_path().parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(ui::testing::savePicture(form, (folder / "Fero08a-TFormCDoc.png").string()));
    EXPECT_EQ(ui::testing::layoutFaults(form), std::vector<std::string>{});
    form.hide();
}
