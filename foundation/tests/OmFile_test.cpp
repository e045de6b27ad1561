/*
 * Tests TOmFile, a named file wrapper that reads and writes little-endian values and fixed-width
 * text, and the day-file log. The file keeps sticky error flags: once a step fails, later reads
 * and writes do nothing and return zero or empty until Seek or an open clears them, and a checked
 * close refuses while flags stand. Opens are exclusive across objects and processes. Short writes
 * are driven through hooks that cut or fail each write call. The log tests set a folder, prefix,
 * name mode and level per test, count enables, and check the byte layout of lines, retry marks,
 * and that failing or concurrent writers leave only whole lines.
 */
#include "files/OmFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <vector>

#include "ChildProcess.h"
#include "FileBytes.h"
#include "TempFolder.h"
#include "files/LogAttempts.h"
#include "files/WriteFaults.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using namespace om;

namespace {

// Each test gets a fresh folder and a ten-byte file "0123456789" whose name is assigned but not
// yet opened.
class OmFileTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Declared after dir, so dir.path() is ready when the name is built.
    std::string name = dir.path() + "data.OmB";
    TOmFile file;

    void SetUp() override {
        fileWrite(name, "0123456789");
        file.NameAssign(name);
    }
};

}  // namespace

TEST_F(OmFileTest, ShortFixedReadSetsFlagAndKeepsPosition) {
    file.FileOpen();
    ASSERT_TRUE(file.IsOpen());
    file.Seek(6);
    // Text reads return what is there: ten bytes asked from position 6 give the four left, with no
    // flag.
    EXPECT_EQ(file.StrRead(10), "6789");  // short at the end: no error
    EXPECT_TRUE(file.Error().Ok());

    file.Seek(8);
    // A four-byte value from position 8 finds only two bytes, so it returns 0 and sets feRead,
    // unlike the text read above.
    EXPECT_EQ(file.DWordRead(), 0u);
    EXPECT_EQ(file.Error().Flags(), feRead);
    file.Error().Mask(0);  // clear without seeking: the position is still 8
    // The failed value read did not move the position, so this read starts at 8 and gets "89".
    EXPECT_EQ(file.StrRead(4), "89");
}

// A write call may come back short without an error; the rest goes out in
// the next calls. Only an error, or calls that write nothing again and
// again, fail the write, which then says how much of it went out.
TEST_F(OmFileTest, AShortWriteGoesOnWithTheRest) {
    struct Case {
        const char* what;
        std::vector<std::size_t> takes;  // what each call takes; all of it after the last
        int failFromCall;                // 0: no call fails
        bool whole;
        std::size_t wentOut;
    };
    // "nothing ever" shows that a run of calls writing nothing fails the write; six zero takes are
    // enough for it to give up with nothing written.
    const Case cases[] = {
        {"half", {4}, 0, true, 8},
        {"a few bytes at a time", {1, 2, 1}, 0, true, 8},
        {"nothing, then all", {0, 0}, 0, true, 8},
        {"nothing ever", {0, 0, 0, 0, 0, 0}, 0, false, 0},
        {"half, then an error", {4}, 2, false, 4},
        {"an error at once", {}, 1, false, 0},
    };
    for (bool positioned : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (positioned ? ", WriteAt" : ", StrWrite"));
            fileWrite(name, "0123456789");
            int calls = 0;
            // From the failFromCall-th call on, the hook reports failure; it reads the count
            // before the cut below raises it, so "half, then an error" fails on its second call.
            WriteHookSet([&](const WriteAttempt&) { return c.failFromCall == 0 || calls + 1 < c.failFromCall; });
            WriteCutSet([&](const WriteAttempt& w) {
                const std::size_t call = std::size_t(calls++);
                // Past the listed takes a call takes all that is left, so "nothing, then all"
                // finishes on its third call.
                return call < c.takes.size() ? c.takes[call] : w.size;
            });
            file.FileOpen();
            if (positioned) {
                EXPECT_EQ(file.WriteAt(1, "abcdefgh"), c.wentOut);
            } else {
                file.Seek(1);
                file.StrWrite("abcdefgh");
            }
            WriteHookSet(nullptr);
            WriteCutSet(nullptr);
            EXPECT_EQ(file.Error().Ok(), c.whole);
            file.FileClose();
            file.Error().Clear();
            // The file holds "0", the first wentOut bytes written, then the original bytes after
            // them: wentOut 4 gives "0abcd56789".
            EXPECT_EQ(fileBytes(name), "0" + std::string("abcdefgh").substr(0, c.wentOut) + std::string("123456789").substr(c.wentOut));
        }
    }
}

