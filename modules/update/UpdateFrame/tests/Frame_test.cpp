// The frame of the download and disk modules: the registry, the log
// banners and the hand-over to the install module (a stand-in that records
// its calls).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "FileBytes.h"
#include "TempFolder.h"
#include "UpdateFrame/TDllDero08a.h"
#include "UpdateFrame/UpdateItem.h"
#include "UpdateFrame/UpdateModule.h"
#include "UpdateLog.h"
#include "plugin/ModuleWide.h"
#include "text/cp1251.h"

using om::operator""_cp;

// Gives the update frame the identity of the module under test; the function-local static means
// every call returns the same object, named Test08a.
const upd::TUpdateModule& upd::ThisModule() {
    static const TUpdateModule module{.Name = "Test08a"};
    return module;
}

namespace {

// A new id is one more than the highest live id, so a freed lower id is not reused: with first = n
// and second = n + 1, freeing first still gives third = n + 2.
TEST(UpdateRegistry, IdIsHighestPlusOneNotLowestFree) {
    const std::int32_t first = upd::UpdateItemNew();
    const std::int32_t second = upd::UpdateItemNew();
    EXPECT_EQ(second, first + 1);
    upd::UpdateItemFree(first);
    EXPECT_EQ(upd::UpdateItemGet(first), nullptr);
    const std::int32_t third = upd::UpdateItemNew();
    EXPECT_EQ(third, second + 1);
    upd::UpdateItemFree(second);
    upd::UpdateItemFree(third);
    EXPECT_EQ(upd::UpdateItemNew(), 0) << "an empty list starts again at 0";
    // Freeing this last id leaves the registry empty again for the tests that follow.
    upd::UpdateItemFree(0);
}

TEST(UpdateRegistry, SettersTouchOnlyTheirInstance) {
    const std::int32_t a = upd::UpdateItemNew();
    const std::int32_t b = upd::UpdateItemNew();
    upd::UpdateItemTextSet(a, "/app/", &upd::TUpdateItem::App);
    upd::UpdateItemTextSet(b, nullptr, &upd::TUpdateItem::App);
    upd::UpdateItemTextSet(b + 100, "/lost/", &upd::TUpdateItem::App);  // not handed out: ignored
    EXPECT_EQ(upd::UpdateItemGet(a)->App, "/app/");
    EXPECT_EQ(upd::UpdateItemGet(b)->App, "");
    // Freeing the id that was never handed out comes before the real frees, so a and b are still
    // released afterwards.
    upd::UpdateItemFree(b + 100);
    upd::UpdateItemFree(a);
    upd::UpdateItemFree(b);
}

TEST(UpdateBanners, EveryEnableAndDisableWritesItsBanner) {
    // Its lines() holds what the calls below write to the log, in order.
    UpdateLog log;
    upd::UpdateLogEnable();  // no log folder stored: the test's own log stays as it is
    // UpdateAlarm(3) writes a start line and a done line around its work and answers true.
    EXPECT_TRUE(upd::UpdateAlarm(3));
    upd::UpdateLogDisable();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"....................Версия=20151111"_cp, "Alarm(3)...",
                                                     "Alarm(3) Done", "::::::::::::::::::::"}));
}

// Each test gets a temporary folder, an item filled with paths and module-wide log settings, and
// the install module writes each call it receives as a line of the file named by DERO_STANDIN_LOG.
class InstallRun : public ::testing::Test {
protected:
    TempFolder dir;
    upd::TUpdateItem item;
    // Initialised after dir because members are built in declaration order, so dir.path() is
    // already valid here.
    std::string record = dir.path() + "calls.txt";

    void SetUp() override {
        setenv("DERO_STANDIN_LOG", record.c_str(), 1);
        // Cleared so a value that an earlier test set cannot change this test's alarm or result.
        unsetenv("DERO_STANDIN_ALARM");
        unsetenv("DERO_STANDIN_RESULT");
        // The folder where the install module is looked up; the missing-module test swaps it for
        // the empty temporary folder.
        item.App = OM_UPDATE_APP;
        item.Data = "/d/";
        item.Source = "/s/";
        item.Omsoft = "/o/";
        item.PrnApp = "prn";
        item.PrnPath = "/p/";
        // These two settings come back as LogPathSet(/log/) and LogLevelSet(5) in the recorded
        // calls.
        fw::ModuleWide().LogFolder = "/log/";
        fw::ModuleWide().LogLevel = 5;
    }
    void TearDown() override {
        // Resets the shared settings so they do not carry over into other tests.
        fw::ModuleWide() = {};
        unsetenv("DERO_STANDIN_LOG");
    }
    std::string calls() const { return fileBytes(record); }
};

TEST_F(InstallRun, HandsOverInOrderAndAnswersTheInstallResult) {
    EXPECT_TRUE(upd::InstallModuleRun(item));
    // Every call after CloneCreate carries 7, the same id that CloneFree(7) releases at the end.
    EXPECT_EQ(calls(),
              "CloneCreate\nLogPathSet(/log/)\nLogLevelSet(5)\nLogDefine\nLogEnable\nAppIconDefine\n"
              "PathAppSet(7," OM_UPDATE_APP ")\nPathDataSet(7,/d/)\nPathSourceSet(7,/s/)\nPathOmsoftSet(7,/o/)\n"
              "PrnAppSet(7,prn)\nPrnPathSet(7,/p/)\nAlarm(7)\nExecute(7)\nRetreat(7)\nLogDisable\nCloneFree(7)\n");
}

TEST_F(InstallRun, ZeroFromTheInstallRunIsFalse) {
    // Makes the recorded Execute answer 0, which InstallModuleRun turns into false.
    setenv("DERO_STANDIN_RESULT", "0", 1);
    EXPECT_FALSE(upd::InstallModuleRun(item));
}

TEST_F(InstallRun, RefusedAlarmSkipsTheRunButEndsTheLog) {
    // With the alarm refused, Execute is never called, yet LogDisable and CloneFree still follow
    // straight after Alarm.
    setenv("DERO_STANDIN_ALARM", "0", 1);
    EXPECT_FALSE(upd::InstallModuleRun(item));
    const std::string seen = calls();
    EXPECT_EQ(seen.find("Execute"), std::string::npos);
    EXPECT_NE(seen.find("Alarm(7)\nLogDisable\nCloneFree(7)\n"), std::string::npos) << seen;
}

TEST_F(InstallRun, MissingModuleShowsItsBoxAndFails) {
    // An empty folder holds no install module, so the run stops before any call.
    item.App = dir.path();
    SeenBox seen;
    // Queues "Отмена" as the answer to the next box and records that box's caption and text into
    // seen.
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(upd::InstallModuleRun(item));
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    EXPECT_NE(seen.text.find("Необходим модуль \"Dero08a.so\""_cp), std::string::npos);
    // The queued answer must have been taken by the box; reset then clears the box state for other
    // tests.
    EXPECT_TRUE(ui::testing::unanswered().empty());
    ui::testing::reset();
}

}  // namespace
