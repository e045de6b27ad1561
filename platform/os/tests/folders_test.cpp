/*
 * Tests the current-folder functions, which take and give Windows-1251 paths and return 0 or an
 * errno value. CurrentFolderKeeper puts the working folder back when it leaves scope, so each test
 * leaves the process where it found it.
 */
#include "os/folders.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "TempFolder.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;

TEST(CurrentFolder, ChangeAndMakeSpeakWindows1251AndGiveErrorCodes) {
    TempFolder dir;
    os::CurrentFolderKeeper keep;
    const std::string cyr = dir.path() + "Данные"_cp;
    EXPECT_EQ(os::makeFolder(cyr), 0);
    EXPECT_TRUE(fs::is_directory(dir.path() + "Данные"));  // UTF-8 on disk
    EXPECT_EQ(os::makeFolder(cyr), EEXIST);
    EXPECT_EQ(os::makeFolder(dir.path() + "none/x"), ENOENT);
    EXPECT_EQ(os::changeFolder(dir.path() + "none"), ENOENT);
    EXPECT_EQ(os::changeFolder(cyr + "/"), 0);
    // currentFolder gives the resolved path without the trailing "/" that was passed to
    // changeFolder.
    EXPECT_EQ(os::currentFolder(), fs::canonical(dir.path()).string() + "/" + "Данные"_cp);
    EXPECT_EQ(os::changeFolder("/"), 0);
    EXPECT_EQ(os::currentFolder(), "/");
}

TEST(CurrentFolder, KeeperReturnsEvenToARenamedFolder) {
    TempFolder dir;
    fs::create_directories(dir.path() + "a/b");
    const std::string before = fs::current_path();
    {
        os::CurrentFolderKeeper outer;
        ASSERT_EQ(os::changeFolder(dir.path() + "a"), 0);
        {
            os::CurrentFolderKeeper inner;
            ASSERT_EQ(os::changeFolder("b"), 0);
            // The folder above the current one is renamed while inner is alive, and inner must
            // still return to a, which is now at moved.
            fs::rename(dir.path() + "a", dir.path() + "moved");
        }
        EXPECT_EQ(fs::current_path(), fs::canonical(dir.path() + "moved"));
    }
    EXPECT_EQ(fs::current_path(), before);
}
