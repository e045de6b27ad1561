// The category window and its editor as real widgets, saved as pictures to
// look at (build/pictures). Under CTest the Qt backend draws offscreen;
// under Xvfb it draws on that display.
#include <filesystem>

#include "Zami08a/book/FormMain.h"
#include "Zami08a/book/FormMainJob.h"
#include "ZamiFixture.h"
#include "lists/ListPictures.h"
#include "QtArgs.h"

namespace zami_test {
namespace {

std::string picturePath(const std::string& name) {
    std::filesystem::create_directories(OM_PICTURES_DIR);
    return std::string(OM_PICTURES_DIR) + "/" + name;
}

// Captions that do not fit their header section beside the sort arrow
// (" 00000000 " is narrower than "Начало" in the real fonts).
std::vector<std::string> cutHeaders(zami::TFormMain& w) {
    std::vector<std::string> cut;
    ui::HeaderControl* header = w.View().headerTop();
    const int arrow = fw::ListPictureGet(fw::ListPicture::SortUp).width();
    for (int i = 0; i < header->sectionCount(); ++i) {
        const std::string& caption = w.View().columnAt(i)->Caption;
        const int need = ui::application().textExtent(header->font(), caption).width + arrow + 6;
        if (!caption.empty() && header->section(i).width() < need) cut.push_back(om::cp1251ToUtf8(caption));
    }
    return cut;
}

class PictureTest : public ZamiTest {
protected:
    void SetUp() override {
        ZamiTest::SetUp();
        bookWrite(book(), {
                              {"01", "Рабочие"_cp, "Рабочие основного производства"_cp, "", "20091231"},
                              {"02", "Служащие"_cp, "Все"_cp},
                              {"03", "Пенсионеры"_cp, "", "20180101", ""},
                              {"04", "Студенты"_cp, "Очная форма обучения"_cp, "20170101", "20171231"},
                          });
        schema.FileNameSet(book());
    }

    // The window runs modally as the exports run it; a timer takes its
    // picture once it is up and closes it.
    bool windowPicture(const std::string& date, const std::string& file) {
        zami::TFormMain window;
        window.View().Job->Schema = &schema;
        window.setCaption("Категории"_cp);
        window.ItemKind = 0;
        window.ItemCode = "1";
        window.DateFilter = date;
        bool saved = false;
        ui::Timer shot(&window);
        shot.setInterval(300);
        shot.onTimer = [&] {
            shot.setEnabled(false);
            saved = ui::testing::savePicture(window, picturePath(file));
            EXPECT_EQ(cutHeaders(window), std::vector<std::string>{}) << file;
            EXPECT_EQ(ui::testing::layoutFaults(window), std::vector<std::string>{}) << file;
            window.setModalResult(ui::mrCancel);
        };
        window.RunPick(true, true, true);
        return saved;
    }

    zami::TMainUse schema;
};

TEST_F(PictureTest, WindowAndEditor) {
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    EXPECT_TRUE(windowPicture("", "Zami08a-TFormMain.png"));
    EXPECT_TRUE(windowPicture("20170601", "Zami08a-TFormMain-date.png"));

    zami::TFormMainJob editor;
    editor.setCaption("Исправление категории"_cp);
    editor.ValuesShow({"04", "Студенты"_cp, "Очная форма обучения"_cp, "20170101", "20171231"});
    editor.show();
    for (int i = 0; i < 20; ++i) ui::application().processMessages();
    EXPECT_TRUE(ui::testing::savePicture(editor, picturePath("Zami08a-TFormMainJob.png")));
    EXPECT_EQ(ui::testing::layoutFaults(editor), std::vector<std::string>{});
    editor.hide();
}

}  // namespace
}  // namespace zami_test
