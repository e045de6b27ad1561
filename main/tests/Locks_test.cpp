/*
 * Tests the instance locks and the wait request in PathData. Each instance takes a file "~N._X_",
 * where N is one above the highest number held, and keeps it open without sharing. The count
 * includes only files that are actually held, and a stale file is removed and logged when the next
 * lock is taken. Instance forks a child that is steered through three pipes: go starts it, number
 * carries back the number it took, and end lets it release the lock. The last test checks the
 * instance-count wording for various numbers.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "files/OmFile.h"
#include "main/TamoVar.h"
#include "os/files.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

// Another instance of the program: a process that takes the lock when told
// to, tells its number, and holds the lock until its end.
class Instance {
public:
    // go_ lets the parent start the child, number_ carries the child's number back as a line, and
    // end_ lets the parent release it. alarm(60) ends a child that is never released.
    Instance() {
        if (pipe(go_) != 0 || pipe(number_) != 0 || pipe(end_) != 0) ADD_FAILURE() << "pipe";
        pid_ = startChild([this] {
            char c;
            alarm(60);  // never outlives a test that went wrong
            if (read(go_[0], &c, 1) != 1) return 1;
            tamo::HV_YMDBlockSet(false);
            std::string n = tamo::HV_YMDBlockNum() + "\n";
            if (write(number_[1], n.data(), n.size()) != static_cast<ssize_t>(n.size())) return 1;
            (void)!read(end_[0], &c, 1);  // until the test lets go
            tamo::HV_YMDBlockFree(false);
            return 0;
        });
        // The parent closes the pipe ends it does not use. As a result, number() reads end of
        // file, and returns "", when a child exits without writing.
        for (int fd : {go_[0], number_[1], end_[0]}) close(fd);
    }
    ~Instance() {
        end();
        for (int fd : {go_[1], number_[0]}) close(fd);
    }

    void go() { (void)!write(go_[1], "g", 1); }
    // The number the instance took ("" when it took none).
    std::string number() {
        std::string n;
        char c;
        while (read(number_[0], &c, 1) == 1 && c != '\n') n += c;
        return n;
    }
    std::string start() {
        go();
        return number();
    }
    void end() {
        // Setting pid_ to -1 makes a second end() do nothing, so the destructor is harmless after
        // an explicit end() or kill().
        if (pid_ <= 0) return;
        (void)!write(end_[1], "e", 1);  // a byte, not the pipe's end: other children hold copies of it
        waitChild(pid_);
        close(end_[1]);
        pid_ = -1;
    }
    void kill() {
        ::kill(pid_, SIGKILL);
        waitChild(pid_);
        close(end_[1]);
        pid_ = -1;
    }

private:
    int go_[2]{}, number_[2]{}, end_[2]{};
    pid_t pid_ = -1;
};

class Locks : public ::testing::Test {
protected:
    TempFolder dir;

    void SetUp() override {
        ui::testing::reset();
        // Layout is reset and only PathData is set, to the temporary folder. The log goes to its
        // Log subfolder, which is why CleaningPairsLeaveNoFileOfTheirOwn expects "Log" to be the
        // only entry left.
        tamo::Layout() = {};
        tamo::Layout().PathData = dir.path();
        om::LogSetup(dir.path() + "Log/", "Tamo[]: ", 0, 20);
        fs::create_directories(dir.path() + "Log");
        om::LogOn();
    }
    void TearDown() override {
        while (!tamo::HV_YMDBlockNum().empty()) tamo::HV_YMDBlockFree(false);
        om::LogOff();
    }

    std::string logText() {
        std::string all;
        // Every file in the Log folder is read and concatenated, whatever its name.
        for (const auto& e : fs::directory_iterator(dir.path() + "Log")) {
            std::ifstream in(e.path(), std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(in), {});
        }
        return all;
    }
};

}  // namespace

TEST_F(Locks, NumbersFollowTheHighestHeld) {
    Instance first, second, third;
    // The first two take 0 and 1. After the first ends, its file is gone, yet the third takes 2,
    // one above the highest held (1). This process then takes 3, and the count of 3 covers the
    // second, the third and this one.
    EXPECT_EQ(first.start(), "0");
    EXPECT_EQ(second.start(), "1");
    EXPECT_EQ(tamo::HV_YMDBlockCount(), 2);
    first.end();
    EXPECT_FALSE(fs::exists(dir.path() + "~0._X_"));
    EXPECT_EQ(third.start(), "2");  // one above the highest held: the gap stays
    tamo::HV_YMDBlockSet(true);
    EXPECT_EQ(tamo::HV_YMDBlockNum(), "3");
    EXPECT_EQ(tamo::HV_YMDBlockCount(), 3);
    EXPECT_NE(logText().find("Блокировка [3] установлена"_cp), std::string::npos);
}

TEST_F(Locks, LockOfAKilledInstanceIsStale) {
    Instance crashed;
    // The killed child's file remains, but nobody holds it, so the count is 0. Taking the lock
    // removes the file, logs the removal and reuses number 0.
    EXPECT_EQ(crashed.start(), "0");
    crashed.kill();
    ASSERT_TRUE(fs::exists(dir.path() + "~0._X_"));  // left behind
    EXPECT_EQ(tamo::HV_YMDBlockCount(), 0);           // but no instance runs
    tamo::HV_YMDBlockSet(false);
    EXPECT_EQ(tamo::HV_YMDBlockNum(), "0");
    EXPECT_NE(logText().find("Удален файл блокировки \""_cp + dir.path() + "~0._X_\""), std::string::npos);
    EXPECT_EQ(tamo::HV_YMDBlockCount(), 1);
}

TEST_F(Locks, SimultaneousStartsTakeDifferentNumbers) {
    std::vector<std::unique_ptr<Instance>> instances;
    // All six children exist before any is started, so their takes race. The six numbers must
    // still be distinct and cover 0 to 5.
    for (int i = 0; i < 6; ++i) instances.push_back(std::make_unique<Instance>());
    for (auto& i : instances) i->go();
    std::set<std::string> numbers;
    for (auto& i : instances) numbers.insert(i->number());
    EXPECT_EQ(numbers, (std::set<std::string>{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(tamo::HV_YMDBlockCount(), 6);
}

TEST_F(Locks, NestedTakesTouchTheFileOnce) {
    // Nested takes share one file: the count stays 1, the first free keeps the file, and the
    // second deletes it. No error line may be logged.
    tamo::HV_YMDBlockSet(true);
    tamo::HV_YMDBlockSet(true);
    EXPECT_EQ(tamo::HV_YMDBlockNum(), "0");
    EXPECT_EQ(tamo::HV_YMDBlockCount(), 1);
    tamo::HV_YMDBlockFree(true);
    EXPECT_TRUE(fs::exists(dir.path() + "~0._X_"));
    tamo::HV_YMDBlockFree(true);
    EXPECT_FALSE(fs::exists(dir.path() + "~0._X_"));
    EXPECT_EQ(tamo::HV_YMDBlockNum(), "");
    const std::string log = logText();
    EXPECT_NE(log.find("Блокировка [0] снята"_cp), std::string::npos);
    EXPECT_EQ(log.find("ОШИБКА"_cp), std::string::npos);
}

TEST_F(Locks, LockFileSaysWhenItWasTaken) {
    tamo::HV_YMDBlockSet(false);
    os::File peek;
    // The lock is held without sharing, so another open fails. The 21 bytes are the time stamp
    // shown beside the size check.
    EXPECT_FALSE(peek.open(dir.path() + "~0._X_", os::Access::Read));  // held without sharing
    EXPECT_EQ(fs::file_size(dir.path() + "~0._X_"), 21u);                // YYYYMMDD HH:MM:SS.mmm
}

TEST_F(Locks, AHeldLockWithoutANumberCountsAsZero) {
    // A held file whose name has no number counts as 0, so this process takes 1, and the count of
    // 2 includes the foreign file.
    std::ofstream(dir.path() + "~ab._X_") << "x";
    os::File other;
    ASSERT_TRUE(other.open(dir.path() + "~ab._X_", os::Access::ReadWrite));
    tamo::HV_YMDBlockSet(false);
    EXPECT_EQ(tamo::HV_YMDBlockNum(), "1");
    EXPECT_EQ(tamo::HV_YMDBlockCount(), 2);
}

TEST_F(Locks, CleaningPairsLeaveNoFileOfTheirOwn) {
    std::ofstream(dir.path() + "~4._X_") << "stale";
    std::ofstream(dir.path() + "~Wait~._Go") << "stale";
    // The stale wait file still counts as 1. After one set/free pair of each kind, both stale
    // files are gone and none is left behind.
    EXPECT_EQ(tamo::HV_YMDWaitCount(), 1);
    tamo::HV_YMDWaitSet(false);
    tamo::HV_YMDWaitFree(false);
    tamo::HV_YMDBlockSet(false);
    tamo::HV_YMDBlockFree(false);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"Log"});
}

TEST_F(Locks, WaitRequestHeldByAnotherIsNotTaken) {
    const std::string name = dir.path() + "~Wait~._Go";
    // While another handle holds the wait file, WaitSet does not take it and WaitFree must not
    // delete it. Once that handle is closed, the file is stale: the next WaitSet removes it, takes
    // the request, and logs the removal.
    os::File other;
    std::ofstream(name) << "x";
    ASSERT_TRUE(other.open(name, os::Access::ReadWrite));
    tamo::HV_YMDWaitSet(true);
    EXPECT_FALSE(tamo::HV_YMDWaitHeld());
    EXPECT_EQ(tamo::HV_YMDWaitCount(), 1);
    tamo::HV_YMDWaitFree(true);
    EXPECT_TRUE(fs::exists(name));  // not ours to delete
    other.close();  // now stale

    tamo::HV_YMDWaitSet(true);
    EXPECT_TRUE(tamo::HV_YMDWaitHeld());
    tamo::HV_YMDWaitFree(true);
    EXPECT_FALSE(fs::exists(name));
    const std::string log = logText();
    EXPECT_NE(log.find("Удален файл требования ожидания \""_cp + name + "\""), std::string::npos);
    EXPECT_NE(log.find("Требование ожидания установлено"_cp), std::string::npos);
    EXPECT_NE(log.find("Требование ожидания снято"_cp), std::string::npos);
}

TEST(BlockText, CountsAndEndings) {
    // The count chooses the word ending: 1 and 21 take one form, and 2, 5, 11 and 111 the other.
    // Zero and negative counts use a word instead of a number.
    const std::pair<int, const char*> cases[] = {
        {1, "Одновременная работа 1 экземпляра программы!"},
        {2, "Одновременная работа 2 экземпляров программы!"},
        {5, "Одновременная работа 5 экземпляров программы!"},
        {11, "Одновременная работа 11 экземпляров программы!"},
        {21, "Одновременная работа 21 экземпляра программы!"},
        {111, "Одновременная работа 111 экземпляров программы!"},
        {0, "Одновременная работа нескольких экземпляров программы!"},
        {-1, "Одновременная работа нескольких экземпляров программы!"},
    };
    // HV_YMDBlockText returns CP1251, so it is converted to UTF-8 before it is compared with the
    // literals.
    for (const auto& [n, text] : cases) EXPECT_EQ(om::cp1251ToUtf8(tamo::HV_YMDBlockText(n)), text) << n;
}
