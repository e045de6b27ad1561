/*
 * Checks PackageInstall through the InstallTree fixture: install(row) unpacks a package's archive
 * from Source into Omsoft and returns 1 on success, 0 on failure or kInstallStop when the package
 * asks to close the run. Each case also checks the state saved in Data, the messages the install
 * adds and what the launcher opened. Archives are built in memory from RarEntry lists, so each
 * test picks its own folder tree, damaged entries and descriptor values.
 */
#include "Dero08a/PackageInstall.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>

#include "InstallFixture.h"
#include "strings/OmSys.h"
#include "update/PackageState.h"

namespace fs = std::filesystem;
using om::operator""_cp;
using Kind = RarEntry::Kind;

namespace {

// A folder with one file in it and a second file at the top, so the tests can see whether the tree
// is kept or flattened.
const std::vector<RarEntry> kBinAndText = {{"bin", "", Kind::Folder}, {"bin\\a.so", "A"}, {"b.txt", "B"}};

class Install : public ::testing::Test, public InstallTree {};

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST_F(Install, KeepsOrFlattensTheTree) {
    struct Case {
        std::string unrarCmd;
        std::string soPath;  // beneath the target
    } cases[] = {{"e", "a.so"}, {"x", "bin/a.so"}, {"", "bin/a.so"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("UNRARCMD=" + c.unrarCmd);
        const std::string pkg = "P" + c.unrarCmd;
        dero::PackageRow row = package(pkg, kBinAndText);
        row.Values.UnrarCmd = c.unrarCmd;
        // The backslash in the descriptor's path becomes a folder separator, so Prog\Px is
        // installed into Omsoft/Prog/Px/.
        row.Values.Path = "Prog\\" + pkg;
        EXPECT_EQ(install(row), 1);
        const std::string target = setting.Omsoft + "Prog/" + pkg + "/";
        EXPECT_EQ(fileBytes(target + c.soPath), "A");
        EXPECT_EQ(fileBytes(target + "b.txt"), "B");
        EXPECT_EQ(fs::exists(target + "bin"), c.unrarCmd != "e");
        // The working folder in Data is gone after a success.
        EXPECT_FALSE(fs::exists(setting.Data + pkg));
        EXPECT_EQ(upd::PackageStateGet(setting.Data + pkg), upd::PackageState::Done);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(Install, ReplacesAnInstalledFileAndKeepsTheRest) {
    dero::PackageRow row = package("P", kBinAndText);
    fileWrite(setting.Omsoft + "b.txt", "old");
    fileWrite(setting.Omsoft + "kept.txt", "K");
    EXPECT_EQ(install(row), 1);
    EXPECT_EQ(fileBytes(setting.Omsoft + "b.txt"), "B");
    EXPECT_EQ(fileBytes(setting.Omsoft + "kept.txt"), "K");
}

TEST_F(Install, AFileThatCannotBeMovedFailsAndKeepsTheLog) {
    // The entries are moved in archive order, so a.txt lands first, b.txt hits the folder that
    // blocks it, and c.txt is never moved.
    dero::PackageRow row = package("P", {{"a.txt", "A"}, {"b.txt", "B"}, {"c.txt", "C"}});
    row.Values.Msi = "a.txt";
    fs::create_directories(setting.Omsoft + "b.txt/inside");  // a folder where the file goes
    EXPECT_EQ(install(row), 0);
    EXPECT_EQ(fileBytes(setting.Omsoft + "a.txt"), "A");  // moved before the failure
    EXPECT_FALSE(fs::exists(setting.Omsoft + "c.txt"));
    EXPECT_EQ(upd::PackageStateGet(setting.Data + "P"), upd::PackageState::NotFinished);
    // Msi names a.txt, but nothing is opened because the install failed.
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(hasLine(messages, " Перемещение "_cp + om::StrQuoted(setting.Omsoft + "b.txt") + " НЕ выполнено"_cp));
}

TEST_F(Install, LeftoversOfAFailedAttemptAreNotInstalled) {
    dero::PackageRow row = package("P", kBinAndText);
    fs::create_directories(setting.Data + "P");
    // The stale file sits in the package's working folder in Data and must not reach Omsoft, so
    // files left by an earlier attempt are not installed.
    fileWrite(setting.Data + "P/stale.txt", "S");  // remains of an earlier attempt
    EXPECT_EQ(install(row), 1);
    EXPECT_FALSE(fs::exists(setting.Omsoft + "stale.txt"));
}

TEST_F(Install, PathLeavingTheInstallationIsRefused) {
    // A parent step in either separator style and an absolute path are each refused before
    // anything is unpacked; the message quotes Omsoft joined with the raw path.
    for (const std::string path : {"..\\x", "a/../../x", "/tmp/x"}) {
        SCOPED_TRACE(path);
        messages.clear();
        dero::PackageRow row = package("P", kBinAndText);
        row.Values.Path = path;
        EXPECT_EQ(install(row), 0);
        EXPECT_FALSE(fs::exists(dir.path() + "x"));
        EXPECT_FALSE(fs::exists(setting.Omsoft + "b.txt"));
        EXPECT_TRUE(hasLine(messages, " Создание "_cp + om::StrQuoted(setting.Omsoft + path) + " НЕ выполнено"_cp));
        EXPECT_EQ(upd::PackageStateGet(setting.Data + "P"), upd::PackageState::NotFinished);
    }
}

TEST_F(Install, MissingArchiveGivesItsThreeLines) {
    dero::PackageRow row = package("P", kBinAndText);
    // With no archive there are exactly three messages: the start line, "archive not found" and
    // the failure line, all naming the package folder in Source.
    fs::remove(archive("P"));
    EXPECT_EQ(install(row), 0);
    const std::string folder = om::StrQuoted(setting.Source + "P/");
    EXPECT_EQ(messages, (std::vector<std::string>{"Установка "_cp + folder + "...", " RAR(EXE)-архив НЕ обнаружен"_cp,
                                                  "Установка "_cp + folder + " НЕ выполнена"_cp}));
    EXPECT_EQ(upd::PackageStateGet(setting.Data + "P"), upd::PackageState::NotFinished);
}

TEST_F(Install, DamagedArchiveFailsWithItsEntry) {
    // The second entry gets a non-default fourth argument; ok.txt comes first but still never
    // reaches Omsoft, and the first and last lines name the archive file itself.
    dero::PackageRow row = package("P", {{"ok.txt", "OK"}, {"bad.txt", "BAD", Kind::File, 7}});
    EXPECT_EQ(install(row), 0);
    EXPECT_FALSE(fs::exists(setting.Omsoft + "ok.txt"));
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "Установка "_cp + om::StrQuoted(archive("P")) + "...");
    EXPECT_EQ(messages[2], "Установка "_cp + om::StrQuoted(archive("P")) + " НЕ выполнена"_cp);
}

TEST_F(Install, OpensTheNamedFileAfterASuccess) {
    dero::PackageRow row = package("P", kBinAndText);
    // Msi is matched without regard to letter case, so "B.TXT" opens the installed b.txt exactly
    // once.
    row.Values.Msi = "B.TXT";
    EXPECT_EQ(install(row), 1);
    EXPECT_EQ(opener.opened, std::vector<std::string>{setting.Omsoft + "b.txt"});
}

TEST_F(Install, RunOnceMakesThePackageObsolete) {
    dero::PackageRow row = package("P", kBinAndText);
    row.Values.RunOnce = "1";
    EXPECT_EQ(install(row), 1);
    EXPECT_EQ(fileBytes(setting.Omsoft + "b.txt"), "B");
    EXPECT_EQ(upd::PackageStateGet(setting.Data + "P"), upd::PackageState::Obsolete);
    // A run-once package ends Obsolete instead of Done: no OK marker, the archive is removed, the
    // descriptor stays, and a ._X_ file is written in Upd/Download.
    EXPECT_FALSE(fs::exists(marker("P", upd::kMarkerOk)));
    EXPECT_FALSE(fs::exists(archive("P")));
    EXPECT_TRUE(fs::exists(setting.Source + "P/P.1st"));
    EXPECT_TRUE(fs::exists(dir.path() + "Upd/Download/P._X_"));
}

TEST_F(Install, StopsTheRunAfterTheBox) {
    dero::PackageRow row = package("P", kBinAndText);
    // The archive is removed so that the install fails; UpdtClose still stops the run after the
    // box.
    fs::remove(archive("P"));
    row.Values.UpdtClose = "1";
    row.Values.UpdtCloseMsg = "Перезапустите программу"_cp;
    EXPECT_EQ(install(row), dero::kInstallStop);
    EXPECT_EQ(messages.size(), 3u);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].caption, "Внимание!"_cp);
    // The closing text is framed by carriage returns, the line breaks the message boxes use.
    EXPECT_EQ(prompt.boxes[0].text, "\rПерезапустите программу\r"_cp);
}
