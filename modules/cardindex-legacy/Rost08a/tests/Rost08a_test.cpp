// The build of 2008 to 2015 in the test program itself: its instance, its
// window's run with the five system modules, and the window's commands on
// the older package.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "BaseRecords.h"
#include "OldBases/OldGardRob.h"
#include "OldBases/OldServiceMenu.h"
#include "DayLog.h"
#include "OldBuildFixture.h"
#include "Rost08a/HeadVar.h"
#include "Rost08a/OldCommands.h"
#include "Rost16a/CardRecord.h"
#include "Rost16a/bulk/FormBulkSet.h"
#include "Rost16a/check/FormFindErr.h"
#include "Rost16a/editor/FormCtgrCard.h"
#include "Rost16a/editor/FormGardCard.h"
#include "Rost16a/editor/FormNBFvCard.h"
#include "Rost16a/window/Gard.h"
#include "cards/RunModules.h"
#include "TempFolder.h"
#include "journal/GardUse.h"
#include "plugin/ModuleWide.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
namespace fs = std::filesystem;

class Rost08aTest : public OldBuildTest<rost08a::THeadVarItem, 2012> {};

TEST_F(Rost08aTest, FirstAlarmDerivesTheFoldersAndFindsTheOldPackage) {
    ASSERT_TRUE(fw::HeadVarAlarm(id));
    const std::string root = dir.path();
    EXPECT_EQ(item.ProgramFolder, root + "Tamo/");
    EXPECT_EQ(item.DllFolder, root + "Tamo/Dll/");
    EXPECT_EQ(item.YearFolder, root + "Tamo/Data/2012/");
    EXPECT_TRUE(fs::is_directory(item.YearFolder));
    EXPECT_EQ(item.LocalData, root + "Tamo/Data/");
    // The roots the document modules are handed.
    EXPECT_EQ(item.PathOmBase, root);
    EXPECT_EQ(item.PathBD, root);
    EXPECT_EQ(item.PathSys, root);
    EXPECT_EQ(item.PathExp, root);
    EXPECT_EQ(item.Bases.Folder, root + "Rostum/");
    EXPECT_TRUE(item.Bases.Sync);
    ASSERT_TRUE(item.Fero08a);
    EXPECT_EQ(item.Fero08a->Candidates.front(), root + "Corix/Fero08a.so");
}

TEST_F(Rost08aTest, RunLoadsTheFiveModulesInOrderAndReleasesThemInReverse) {
    expectTheOlderBuildsRun();
}

TEST_F(Rost08aTest, MissingModuleEndsTheRunAfterReleasingThoseLoaded) {
    fs::remove(dir.path() + "Corix/Gumo08a.so");
    ASSERT_TRUE(fw::HeadVarAlarm(id));
    DayLog log(dir.path() + "log/", "Rost08a: ", 1);
    journal();
    SeenBox box;
    answerBox("Отмена"_cp, &box);
    fw::TRunModules modules(item.RunModules());
    EXPECT_FALSE(modules.Load());
    EXPECT_NE(box.text.find("Gumo08a"), std::string::npos);
    EXPECT_EQ(journal(), "Fero08a.LogDisable;Zami08a.LogDisable;");
    const std::vector<std::string> expected = {"Загрузка модулей..."_cp, "- Категории"_cp,
                                               "- DBF-Справочники"_cp,   "- DBF-Справочники"_cp,
                                               "- Категории"_cp,         "Выгрузка модулей завершена"_cp};
    EXPECT_EQ(texts(log), expected);
}

TEST_F(Rost08aTest, ServiceMenuHasTheOldPackageCommandsAndNoBankList) {
    windowOpen(2012);
    std::vector<std::string> names;
    for (const ui::MenuItem* i : window->MenuServ->items()) names.push_back(i->name());
    EXPECT_EQ(names, (std::vector<std::string>{"MenuServFindErr", "MenuServSet", "MenuServPrnList", "MenuServCopyOld",
                                               "MenuServ01", "MenuServSyncOld", "MenuServDelEnable",
                                               "MenuServARusEnable"}));
    EXPECT_EQ(menuItem("MenuServCopyOld").caption(), "Резервное копирование БД старых программ..."_cp);
    EXPECT_EQ(menuItem("MenuServSyncOld").caption(), "Синхронизация с БД старых программ"_cp);
    EXPECT_TRUE(menuItem("MenuServCopyOld").enabled());
}

