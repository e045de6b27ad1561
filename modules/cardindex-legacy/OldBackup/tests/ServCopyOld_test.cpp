/*
 * Runs the whole backup command on a package folder laid out in SetUp and checks the archive, the
 * packed tables, the question asked and the daily log. The fixture writes two tables with deleted
 * records, an index file, a settings file, a text file and a subfolder holding another table. It
 * keeps the original bytes of the top-level files. Answers to message boxes are queued before each
 * run, and TearDown checks that none was left unused. Faults injected through the write hook make
 * one copy or one pack fail.
 */
#include "OldBackup/ServCopyOld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "DayLog.h"
#include "FileBytes.h"
#include "OldTables.h"
#include "TempFolder.h"
#include "files/WriteFaults.h"
#include "os/files.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using namespace oldbak;
using om::operator""_cp;

namespace {

const std::vector<OldRow> kEmployees = {
    {"00001", "Иванов"_cp, false}, {"00002", "Петров"_cp, true}, {"00003", "Сидоров"_cp, false}};
// The password table has a deleted record too, so an unchanged file after the run shows it was
// left out of packing.
const std::vector<OldRow> kPasswords = {{"1", "старый"_cp, true}, {"2", "новый"_cp, false}};

class ServCopyOldTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::reset();
        oldTableWrite(folder() + "ROSTUM.DBF", kEmployees);
        // The mixed-case name checks that the extension and the password name match regardless of
        // case.
        oldTableWrite(folder() + "Password.dbf", kPasswords);
        fileWrite(folder() + "ROSTUM.DBA", "index bytes");
        fileWrite(folder() + "Okl.ini", "[Main]\r\nYear=2012\r\n");
        fileWrite(folder() + "Notes.txt", "kept where it is");
        std::filesystem::create_directory(folder() + "Sub");
        // A table inside a subfolder, which must reach neither the archive nor the pack.
        oldTableWrite(folder() + "Sub/PERIOD.DBF", kEmployees);
        for (const char* name : {"ROSTUM.DBF", "Password.dbf", "ROSTUM.DBA", "Okl.ini", "Notes.txt"})
            original[name] = fileBytes(folder() + name);
    }
    void TearDown() override {
        // The hook is cleared so that an injected fault cannot reach the next test.
        om::WriteHookSet(nullptr);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    std::string folder() const { return dir.path(); }
    // Mirrors the command's naming: today's YYMMDD followed by the sequence, e.g. "01".
    static std::string archiveName(const char* sequence) { return om::StrDropLeft(om::TodayYMD(), 2) + sequence; }
    std::string archive(const char* sequence) const { return folder() + archiveName(sequence) + "/"; }
    // Runs the command, agreeing to the question.
    void backup() {
        answerBox("Да"_cp);
        ServCopyOld(folder());
    }

    TempFolder dir;
    TempFolder logs;
    std::map<std::string, std::string> original;
};

}  // namespace

TEST_F(ServCopyOldTest, CopiesTheTablesAndSettingsThenPacksTheTables) {
    DayLog log(logs.path(), "");
    SeenBox question;
    answerBox("Да"_cp, &question);
    ServCopyOld(folder());

    EXPECT_EQ(question.caption, "Внимание!"_cp);
    EXPECT_EQ(question.text, "\rСкопировать файлы базы данных\rстарой программы \"Фаюлия\"\rв архивную папку \""_cp +
                                 archiveName("01") + "\"?\r");
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"Да"_cp, "Нет"_cp}));

    // The archive keeps each file as it was, deleted records included.
    for (const char* name : {"ROSTUM.DBF", "Password.dbf", "ROSTUM.DBA", "Okl.ini"})
        EXPECT_EQ(fileBytes(archive("01") + name), original[name]) << name;
    // Only DBF, DBA and INI files are copied; the text file is logged by name alone.
    EXPECT_FALSE(os::fileExists(archive("01") + "Notes.txt"));
    EXPECT_FALSE(std::filesystem::exists(archive("01") + "Sub"));
    EXPECT_FALSE(os::fileExists(archive("01") + "ROSTUM._db"));
    EXPECT_FALSE(os::fileExists(folder() + "ROSTUM._db"));

    // Only the employee table lost its deleted record.
    const OldImage packed{fileBytes(folder() + "ROSTUM.DBF")};
    // The packed table holds exactly the live records of the original, in their order.
    EXPECT_EQ(packed.records(), OldImage{original["ROSTUM.DBF"]}.liveRecords());
    for (const char* name : {"Password.dbf", "ROSTUM.DBA", "Okl.ini", "Notes.txt"})
        EXPECT_EQ(fileBytes(folder() + name), original[name]) << name;

    // The expected log lists the folder's entries in name order.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "(0) Резервное копирование..."_cp,
                               "(0)  Папка \""_cp + archiveName("01") + "\" создана"_cp,
                               "(0)  \"Notes.txt\""_cp,
                               "(0)  \"Okl.ini\" скопирован"_cp,
                               "(0)  \"Password.dbf\" скопирован"_cp,
                               "(0)  \"ROSTUM.DBA\" скопирован"_cp,
                               "(0)  \"ROSTUM.DBF\" скопирован"_cp,
                               "(0)  \"ROSTUM.DBF\" PACK выполнен"_cp,
                               "(0) Резервное копирование завершено"_cp,
                           }));
}

