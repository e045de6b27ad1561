// The generated-file window: its work run once it shows, the drive menu,
// the save under the prescribed name, and the name broken for the boxes.
#include <gtest/gtest.h>

#include "AnswerBox.h"
#include "FileBytes.h"
#include "TempFolder.h"
#include "genfile/FormEFFile.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

// Run is the work the window starts after it shows: it checks the progress panel is up, counts its
// calls so a test can see it ran once, and leaves two lines for LinesGet.
class Generated : public fw::TFormEFFile {
public:
    void Run() override {
        EXPECT_TRUE(PanelProgress->visible());
        ++runs;
        LineAdd("first");
        LineAdd("second");
    }
    int runs = 0;
};

class FormEFFile : public ::testing::Test {
protected:
    TempFolder dir;
    Generated window;

    void SetUp() override { ui::testing::reset(); }
    // Every box a test queued must have been asked for by the end, so a box the code never shows
    // fails the test.
    void TearDown() override {
        expectEveryBoxAnswered();
        ui::testing::reset();
    }
};

TEST_F(FormEFFile, TheWorkRunsOnceAfterShowingAndTheDrivesAreOffered) {
    // The handler runs while the window is modal: no work has run yet, 300 ms of test time starts
    // it once and the progress panel is hidden, and the close button ends the loop with the cancel
    // that DiskMenuFill returns.
    ui::testing::onModal([&](ui::Form& f) {
        EXPECT_EQ(window.runs, 0);
        ui::testing::advance(300);
        EXPECT_EQ(window.runs, 1);
        EXPECT_FALSE(window.PanelProgress->visible());
        EXPECT_TRUE(ui::testing::press(f, "Закрыть"_cp));
        return ui::mrNone;
    });
    EXPECT_EQ(window.DiskMenuFill(), ui::mrCancel);
    EXPECT_EQ(window.LinesGet(), (std::vector<std::string>{"first", "second"}));
    const std::vector<ui::MenuItem*>& drives = window.PopupMenu1->items().items();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front()->caption(), "/");
    EXPECT_EQ(drives.front()->hint(), "Сохранение на диск /"_cp);
}

TEST_F(FormEFFile, ASaveKeepsThePrescribedName) {
    window.LineAdd("line");
    window.SaveDialog1.InitialDir = dir.path();
    window.SaveDialog1.FileName = "Report.txt";
    // The stub picks another name in the same folder; SaveAs must warn, restore Report.txt and
    // write there, so Other.txt never appears.
    window.SaveDialog1.Execute = [&](fw::TSaveDialog& Dialog) {
        Dialog.FileName = dir.path() + "Other.txt";
        return true;
    };
    answerBoxExpect("Внимание!"_cp, "\rИмя файла не должно изменяться!\rБудет восстановлено предписанное имя:\r\""_cp,
                    "Да"_cp);
    answerBoxExpect("Сообщение"_cp, "\"\rсохранен успешно.\r"_cp, "OK");
    EXPECT_TRUE(window.SaveAs());
    EXPECT_EQ(fileBytes(dir.path() + "Report.txt"), "line\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "Other.txt"));
}

TEST_F(FormEFFile, AFailedWriteIsToldAndGivesFalse) {
    // The folder missing does not exist, so the write fails, shows its box and returns false.
    window.SaveDialog1.FileName = dir.path() + "missing/Report.txt";
    answerBoxExpect("Внимание!"_cp, "\rПроизошла ошибка записи файла:\r\""_cp, "Закрыть"_cp);
    EXPECT_FALSE(window.FileWrite({"line"}, true));
}

TEST_F(FormEFFile, ItsLayoutHoldsTogether) {
    EXPECT_EQ(ui::testing::layoutFaults(window), std::vector<std::string>{});
}

TEST(FileNameBroken, LinesOfFortyBrokenAfterASeparatorOrUnderscore) {
    struct Case {
        std::string name, broken;
    };
    // Names over forty characters break after the last slash or underscore in the first forty: in
    // the third, department/ ends at 42, so the break follows the underscore at 31; with no
    // separator, as in the fourth, it falls at 40.
    for (const Case& c : std::vector<Case>{
             {"/tmp/a.txt", "/tmp/a.txt"},
             {"/home/someone/Documents/reports_2007/protocol.txt", "/home/someone/Documents/reports_2007/\rprotocol.txt"},
             {"/home/someone/Documents_of_the_department/x.txt", "/home/someone/Documents_of_the_\rdepartment/x.txt"},
             {std::string(45, 'x'), std::string(40, 'x') + "\r" + std::string(5, 'x')},
         }) {
        EXPECT_EQ(fw::FileNameBroken(c.name), c.broken) << c.name;
    }
}

}  // namespace