// From 2015 the switch is held off, whatever it was.
TEST_F(Rost08aTest, SwitchFollowsTheWorkingYear) {
    struct Case {
        int year;
        bool enabled, on;
    };
    for (const Case c : {Case{2008, true, true}, Case{2014, true, true}, Case{2015, false, false}}) {
        SCOPED_TRACE(c.year);
        windowOpen(c.year);
        item.Bases.Sync = true;
        window->ControlsUpdate(fw::kItemKind, false);
        const ui::MenuItem& sync = menuItem("MenuServSyncOld");
        EXPECT_EQ(sync.enabled(), c.enabled);
        EXPECT_EQ(sync.checked(), c.on);
        EXPECT_EQ(item.Bases.Sync, c.on);
        window.reset();
        ASSERT_TRUE(fw::HeadVarRetreat(id));
    }
    ASSERT_TRUE(fw::HeadVarAlarm(id));  // for the tear-down
}

TEST_F(Rost08aTest, UntickingTheSwitchAsksFirst) { expectUntickingAsks(2012); }

// A disabled item changes nothing, but the switch still takes its state.
TEST_F(Rost08aTest, DisabledSwitchItemOnlyHandsItsStateOver) {
    windowOpen(2012);
    ui::MenuItem& sync = menuItem("MenuServSyncOld");
    sync.setEnabled(false);
    item.Bases.Sync = false;
    oldbases::SyncOldClick(item.Bases, sync);
    EXPECT_TRUE(sync.checked());
    EXPECT_TRUE(item.Bases.Sync);
}

// Cards saved and deleted in the window reach the package through the job;
// the job follows the instance's switch.
TEST_F(Rost08aTest, WindowsCardJobWritesBackUnderTheInstancesSwitch) {
    windowOpen(2015);
    auto* rob = dynamic_cast<oldbases::TGardRob*>(&window->View().Rob());
    ASSERT_NE(rob, nullptr);
    DayLog log(dir.path() + "log/", "Rost08a: ", 0);
    oldbases::TOldReport report;
    om::PropList card;
    card.ValueSet("ФН"_cp, "15");
    oldbases::OldBasesCardWrite(item.Bases, card, report);
    EXPECT_EQ(texts(log), std::vector<std::string>{"- Запись в старые БД отключена"_cp});
}

// The common-data setters write their cards through the same job, so the
// package follows them too.
TEST_F(Rost08aTest, BulkSettersWriteThroughTheWriteBackJob) {
    windowOpen(2012);
    for (const rost16a::BulkMember* member : {&rost16a::StagMember(), &rost16a::NBFvMember()}) {
        const auto form = rost16a::BulkSetCreate(id, *member);
        EXPECT_NE(dynamic_cast<oldbases::TGardRob*>(&form->View().Rob()), nullptr);
        EXPECT_EQ(form->View().Rob().Schema, item.GardUse.get());
    }
}

TEST_F(Rost08aTest, BackupCommandAsksBeforeCopyingThePackagesTables) {
    windowOpen(2012);
    answerBoxExpect("Внимание!"_cp, "старой программы \"Фаюлия\""_cp, "Нет"_cp);
    menuItem("MenuServCopyOld").click();
    EXPECT_TRUE(fs::is_empty(dir.path() + "Rostum"));
}

// The list has no picture of a name-variant mark: these cards have none.
TEST_F(Rost08aTest, ListHasTheRowPicturesOnly) {
    windowOpen(2012);
    for (int picture : {7, 8}) {
        SCOPED_TRACE(picture);
        const ui::Bitmap* bitmap = nullptr;
        ui::Color transparent{};
        window->View().imageList().Find(picture, bitmap, transparent);
        EXPECT_EQ(bitmap != nullptr, picture < 8);
    }
}

// The category and contribution-code dialogs ask their books on 1 January of
// the working year, whatever the period's start.
TEST_F(Rost08aTest, PeriodDialogsAskTheBooksOnTheFirstOfJanuary) {
    ASSERT_TRUE(fw::HeadVarAlarm(id));
    fw::TRunModules modules(item.RunModules());
    ASSERT_TRUE(modules.Load());
    modules.Activate();
    struct Dialog {
        const char* name;
        const char* button;
        std::function<bool(std::string& Start)> run;
        std::string picker;
    };
    const std::vector<Dialog> dialogs = {
        {"category", "ButtonCategory",
         [this](std::string& Start) {
             std::string end, code = "НР"_cp;
             return om::CloneFormCreate<rost16a::TFormCtgrCard>(nullptr, id)->EditPeriod(Start, end, code);
         },
         "Xano10a.ExecutePeriodK(20120101);"},
        {"contribution code", "ButtonNBFvKod",
         [this](std::string& Start) {
             std::string end, code = "НР"_cp, ops, oms, oss;
             return rost16a::NBFvCardCreate(id)->EditPeriod(Start, end, code, ops, oms, oss);
         },
         "Xano10a.NBFvExecutePeriodK(20120101);"},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        journal();
        ui::testing::onModal([&d](ui::Form& f) {
            dynamic_cast<ui::Button&>(*f.findComponent(d.button)).click();
            return int(ui::mrCancel);
        });
        std::string start = "20120601";
        EXPECT_FALSE(d.run(start));
        const std::string calls = journal();
        EXPECT_NE(calls.find(d.picker), std::string::npos) << calls;
        EXPECT_NE(calls.find("(20120101)"), std::string::npos) << calls;
        EXPECT_EQ(calls.find("20120601"), std::string::npos) << calls;
    }
}

