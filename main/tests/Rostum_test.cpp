/*
 * Tests TRostum's archive-year steps on small dBase tables of the older payroll package, written
 * into root/Rostum. Each test writes a working table, an archive table and Sync.cod, whose step
 * columns choose which rows a call touches. It then runs one or more steps and reads the tables
 * back with dbfRead. Results are checked three ways: the rows on disk, the status texts the
 * callback gathers in shown, and whole log lines found through logged.
 */
#include "main/Rostum.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AnswerBox.h"
#include "LaunchTest.h"
#include "ProgramRun.h"
#include "RostumTables.h"
#include "files/OmFile.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

class Rostum : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        // Every test writes its tables straight into root/Rostum, so the folder must exist before
        // the first dbfWrite.
        fs::create_directories(folder());
    }
    void TearDown() override {
        LaunchTest::TearDown();
        // After the base teardown, each box answer the test queued must have been used, so a box
        // the test expected but that never appeared fails the test.
        expectEveryBoxAnswered();
    }

    std::string folder() const { return root + "Rostum/"; }
    // The trailing CRLF makes this match a whole log line, so a shorter text cannot be found
    // inside a longer line.
    bool logged(const std::string& line) const { return logText().find(line + "\r\n") != std::string::npos; }

    // Declared before rostum, so it is built before rostum and destroyed after it; the callback
    // given to rostum pushes each status text in call order.
    std::vector<std::string> shown;  // the status texts
    tamo::TRostum rostum{[this](const std::string& text) { shown.push_back(text); }};
};

}  // namespace

TEST_F(Rostum, AppendFillsDeletedSlotsFirstThenAppendsByFieldName) {
    // 001 and 003 are live in 2012; 002 is deleted and so is never copied.
    dbfWrite(folder() + "PERS.DBF", personFields(),
             {live({"001", "Иванов"_cp, "Иван"_cp, "Иванович"_cp, "2012"}),
              gone({"002", "Петров"_cp, "Петр"_cp, "Петрович"_cp, "2012"}),
              live({"003", "Сидоров"_cp, "Сидор"_cp, "", "2012"})});
    // The archive's second record is deleted, which leaves one free slot for the first copied
    // person.
    dbfWrite(
        folder() + "PERS.ARC", archiveFields(),
        {live({"2009", "009", "Олег"_cp, "Старов"_cp, "note"}), gone({"2008", "008", "Анна"_cp, "Белова"_cp, "x"})});
    // Only the YARCAPP column is marked, so only the append step takes this row.
    syncWrite(folder() + "Sync.cod", {{"PERS.", "DBF", "ARC", " 1   "}});

    EXPECT_TRUE(rostum.ArchiveYearAppend("2012"));

    // The deleted slot is reused, the second record appended; the field the
    // working table lacks starts empty, the patronymic has no place.
    EXPECT_EQ(dbfRead(folder() + "PERS.ARC"),
              (std::vector<DbfRow>{live({"2009", "009", "Олег"_cp, "Старов"_cp, "note"}),
                                   live({"2012", "001", "Иван"_cp, "Иванов"_cp, ""}),
                                   live({"2012", "003", "Сидор"_cp, "Сидоров"_cp, ""})}));
    // The whole step shows one status text, however many records it copies.
    EXPECT_EQ(shown, std::vector<std::string>{"Добавление 2012 года в архив..."_cp});
    // Each copied person is logged as code, surname, name and patronymic; Сидоров has no
    // patronymic, so his line has no blank after the name.
    for (const std::string& line :
         {"- Добавление 2012 года в архив..."_cp, "  \""_cp + folder() + "PERS.ARC\"...",
          "    \""_cp + folder() + "PERS.DBF\"", "    Добавление (001) Иванов Иван Иванович выполнено"_cp,
          "    Добавление (003) Сидоров Сидор выполнено"_cp, "  \""_cp + folder() + "PERS.ARC\" завершено"_cp,
          "- Добавление 2012 года в архив завершено"_cp})
        EXPECT_TRUE(logged(line)) << om::cp1251ToUtf8(line);
}

