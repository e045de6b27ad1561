/*
 * Tests RarExtract on archives built in memory. Every file and stage callback is recorded as a
 * text line, so a run's whole sequence can be compared with one expectation. A second test checks
 * each step's error text.
 */
#include "update/OmUnRar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "RarWriter.h"
#include "TempFolder.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;
using Kind = RarEntry::Kind;

namespace {

// Every callback as a line: "file <name>", "stage <n> <code> [<entry>]".
struct Calls {
    // One line per callback, in call order.
    std::vector<std::string> lines;
    // The log pointer last handed to the stage callback.
    om::TOmFile* seenLog = nullptr;
};

// Wraps RarExtract with recording callbacks; both check that the archive name is passed back
// unchanged.
int extract(const std::string& archive, const std::string& folder, Calls& calls, om::TOmFile* log = nullptr) {
    const auto onFile = [&](const std::string& a, const std::string& name) {
        EXPECT_EQ(a, archive);
        calls.lines.push_back("file " + name);
    };
    const auto onStage = [&](const std::string& a, const rar::EntryHeader* h, int code, int stage, om::TOmFile* l) {
        EXPECT_EQ(a, archive);
        calls.seenLog = l;
        // A null header (open, close, or a header that failed) adds no entry name.
        calls.lines.push_back("stage " + std::to_string(stage) + " " + std::to_string(code) +
                              (h ? " " + h->fileName : ""));
    };
    return upd::RarExtract(archive, folder, onFile, onStage, log);
}

class UnRar : public ::testing::Test {
protected:
    TempFolder dir;
    std::string archive = dir.path() + "P.rar";
    std::string target = dir.path() + "P/";
    Calls calls;

    void SetUp() override { fs::create_directory(target); }
};

}  // namespace

TEST_F(UnRar, StagesOfAnArchive) {
    // The folder entry gets stages 3 to 5 but no file line. The backslash in "bin\\a.dll" is
    // reported as '/'.
    fileWrite(archive, rar4Archive({{"bin", "", Kind::Folder}, {"bin\\a.dll", "A"}, {"b.txt", "B"}}));
    om::TOmFile log;
    EXPECT_EQ(extract(archive, target, calls, &log), 0);
    // Each entry runs stage 3, then the file callback for files only, then 4 and 5; stages 1 and 2
    // frame the whole run.
    EXPECT_EQ(calls.lines, (std::vector<std::string>{
                               "stage 1 0",
                               "stage 3 0 bin", "stage 4 0 bin", "stage 5 0 bin",
                               "stage 3 0 bin/a.dll", "file bin/a.dll", "stage 4 0 bin/a.dll", "stage 5 0 bin/a.dll",
                               "stage 3 0 b.txt", "file b.txt", "stage 4 0 b.txt", "stage 5 0 b.txt",
                               "stage 2 0",
                           }));
    // The log given to RarExtract reaches the stage callback as the same pointer.
    EXPECT_EQ(calls.seenLog, &log);
    EXPECT_EQ(fileBytes(target + "bin/a.dll"), "A");
    EXPECT_EQ(fileBytes(target + "b.txt"), "B");
}

