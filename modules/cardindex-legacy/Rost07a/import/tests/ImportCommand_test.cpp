// The card-index window's import command: the chooser, then the protocol
// window adding the chosen cards through the window's own card job, the
// window locked meanwhile, each step logged.
#include <gtest/gtest.h>

#include "ImportFixture.h"
#include "ImportItem.h"
#include "Rost16a/window/Gard.h"
#include "import/FormDRsm.h"
#include "import/ImportCommand.h"
#include "plugin/ModuleWide.h"

using namespace import_test;

namespace {

// Fixture: a head-var item of the test program's type whose paths all point at the temporary
// folder, and a card-index window over it.
class ImportCommand : public ImportTest {
protected:
    std::int32_t id = fw::HeadVarItemNew();
    // The item made by HeadVarItemNew is of the test program's type, so its CardRobNew builds the
    // bridge's job over Bases.
    TImportItem& item = dynamic_cast<TImportItem&>(*rost16a::HeadVarItemGet(id));
    std::unique_ptr<rost16a::TFormGard> window;

    void SetUp() override {
        ImportTest::SetUp();
        fw::ModuleWide() = {};
        // Every path points at the temporary folder, and Bases is copied in before HeadVarAlarm so
        // the item's job sees the package folder.
        item.PathOmBase = item.PathBD = item.PathSys = item.PathExp = dir.path();
        item.Year = 2007;
        item.Bases = bases;
        ASSERT_TRUE(fw::HeadVarAlarm(id));
        ASSERT_TRUE(item.GardUse->BaseControl(false, false, false));
        window = rost16a::GardFormCreate(id);
        // Picking is switched off for the window's view.
        window->View().PickMode = false;
    }
    void TearDown() override {
        // Teardown runs in reverse: the window goes first, then the item is retreated and freed.
        window.reset();
        EXPECT_TRUE(fw::HeadVarRetreat(id));
        fw::HeadVarItemFree(id);
        fw::ModuleWide() = {};
        ImportTest::TearDown();
    }

    // The chooser answered by Act, the protocol window closed once its run
    // is over.
    void importRun(const std::function<void(rost07a::TFormDRsm&)>& Act, bool Protocol) {
        // Protocol is false when the chooser is cancelled and no protocol window is expected.
        ui::testing::onModal([&](ui::Form& f) {
            Act(dynamic_cast<rost07a::TFormDRsm&>(f));
            return ui::mrNone;
        });
        if (Protocol)
            ui::testing::onModal([](ui::Form& f) {
                ui::testing::advance(100);
                EXPECT_TRUE(ui::testing::press(f, "Закрыть"_cp));
                return ui::mrNone;
            });
        rost07a::ImportCommand(item, *window);
    }
    std::vector<std::string> instanceCardNumbers() const {
        std::vector<std::string> numbers;
        // Reads the card base past its SystemCount records and keeps each non-empty ФН value in
        // file order.
        for (const Props& card : base_records::readAfter(item.YearFolder + item.FileName + item.FileExt, item.GardUse->SystemCount))
            if (!valueOf(card, "ФН"_cp).empty()) numbers.push_back(valueOf(card, "ФН"_cp));
        return numbers;
    }
    std::vector<std::string> importLines() const {
        std::vector<std::string> lines;
        // Keeps only the import command's own log lines.
        for (const std::string& line : logLines())
            if (line.starts_with("- Выбор"_cp) || line.starts_with("- Выполнение"_cp) || line.starts_with("Импорт"_cp))
                lines.push_back(line);
        return lines;
    }
};

// All three are marked, so the cards follow file order 12, 7, 3. The lock is released once the
// command returns.
TEST_F(ImportCommand, ChosenEmployeesBecomeCardsWithTheWindowLockedMeanwhile) {
    rostumWrite(threeEmployees());
    importRun(
        [&](rost07a::TFormDRsm& f) {
            EXPECT_EQ(window->View().formLockCount(), 1);
            f.CheckBoxARusViaForm->setChecked(false);
            f.MarksSet("1");
            EXPECT_TRUE(ui::testing::press(f, "Импорт"_cp));
        },
        true);
    EXPECT_EQ(instanceCardNumbers(), (std::vector<std::string>{"12", "7", "3"}));
    EXPECT_EQ(window->View().formLockCount(), 0);
    EXPECT_EQ(importLines(), (std::vector<std::string>{"Импорт..."_cp, "- Выбор списка личных карточек..."_cp,
                                                       "- Выбор списка личных карточек выполнен"_cp,
                                                       "- Выполнение импорта..."_cp,
                                                       "- Выполнение импорта завершено"_cp, "Импорт завершен"_cp}));
}

// A cancelled chooser adds no cards, and the log shows the cancel line instead of the import
// lines.
TEST_F(ImportCommand, ACancelledChoiceAddsNothing) {
    rostumWrite(threeEmployees());
    importRun([](rost07a::TFormDRsm& f) { EXPECT_TRUE(ui::testing::press(f, "Отмена"_cp)); }, false);
    EXPECT_TRUE(instanceCardNumbers().empty());
    EXPECT_EQ(importLines(), (std::vector<std::string>{"Импорт..."_cp, "- Выбор списка личных карточек..."_cp,
                                                       "- Выбор списка личных карточек отменен"_cp,
                                                       "Импорт завершен"_cp}));
}

}  // namespace