TEST_F(Rostum, SelectMovesTheYearBackWithYearZero) {
    dbfWrite(folder() + "PERS.DBF", personFields(),
             {live({"001", "Иванов"_cp, "Иван"_cp, "Иванович"_cp, "2012"}),
              live({"003", "Сидоров"_cp, "Сидор"_cp, "", "2012"}), live({"004", "Носов"_cp, "Ян"_cp, "", "2012"})});
    dbfWrite(folder() + "PERS.ARC", archiveFields(),
             {live({"2009", "009", "Олег"_cp, "Старов"_cp, "a"}), live({"2010", "010", "Анна"_cp, "Белова"_cp, "b"}),
              live({"2009", "019", "Петр"_cp, "Крылов"_cp, "c"}), gone({"2009", "029", "Ира"_cp, "Лосева"_cp, "d"})});
    syncWrite(folder() + "Sync.cod", {{"pers.", "dbf", "arc", "    1"}});  // names in any letter case

    EXPECT_TRUE(rostum.ArchiveYearSelect("2009"));

    // The three 2012 working rows give way to the two live 2009 archive rows. These take the first
    // two slots with YEAR "0" and an empty NAME2, and the third slot keeps its old values under a
    // deletion mark.
    EXPECT_EQ(dbfRead(folder() + "PERS.DBF"), (std::vector<DbfRow>{live({"009", "Старов"_cp, "Олег"_cp, "", "0"}),
                                                                   live({"019", "Крылов"_cp, "Петр"_cp, "", "0"}),
                                                                   gone({"004", "Носов"_cp, "Ян"_cp, "", "2012"})}));
    // The selected 2009 rows are marked deleted in the archive. 029 was already deleted and was
    // never copied, and the 2010 row stays live.
    EXPECT_EQ(dbfRead(folder() + "PERS.ARC"), (std::vector<DbfRow>{gone({"2009", "009", "Олег"_cp, "Старов"_cp, "a"}),
                                                                   live({"2010", "010", "Анна"_cp, "Белова"_cp, "b"}),
                                                                   gone({"2009", "019", "Петр"_cp, "Крылов"_cp, "c"}),
                                                                   gone({"2009", "029", "Ира"_cp, "Лосева"_cp, "d"})}));
    EXPECT_TRUE(logged("    Добавление (019) Крылов Петр выполнено"_cp));
    EXPECT_TRUE(logged("- Выбор 2009 года из архива завершен"_cp));
}

TEST_F(Rostum, DeleteAndClearMarkRecordsOnly) {
    dbfWrite(folder() + "PERS.DBF", personFields(),
             {live({"001", "Иванов"_cp, "", "", "2012"}), gone({"002", "Петров"_cp, "", "", "2012"})});
    dbfWrite(folder() + "PERS.ARC", archiveFields(),
             {live({"2009", "009", "", "", ""}), live({"2010", "010", "", "", ""})});
    // YARCDEL and YEARDEL are marked, which are the two steps this test runs.
    syncWrite(folder() + "Sync.cod", {{"PERS.", "DBF", "ARC", "1 1  "}});

    EXPECT_TRUE(rostum.ArchiveYearDelete("2010"));
    EXPECT_TRUE(rostum.WorkingTablesClear());

    // The 2010 row is only marked deleted; the file keeps both records.
    EXPECT_EQ(dbfRead(folder() + "PERS.ARC"),
              (std::vector<DbfRow>{live({"2009", "009", "", "", ""}), gone({"2010", "010", "", "", ""})}));
    // Clearing marks every working row whatever its year; 002 was deleted already and stays so.
    EXPECT_EQ(dbfRead(folder() + "PERS.DBF"), (std::vector<DbfRow>{gone({"001", "Иванов"_cp, "", "", "2012"}),
                                                                   gone({"002", "Петров"_cp, "", "", "2012"})}));
    EXPECT_TRUE(logged("- Инициализация БД (удаление всех записей) завершена"_cp));
}

