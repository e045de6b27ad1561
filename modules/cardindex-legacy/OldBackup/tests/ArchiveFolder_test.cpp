/*
 * Checks the naming of archive folders against real folder contents. Each case builds its folders
 * and files in a fresh temporary folder and expects the name for the fixed day. A second test
 * checks which names get logged.
 */
#include "OldBackup/ArchiveFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DayLog.h"
#include "FileBytes.h"
#include "TempFolder.h"
#include "text/cp1251.h"

using namespace oldbak;
using om::operator""_cp;

namespace {

// Its stamp is "261214", with the year cut to two digits.
constexpr const char* kToday = "20261214";

struct NameCase {
    const char* what;
    std::vector<std::string> folders;
    std::vector<std::string> files;
    const char* expected;
};

}  // namespace

TEST(ArchiveFolderName, FollowsTheHighestSequenceOfTheDay) {
    // E.g. "26121499" gives 99 + 1 = 100, which needs no leading zero. "261214x" reads no digits,
    // so it counts as 0 and gives "01".
    const NameCase cases[] = {
        {"first of the day", {}, {}, "26121401"},
        {"second of the day", {"26121401"}, {}, "26121402"},
        {"after 07, whatever came before", {"26121407", "26121402"}, {}, "26121408"},
        {"other days do not count", {"26121307", "25121409"}, {}, "26121401"},
        {"a file of the name counts too", {"26121401"}, {"26121405"}, "26121406"},
        {"names with an extension do not count", {"26121409.old"}, {"26121404.DBF"}, "26121401"},
        {"beyond 99 the number grows", {"26121499"}, {}, "261214100"},
        {"a suffix after the digits is read past", {"26121411a"}, {}, "26121412"},
        {"no digits after the stamp reads as 0", {"261214x"}, {}, "26121401"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        for (const std::string& folder : c.folders) std::filesystem::create_directory(dir.path() + folder);
        for (const std::string& file : c.files) fileWrite(dir.path() + file, "x");
        EXPECT_EQ(ArchiveFolderName(dir.path(), kToday), c.expected);
    }
}

TEST(ArchiveFolderName, LogsEveryFolderOfTheDayFound) {
    TempFolder dir;
    TempFolder logs;
    DayLog log(logs.path(), "");
    // The folders are created out of order, yet the expected log lists 01 before 02 and leaves out
    // the other day's folder.
    for (const char* folder : {"26121402", "26121401", "26121301"}) std::filesystem::create_directory(dir.path() + folder);

    EXPECT_EQ(ArchiveFolderName(dir.path(), kToday), "26121403");
    // "(0) " comes from the level-0 write; the message's own leading space makes the double space.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"(0)  Папка \"26121401\" обнаружена"_cp,
                                                     "(0)  Папка \"26121402\" обнаружена"_cp}));
}
