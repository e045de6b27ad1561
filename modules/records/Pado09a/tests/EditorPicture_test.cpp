// The contract's editor as real widgets at its least width, every sheet in
// turn, with the program's fonts: nothing overlaps, runs outside its sheet
// or is cut. The pictures go to build/pictures to look at. Under CTest the
// Qt backend draws offscreen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Pado09a/Contract.h"
#include "document/FormDocument.h"
#include "ui/testing.h"
#include "QtArgs.h"

namespace {

TEST(ContractEditorPictureTest, EverySheetHoldsItsControlsAtTheLeastWidth) {
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(pado09a::Contract(), nullptr));
    editor->setBounds(editor->left(), editor->top(), editor->constraints().minWidth, editor->height());
    editor->show();
    std::filesystem::create_directories(OM_PICTURES_DIR);
    for (int i = 0; i < editor->PageControl->pageCount(); ++i) {
        editor->PageControl->setActivePageIndex(i);
        for (int step = 0; step < 20; ++step) ui::application().processMessages();
        const std::string sheet = editor->PageControl->page(i)->name();
        EXPECT_EQ(editor->width(), editor->constraints().minWidth);
        EXPECT_TRUE(ui::testing::savePicture(*editor, OM_PICTURES_DIR "/Pado09a-" + sheet + ".png"));
        EXPECT_EQ(ui::testing::layoutFaults(*editor), std::vector<std::string>{}) << sheet;
    }
    editor->hide();
}

}  // namespace
