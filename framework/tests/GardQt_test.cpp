// The fixture module's journal window on the Qt backend, opened through the
// plug-in protocol over a journal with a group and three certificates. The
// picture goes to $OM_PICTURES_DIR when it is set (to look at it), else to a
// temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DocFixture.h"
#include "FixtureDll.h"
#include "JournalFixture.h"
#include "TempFolder.h"
#include "host/DllDocum.h"
#include "QtArgs.h"

using namespace journal_test;

namespace {

TEST(GardQtTest, JournalWindowOfTheFixtureModule) {
    // The test needs the Qt backend; the scope holds it for the test and the check stops early if
    // Qt did not come up.
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    TempFolder dir;
    // The journal is made in the temporary folder's 2017 data folder, which the module reaches
    // from the folders and year set below.
    std::filesystem::create_directories(dir.path() + "Tamo/Data/2017");
    {
        fw::TGardUse schema{doc_fixture::certificateScheme()};
        schema.FileNameSet(dir.path() + "Tamo/Data/2017/Sprv.OmB");
        ASSERT_TRUE(schema.BaseControl(false, false, false));
        om::TOmBase b;
        b.FileNameSet(schema.FileName());
        ASSERT_TRUE(b.BaseOpen());
        std::vector<Props> records = {
            group("5", "Бухгалтерия"_cp),
            {{"К"_cp, "1"}, {"МН"_cp, "1"}, {"МД"_cp, "20170112"}, {"МГ"_cp, "2017"}, {"ФН"_cp, "12"},
             {"ФФ"_cp, "Иванов"_cp}, {"ФИ"_cp, "Пётр"_cp}, {"ФО"_cp, "Сергеевич"_cp}, {"КМ"_cp, "По месту требования"_cp},
             {"П"_cp, " "}},
            {{"К"_cp, "2"}, {"МН"_cp, "2"}, {"МД"_cp, "20170305"}, {"МГ"_cp, "2017"}, {"ФН"_cp, "7"},
             {"ФФ"_cp, "Петрова"_cp}, {"ФИ"_cp, "Анна"_cp}, {"ФО"_cp, "Ильинична"_cp}, {"КМ"_cp, "В банк"_cp},
             {"И"_cp, "1"}, {"П"_cp, " "}},
        };
        for (const Props& props : records) {
            // Props are cleared for each record so no field of the previous one is appended again.
            b.PropClear();
            for (auto& [n, v] : props) b.PropAdd(n, v);
            ASSERT_TRUE(b.RecordAppend());
        }
        b.BaseClose();
    }
    fw::TDllDocum doc;
    doc.Candidates = {fixturePath("Doku09a")};
    ASSERT_TRUE(doc.LoadQuiet());
    doc.PathOmBaseSet(OM_FIXTURE_DIR);
    doc.PathBDSet(dir.path());
    doc.PathSysSet(dir.path());
    doc.PathExpSet(dir.path());
    doc.YearSet(2017);
    ASSERT_TRUE(doc.Alarm());

    const char* pictures = std::getenv("OM_PICTURES_DIR");
    const std::filesystem::path png =
        std::filesystem::path(pictures ? std::string(pictures) : dir.path()) / "GardJournal.png";
    bool saved = false;
    ui::WindowState state = ui::wsNormal;
    // Execute holds the modal journal window until it closes, so a one-shot 300 ms timer does the
    // looking: it turns itself off, records the top modal form's state, saves its picture and
    // cancels it.
    ui::Timer closer(nullptr);
    closer.setInterval(300);
    closer.onTimer = [&] {
        closer.setEnabled(false);
        ui::Form* window = ui::application().topModalForm();
        if (!window) return;
        state = window->windowState();
        saved = ui::testing::savePicture(*window, png.string());
        window->setModalResult(ui::mrCancel);
    };
    closer.setEnabled(true);
    // Execute reports success though the window was closed with cancel, and the window must have
    // been maximized.
    EXPECT_TRUE(doc.Execute("", "", 2017));
    EXPECT_TRUE(saved);
    EXPECT_EQ(state, ui::wsMaximized);
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    // Retreat undoes Alarm before the temporary folder is removed.
    doc.Retreat();
}

}  // namespace
