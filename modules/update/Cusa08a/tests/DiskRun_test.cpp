// The disk run on temporary folders, and the disk module driven through
// its file as the update host drives it, up to the install module (a
// stand-in that records its calls).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "Cusa08a/DiskSource.h"
#include "FileBytes.h"
#include "TempFolder.h"
#include "UpdateFrame/UpdateModule.h"
#include "UpdateFixtures.h"
#include "UpdateHost.h"
#include "UpdateLog.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;

// This test binary names the module Cusa08a itself; the static object is built once.
const upd::TUpdateModule& upd::ThisModule() {
    static const TUpdateModule module{.Name = "Cusa08a"};
    return module;
}

namespace {

// Each test gets fresh App/, In/, Download/, Source/ and Data/ folders plus a Disk/ folder that
// plays the update disk.
class DiskRun : public ::testing::Test {
protected:
    TempFolder dir;
    upd::TUpdateItem item;
    std::string disk = dir.path() + "Disk/";
    std::string record = dir.path() + "install.txt";

    void SetUp() override {
        item.App = dir.path() + "App/";
        appWithInstallStandIn(item.App);
        item.In = dir.path() + "In/";
        item.Download = dir.path() + "Download/";
        item.Source = dir.path() + "Source/";
        item.Data = dir.path() + "Data/";
        for (const std::string* f : {&item.In, &item.Download, &item.Source, &item.Data, &disk})
            fs::create_directories(*f);
        // BaseOf adds the missing "/", so this also checks that normalisation.
        item.Base = dir.path() + "Disk";  // without its "/"
        setenv("DERO_STANDIN_LOG", record.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("DERO_STANDIN_LOG");
        ui::testing::reset();
    }

    // Each run uses a fresh TDiskSource over the fixture's item.
    bool run(const std::vector<std::string>& sets) {
        upd::TDiskSource source;
        return upd::UpdateRun(item, sets, source);
    }
    bool installed() const { return fs::exists(record) && fileBytes(record).find("Execute(") != std::string::npos; }
};

// The FROM value "Upd\2015" resolves to Disk/Upd/2015/. Set B has no list on the disk, and the log
// records that its search failure message was removed.
TEST_F(DiskRun, DescriptionIsCopiedFromItsFromFolder) {
    const std::string info = rar4Archive({RarEntry("P1.1st", "NAME=x\r\n")});
    put(disk + "PelmoraA.rar", listArchive({"|NAME=P1|FROM=Upd\\2015|SIZE2IN=" + std::to_string(info.size())}));
    put(disk + "Upd/2015/P1_Inf.rar", info);
    UpdateLog log;
    answerBox("Выход"_cp);
    EXPECT_TRUE(run({"A", "B"}));  // B is not on the disk: its search message is dropped
    EXPECT_TRUE(fs::exists(item.Download + "P1/P1.1st"));
    EXPECT_TRUE(fs::exists(item.Download + "P1/Pelmora.lst"));
    const auto lines = log.lines();
    EXPECT_NE(std::ranges::find(lines, "- Сообщение об ошибке \"Поиск \""_cp + disk + "PelmoraB.rar\" НЕ выполнен\" удалено"_cp),
              lines.end());
    EXPECT_TRUE(installed());
}

// The wizard runs and then exits. P1 has only an .exe, which ends in Source/. P2 was left by an
// earlier run with a FROM folder that no longer exists, so two message boxes name it and are
// cancelled; the run still succeeds and installs.
TEST_F(DiskRun, TheWizardCopiesEachChosenPackageFromItsFromFolder) {
    const std::string info = rar4Archive({RarEntry("P1.1st", "NAME=x\r\n")});
    put(disk + "PelmoraA.rar", listArchive({"|NAME=P1|FROM=Upd|SIZE2IN=" + std::to_string(info.size())}));
    put(disk + "Upd/P1_Inf.rar", info);
    put(disk + "Upd/P1.exe", "exe");
    put(item.Download + "P2/P2.1st", "NAME=y\r\n");  // prepared by an earlier run from a folder gone since
    put(item.Download + "P2/Pelmora.lst", "|NAME=P2|FROM=Gone\r\n");
    ui::testing::onModal([](ui::Form& f) {
        ui::testing::press(f, "Выполнить"_cp);
        ui::testing::press(f, "Выход"_cp);
        return ui::mrNone;
    });
    answerBoxExpect("Сообщения..."_cp, "Папки \"Gone\" нет в \""_cp + disk + "\"", "Отмена"_cp);
    answerBoxExpect("Все сообщения..."_cp, "Папки \"Gone\""_cp, "Отмена"_cp);
    EXPECT_TRUE(run({"A"}));
    expectEveryBoxAnswered();
    EXPECT_EQ(fileBytes(item.Source + "P1/P1.exe"), "exe");
    EXPECT_TRUE(fs::exists(item.Download + "P2.log")) << "P2 is left unfinished for the next run";
    EXPECT_TRUE(installed());
}

TEST_F(DiskRun, CopiedFileKeepsItsDate) {
    put(disk + "a.rar", std::string(40000, 'a'));  // more than two pieces
    // The source's date is set 48 hours back so that a copy stamped with the current time would
    // fail the check.
    const auto date = fs::last_write_time(disk + "a.rar") - std::chrono::hours(48);
    fs::last_write_time(disk + "a.rar", date);
    auto wait = upd::UpdateWaitCreate();
    ASSERT_TRUE(upd::CopyShown(*wait, disk + "a.rar", item.In + "a.rar"));
    EXPECT_EQ(fileBytes(item.In + "a.rar"), std::string(40000, 'a'));
    EXPECT_EQ(fs::last_write_time(item.In + "a.rar"), date);
    // The gauge must end at the full size, which shows that every piece advanced it.
    EXPECT_EQ(wait->GaugeProgress->progress(), 40000);
}

// A FROM folder absent from the disk fails PackagePlaceCheck, so the run fails before any install.
TEST_F(DiskRun, MissingFromFolderFailsTheRun) {
    put(disk + "PelmoraA.rar", listArchive({"|NAME=P1|FROM=Nowhere"}));
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(run({"A"}));
    EXPECT_NE(seen.text.find("Папки \"Nowhere\" нет в \""_cp + disk + "\""), std::string::npos)
        << om::cp1251ToUtf8(seen.text);
    EXPECT_FALSE(installed());
}

// FROM points outside the disk; the refusal happens before any Download/P1 folder is created.
TEST_F(DiskRun, FromFolderOutsideTheDiskIsRefused) {
    fs::create_directories(dir.path() + "Outside");
    put(disk + "PelmoraA.rar", listArchive({"|NAME=P1|FROM=..\\Outside"}));
    answerBox("Отмена"_cp);
    EXPECT_FALSE(run({"A"}));
    EXPECT_FALSE(fs::exists(item.Download + "P1"));
}

TEST_F(DiskRun, UnreadableDiskShowsItsBoxAndAnswersFalse) {
    fs::remove(disk);
    // The probe of set A's list fails, the run is abandoned, and set B never produces a box.
    fs::create_directory_symlink(dir.path() + "Disk", dir.path() + "Disk");  // a loop: every look-up fails
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(run({"A", "B"}));
    EXPECT_EQ(seen.caption, "Внимание"_cp);
    EXPECT_NE(seen.text.find("Ошибка доступа к устройству:"_cp), std::string::npos);
    EXPECT_EQ(ui::testing::unanswered().size(), 0u) << "no further box after the run was abandoned";
    EXPECT_FALSE(installed());
}

// Loads the module file the way the host does, with the base set through PathDiskSet. Nothing new
// is listed, so the run only moves P3's earlier fetch to Source/ and starts the install.
TEST(DiskModuleFile, HostRunMovesAnEarlierFetchAndStartsTheInstall) {
    TempFolder dir;
    const std::string record = dir.path() + "install.txt";
    setenv("DERO_STANDIN_LOG", record.c_str(), 1);
    UpdateHostRun r = UpdateHostFolders(dir.path());
    r.Base = dir.path() + "Disk/";
    appWithInstallStandIn(r.App);
    // The set file has spaces around A and a blank line after it.
    put(r.App + "Pelmora.set", " A \r\n\r\n");
    put(r.Base + "PelmoraA.rar", listArchive({"; nothing new"}));
    put(r.Download + "P3._OK", "x");
    put(r.Download + "P3/P3.1st", "NAME=x\r\n");
    put(r.Download + "P3/P3.exe", "exe");
    UpdateHost host(OM_MODULE_FILE);
    answerBox("Выход"_cp);
    EXPECT_TRUE(host.Run(r, upd::exports::PathDiskSet));
    EXPECT_EQ(fileBytes(r.Source + "P3/P3.exe"), "exe");
    EXPECT_NE(fileBytes(record).find("PathSourceSet(7," + r.Source + ")"), std::string::npos);
    std::string log;
    // The program log may span several files, so they are joined before searching.
    for (const auto& entry : fs::directory_iterator(r.Log)) log += fileBytes(entry.path().string());
    EXPECT_NE(log.find("Cusa08a: (0) ....................Версия=20151111"_cp), std::string::npos) << log;
    EXPECT_NE(log.find("Cusa08a: (0) ::::::::::::::::::::"), std::string::npos);
    // This test uses no fixture, so it clears the environment variable itself.
    unsetenv("DERO_STANDIN_LOG");
}

}  // namespace