TEST_F(Rostum, SyncRowsTakePartByTheirColumnAndStayInTheFolder) {
    // One live row 001 with the given year: 2012 as written, 2013 where WorkingYearSet reaches it.
    const auto table = [](std::string year) { return std::vector<DbfRow>{live({"001", "", "", "", year})}; };
    fs::create_directories(folder() + "Sub");
    for (const char* name : {"PERS.DBF", "OTHER.DBF", "DEL.DBF", "Sub/PERS.DBF"})
        dbfWrite(folder() + name, personFields(), table("2012"));
    // A table of the same name one level above the folder, which the parent-folder masks would
    // reach.
    dbfWrite(root + "PERS.DBF", personFields(), table("2012"));
    dbfWrite(folder() + "PERS.ARC", archiveFields(), {});
    const std::string outside = root + "PERS.";
    // Only the first row is live, marked for YEARSET and inside the folder. OTHER lacks the
    // YEARSET mark, DEL is a deleted record and NONE has no file. The next four leave the folder
    // by a parent step, a backslash, a subfolder and an absolute path.
    syncWrite(folder() + "Sync.cod", {
                                         {"PERS.", "DBF", "ARC", "   1 "},
                                         {"OTHER.", "DBF", "ARC", "111 1"},  // not in this step
                                         {"DEL.", "DBF", "ARC", "   1 ", true},
                                         {"NONE.", "DBF", "ARC", "   1 "},
                                         {"../PERS.", "DBF", "ARC", "   1 "},
                                         {"..\\PERS.", "DBF", "ARC", "   1 "},
                                         {"Sub/PERS.", "DBF", "ARC", "   1 "},
                                         {outside, "DBF", "ARC", "   1 "},
                                         {"PERS.", "/../DBF", "ARC", " 1   "},  // the working table's extension
                                     });

    EXPECT_TRUE(rostum.WorkingYearSet("2013"));
    EXPECT_TRUE(rostum.ArchiveYearAppend("2013"));

    EXPECT_EQ(dbfRead(folder() + "PERS.DBF"), table("2013"));
    for (const std::string& untouched :
         {folder() + "OTHER.DBF", folder() + "DEL.DBF", folder() + "Sub/PERS.DBF", root + "PERS.DBF"})
        EXPECT_EQ(dbfRead(untouched), table("2012")) << untouched;
    // The only row marked for YARCAPP is refused, so nothing is appended.
    EXPECT_TRUE(dbfRead(folder() + "PERS.ARC").empty());
    EXPECT_TRUE(logged("  Нет файлов \""_cp + folder() + "NONE.DBF\""));
    // Each mask is logged as name plus working extension. The subfolder mask is refused too, so
    // only files lying directly in the folder count.
    for (const std::string& mask : {"../PERS.DBF"_cp, "..\\PERS.DBF"_cp, "Sub/PERS.DBF"_cp, outside + "DBF"})
        EXPECT_TRUE(logged("  Маска \""_cp + mask + "\" выходит за папку \"Rostum\": строка Sync.cod пропущена"_cp))
            << om::cp1251ToUtf8(mask);
    // When only the working extension leaves the folder, the log names the archive mask and gives
    // that extension in brackets.
    EXPECT_TRUE(logged("  Маска \"PERS.ARC\" (/../DBF) выходит за папку \"Rostum\": строка Sync.cod пропущена"_cp));
}

TEST_F(Rostum, MissingFiles) {
    // Without Sync.cod every step is done.
    EXPECT_TRUE(rostum.ArchiveYearDelete("2010"));
    EXPECT_TRUE(rostum.ArchiveYearAppend("2010"));
    EXPECT_TRUE(rostum.WorkingTablesClear());
    EXPECT_TRUE(rostum.WorkingYearSet("2010"));
    EXPECT_TRUE(rostum.ArchiveYearSelect("2010"));
    EXPECT_TRUE(logged("- Нет файла \""_cp + folder() + "Sync.cod\""));
    // Without its tables the year write fails, the archive holds nothing.
    EXPECT_FALSE(tamo::RostumIniExists());
    EXPECT_FALSE(rostum.RostumIniYearWrite("2010"));
    bool error = false;
    EXPECT_FALSE(rostum.ArchiveYearFind("2010", error));
    // A missing Rostum.dba reads as an empty archive, not as an error.
    EXPECT_FALSE(error);
    // An archive table without its working table fails the step.
    dbfWrite(folder() + "PERS.ARC", archiveFields(), {live({"2009", "009", "", "", ""})});
    // YARCAPP and YEARARC are marked; the append fails because PERS.DBF does not exist, and the
    // missing file is logged.
    syncWrite(folder() + "Sync.cod", {{"PERS.", "DBF", "ARC", " 1  1"}});
    EXPECT_FALSE(rostum.ArchiveYearAppend("2010"));
    EXPECT_TRUE(logged("  Нет файла \""_cp + folder() + "PERS.DBF\""));
}

