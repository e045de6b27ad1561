// A document module made of the frame alone (the fixture Doku09a), driven
// through the plug-in protocol as the main program and the card index drive
// it, with a fixture card index that knows card 12.
#include <gtest/gtest.h>

#include <filesystem>

#include "AnswerBox.h"
#include "FixtureDll.h"
#include "TempFolder.h"
#include "db/OmBase.h"
#include "host/DllDocum.h"
#include "strings/OmDate.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using om::operator""_cp;

namespace {

class DocModuleTest : public ::testing::Test {
protected:
    TempFolder dir;
    fw::TDllDocum doc;

    // Base folder: the fixture folder, whose Tamo/ holds the card index.
    void SetUp() override {
        ui::testing::reset();
        doc.Candidates = {fixturePath("Doku09a")};
        ASSERT_TRUE(doc.LoadQuiet());
        start(OM_FIXTURE_DIR);
    }
    void start(const std::string& base) {
        doc.PathOmBaseSet(base);
        doc.PathBDSet(dir.path());
        doc.PathSysSet(dir.path());
        doc.PathExpSet(dir.path());
        doc.YearSet(2017);
        ASSERT_TRUE(doc.Alarm());
    }
    void TearDown() override {
        doc.Retreat();
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    std::string journal() const { return dir.path() + "Tamo/Data/2017/Sprv.OmB"; }

    // What the journal window showed when it opened.
    struct Seen {
        std::string caption;
        ui::WindowState state = ui::wsNormal;
        std::string addCaption;
        int rows = -1;
    };
    static ui::testing::Answer look(Seen& seen) {
        return [&seen](ui::Form& f) {
            seen.caption = f.caption();
            seen.state = f.windowState();
            if (auto* add = dynamic_cast<ui::MenuItem*>(f.findComponent("MenuEditCardAdd")))
                seen.addCaption = add->caption();
            if (auto* list = dynamic_cast<ui::ListBox*>(f.findComponent("PanelMainOmColLiListBox")))
                seen.rows = list->count();
            return ui::mrCancel;
        };
    }
};

TEST_F(DocModuleTest, ExecuteTitlesTheJournalByItsNouns) {
    Seen seen;
    ui::testing::onModal(look(seen));
    EXPECT_TRUE(doc.Execute("", "", 0));
    EXPECT_EQ(seen.caption, "Справки"_cp);
    EXPECT_EQ(seen.state, ui::wsMaximized);
    EXPECT_EQ(seen.addCaption, "Добавить справку"_cp);
    EXPECT_TRUE(std::filesystem::exists(journal()));
}

TEST_F(DocModuleTest, ExecuteForAnEmployeeAndAYear) {
    Seen seen;
    ui::testing::onModal(look(seen));
    EXPECT_TRUE(doc.Execute("", "\\ \\12", 2017));
    EXPECT_EQ(seen.caption, "Справки (Иванов Пётр Сергеевич) за 2017 год"_cp);
    ui::testing::onModal(look(seen));
    EXPECT_TRUE(doc.Execute("Мои справки"_cp, "", 0));
    EXPECT_EQ(seen.caption, "Мои справки"_cp);
}

// A certificate added in a journal opened for card 12 is that employee's,
// filled from the card index; the card index's later calls find it.
TEST_F(DocModuleTest, DocumentAddedEndToEnd) {
    Seen after;
    ui::testing::onModal([](ui::Form& f) {
        auto* add = dynamic_cast<ui::MenuItem*>(f.findComponent("MenuEditCardAdd"));
        EXPECT_TRUE(add && add->enabled());
        if (add) add->click();
        return ui::mrNone;  // the journal stays open
    });
    ui::testing::onModal([](ui::Form& editor) {  // the certificate's editor
        EXPECT_EQ(editor.caption(), "Добавление справки"_cp);
        auto* number = dynamic_cast<ui::Edit*>(editor.findComponent("EditNum"));
        if (number) number->setText("15");
        auto* date = dynamic_cast<ui::Edit*>(editor.findComponent("EditDocDate"));
        EXPECT_TRUE(date && date->text() == om::YMDToDMY(om::TodayYMD()));  // a new one is of today
        if (date) date->setText("01.03.2017");
        EXPECT_TRUE(ui::testing::press(editor, "Сохранить"_cp));
        return ui::mrNone;
    });
    ui::testing::onModal(look(after));
    EXPECT_TRUE(doc.Execute("", "\\ \\12", 2017));
    EXPECT_EQ(after.rows, 1);

    om::TOmBase base;
    base.FileNameSet(journal());
    ASSERT_TRUE(base.BaseOpen());
    ASSERT_TRUE(base.RecordLast() && base.RecordRead());
    EXPECT_EQ(base.ValueGet("МН"_cp, ""), "15");
    EXPECT_EQ(base.ValueGet("ФК"_cp, ""), "\\ \\12");
    EXPECT_EQ(base.ValueGet("ФН"_cp, ""), "0012");
    EXPECT_EQ(base.ValueGet("ФФ"_cp, ""), "Иванов"_cp);
    EXPECT_EQ(base.ValueGet("МД"_cp, ""), "20170301");
    EXPECT_EQ(base.ValueGet("МГ"_cp, ""), "2017");
    base.BaseClose();

    std::int32_t max = 3;
    EXPECT_TRUE(doc.FindNumMax(max));
    EXPECT_EQ(max, 15);
    EXPECT_EQ(doc.PerformDelete("\\4\\12"), 0);
    ASSERT_TRUE(base.BaseOpen());
    ASSERT_TRUE(base.RecordLast() && base.RecordRead());
    EXPECT_EQ(base.ValueGet("ФК"_cp, "-"), "-");
    base.BaseClose();
}

// Without the card index nothing opens: its missing-module box, and false.
TEST(DocModuleAlone, ExecuteWithoutCardIndex) {
    ui::testing::reset();
    TempFolder dir;
    fw::TDllDocum doc;
    doc.Candidates = {fixturePath("Doku09a")};
    ASSERT_TRUE(doc.LoadQuiet());
    doc.PathOmBaseSet(dir.path());
    doc.PathBDSet(dir.path());
    doc.PathSysSet(dir.path());
    doc.PathExpSet(dir.path());
    ASSERT_TRUE(doc.Alarm());
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(doc.Execute("", "", 0));
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    EXPECT_NE(seen.text.find("Rost16a.so"), std::string::npos) << om::cp1251ToUtf8(seen.text);
    doc.Retreat();
    EXPECT_TRUE(ui::testing::unanswered().empty());
    ui::testing::reset();
}

}  // namespace
