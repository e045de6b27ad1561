// The build of 2007 in the test program itself: its instance on the card
// index's, its window's run with four system modules, and the window's
// import commands and switches.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseRecords.h"
#include "OldBases/OldGardRob.h"
#include "OldBuildFixture.h"
#include "Rost07a/HeadVar.h"
#include "Rost07a/import/FormDRsm.h"
#include "RostumRows.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

// Fixture over the shared older-build base with the 2007 instance record; its helpers handle the
// four import controls alike, whether each is a menu item or a control.
class Rost07aTest : public OldBuildTest<rost07a::THeadVarItem, 2007> {
protected:
    // The edit-menu item, the glyph button, the tool button and the popup item, in that order;
    // only the switch test asserts each is found before using it.
    const std::vector<ui::Component*> importControls() const {
        return {window->findComponent("MenuEditImport"), window->findComponent("BitBtnImport"),
                window->findComponent("ToolButtonImport"), window->findComponent("PopupMenuImport")};
    }
    // Every component passed must be a menu item or a control: the second cast is dereferenced
    // unchecked.
    static bool enabled(const ui::Component* c) {
        if (auto* item = dynamic_cast<const ui::MenuItem*>(c)) return item->enabled();
        return dynamic_cast<const ui::Control*>(c)->enabled();
    }
    static std::string hint(const ui::Component* c) {
        if (auto* item = dynamic_cast<const ui::MenuItem*>(c)) return item->hint();
        return dynamic_cast<const ui::Control*>(c)->hint();
    }
    // Returning the void click ends the call, so a menu item never reaches the control path.
    static void click(ui::Component* c) {
        if (auto* item = dynamic_cast<ui::MenuItem*>(c)) return item->click();
        dynamic_cast<ui::Control*>(c)->click();
    }
};

TEST_F(Rost07aTest, FirstAlarmFindsTheOldPackageWithTheSwitchOn) {
    // Alarms the instance id made by the fixture; the checks after it read the folders it derived
    // from the temporary folder.
    ASSERT_TRUE(fw::HeadVarAlarm(id));
    EXPECT_EQ(item.YearFolder, dir.path() + "Tamo/Data/2007/");
    // The card base file takes the module's FileName, Main, inside the year folder.
    EXPECT_EQ(item.GardUse->FileName(), dir.path() + "Tamo/Data/2007/Main.OmB");
    EXPECT_EQ(item.Bases.Folder, dir.path() + "Rostum/");
    EXPECT_TRUE(item.Bases.Sync);
    ASSERT_TRUE(item.Fero08a);
    // The code-book module's first candidate lies in the Corix folder.
    EXPECT_EQ(item.Fero08a->Candidates.front(), dir.path() + "Corix/Fero08a.so");
}

// Categories, code books, service periods, addresses and reference books:
// the card editor picks its codes through the last.
TEST_F(Rost07aTest, RunLoadsFiveModulesInOrderAndReleasesThemInReverse) {
    expectTheOlderBuildsRun();
}

TEST_F(Rost07aTest, ServiceMenuHasTheSwitchesAndNoBankList) {
    windowOpen(2007);
    EXPECT_EQ(serviceMenuNames(),
              (std::vector<std::string>{"MenuServFindErr", "MenuServSet", "MenuServPrnList", "MenuServ01",
                                        "MenuServSyncOld", "MenuServImportEnable", "MenuServDelEnable",
                                        "MenuServARusEnable"}));
    const ui::MenuItem& sync = menuItem("MenuServSyncOld");
    EXPECT_EQ(sync.caption(), "Синхронизация с БД старых программ"_cp);
    EXPECT_EQ(sync.hint(),
              "Отметка должна  быть установлена, снимается только перед удалением карточек для их повторного импорта"_cp);
    // The sync switch starts ticked, matching Bases.Sync after the alarm, while the import switch
    // below starts off.
    EXPECT_TRUE(sync.checked());
    const ui::MenuItem& importEnable = menuItem("MenuServImportEnable");
    EXPECT_EQ(importEnable.caption(), "Разрешить импорт"_cp);
    EXPECT_EQ(importEnable.hint(), "Разрешить импорт"_cp);
    EXPECT_FALSE(importEnable.checked());
    EXPECT_EQ(menuItem("MenuEditImport").caption(), "Импорт"_cp);
    EXPECT_EQ(menuItem("PopupMenuImport").caption(), "Импорт"_cp);
    // Only the button's caption carries an ampersand, which marks its accelerator letter.
    EXPECT_EQ(dynamic_cast<ui::GlyphButton*>(window->findComponent("BitBtnImport"))->caption(), "И&мпорт"_cp);
    EXPECT_FALSE(window->PanelFIOforFNSPFR->visible());
}