// In every case below, a failing entry ends the extraction, next.txt is never reached, and stage 2
// is still reported whenever stage 1 succeeded. A failed open (13) reports no stage 2.
TEST_F(UnRar, FailuresEndTheExtraction) {
    struct Case {
        const char* what;
        std::string bytes;
        int result;
        std::vector<std::string> stages;
    } cases[] = {
        {"only folders", rar5Archive({{"a", "", Kind::Folder}, {"a/b", "", Kind::Folder}}), 0,
         {"stage 1 0", "stage 3 0 a", "stage 4 0 a", "stage 5 0 a", "stage 3 0 a/b", "stage 4 0 a/b",
          "stage 5 0 a/b", "stage 2 0"}},
        {"not an archive", "MZ this is no archive", 13, {"stage 1 13"}},
        {"damaged entry", rar4Archive({{"ok.txt", "OK"}, {"bad.txt", "BAD", Kind::File, 7}, {"next.txt", "N"}}), 12,
         {"stage 1 0", "stage 3 0 ok.txt", "file ok.txt", "stage 4 0 ok.txt", "stage 5 0 ok.txt", "stage 3 0 bad.txt",
          "file bad.txt", "stage 4 0 bad.txt", "stage 5 12 bad.txt", "stage 2 0"}},
        {"damaged header", rar4Archive({{"ok.txt", "OK"}}).substr(0, 40), 12,
         {"stage 1 0", "stage 3 12", "stage 2 0"}},
        {"cut between entries: the damaged header of the step that finds no end",
         rar4Archive({{"ok.txt", "OK"}}).substr(0, rar4Archive({{"ok.txt", "OK"}}).size() - 7), 12,
         {"stage 1 0", "stage 3 0 ok.txt", "file ok.txt", "stage 4 0 ok.txt", "stage 5 0 ok.txt", "stage 3 12",
          "stage 2 0"}},
        {"entry out of the folder", rar4Archive({{"..\\x", "evil"}}), 16,
         {"stage 1 0", "stage 3 0 ../x", "file ../x", "stage 4 0 ../x", "stage 5 16 ../x", "stage 2 0"}},
        {"empty archive", rar4Archive({}), 0, {"stage 1 0", "stage 2 0"}},
    };
    // The same archive path is rewritten for each case, so the last case's empty archive is what
    // the final call below reads.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fileWrite(archive, c.bytes);
        Calls rec;
        EXPECT_EQ(extract(archive, target, rec), c.result);
        EXPECT_EQ(rec.lines, c.stages);
    }
    // The "..\\x" entry was refused with 16, and nothing appeared beside the target folder.
    EXPECT_FALSE(fs::exists(dir.path() + "x"));
    Calls missing;
    // A missing archive returns 15; its stage lines are not checked here.
    EXPECT_EQ(extract(dir.path() + "none.rar", target, missing), 15);
    // Empty callbacks are accepted; the archive is the empty one from the last case, hence 0.
    EXPECT_EQ(upd::RarExtract(archive, target, {}, {}, nullptr), 0);  // no callbacks
}

// A code a step has no words for gives only the "Ошибка (n) " prefix. The same code can be worded
// differently per step, for example 13 at open and at process, or 16 at open and at process.
TEST(UnRarTexts, EachStepHasItsWords) {
    struct Case {
        std::string (*text)(int);
        int code;
        std::string expected;
    } cases[] = {
        {upd::RarOpenErrorText, 13, "Ошибка (13) Файл не является RAR-архивом"_cp},
        {upd::RarOpenErrorText, 15, "Ошибка (15) Невозможно открыть архив"_cp},
        {upd::RarOpenErrorText, 16, "Ошибка (16) "_cp},
        {upd::RarCloseErrorText, 17, "Ошибка (17) Ошибка закрытия архива"_cp},
        {upd::RarHeaderErrorText, 12, "Ошибка (12) Поврежден заголовок файла"_cp},
        {upd::RarHeaderErrorText, 13, "Ошибка (13) "_cp},
        {upd::RarProcessErrorText, 12, "Ошибка (12) Ошибка CRC"_cp},
        {upd::RarProcessErrorText, 13, "Ошибка (13) Поврежденный архив"_cp},
        {upd::RarProcessErrorText, 16, "Ошибка (16) Ошибка создания файла"_cp},
        {upd::RarProcessErrorText, 21, "Ошибка (21) Неизвестная ошибка"_cp},
        {upd::RarProcessErrorText, -1, "Ошибка (-1) "_cp},
        {upd::RarProcessErrorText, 0, "Ошибка (0) "_cp},
    };
    // Each function is called with its own code and must match exactly.
    for (const Case& c : cases) EXPECT_EQ(c.text(c.code), c.expected);
}