TEST_F(OmFileTest, FlagBlocksEveryStepUntilSeek) {
    file.FileOpenRead();
    file.StrWrite("x");  // a read-only open refuses to write
    EXPECT_EQ(file.Error().Flags(), feWrite);

    // While feWrite stands every read yields zero or empty, and Size even reports 0 for a ten-byte
    // file.
    EXPECT_EQ(file.DWordRead(), 0u);
    EXPECT_EQ(file.StrRead(3), "");
    EXPECT_EQ(file.ByteRead(), 0u);
    EXPECT_EQ(file.Size(), 0);
    EXPECT_EQ(file.Error().Flags(), feWrite);

    // Seek clears the flags, after which reads work again.
    file.Seek(0);  // recovers
    EXPECT_TRUE(file.Error().Ok());
    EXPECT_EQ(file.Size(), 10);
    // Bytes '0' to '3' are 0x30 to 0x33, read low byte first, giving 0x33323130.
    EXPECT_EQ(file.DWordRead(), 0x33323130u);
    // The refused write left the file unchanged.
    EXPECT_EQ(fileBytes(name), "0123456789");
}

TEST_F(OmFileTest, CloseCheckedRefusesWhileAFlagIsPending) {
    file.FileOpen();
    file.Seek(9);
    // Two bytes asked at position 9 run off the end and set feRead.
    file.WordRead();
    // The refused close adds feClose to the standing flag and keeps the file open.
    file.FileCloseChecked();
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Error().Flags(), feRead | feClose);
    file.FileClose();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Error().Flags(), feRead | feClose);  // closing leaves the flags
    file.FileOpen();
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Error().Flags(), feRead | feClose);  // a closed file's open clears only feOpen
    // The carried feRead still blocks reads after that open.
    EXPECT_EQ(file.StrRead(2), "");
    file.FileOpen();  // reopening an open file clears everything
    EXPECT_TRUE(file.Error().Ok());
    file.FileCloseChecked();
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(OmFileTest, FailedOpenRecoversOnTheNextOpen) {
    TOmFile missing;
    missing.NameAssign(dir.path() + "missing.OmB");
    missing.FileOpen();
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.Error().Flags(), feOpen);
    fileWrite(missing.FileName(), "");
    missing.FileOpen();
    EXPECT_TRUE(missing.IsOpen());
    EXPECT_TRUE(missing.Error().Ok());
    // A negative seek sets feSeek instead of clearing the flags.
    missing.Seek(-1);
    EXPECT_EQ(missing.Error().Flags(), feSeek);
    // Assigning a name closes the file and clears its flags.
    missing.NameAssign(name);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_TRUE(missing.Error().Ok());
}

TEST_F(OmFileTest, ValuesAreLittleEndianAndFixedTextIsPadded) {
    file.FileCreate();
    EXPECT_EQ(fileBytes(name), "");
    file.FileOpen();
    // Sizes add to 15: four, two and one bytes of values, four of padded text, three of cut text,
    // one of "!".
    file.DWordWrite(0x04030201);
    file.WordWrite(0x0605);
    file.ByteWrite(7);
    // Text shorter than the width is padded with the given byte; longer text, as on the next line,
    // is cut to the width.
    file.StrWriteFixed("ab", 4, '\0');
    file.StrWriteFixed("Отдел"_cp, 3, ' ');
    file.StrWrite("!");
    EXPECT_TRUE(file.Error().Ok());
    EXPECT_EQ(file.Size(), 15);
    file.Seek(0);
    EXPECT_EQ(file.DWordRead(), 0x04030201u);
    EXPECT_EQ(file.WordRead(), 0x0605u);
    EXPECT_EQ(file.ByteRead(), 7u);
    // Truncating at 11 drops the three cut letters and "!".
    file.Seek(11);
    file.Truncate();
    file.FileClose();
    // The explicit length keeps the embedded zero bytes in the expected text.
    EXPECT_EQ(fileBytes(name), std::string("\x01\x02\x03\x04\x05\x06\x07" "ab\0\0", 11));
}