// The import waits for its switch, and like every service command for a
// window that is not picking.
TEST_F(Rost07aTest, ImportCommandsFollowTheirSwitch) {
    windowOpen(2007);
    ui::MenuItem& importEnable = menuItem("MenuServImportEnable");
    // Before the switch is ticked, all four are disabled and all share one hint.
    for (const ui::Component* c : importControls()) {
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(enabled(c)) << c->name();
        EXPECT_EQ(hint(c), "Импорт данных из Фаюлии"_cp) << c->name();
    }
    // Ticking the one switch enables all four at once.
    importEnable.click();
    EXPECT_TRUE(importEnable.checked());
    for (const ui::Component* c : importControls()) EXPECT_TRUE(enabled(c)) << c->name();

    // Setting pick mode alone changes nothing until ControlsUpdate runs; after it, both switches
    // and the import controls are disabled.
    window->View().PickMode = true;
    window->ControlsUpdate(fw::kItemKind, false);
    EXPECT_FALSE(importEnable.enabled());
    EXPECT_FALSE(menuItem("MenuServSyncOld").enabled());
    for (const ui::Component* c : importControls()) EXPECT_FALSE(enabled(c)) << c->name();

    // Leaving pick mode and refreshing makes the switch usable again; unticking it then disables
    // the controls, so outside pick mode the switch alone governs them.
    window->View().PickMode = false;
    window->ControlsUpdate(fw::kItemKind, false);
    importEnable.click();
    EXPECT_FALSE(importEnable.checked());
    for (const ui::Component* c : importControls()) EXPECT_FALSE(enabled(c)) << c->name();
}

// Each of the four runs the one import; a disabled one runs nothing.
TEST_F(Rost07aTest, EveryImportControlRunsTheImport) {
    windowOpen(2007);
    // Lines logged under the Rost07a prefix are read back through texts(log).
    DayLog log(dir.path() + "log/", "Rost07a: ", 0);
    // With the switch off, clicks on all four leave the log empty.
    for (ui::Component* c : importControls()) click(c);
    EXPECT_TRUE(texts(log).empty());
    menuItem("MenuServImportEnable").click();
    for (ui::Component* c : importControls()) {
        SCOPED_TRACE(c->name());
        // Lines from the earlier controls are counted first and skipped, so each control is
        // checked against only its own five lines.
        const std::size_t before = texts(log).size();
        // Queued before the click because the box is modal; the Отмена answer cancels the choice.
        answerBox("Отмена"_cp);  // the package's folder holds no Rostum.dbf
        click(c);
        const std::vector<std::string> lines = texts(log);
        // Start, choice attempt, missing base, cancelled choice and end, in exactly that order.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + std::ptrdiff_t(before), lines.end()),
                  (std::vector<std::string>{"Импорт..."_cp, "- Выбор списка личных карточек..."_cp,
                                            "- Нет БД программы \"Фаюлия\""_cp,
                                            "- Выбор списка личных карточек отменен"_cp, "Импорт завершен"_cp}));
    }
}

TEST_F(Rost07aTest, UntickingTheSwitchAsksFirstAndTheInstanceFollows) { expectUntickingAsks(2007); }

// Cards saved in the window reach the package through its job.
TEST_F(Rost07aTest, WindowsCardJobIsTheWriteBackJob) {
    windowOpen(2007);
    // The window's record job must be the old-bases one.
    auto* rob = dynamic_cast<oldbases::TGardRob*>(&window->View().Rob());
    ASSERT_NE(rob, nullptr);
    // Compared by address: the job must hold the instance's own schema object.
    EXPECT_EQ(rob->Schema, item.GardUse.get());
}

