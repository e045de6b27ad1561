// The contract's plug-in file driven as the main program and the card
// index drive it (DocumentPlugin.h): the system modules of the journal's
// run, the next number, and the clearing of a deleted card.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "BaseRecords.h"
#include "DocumentPlugin.h"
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

class ContractJournalTest : public DocumentPluginTest {
protected:
    void SetUp() override { pluginStart(OM_MODULE_FILE, OM_FIXTURE_DIR); }

    std::string journal() const { return dir.path() + "Tamo/Data/2017/Trud.OmB"; }
};

TEST_F(ContractJournalTest, NextNumberFollowsTheHighest) {
    journalMade();
    base_records::append(journal(), {{{"К"_cp, "1"}, {"МН"_cp, "41"}}, {{"К"_cp, "2"}, {"МН"_cp, "7"}}});
    std::string proposed;
    add([&](ui::Form& f) {
        set(f, "EditNum", "100");
        EXPECT_TRUE(ui::testing::press(f, "Найти следующий"_cp));
        proposed = text(f, "EditNum");
        return ui::mrCancel;
    });
    EXPECT_EQ(proposed, "42");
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
    base_records::append(journal(), before);
    EXPECT_EQ(doc.PerformDelete("\\ \\00017"), 0);
    const std::vector<Props> after{
        {{"К"_cp, "1"}, {"ФН"_cp, "17"}, {"ФФ"_cp, "Иванов"_cp}, {"ОК"_cp, "\\ \\5"}},
        {{"К"_cp, "2"}, {"ОФ"_cp, "Петров"_cp}, {"ФК"_cp, "\\ \\8"}},
        before[2],
    };
    EXPECT_EQ(base_records::readAfter(journal(), 2), after);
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

}  // namespace
