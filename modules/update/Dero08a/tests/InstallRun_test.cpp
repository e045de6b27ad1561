/*
 * Checks InstallRun on rows that each stand for a package whose archive holds one file, <pkg>.txt,
 * with the package name as its text, laid out in the InstallTree fixture's folders. installed()
 * looks for that file under Omsoft, and PackageStateGet reads the state each step leaves in Data.
 * InstallRun returns true when a package with UpdtClose stops the run and false when it reaches
 * the end of the list.
 */
#include "Dero08a/InstallRun.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "InstallFixture.h"

namespace fs = std::filesystem;
using om::operator""_cp;
using upd::PackageState;

namespace {

class Run : public ::testing::Test, public InstallTree {
protected:
    dero::RunRow row(const std::string& Pkg, PackageState State) {
        return {package(Pkg, {{Pkg + ".txt", Pkg}}), State};
    }
    bool installed(const std::string& Pkg) const { return fs::exists(setting.Omsoft + Pkg + ".txt"); }
};

}  // namespace

TEST_F(Run, APackageThatClosesStopsBeforeTheNext) {
    std::vector<dero::RunRow> rows = {row("A", PackageState::ToDo), row("B", PackageState::ToDo),
                                      row("C", PackageState::ToDo)};
    rows[1].Row.Values.UpdtClose = "1";
    EXPECT_TRUE(dero::InstallRun(setting, rows, messages));
    EXPECT_TRUE(installed("A"));
    EXPECT_TRUE(installed("B"));
    EXPECT_FALSE(installed("C"));
    EXPECT_EQ(upd::PackageStateGet(setting.Data + "B"), PackageState::Done);
    EXPECT_EQ(upd::PackageStateGet(setting.Data + "C"), PackageState::ToDo);
    EXPECT_EQ(prompt.boxes.size(), 1u);
}

TEST_F(Run, EachStateHasItsStep) {
    // R already carries an OK marker, so the test shows that rejecting a package replaces an
    // earlier success.
    fileWrite(marker("R", upd::kMarkerOk), "old");
    std::vector<dero::RunRow> rows = {row("P", PackageState::Postpone), row("R", PackageState::RejectNow),
                                      row("U", PackageState::NotFinished), row("N", PackageState::ToDo),
                                      row("D", PackageState::Done)};
    EXPECT_FALSE(dero::InstallRun(setting, rows, messages));
    EXPECT_EQ(upd::PackageStateGet(setting.Data + "P"), PackageState::ToDo);
    EXPECT_FALSE(installed("P"));
    EXPECT_EQ(upd::PackageStateGet(setting.Data + "R"), PackageState::Rejected);
    EXPECT_FALSE(installed("R"));
    EXPECT_FALSE(installed("U"));  // unfinished, but its .log is gone
    EXPECT_TRUE(installed("N"));
    EXPECT_FALSE(installed("D"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Run, AnUnfinishedPackageIsInstalledAgain) {
    // started() leaves U's .log marker, which the unfinished row in EachStateHasItsStep lacks, so
    // here the package is installed again and ends Done.
    started("U");
    EXPECT_FALSE(dero::InstallRun(setting, {row("U", PackageState::NotFinished)}, messages));
    EXPECT_TRUE(installed("U"));
    EXPECT_EQ(upd::PackageStateGet(setting.Data + "U"), PackageState::Done);
}
