// The wizard's rows, its "Выполнить" pass and the delete of a package,
// on a temporary Download folder.
#include "UpdateFrame/WizardRows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AnswerBox.h"
#include "FileBytes.h"
#include "TempFolder.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;
using S = upd::PackageState;

namespace {

// Each test works on an empty Download folder inside a temporary folder; put writes a file and
// creates its parent folders, and described gives a package its .1st descriptor and its
// Pelmora.lst line.
class WizardRowsTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::string download = dir.path() + "Download/";
    upd::TRunMessages messages;

    void put(const std::string& name, const std::string& content = "x") {
        fs::create_directories(fs::path(download + name).parent_path());
        std::ofstream(download + name, std::ios::binary) << content;
    }
    void described(const std::string& pkg) {
        // The lines end in CR LF, and the descriptor's NAME becomes the row's Desc.Name.
        put(pkg + "/" + pkg + ".1st", "DATE=01.02.2015\r\nNAME=Обновление "_cp + pkg + "\r\n");
        // SIZERAR=1025 is what ends up in the row's Own.SizeRar.
        put(pkg + "/Pelmora.lst", "|NAME=" + pkg + "|URL=http://h/u|SIZERAR=1025\r\n");
    }
    // Download must exist even for tests that put nothing into it.
    void SetUp() override { fs::create_directories(download); }
    void TearDown() override { ui::testing::reset(); }
};

std::vector<std::string> pkgsOf(const std::vector<upd::TWizardRow>& rows) {
    std::vector<std::string> pkgs;
    for (const auto& row : rows) pkgs.push_back(row.Pkg);
    return pkgs;
}

// Only packages with a descriptor are listed: P3 has none, and .P4 is missing from both lists. P2
// has a ._OK marker, so it is Done and is listed only when all packages are asked for.
TEST_F(WizardRowsTest, ListsDescribedPackagesInTheirVisibleStates) {
    described("P1");
    described("P2");
    put("P2._OK");
    put("P3/P3.rar");  // no descriptor: not listed
    described(".P4");
    const auto active = upd::PackagesLoad(download, false);
    EXPECT_EQ(pkgsOf(active), std::vector<std::string>{"P1"});
    EXPECT_EQ(active[0].State, S::ToDo);
    EXPECT_EQ(active[0].Own.SizeRar, "1025");
    EXPECT_EQ(active[0].Desc.Name, "Обновление P1"_cp);
    const auto all = upd::PackagesLoad(download, true);
    EXPECT_EQ(pkgsOf(all), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(all[1].State, S::Done);
}

TEST_F(WizardRowsTest, ExecuteActsPerStateAndDropsItsFramingWithoutFailures) {
    put("P5._NO");
    put("P2.log");
    std::vector<upd::TWizardRow> rows(4);
    rows[0] = {S::Postpone, "P0", {}, {}};
    rows[1] = {S::RejectNow, "P4", {}, {}};
    rows[2] = {S::ToDo, "P5", {}, {}};
    rows[3] = {S::NotFinished, "P2", {}, {}};
    std::vector<std::string> resumed;
    upd::PackagesExecute(rows, download, messages, [&](const upd::TWizardRow& row) { resumed.push_back(row.Pkg); });
    EXPECT_EQ(resumed, (std::vector<std::string>{"P5", "P2"}));
    EXPECT_NE(fileBytes(download + "P4._NO").find("Отклонено"_cp), std::string::npos);
    EXPECT_FALSE(fs::exists(download + "P5._NO"));
    EXPECT_NE(fileBytes(download + "P5.log").find("Начало"_cp), std::string::npos);
    EXPECT_FALSE(fs::exists(download + "P0.log"));
    // The pass had no failures, so the start and end lines it framed itself with are removed
    // again.
    EXPECT_TRUE(messages.Lines().empty());
    EXPECT_TRUE(ui::testing::unanswered().empty());
}

// A message that was there before the pass stays in the list but is left out of the box; with a
// failure, the framing lines stay around it.
TEST_F(WizardRowsTest, ExecuteShowsOnlyItsOwnFailures) {
    messages.Add("earlier");
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    upd::PackagesExecute({{S::ToDo, "P5", {}, {}}}, download, messages,
                         [&](const upd::TWizardRow&) { messages.Add("failed"); });
    EXPECT_EQ(seen.caption, "Сообщения..."_cp);
    EXPECT_EQ(seen.text.find("earlier"), std::string::npos);
    EXPECT_NE(seen.text.find("failed"), std::string::npos);
    EXPECT_EQ(messages.Lines(), (std::vector<std::string>{"earlier", "Выполнение загрузки..."_cp, "failed",
                                                         "Выполнение загрузки завершено"_cp}));
}

// The package's folder and both of its markers go, while another package's marker stays.
TEST_F(WizardRowsTest, DeleteRemovesMarkersFilesAndFolder) {
    described("P1");
    put("P1/P1.rar");
    put("P1._OK");
    put("P1._NO");
    put("P9._OK");
    upd::PackageDelete(download, "P1");
    EXPECT_FALSE(fs::exists(download + "P1"));
    EXPECT_FALSE(fs::exists(download + "P1._OK"));
    EXPECT_FALSE(fs::exists(download + "P1._NO"));
    EXPECT_TRUE(fs::exists(download + "P9._OK"));
}

}  // namespace
