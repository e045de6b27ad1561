/*
 * Tests os::startProgram, which takes a program name or path and a list of arguments and returns 0
 * or an errno value. The tests check that arguments reach the program whole and unquoted, that
 * failures map to the system's codes, that no child is left to reap, and that open descriptors are
 * not carried into the program.
 */
#include "os/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "FileAppears.h"
#include "TempFolder.h"
#include "os/files.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;

TEST(StartProgram, EachArgumentArrivesWhole) {
    TempFolder dir;
    // Quotes, semicolons, substitution and pipes would change the command if a shell read them;
    // the two exact files that appear show that none did.
    const std::string odd = "a b \"c\"; touch d 'e' $(f) | g";
    ASSERT_EQ(os::startProgram("touch", {dir.path() + odd, dir.path() + "Приказ 1.rtf"_cp}), 0);
    ASSERT_TRUE(fileAppears(dir.path() + "Приказ 1.rtf"));
    ASSERT_TRUE(fileAppears(dir.path() + odd));
    // Exactly two entries exist, so no argument was split into extra names.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(StartProgram, FailuresGiveTheSystemsCode) {
    TempFolder dir;
    std::ofstream(dir.path() + "plain.txt") << "no program";
    // The file is executable but holds text that is no program, so starting it gives ENOEXEC.
    fs::permissions(dir.path() + "plain.txt", fs::perms::owner_all);
    struct Case {
        std::string program;
        int error;
    } cases[] = {
        {dir.path() + "none", ENOENT}, {"no-such-program-anywhere", ENOENT}, {"", ENOENT},
        {dir.path(), EACCES},          {dir.path() + "plain.txt", ENOEXEC},
    };
    for (const Case& c : cases) EXPECT_EQ(os::startProgram(c.program, {}), c.error) << c.program;
}

TEST(StartProgram, LeavesNoChildBehind) {
    ASSERT_EQ(os::startProgram("/bin/true", {}), 0);
    // With no children left, waitpid fails with ECHILD, so nothing that was started is left
    // unreaped.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// A descriptor left open by someone else must not carry its lock into the
// started program, or the file would stay held for as long as it runs.
TEST(StartProgram, TakesNoDescriptorAlong) {
    TempFolder dir;
    const std::string name = dir.path() + "Main.OmB";
    std::ofstream(name) << "x";
    int fd = open(name.c_str(), O_RDWR);  // without close-on-exec
    struct flock fl {};
    fl.l_type = F_WRLCK;
    ASSERT_EQ(fcntl(fd, F_OFD_SETLK, &fl), 0);
    ASSERT_EQ(os::startProgram("sleep", {"3"}), 0);
    close(fd);
    os::File f;
    // The lock is an OFD lock, held as long as any copy of the descriptor lives, so this open
    // succeeds only if the sleeping program holds no copy.
    EXPECT_TRUE(f.open(name, os::Access::ReadWrite));
}
