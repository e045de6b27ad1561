/*
 * Tests packing on a five-record table whose records 2 and 4 are deleted, reading the result back
 * as raw bytes through OldImage. The cases check the records and header kept, an all-deleted
 * table, a cross-check by an outside dBase reader, and write failures at each step. They also
 * check the report of a failed record and a file that is no table. Each run records the calls of
 * the progress step, and TearDown checks that every queued box answer was used and clears the
 * write hook.
 */
#include "OldBackup/TablePack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnswerBox.h"
#include "DayLog.h"
#include "FileBytes.h"
#include "OldTables.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "files/WriteFaults.h"
#include "os/files.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using namespace oldbak;
using om::operator""_cp;

namespace {

// Records 1, 3 and 5 are live, so a pack keeps three of the five.
const std::vector<OldRow> kRows = {
    {"00001", "Иванов"_cp, false},  {"00002", "Петров"_cp, true},    {"00003", "Ёлкина Нина"_cp, false},
    {"00004", "Сидоров"_cp, true},  {"00005", "Ким"_cp, false},
};

class TablePackTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    void TearDown() override {
        om::WriteHookSet(nullptr);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    std::string table() const { return dir.path() + "ROSTUM.DBF"; }
    std::string temporary() const { return dir.path() + "ROSTUM._db"; }
    bool pack() {
        return TablePack(table(), temporary(), [this](int record, int count) { steps.push_back({record, count}); });
    }

    TempFolder dir;
    std::vector<std::pair<int, int>> steps;
};

}  // namespace

TEST_F(TablePackTest, KeepsTheLiveRecordsByteForByteInTheirOrder) {
    oldTableWrite(table(), kRows);
    const OldImage before{fileBytes(table())};

    ASSERT_TRUE(pack());
    const OldImage after{fileBytes(table())};
    EXPECT_EQ(after.count(), 3u);
    EXPECT_EQ(after.records(), before.liveRecords());
    // Three records, then the one-byte end mark after the header.
    EXPECT_EQ(after.bytes.size(), after.headerSize() + 3 * after.recordSize() + 1);
    EXPECT_EQ(after.bytes.back(), '\x1A');
    // The header beyond the date and the count, the field descriptors included.
    EXPECT_EQ(after.bytes.substr(8, after.headerSize() - 8), before.bytes.substr(8, before.headerSize() - 8));
    // Byte 0 is carried over unchanged as well.
    EXPECT_EQ(after.bytes[0], before.bytes[0]);
    EXPECT_FALSE(os::fileExists(temporary()));
    // The step sees all five records, deleted ones included, each with the total count 5.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
}

TEST_F(TablePackTest, AnAllDeletedTableEndsRightAfterItsHeader) {
    oldTableWrite(table(), {{"00001", "А"_cp, true}, {"00002", "Б"_cp, true}});
    const OldImage before{fileBytes(table())};

    ASSERT_TRUE(pack());
    const OldImage after{fileBytes(table())};
    EXPECT_EQ(after.count(), 0u);
    // No record survived, so the date bytes 1 to 3 keep their old values and only the count
    // becomes zero.
    EXPECT_EQ(after.bytes, before.bytes.substr(0, 4) + std::string(4, '\0') +
                               before.bytes.substr(8, before.headerSize() - 8) + "\x1A");
}

TEST_F(TablePackTest, ThePackedTableReadsInAnotherReader) {
    oldTableWrite(table(), kRows);
    ASSERT_TRUE(pack());

    const char* reader = R"(
import sys
try:
    import dbfread
except ImportError:
    sys.exit(77)
table = dbfread.DBF(sys.argv[1], encoding='cp866', char_decode_errors='strict')
for record in table:
    print(record['CODE'], record['NAME'].encode('utf-8').hex())
print('deleted', len(list(table.deleted)))
)";
    const auto run = programRun({"/usr/bin/python3", "-c", reader, table()});
    // A failed launch or exit code 77 from the script means the reader is missing, and the test is
    // skipped.
    if (!run || run->exitCode == 77) GTEST_SKIP() << "python3-dbfread is not installed; the table was not cross-checked";
    ASSERT_EQ(run->exitCode, 0) << run->output;
    std::string expected;
    for (const OldRow& row : kRows) {
        if (row.deleted) continue;
        std::string hex;
        // The names are compared as hex of their UTF-8 bytes, so the comparison decodes no text.
        for (unsigned char c : om::cp1251ToUtf8(row.name)) {
            static constexpr char digits[] = "0123456789abcdef";
            hex += digits[c >> 4];
            hex += digits[c & 15];
        }
        expected += row.code + " " + hex + "\n";
    }
    // "deleted 0" checks that no deleted record remains in the packed file.
    EXPECT_EQ(run->output, expected + "deleted 0\n");
}