// The category edited in the card is shown from its book entry valid on 1
// January of the working year; a pick there keeps the picked entry's code,
// shows it with its name and writes the log line; a code the book lacks
// keeps an empty name.
TEST_F(Rost08aTest, CardCategoryIsShownAndPickedOnTheFirstOfJanuary) {
    ASSERT_TRUE(fw::HeadVarAlarm(id));
    fw::TRunModules modules(item.RunModules());
    ASSERT_TRUE(modules.Load());
    modules.Activate();
    DayLog log(dir.path() + "log/", "Rost08a: ", 0);
    auto editor = std::make_unique<rost16a::TFormGardCard>(nullptr, item.Features());
    editor->InstanceId = id;
    editor->SchemaSet(item.GardUse.get());
    om::PropList card;
    rost16a::CardFormFill(editor->Data, card);
    editor->DataShow();
    EXPECT_EQ(editor->EditSpecialPFCategory->text(), "---=== ОТСУТСТВУЕТ ===---"_cp);
    journal();
    editor->ButtonSpecialPFCategory->click();
    EXPECT_EQ(editor->EditSpecialPFCategory->text(), "НР - \"НАЕМНЫЕ РАБОТНИКИ\""_cp);  // the edit shows capitals
    EXPECT_EQ(editor->Data.Editor.KeptValue("ПКат"_cp), "НР"_cp);
    const std::string calls = journal();
    EXPECT_NE(calls.find("Xano10a.ExecutePeriodK(20120101);"), std::string::npos) << calls;
    EXPECT_NE(calls.find("Xano10a.FindKOfPeriodKod(20120101);"), std::string::npos) << calls;
    const std::vector<std::string> lines = texts(log);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "- Категория выбрана. Код \"НР\" (301)"_cp), lines.end());
    // A code the book does not hold on that day is shown without a name.
    card.ValueSet("ПКат"_cp, "ЗЗ"_cp);
    rost16a::CardFormFill(editor->Data, card);
    editor->DataShow();
    EXPECT_EQ(editor->EditSpecialPFCategory->text(), "ЗЗ - \"\""_cp);
}

// The whole-index check offers its category option in these years.
TEST_F(Rost08aTest, CheckOffersTheCategoryOption) {
    ASSERT_TRUE(fw::HeadVarAlarm(id));
    const auto check = rost16a::FindErrCreate(nullptr, id);
    EXPECT_TRUE(check->CheckBoxCategory->enabled());
    EXPECT_TRUE(check->CheckBoxCategory->checked());
    EXPECT_TRUE(check->Kinds().Category);
    EXPECT_FALSE(check->CheckBoxCtgr->enabled());
}

// A card that carries a name variant (taken over from a later year's base,
// say) shows no panel of name variants in these years.
TEST_F(Rost08aTest, SelectedCardShowsNoNameVariants) {
    ASSERT_TRUE(fw::HeadVarAlarm(id));
    ASSERT_TRUE(item.GardUse->BaseControl(false, false, false));
    const std::string code = "20121";
    base_records::append(item.YearFolder + "Main.OmB", {{{"К"_cp, code}, {"ФН"_cp, "8"}, {"ФФ"_cp, "ПЕТРОВ"_cp},
                                                         {"П"_cp, " "}, {"ФФп"_cp, "ПЕТРОФФ"_cp}}});
    for (int n = 0; n < 4; ++n)
        std::ofstream(item.YearFolder + "Modify0" + std::to_string(n) + "._OK") << "2012.01.01 00:00:00.000";
    window = rost16a::GardFormCreate(id);
    window->Chooser().Path = "\\ ";
    bool seen = false;
    ui::testing::onModal([&](ui::Form&) {
        fw::TGardView& view = window->View();
        view.RowSelect(view.itemCode().ItemFind(fw::kItemKind, code));
        view.ClickNotify();
        seen = view.RowSelected() >= 0;
        EXPECT_FALSE(window->PanelFIOforFNSPFR->visible());
        return ui::mrCancel;
    });
    window->RunMaximized(true, true, true);
    EXPECT_TRUE(seen);
}

}  // namespace