TEST_F(OmFileTest, SecondOpenFailsHereAndInAnotherProcess) {
    file.FileOpen();
    TOmFile other;
    other.NameAssign(name);
    // A second object cannot open a file that is already open, whether for writing or reading.
    other.FileOpen();
    EXPECT_EQ(other.Error().Flags(), feOpen);
    other.FileOpenRead();
    EXPECT_EQ(other.Error().Flags(), feOpen);
    // runInChild runs the lambda in another process and returns its result, showing the hold is
    // seen across processes.
    EXPECT_EQ(runInChild([&] {
                  TOmFile f;
                  f.NameAssign(name);
                  f.FileOpenRead();
                  return f.Error().Flags();
              }),
              feOpen);
    file.FileClose();
    other.FileOpenRead();
    EXPECT_TRUE(other.IsOpen());
    EXPECT_EQ(runInChild([&] {
                  TOmFile f;
                  f.NameAssign(name);
                  f.FileOpen();
                  return f.Error().Flags();
              }),
              feOpen);  // now the read-only open holds it
}

TEST_F(OmFileTest, CreateOnAHeldFileFailsAndLeavesItAlone) {
    file.FileOpen();
    TOmFile other;
    other.NameAssign(name);
    // Creating a held file fails with feCreate and does not empty it; the holder still reads all
    // ten bytes.
    other.FileCreate();
    EXPECT_EQ(other.Error().Flags(), feCreate);
    EXPECT_EQ(file.StrRead(10), "0123456789");
    EXPECT_EQ(fileBytes(name), "0123456789");
}

TEST_F(OmFileTest, CopyToCopiesBytesAndDate) {
    std::string bytes;
    // Values cycle through 0 to 250, so a misplaced piece would change the bytes.
    for (int i = 0; i < 40000; ++i) bytes += static_cast<char>(i * 7 % 251);  // three pieces
    fileWrite(name, bytes);
    auto date = fs::file_time_type::clock::now() - std::chrono::hours(30 * 24);
    // Back-dating the source lets the test see that the copy takes over its modification time.
    fs::last_write_time(name, date);

    int targetFlags = -1;
    std::string target = dir.path() + "Копия.OmB"_cp;
    // CopyTo opens the source itself, leaves it closed, and writes the target's flags to
    // targetFlags, 0 when all went well.
    EXPECT_TRUE(file.CopyTo(target, targetFlags));
    EXPECT_EQ(targetFlags, 0);
    EXPECT_FALSE(file.IsOpen());
    // The target name is in cp1251; it is converted to UTF-8 to reach the file through
    // std::filesystem.
    std::string native = cp1251ToUtf8(target);
    EXPECT_EQ(fileBytes(native), bytes);
    EXPECT_EQ(fs::last_write_time(native), date);

    TOmFile holder;  // a held target is neither emptied nor written
    holder.NameAssign(target);
    holder.FileOpen();
    EXPECT_FALSE(file.CopyTo(target, targetFlags));
    // A held target reports both feCreate and feOpen, and its bytes stay as they were.
    EXPECT_EQ(targetFlags, feCreate | feOpen);
    EXPECT_EQ(fileBytes(native), bytes);

    TOmFile missing;
    missing.NameAssign(dir.path() + "none");
    EXPECT_FALSE(missing.CopyTo(dir.path() + "none-copy", targetFlags));
    // A missing source sets feOpen on the source's own error, not only in targetFlags.
    EXPECT_EQ(missing.Error().Flags(), feOpen);
}

// The log

namespace {

class LogTest : public ::testing::Test {
protected:
    TempFolder dir;

    // Arguments are the folder, the line prefix, the file name mode and the highest level written.
    void SetUp() override { LogSetup(dir.path(), "Tamo[0]: ", 0, 1); }
    void TearDown() override {
        // Zeroing the enable counter lets the next test start with logging off.
        LogEnableCount = 0;
        LogSetup("", "", 0, 0);
    }

