// The group editor on the Qt backend, with two memberships. The picture goes
// to $OM_PICTURES_DIR when it is set (to look at it), else to a temporary
// folder.
#include <cstdlib>
#include <filesystem>

#include "GardFixture.h"
#include "journal/GardRob.h"
#include "QtArgs.h"

using namespace gard_test;

namespace {

class GardGrpQtTest : public JournalTest {
protected:
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
};

TEST_F(GardGrpQtTest, GroupEditorShowsItsNameAndMemberships) {
    create();
    append({{{"Г"_cp, "1"}, {"Н"_cp, "Отдел кадров"_cp}, {"П"_cp, " "}},
            {{"Г"_cp, "2"}, {"Н"_cp, "Бухгалтерия"_cp}, {"П"_cp, " "}}});
    fw::TFormGardGrp form;
    form.SchemaSet(&schema);
    form.setCaption("Исправление группы"_cp);
    form.EditName->setText("Сектор учета"_cp);
    fw::TGrpPanelColLi& list = form.GrpPanel->list();
    for (auto [code, name] : {std::pair{"1", "Отдел кадров"_cp}, std::pair{"2", "Бухгалтерия"_cp}}) {
        list.RowAdd();
        list.CellAdd(0, code);
        list.CellAdd(1, name);
    }
    list.RowsSort();
    form.show();
    ui::application().processMessages();
    const char* dir = std::getenv("OM_PICTURES_DIR");
    const std::filesystem::path png =
        std::filesystem::path(dir ? std::string(dir) : this->dir.path()) / "GardGrp.png";
    ASSERT_TRUE(ui::testing::savePicture(form, png.string()));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    EXPECT_EQ(form.activeControl(), form.EditName);
    form.hide();
}

}  // namespace