TEST_F(ServCopyOldTest, ASecondBackupTheSameDayTakesTheNextFolder) {
    backup();
    backup();
    // The second archive holds the tables as the first backup left them.
    EXPECT_EQ(fileBytes(archive("02") + "ROSTUM.DBF"), fileBytes(folder() + "ROSTUM.DBF"));
    // The first archive kept the deleted record, and the second was taken after the pack, so they
    // differ.
    EXPECT_NE(fileBytes(archive("02") + "ROSTUM.DBF"), fileBytes(archive("01") + "ROSTUM.DBF"));
}

TEST_F(ServCopyOldTest, ARefusalChangesNothing) {
    DayLog log(logs.path(), "");
    answerBox("Нет"_cp);
    ServCopyOld(folder());

    EXPECT_FALSE(std::filesystem::exists(archive("01")));
    EXPECT_EQ(fileBytes(folder() + "ROSTUM.DBF"), original["ROSTUM.DBF"]);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"(0) Резервное копирование..."_cp,
                                                     "(0)  Отказ пользователя"_cp,
                                                     "(0) Резервное копирование завершено"_cp}));
}

TEST_F(ServCopyOldTest, ATableThatCannotBeCopiedIsNotPacked) {
    DayLog log(logs.path(), "");
    const std::string copy = archive("01") + "ROSTUM.DBF";
    // Only writes into the archive copy of ROSTUM.DBF fail; everything else is written.
    om::WriteHookSet([&](const om::WriteAttempt& attempt) { return attempt.file != copy; });
    answerBox("Да"_cp);
    answerBoxExpect("Внимание!"_cp, "\r\"ROSTUM.DBF\" НЕ скопирован\r"_cp, "Продолжить"_cp);
    ServCopyOld(folder());

    EXPECT_EQ(fileBytes(folder() + "ROSTUM.DBF"), original["ROSTUM.DBF"]);
    const auto lines = log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "(0)  \"ROSTUM.DBF\" НЕ скопирован"_cp), lines.end());
    // No PACK line appears at all, because a failed copy skips packing.
    for (const std::string& line : lines) EXPECT_EQ(line.find("PACK"), std::string::npos) << line;
}

TEST_F(ServCopyOldTest, ATableThatCannotBePackedStaysAsItWas) {
    DayLog log(logs.path(), "");
    // Every write to the temporary fails, so packing stops at the header. No record box answer is
    // queued.
    om::WriteHookSet([&](const om::WriteAttempt& attempt) { return attempt.file != folder() + "ROSTUM._db"; });
    answerBox("Да"_cp);
    ServCopyOld(folder());

    EXPECT_EQ(fileBytes(folder() + "ROSTUM.DBF"), original["ROSTUM.DBF"]);
    // The archive copy was made before packing, so it holds the original bytes.
    EXPECT_EQ(fileBytes(archive("01") + "ROSTUM.DBF"), original["ROSTUM.DBF"]);
    const auto lines = log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "(0)  \"ROSTUM.DBF\" PACK НЕ выполнен"_cp), lines.end());
}