    std::vector<std::string> logFiles() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // All log text of the folder (a run over midnight writes two files).
    std::string allLogText() const {
        std::string text;
        for (auto& n : logFiles()) text += fileBytes(dir.path() + n);
        return text;
    }
};

// Checks the 12-character time shape of digits with ':' at 2 and 5 and '.' at 8, for example
// "12:34:56.789".
bool isTimePart(std::string_view s) {
    if (s.size() != 12) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char expected = i == 2 || i == 5 ? ':' : i == 8 ? '.' : '9';
        if (expected == '9' ? !(s[i] >= '0' && s[i] <= '9') : s[i] != expected) return false;
    }
    return true;
}

std::string today() {
    TD_Class now;
    now.NowSet();
    // The first eight characters of the current date text, which the day file is named after.
    return now.TextFormat('\0', "", '\0', '\0').substr(0, 8);
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Lines end with "\r\n"; the check after the loop flags any text left after the last line end.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

}  // namespace

TEST_F(LogTest, LinesAreByteExact) {
    LogWrite(0, "не включён"_cp);
    // Before LogOn nothing is written and no file is made.
    EXPECT_TRUE(logFiles().empty());

    LogOn();
    // The date is taken before and after the writes, so a run over midnight still matches one of
    // them.
    std::string before = today();
    LogWrite(0, "Начало работы"_cp);
    LogWrite(1, "Путь: /base/"_cp);
    // Level 2 is above the level set up, so only two lines are written.
    LogWrite(2, "слишком подробно"_cp);
    std::string after = today();

    auto files = logFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0] == before + ".txt" || files[0] == after + ".txt") << files[0];
    std::string text = fileBytes(dir.path() + files[0]);
    auto lines = splitLines(text);
    ASSERT_EQ(lines.size(), 2u);
    // After the 12-character time each line holds a blank, the prefix, the level in parentheses
    // and the text.
    const std::string expected[] = {" Tamo[0]: (0) Начало работы"_cp, " Tamo[0]: (1) Путь: /base/"_cp};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(isTimePart(lines[i].substr(0, 12))) << lines[i];
        EXPECT_EQ(lines[i].substr(12), expected[i]);
    }
}

TEST_F(LogTest, AppendsToTheDayFileAndKeepsItsLines) {
    LogOn();
    std::string name = dir.path() + today() + ".txt";
    fileWrite(name, "earlier\r\n");
    LogWrite(0, "x");
    if (logFiles().size() == 1) {  // else midnight came between
        EXPECT_TRUE(fileBytes(name).starts_with("earlier\r\n"));
    }
}

TEST_F(LogTest, NameModeOneUsesLogAndFiveDigits) {
    // Name mode 1 uses "Log", the date from its fourth character and ".txt": 3 + 5 + 4 = 12
    // characters.
    LogSetup(dir.path(), "Rost16a: ", 1, 0);
    LogOn();
    std::string date = today();
    LogWrite(0, "x");
    auto files = logFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].size(), 12u);
    EXPECT_TRUE(files[0] == "Log" + date.substr(3) + ".txt" || files[0] == "Log" + today().substr(3) + ".txt");
}

TEST_F(LogTest, LevelsAndTheEnableCounter) {
    EXPECT_FALSE(LogLevelOn(0));
    LogOn();
    // Enables are counted, so two LogOn calls need two LogOff calls.
    LogOn();
    EXPECT_TRUE(LogLevelOn(1));
    EXPECT_FALSE(LogLevelOn(2));
    // A new setup changes the level but keeps the enable count.
    LogSetup(dir.path(), "", 0, 0);
    EXPECT_TRUE(LogLevelOn(0));
    EXPECT_FALSE(LogLevelOn(1));
    LogOff();
    EXPECT_TRUE(LogLevelOn(0));
    LogOff();
    LogOff();  // stays at 0
    EXPECT_EQ(LogEnableCount, 0u);
    EXPECT_FALSE(LogLevelOn(0));
    LogEnableCount = 0xFFFFFFFFu;
    LogOn();  // stays at the highest value
    EXPECT_EQ(LogEnableCount, 0xFFFFFFFFu);
}

