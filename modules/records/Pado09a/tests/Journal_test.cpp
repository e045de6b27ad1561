// The contract's plug-in file driven as the main program and the card
// index drive it (DocumentPlugin.h): the system modules of the journal's
// run, the next number, and the clearing of a deleted card.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "DayLog.h"
#include "ModuleJournal.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using Props = base_records::Props;
namespace fs = std::filesystem;

bool loadedInProcess(const std::string& File) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("/" + File) != std::string::npos) return true;
    return false;
}

using ContractJournalTest = JournalTestOf<"Trud.OmB">;

TEST_F(ContractJournalTest, NextNumberFollowsTheHighest) {
    journalMade();
    append({{{"К"_cp, "1"}, {"МН"_cp, "41"}}, {{"К"_cp, "2"}, {"МН"_cp, "7"}}});
    EXPECT_EQ(nextNumber("100"), "42");
}

// A deleted card goes from the worker's and the representative's fields
// alone; the copied names stay, and a contract naming neither is left.
TEST_F(ContractJournalTest, PerformDeleteDropsTheWorkerAndTheRepresentative) {
    journalMade();
    const std::vector<Props> before{
        {{"К"_cp, "1"}, {"ФК"_cp, "\\ \\00017"}, {"ФН"_cp, "17"}, {"ФФ"_cp, "Иванов"_cp}, {"ОК"_cp, "\\ \\5"}},
        {{"К"_cp, "2"}, {"ОК"_cp, "\\3\\00017"}, {"ОФ"_cp, "Петров"_cp}, {"ФК"_cp, "\\ \\8"}},
        {{"К"_cp, "3"}, {"ФК"_cp, "\\ \\000170"}, {"ОК"_cp, "\\ \\5"}},
    };
    append(before);
    EXPECT_EQ(doc.PerformDelete("\\ \\00017"), 0);
    const std::vector<Props> after{
        {{"К"_cp, "1"}, {"ФН"_cp, "17"}, {"ФФ"_cp, "Иванов"_cp}, {"ОК"_cp, "\\ \\5"}},
        {{"К"_cp, "2"}, {"ОФ"_cp, "Петров"_cp}, {"ФК"_cp, "\\ \\8"}},
        before[2],
    };
    EXPECT_EQ(documents(), after);
}

TEST_F(ContractJournalTest, PerformDeleteWithoutJournalChangesNothing) {
    EXPECT_EQ(doc.PerformDelete("\\ \\00017"), 0);
    EXPECT_FALSE(fs::exists(journal()));
}

// The two system modules are loaded for the journal's run only.
TEST_F(ContractJournalTest, SystemModulesOnlyWhileTheJournalRuns) {
    bool whileShown = false;
    ui::testing::onModal([&](ui::Form&) {
        whileShown = loadedInProcess("Fero08a.so") && loadedInProcess("Xano10a.so");
        return ui::mrCancel;
    });
    ASSERT_TRUE(doc.Execute("", "", 2017));
    EXPECT_TRUE(whileShown);
    EXPECT_FALSE(loadedInProcess("Fero08a.so"));
    EXPECT_FALSE(loadedInProcess("Xano10a.so"));
}

// The module's own log lines of loading and releasing the system modules,
// each with its level, in the order written.
std::vector<std::string> moduleRunLines(const std::string& Folder) {
    const std::vector<std::string> run{"Загрузка модулей..."_cp, "Загрузка модулей завершена"_cp,
                                       "Выгрузка модулей..."_cp, "Выгрузка модулей завершена"_cp,
                                       "- DBF-Справочники"_cp, "- OmB-Справочники"_cp};
    std::vector<std::string> seen;
    for (const std::string& line : dayLogLines(Folder)) {
        if (line.rfind("Pado09a: ", 0) != 0) continue;
        const std::string text = line.substr(line.find(") ") + 2);
        if (std::find(run.begin(), run.end(), text) != run.end()) seen.push_back(line.substr(9));
    }
    return seen;
}

// Those lines of the journal opened with the module's log at Level; the
// caller answers what the run shows.
std::vector<std::string> runLogged(const fw::TDllDocum& Doc, const std::string& Folder, int Level) {
    std::filesystem::create_directories(Folder);
    Doc.LogPathSet(Folder);
    Doc.LogLevelSet(Level);
    Doc.LogDefine();
    Doc.LogEnable();
    static_cast<void>(Doc.Execute("", "", 2017));
    Doc.LogDisable();
    return moduleRunLines(Folder);
}

// Loading and releasing the two modules is logged at level 1, the release
// in reverse order, so a log of level 0 holds none of it.
TEST_F(ContractJournalTest, SystemModulesRunLoggedAtLevelOne) {
    const std::vector<std::string> logged{
        "(1) Загрузка модулей..."_cp, "(1) - DBF-Справочники"_cp, "(1) - OmB-Справочники"_cp,
        "(1) Загрузка модулей завершена"_cp, "(1) Выгрузка модулей..."_cp, "(1) - OmB-Справочники"_cp,
        "(1) - DBF-Справочники"_cp, "(1) Выгрузка модулей завершена"_cp};
    ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
    EXPECT_EQ(runLogged(doc, dir.path() + "log1/", 1), logged);
    ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
    EXPECT_EQ(runLogged(doc, dir.path() + "log0/", 0), std::vector<std::string>{});
}

// A base folder whose system modules lack the reference books: the box
// names them, the journal does not open, and the code books loaded before
// are released again.
class ContractWithoutBooksTest : public DocumentPluginTest {
protected:
    TempFolder base;
    void SetUp() override {
        fs::create_directories(base.path() + "Tamo");
        fs::create_directories(base.path() + "Corix");
        fs::create_symlink(OM_FIXTURE_DIR "Tamo/Rost16a.so", base.path() + "Tamo/Rost16a.so");
        fs::create_symlink(OM_CORIX_DIR "Fero08a.so", base.path() + "Corix/Fero08a.so");
        pluginStart(OM_MODULE_FILE, base.path());
    }
};

TEST_F(ContractWithoutBooksTest, MissingReferenceBooksStopTheJournal) {
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(doc.Execute("", "", 2017));
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    EXPECT_NE(seen.text.find("\"Xano10a.so\""), std::string::npos) << seen.text;
    EXPECT_FALSE(loadedInProcess("Fero08a.so"));
    EXPECT_FALSE(fs::exists(dir.path() + "Tamo/Data/2017/Trud.OmB"));
}

// The code books loaded before are released with their line and the end of
// the release.
TEST_F(ContractWithoutBooksTest, MissingReferenceBooksLoggedAsReleased) {
    answerBox("Отмена"_cp);
    const std::vector<std::string> logged{"(1) Загрузка модулей..."_cp, "(1) - DBF-Справочники"_cp,
                                          "(1) - DBF-Справочники"_cp, "(1) Выгрузка модулей завершена"_cp};
    EXPECT_EQ(runLogged(doc, dir.path() + "log/", 1), logged);
}

}  // namespace
