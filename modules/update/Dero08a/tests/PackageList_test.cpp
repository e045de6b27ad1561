/*
 * Checks the package list that PackagesLoad reads from Source, together with its counts, the rules
 * that InstallRejectAllowed, InstallRejected and InstallToggled apply for a state and priority
 * level, and how reinstall and delete change the list. Markers written into Data set each
 * package's state before loading, and names() turns each row into "pkg=state" with the state as
 * its enum integer, so these expectations also fix the enum's numbering.
 */
#include "Dero08a/PackageList.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "InstallFixture.h"

namespace fs = std::filesystem;
using om::operator""_cp;
using upd::PackageState;

namespace {

class List : public ::testing::Test, public InstallTree {
protected:
    dero::ListCounts counts;
    // Every load refills counts, so the count checks refer to the load called just before them.
    std::vector<dero::RunRow> load(bool showAll) { return dero::PackagesLoad(setting, showAll, counts); }
};


std::vector<std::string> names(const std::vector<dero::RunRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.Row.Pkg + "=" + std::to_string(static_cast<int>(r.State)));
    return out;
}

}  // namespace

TEST_F(List, ListsPackagesWithADescriptorByState) {
    package("A", {{"a", "A"}});
    package("B", {{"b", "B"}});
    upd::MarkerWrite(marker("B", upd::kMarkerOk), "x");
    package("C", {{"c", "C"}});
    upd::MarkerWrite(marker("C", upd::kMarkerNo), "x");
    // A folder without a descriptor and a folder whose name starts with a dot are both left out of
    // the list and of the counts.
    fs::create_directories(setting.Source + "NoDescriptor");
    fs::create_directories(setting.Source + ".hidden");
    // Only A is active; B (OK marker) and C (no marker) appear only with showAll, and then in name
    // order.
    EXPECT_EQ(names(load(false)), (std::vector<std::string>{"A=5"}));
    EXPECT_EQ(counts.Total, 3);
    EXPECT_EQ(counts.Active, 1);
    EXPECT_EQ(counts.Rejected, 1);
    EXPECT_EQ(names(load(true)), (std::vector<std::string>{"A=5", "B=3", "C=1"}));
}

TEST_F(List, SetOkTakesAPackageAsInstalled) {
    package("A", {{"a", "A"}});
    // A SetOK._go file in App that lists A makes the load treat A as installed and write an OK
    // marker with that note.
    fileWrite(setting.App + "SetOK._go", "A\r\n");
    EXPECT_EQ(names(load(true)), (std::vector<std::string>{"A=3"}));
    EXPECT_NE(fileBytes(marker("A", upd::kMarkerOk)).find("Считается выполненной"_cp), std::string::npos);
}

TEST(ListRules, InsAndRejectByLevel) {
    struct Case {
        int level;
        PackageState from, afterIns;
        bool rejectAllowed;
    } cases[] = {
        {0, PackageState::ToDo, PackageState::Postpone, true},
        {0, PackageState::Postpone, PackageState::ToDo, true},
        {0, PackageState::RejectNow, PackageState::ToDo, false},
        {0, PackageState::Done, PackageState::Done, false},
        {2, PackageState::ToDo, PackageState::ToDo, false},
        {1, PackageState::RejectNow, PackageState::ToDo, false},
        {2, PackageState::Obsolete, PackageState::Obsolete, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(static_cast<int>(c.from)));
        EXPECT_EQ(dero::InstallRejectAllowed(c.from, c.level), c.rejectAllowed);
        EXPECT_EQ(dero::InstallRejected(c.from, c.level), c.rejectAllowed ? PackageState::RejectNow : c.from);
        EXPECT_EQ(dero::InstallToggled(c.from, c.level), c.afterIns);
    }
}

TEST_F(List, ReinstallTurnsAnInstalledPackageNew) {
    package("A", {{"a", "A"}});
    upd::MarkerWrite(marker("A", upd::kMarkerOk), "x");
    // The installed package is hidden from the active list until PackageReinstallPrepare makes it
    // new again.
    EXPECT_EQ(names(load(false)), std::vector<std::string>{});
    EXPECT_TRUE(dero::PackageReinstallPrepare(setting, "A"));
    EXPECT_EQ(names(load(false)), (std::vector<std::string>{"A=5"}));
}

TEST_F(List, DeleteRemovesMarkersAndThePackage) {
    package("A", {{"a", "A"}});
    // started() gives A a .log marker, so the delete has to remove both markers as well as the
    // Source folder.
    started("A");
    upd::MarkerWrite(marker("A", upd::kMarkerNo), "x");
    dero::PackageDelete(setting, "A");
    EXPECT_FALSE(fs::exists(setting.Source + "A"));
    EXPECT_FALSE(fs::exists(marker("A", upd::kMarkerLog)));
    EXPECT_FALSE(fs::exists(marker("A", upd::kMarkerNo)));
    EXPECT_EQ(names(load(true)), std::vector<std::string>{});
}