TEST(LogAttempts, RepeatedAttemptsCarryTheirNumber) {
    std::vector<std::string> tried;
    int failures = 2;
    // The first attempt is written plain and each retry is marked " [n]"; failing twice gives
    // three attempts.
    EXPECT_TRUE(appendWithAttempts("line", [&](const std::string& bytes) {
        tried.push_back(bytes);
        return failures-- <= 0;
    }));
    EXPECT_EQ(tried, (std::vector<std::string>{"line\r\n", "line [1]\r\n", "line [2]\r\n"}));

    tried.clear();
    // Four attempts are made in all before it returns false.
    EXPECT_FALSE(appendWithAttempts("x", [&](const std::string& bytes) {
        tried.push_back(bytes);
        return false;
    }));
    EXPECT_EQ(tried, (std::vector<std::string>{"x\r\n", "x [1]\r\n", "x [2]\r\n", "x [3]\r\n"}));
}

// A write that fails (here: beyond the size the process may write, after a
// few bytes went out) must neither leave a piece of the line behind nor let
// the next attempt write over the start of the day's file.
TEST_F(LogTest, FailedWriteLeavesTheFileAsItWas) {
    std::string name = dir.path() + today() + ".txt";
    std::string earlier(200, 'e');
    fileWrite(name, earlier);
    EXPECT_EQ(runInChild([&] {
                  std::signal(SIGXFSZ, SIG_IGN);
                  // The size limit lets five bytes beyond the 200 go out before the write fails;
                  // ignoring SIGXFSZ makes that failure an error return rather than the end of the
                  // child.
                  rlimit limit{205, 205};
                  setrlimit(RLIMIT_FSIZE, &limit);
                  LogOn();
                  LogWrite(0, "a line longer than five bytes");
                  return 0;
              }),
              0);
    // Checked only when no second day file appeared, that is, when midnight did not pass.
    if (logFiles().size() == 1) {
        EXPECT_EQ(fileBytes(name), earlier);
    }
}

TEST_F(LogTest, TwoProcessesLoseAndTearNoLine) {
    constexpr int kLines = 1000;
    // LogOn runs before the children start, and each child then sets its own prefix and level 0.
    LogOn();
    auto writer = [&](const char* prefix) {
        return startChild([&, prefix] {
            LogSetup(dir.path(), prefix, 0, 0);
            for (int i = 0; i < kLines; ++i) LogWrite(0, "строка "_cp + IntToText(i));
            return 0;
        });
    };
    pid_t a = writer("A: "), b = writer("B: ");
    ASSERT_EQ(waitChild(a), 0);
    ASSERT_EQ(waitChild(b), 0);

    std::map<std::string, std::vector<int>> seen;  // prefix -> count of each line number
    seen["A: "].resize(kLines);
    seen["B: "].resize(kLines);
    auto lines = splitLines(allLogText());
    EXPECT_EQ(lines.size(), 2u * kLines);
    for (const std::string& line : lines) {
        ASSERT_TRUE(isTimePart(line.substr(0, 12))) << line;
        // The prefix starts at 13, after the 12-character time and a blank; both prefixes are
        // three bytes.
        std::string prefix = line.substr(13, 3);
        std::string rest = line.substr(16);
        ASSERT_TRUE(seen.count(prefix)) << line;
        ASSERT_TRUE(rest.starts_with("(0) "_cp + "строка "_cp)) << line;
        // "(0) " and "строка " are 4 + 7 = 11 bytes in cp1251; taking up to the next blank leaves
        // out a retry mark.
        std::string number = StrBeforeChar(StrDropLeft(rest, 11), ' ');  // without an attempt mark
        int n = StrToIntLead(number);
        // Comparing with IntToText rejects a number glued to text from another line.
        ASSERT_TRUE(n >= 0 && n < kLines && IntToText(n) == number) << line;
        ++seen[prefix][n];
    }
    for (auto& [prefix, counts] : seen)
        for (int n = 0; n < kLines; ++n) EXPECT_EQ(counts[n], 1) << prefix << n;
}