// Every write to the temporary file counts; the one numbered `failing`
// fails, as on a full disk.
struct WriteFault {
    const char* what;
    int failing;
    bool recordBox;  // a record could not be carried over
};

TEST_F(TablePackTest, AFailedWriteLeavesTheTableAsItWas) {
    // With records 2 and 4 deleted, the writes go in this order: 1 header, 2 to 4 records 1, 3 and
    // 5, 5 end mark, 6 count, 7 date. Only record failures show a box.
    const WriteFault faults[] = {
        {"the header", 1, false},
        {"the first record", 2, true},
        {"the last record", 4, true},
        {"the end mark", 5, false},
        {"the record count", 6, false},
        {"the date", 7, false},
    };
    for (const WriteFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // The table is rewritten for each case while no hook is set, so the previous case's fault
        // cannot touch it.
        oldTableWrite(table(), kRows);
        const std::string before = fileBytes(table());
        int writes = 0;
        om::WriteHookSet([&](const om::WriteAttempt& attempt) {
            // Writes to other files pass; only the failing-th write to the temporary is refused.
            return attempt.file != temporary() || ++writes != fault.failing;
        });
        SeenBox seen;
        if (fault.recordBox) answerBox("Продолжить"_cp, &seen);

        EXPECT_FALSE(pack());
        om::WriteHookSet(nullptr);
        EXPECT_EQ(fileBytes(table()), before);
        EXPECT_FALSE(os::fileExists(temporary()));
        if (fault.recordBox) {
            EXPECT_NE(seen.text.find("Ошибка очистки файла \"ROSTUM.DBF\"!"_cp), std::string::npos);
        }
    }
}

TEST_F(TablePackTest, ARecordThatCannotBeWrittenIsLoggedWithBothFiles) {
    TempFolder logs;
    DayLog log(logs.path(), "");
    oldTableWrite(table(), kRows);
    int writes = 0;
    // The header, record 1, then record 3 fails.
    om::WriteHookSet([&](const om::WriteAttempt& attempt) { return attempt.file != temporary() || ++writes != 3; });
    SeenBox seen;
    answerBox("Продолжить"_cp, &seen);

    EXPECT_FALSE(pack());
    // Source record 3 and target 2: record 2 was deleted, so record 3 would have been the copy's
    // second.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "(0)  Ошибка очистки файла"_cp,
                               "(0)  - Исходный файл: \""_cp + table() + "\"",
                               "(0)  - Целевой файл: \""_cp + temporary() + "\"",
                               "(0)  - Исходная запись: 3"_cp,
                               "(0)  - Целевая запись: 2"_cp,
                           }));
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    EXPECT_EQ(seen.text, "\rОшибка очистки файла \"ROSTUM.DBF\"!\r\rИсходный файл: \""_cp + table() +
                             "\"\rЦелевой файл: \""_cp + temporary() +
                             "\"\rИсходная запись: 3\rЦелевая запись: 2\r"_cp);
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"Продолжить"_cp}));
}

TEST_F(TablePackTest, AFileThatIsNoTableIsLeftAlone) {
    fileWrite(table(), "not a table at all, just text");
    // The box comes from opening the table, and TablePack stops before the temporary is created.
    answerBoxExpect("", "не является Базой Данных!"_cp, "Отмена"_cp);

    EXPECT_FALSE(pack());
    EXPECT_EQ(fileBytes(table()), "not a table at all, just text");
    EXPECT_FALSE(os::fileExists(temporary()));
}