TEST_F(Rostum, ArchiveYearsOnceEachInTheirOrder) {
    yearTableWrite(folder() + "Rostum.dba", {live({"2010"}), live({"2011"}), gone({"2012"}), live({"2010"})});
    std::vector<std::string> years;
    // Deleted records are skipped and a repeated year is kept once, at its first place, so four
    // records give two years.
    EXPECT_EQ(rostum.ArchiveYearsRead(years), tamo::TableRead::Done);
    EXPECT_EQ(years, (std::vector<std::string>{"2010", "2011"}));

    bool error = false;
    EXPECT_TRUE(rostum.ArchiveYearFind("2011", error));
    EXPECT_FALSE(rostum.ArchiveYearFind("2012", error));  // deleted
    EXPECT_FALSE(error);
    EXPECT_TRUE(logged("- 2011 год обнаружен в архиве"_cp));
    // The status text is shown before the search, so it comes first.
    EXPECT_EQ(shown.front(), "Проверка наличия 2011 года в архиве..."_cp);

    // Unlike a missing table, a file that is not a dBase table makes the table class raise a box.
    // The search then returns false with error set.
    writeFile(folder() + "Rostum.dba", "not a table");
    answerBox("Отмена"_cp);  // the table class says so
    EXPECT_FALSE(rostum.ArchiveYearFind("2011", error));
    EXPECT_TRUE(error);
}

TEST_F(Rostum, IniYearGoesIntoEveryLiveRecord) {
    // A lowercase name with an uppercase extension is still found, and the log still calls the
    // table "Rostum.ini".
    yearTableWrite(folder() + "rostum.INI", {gone({"2010"}), live({"2011"}), live({"2011"})});
    EXPECT_TRUE(tamo::RostumIniExists());
    EXPECT_TRUE(rostum.RostumIniYearWrite("2012"));
    // The deleted record keeps 2010; every live record, duplicates included, gets 2012.
    EXPECT_EQ(dbfRead(folder() + "rostum.INI"), (std::vector<DbfRow>{gone({"2010"}), live({"2012"}), live({"2012"})}));
    EXPECT_TRUE(logged("- Запись 2012 года в \"Rostum.ini\" завершена"_cp));
}

TEST_F(Rostum, BackupCopiesEveryTableIntoItsOwnFolder) {
    writeFile(folder() + "PERS.DBF", "working");
    writeFile(folder() + "Rostum.ini", "year");
    std::string first, second;
    ASSERT_TRUE(tamo::RostumBackup(first));
    // Two backups in quick succession must still land in different folders.
    ASSERT_TRUE(tamo::RostumBackup(second));  // within the same second, most likely
    EXPECT_NE(first, second);
    for (const std::string& copy : {first, second}) {
        // Each returned path lies under root/RostumBak/ and ends with a slash, so a file name can
        // be appended directly.
        EXPECT_EQ(copy.rfind(root + "RostumBak/", 0), 0u) << copy;
        EXPECT_EQ(readFile(copy + "PERS.DBF"), "working");
        EXPECT_EQ(readFile(copy + "Rostum.ini"), "year");
    }
}

// The tables the steps write read back the same in an independent reader.
TEST_F(Rostum, WrittenTablesReadInDbfread) {
    // Ёлкин and Пётр carry letters beyond ASCII, so the cross-check also covers the cp1251 text.
    dbfWrite(folder() + "PERS.DBF", personFields(),
             {live({"001", "Ёлкин"_cp, "Пётр"_cp, "", "2012"}), live({"003", "Сидоров"_cp, "Сидор"_cp, "", "2012"})});
    dbfWrite(folder() + "PERS.ARC", archiveFields(), {gone({"2008", "008", "", "", ""})});
    syncWrite(folder() + "Sync.cod", {{"PERS.", "DBF", "ARC", " 1  1"}});
    // Append and then select of the same year: both working rows go into the archive and come
    // straight back with YEAR "0", leaving the archive rows marked deleted.
    ASSERT_TRUE(rostum.ArchiveYearAppend("2012"));
    ASSERT_TRUE(rostum.ArchiveYearSelect("2012"));

    const auto text = dbfreadText({folder() + "PERS.ARC", folder() + "PERS.DBF"});
    if (!text) GTEST_SKIP() << "python3-dbfread is not installed; the tables were not cross-checked";
    // Only the working rows are listed, because the archive's two rows are both marked deleted.
    EXPECT_EQ(*text,
              "YEAR CODE NAME SURNAME NOTE 2\n"
              "CODE SURNAME NAME NAME2 YEAR 0\n"
              "001|Ёлкин|Пётр||0\n"
              "003|Сидоров|Сидор||0\n"_cp);
}