// The import through the window: the chooser, then the protocol window
// adding the chosen employees through the window's own card job, with the
// window locked meanwhile and every step logged.
class Rost07aImport : public Rost07aTest {
protected:
    void SetUp() override {
        Rost07aTest::SetUp();
        // Written into the folder the alarm set as Bases.Folder, with Yakovlev, Borisova and
        // Abramov in that file order.
        import_test::packageWrite(dir.path() + "Rostum/", import_test::threeEmployees());
        windowOpen(2007);
        ASSERT_TRUE(item.GardUse->BaseControl(false, false, false));  // as the window's run makes it
        // Ticks the import switch so BitBtnImport is enabled when importRun clicks it.
        menuItem("MenuServImportEnable").click();
    }
    // The chooser answered by Act, the protocol window (when one opens)
    // closed once its run is over; the log lines of the import.
    std::vector<std::string> importRun(const std::function<void(rost07a::TFormDRsm&)>& Act, bool Protocol) {
        DayLog log(dir.path() + "log/", "Rost07a: ", 0);
        // Handlers serve the modal forms in the order they open: the chooser first, then the
        // protocol window if one is queued.
        ui::testing::onModal([&](ui::Form& f) {
            // While the chooser is up the window holds exactly one lock, and the lock is gone
            // again once the click returns.
            EXPECT_EQ(window->View().formLockCount(), 1);
            Act(dynamic_cast<rost07a::TFormDRsm&>(f));
            // The chooser's outcome comes from the button Act presses, not from this result.
            return ui::mrNone;
        });
        if (Protocol)
            ui::testing::onModal([](ui::Form& f) {
                ui::testing::advance(100);
                EXPECT_TRUE(ui::testing::press(f, "Закрыть"_cp));
                return ui::mrNone;
            });
        click(window->findComponent("BitBtnImport"));
        EXPECT_EQ(window->View().formLockCount(), 0);
        std::vector<std::string> lines;
        // Only the step lines are kept, those starting with "- Выбор", "- Выполнение" or "Импорт",
        // so the expectations need not list the other lines of the import.
        for (const std::string& line : texts(log))
            if (line.starts_with("- Выбор"_cp) || line.starts_with("- Выполнение"_cp) || line.starts_with("Импорт"_cp))
                lines.push_back(line);
        return lines;
    }
    std::vector<std::string> cardNumbers() const {
        std::vector<std::string> numbers;
        // Records after the schema's SystemCount are the cards; each one with a non-empty ФН gives
        // its number, in file order.
        for (const auto& card : base_records::readAfter(item.GardUse->FileName(), item.GardUse->SystemCount))
            for (const auto& [field, value] : card)
                if (field == "ФН"_cp && !value.empty()) numbers.push_back(value);
        return numbers;
    }
};

TEST_F(Rost07aImport, ChosenEmployeesBecomeCardsInFileOrder) {
    const std::vector<std::string> lines = importRun(
        [](rost07a::TFormDRsm& f) {
            f.CheckBoxARusViaForm->setChecked(false);  // no address dialogs
            // All three employees become cards, so marking with "1" selects every row here.
            f.MarksSet("1");
            EXPECT_TRUE(ui::testing::press(f, "Импорт"_cp));
        },
        true);
    // The cards follow Rostum.dbf's order 12, 7, 3, not the chooser's sorted-by-surname order,
    // which would put 3 first.
    EXPECT_EQ(cardNumbers(), (std::vector<std::string>{"12", "7", "3"}));
    // Unticking the address box leaves the job's AddressCheck off after the run.
    EXPECT_FALSE(dynamic_cast<oldbases::TGardRob&>(window->View().Rob()).AddressCheck);
    // The successful sequence: choice done, import started and finished, then the overall end.
    EXPECT_EQ(lines, (std::vector<std::string>{"Импорт..."_cp, "- Выбор списка личных карточек..."_cp,
                                               "- Выбор списка личных карточек выполнен"_cp,
                                               "- Выполнение импорта..."_cp, "- Выполнение импорта завершено"_cp,
                                               "Импорт завершен"_cp}));
}

TEST_F(Rost07aImport, ACancelledChoiceAddsNothing) {
    // No protocol window follows a cancel, so no second handler is queued.
    const std::vector<std::string> lines =
        importRun([](rost07a::TFormDRsm& f) { EXPECT_TRUE(ui::testing::press(f, "Отмена"_cp)); }, false);
    // No record after the system ones carries a tab number.
    EXPECT_TRUE(cardNumbers().empty());
    EXPECT_EQ(lines, (std::vector<std::string>{"Импорт..."_cp, "- Выбор списка личных карточек..."_cp,
                                               "- Выбор списка личных карточек отменен"_cp, "Импорт завершен"_cp}));
}

}  // namespace
