/*
 * Tests the file layer's rules. An open file is held against every other open, in this process and
 * in others. A read-only open cannot write, and presence checks separate a missing name from other
 * errors. Create, delete and name removal respect the holder, names on disk are UTF-8, listing is
 * sorted by bytes, and lookup without case prefers an exact match. The Files fixture gives each
 * test a fresh temporary folder with a ten-byte file, and runInChild and startChild carry checks
 * into another process.
 */
#include "os/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "os/ask_faults.h"
#include "os/local_time.h"
#include "os/native_name.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

// A plain stream takes none of the layer's locks, so helpers can write while a File holds the
// name; an open that fails writes nothing.
void writeFile(const std::string& nativePath, const std::string& bytes) {
    std::ofstream(nativePath, std::ios::binary) << bytes;
}

std::string readFile(const std::string& nativePath) {
    std::ifstream in(nativePath, std::ios::binary);
    // Reads to the end of the stream; a missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Files : public ::testing::Test {
protected:
    TempFolder dir;
    // Declared after dir, because members are initialised in declaration order and name is built
    // from dir's path.
    std::string name = dir.path() + "a.OmB";

    // The ten bytes "0123456789", which the size and read checks below count on.
    void SetUp() override { writeFile(name, "0123456789"); }
};

}  // namespace

TEST_F(Files, SecondOpenFailsInThisProcessInEveryMode) {
    // All four pairs of first and second mode conflict, even two readers.
    for (os::Access first : {os::Access::Read, os::Access::ReadWrite})
        for (os::Access second : {os::Access::Read, os::Access::ReadWrite}) {
            os::File a, b;
            ASSERT_TRUE(a.open(name, first));
            EXPECT_FALSE(b.open(name, second));
            a.close();
            EXPECT_TRUE(b.open(name, second));  // free again once closed
        }
}

TEST_F(Files, SecondOpenFailsInAnotherProcess) {
    for (os::Access mode : {os::Access::Read, os::Access::ReadWrite}) {
        os::File held;
        ASSERT_TRUE(held.open(name, mode));
        // The child returns 1 if either mode opens, so 0 means both were refused while the parent
        // held the file.
        EXPECT_EQ(runInChild([&] {
                      os::File f;
                      return f.open(name, os::Access::Read) || f.open(name, os::Access::ReadWrite) ? 1 : 0;
                  }),
                  0);
        held.close();
        // After close the child must get the file in the same mode the parent had held.
        EXPECT_EQ(runInChild([&] {
                      os::File f;
                      return f.open(name, mode) ? 0 : 1;
                  }),
                  0);
    }
}

TEST_F(Files, ReadOnlyOpenRefusesToWrite) {
    os::File f;
    ASSERT_TRUE(f.open(name, os::Access::Read));
    char buf[4];
    EXPECT_EQ(f.read(buf, 4), 4);
    // A refused write gives -1, resize fails, and the size and content stay as SetUp wrote them.
    EXPECT_EQ(f.write("x", 1), -1);
    EXPECT_FALSE(f.resize(0));
    EXPECT_EQ(f.size(), 10);
    EXPECT_EQ(readFile(name), "0123456789");
}

// The holes the file system keeps are passed over, data is found where it
// stands, and asking leaves the read position where it was.
TEST_F(Files, HolesArePassedOverAndThePositionStays) {
    constexpr std::int64_t kMiB = 1 << 20;
    os::File f;
    ASSERT_TRUE(f.open(name, os::Access::ReadWrite));
    ASSERT_EQ(f.writeAt(8 * kMiB, "tail", 4), 4);
    struct stat st {};
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    // st_blocks counts 512-byte units; if the space used reaches the 8 MiB offset, no hole was
    // kept and the checks below would not hold.
    if (st.st_blocks * 512 >= 8 * kMiB) GTEST_SKIP() << "the file system keeps no holes";
    // Position 2 is set before asking and checked at the end to be unchanged.
    ASSERT_EQ(f.seek(2), 2);
    EXPECT_EQ(f.dataFrom(0), 0);
    // The first hole begins after the ten data bytes and no later than the tail; where exactly
    // depends on the file system's block size.
    EXPECT_GE(f.holeFrom(0), 10);
    EXPECT_LE(f.holeFrom(0), 8 * kMiB);
    EXPECT_EQ(f.dataFrom(kMiB), 8 * kMiB);
    // The tail's data runs to the end of the file, where the implicit hole begins.
    EXPECT_EQ(f.holeFrom(8 * kMiB), f.size());
    EXPECT_EQ(f.dataFrom(f.size()), f.size());  // nothing more
    EXPECT_EQ(f.position(), 2);
}

// A file the opener may not write is locked for reading only; that lock
// must still keep out a holder who writes, and the reverse.
TEST_F(Files, ReadOnlyFileStillExcludesWriters) {
    auto asOrdinaryUser = [](auto body) {
        return runInChild([&] {
            // Root would pass the permission checks, so a root child drops to fixed group and user
            // ids, the group first because setuid gives up the right to change it; 2 marks a
            // failed drop.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 2;
            return body() ? 0 : 1;
        });
    };
    os::File writer;
    ASSERT_TRUE(writer.open(name, os::Access::ReadWrite));
    // The file becomes read-only, and the folder writable by all, so a refused delete below cannot
    // come from the folder's rights alone.
    chmod(name.c_str(), 0444);
    chmod(dir.path().c_str(), 0777);
    // While the writer holds the file, even a read-only open by another user must fail.
    EXPECT_EQ(asOrdinaryUser([&] {
                  os::File f;
                  return !f.open(name, os::Access::Read);
              }),
              0);
    writer.close();
    EXPECT_EQ(asOrdinaryUser([&] {
                  os::File f;
                  char c;
                  // Once the file is free, the read-only open succeeds, but writing returns -1 and
                  // deleting is refused.
                  return f.open(name, os::Access::Read) && f.read(&c, 1) == 1 && f.write("x", 1) == -1 &&
                         !os::deleteFile(name);
              }),
              0);
}

TEST_F(Files, MissingFileAndFolderDoNotOpen) {
    os::File f;
    EXPECT_FALSE(f.open(dir.path() + "none", os::Access::Read));
    // A folder is no file: it does not open and does not count for fileExists.
    EXPECT_FALSE(f.open(dir.path(), os::Access::Read));
    EXPECT_FALSE(f.isOpen());
    EXPECT_FALSE(os::fileExists(dir.path()));
    EXPECT_FALSE(os::fileExists(dir.path() + "none"));
    EXPECT_TRUE(os::fileExists(name));
}

// Only "no such name" is missing: any other error of asking leaves the file
// for its open to report, and nothing is made over it.
TEST_F(Files, OnlyNoSuchNameIsMissing) {
    struct Case {
        const char* what;
        std::string name;
        int fault;
        os::Presence presence;
        bool exists;
    };
    // A fault of 0 expects the real answer. A path through a file counts as missing too, while a
    // faked EIO or EACCES must give Unknown and keep fileExists true, leaving the error for the
    // open to report.
    const Case cases[] = {
        {"a file", name, 0, os::Presence::File, true},
        {"a folder", dir.path(), 0, os::Presence::Folder, false},
        {"no such name", dir.path() + "none", 0, os::Presence::Missing, false},
        {"a file taken for a folder", name + "/x", 0, os::Presence::Missing, false},
        {"an I/O error", name, EIO, os::Presence::Unknown, true},
        {"no right to ask", name, EACCES, os::Presence::Unknown, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hook gets each name asked about; each case's fault is applied to every query.
        os::askHookSet([&](std::string_view) { return c.fault; });
        EXPECT_EQ(os::presenceOf(c.name), c.presence);
        EXPECT_EQ(os::fileExists(c.name), c.exists);
    }
    os::askHookSet([](std::string_view) { return EIO; });
    // With every query failing, fileSize reports -1; clearing the hook with nullptr brings back
    // the real size of 10.
    EXPECT_EQ(os::fileSize(name), -1);
    os::askHookSet(nullptr);
    EXPECT_EQ(os::fileSize(name), 10);
}

// A maker that gives up removes its own file only while it holds no more
// than the maker wrote; a file made or filled by someone else stays.
TEST_F(Files, RemoveUnfilledTakesOnlyTheMakersOwnFile) {
    const std::string made = dir.path() + "s.OmB";
    const std::string content = "header";
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        bool removed;
    };
    // Removal needs the same file (by id) and contents that are a prefix of what the maker meant
    // to write: empty and "head" pass, while a longer text or other bytes do not.
    const Case cases[] = {
        {"left empty", [] {}, true},
        {"a beginning written", [&] { writeFile(made, "head"); }, true},
        {"filled further by another", [&] { writeFile(made, "header and records"); }, false},
        {"other bytes", [&] { writeFile(made, "HEAD"); }, false},
        {"made anew by another",
         [&] {
             fs::rename(made, made + ".old");  // kept, so that its inode is not taken again
             writeFile(made, "");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no file, so create makes a new one.
        fs::remove(made);
        os::FileId id;
        {
            os::File f;
            ASSERT_TRUE(f.create(made));
            id = f.id();
            // A made file gets a nonzero id, which ties the later removal to this very file.
            EXPECT_NE(id, os::FileId{});
        }
        c.meanwhile();
        EXPECT_EQ(os::removeUnfilled(made, id, content), c.removed);
        EXPECT_EQ(fs::exists(made), !c.removed);
    }
}

TEST_F(Files, CreateAndDeleteRespectTheHolder) {
    {
        os::File held;
        ASSERT_TRUE(held.open(name, os::Access::ReadWrite));
        EXPECT_FALSE(os::createEmptyFile(name));
        EXPECT_FALSE(os::deleteFile(name));
        // Another process is refused the same way; the child returns 1 if either call succeeds.
        EXPECT_EQ(runInChild([&] { return os::createEmptyFile(name) || os::deleteFile(name) ? 1 : 0; }), 0);
        char buf[10];
        EXPECT_EQ(held.read(buf, 10), 10);  // the holder's file is untouched
    }
    // Once the file is free, createEmptyFile truncates the existing ten bytes to 0.
    EXPECT_TRUE(os::createEmptyFile(name));
    EXPECT_EQ(fs::file_size(name), 0u);
    EXPECT_TRUE(os::deleteFile(name));
    EXPECT_FALSE(fs::exists(name));
    // Deleting a name that is already gone fails, and createEmptyFile then makes it anew.
    EXPECT_FALSE(os::deleteFile(name));
    EXPECT_TRUE(os::createEmptyFile(name));
    EXPECT_TRUE(fs::exists(name));
}

TEST_F(Files, CreateTakesOnlyANewName) {
    const std::string fresh = dir.path() + "~0._X_";
    os::File a, b;
    ASSERT_TRUE(a.create(fresh));
    EXPECT_FALSE(b.create(fresh));
    EXPECT_FALSE(b.open(fresh, os::Access::ReadWrite));  // held from the moment it exists
    EXPECT_EQ(runInChild([&] {
                  os::File c;
                  // A child process can neither create the held name nor delete it.
                  return c.create(fresh) || os::deleteFile(fresh) ? 1 : 0;
              }),
              0);
    EXPECT_EQ(a.write("x", 1), 1);
    // foundExisting is false after a create that succeeded and true after one refused because the
    // name was taken.
    EXPECT_FALSE(a.foundExisting());
    EXPECT_FALSE(a.create(name));  // an existing file is not taken over
    EXPECT_TRUE(a.foundExisting());
    EXPECT_EQ(readFile(name), "0123456789");
}

TEST_F(Files, NameIsRemovedOnlyWhileItLeadsToTheHeldFile) {
    os::File held;
    ASSERT_TRUE(held.open(name, os::Access::ReadWrite));
    // Someone else's file now stands under the name: it stays.
    ASSERT_EQ(std::rename(name.c_str(), (dir.path() + "moved").c_str()), 0);
    writeFile(name, "new");
    // removeName compares the name's target with the held file, not the name with the one it was
    // opened by.
    EXPECT_FALSE(held.removeName(name));
    EXPECT_EQ(readFile(name), "new");
    // Under its new name the held file is found again, and the name is removed.
    EXPECT_TRUE(held.removeName(dir.path() + "moved"));
    EXPECT_FALSE(fs::exists(dir.path() + "moved"));
    EXPECT_EQ(held.write("x", 1), 1);  // still open after its name went
}

TEST_F(Files, CreateIfMissingKeepsContent) {
    // An existing file is left as it is, and the call still reports success.
    EXPECT_TRUE(os::createFileIfMissing(name));
    EXPECT_EQ(readFile(name), "0123456789");
    EXPECT_TRUE(os::createFileIfMissing(dir.path() + "new.txt"));
    EXPECT_TRUE(fs::exists(dir.path() + "new.txt"));
    // A missing folder on the path makes creation fail.
    EXPECT_FALSE(os::createFileIfMissing(dir.path() + "no/such/folder.txt"));
}

TEST_F(Files, HolderWaitTakesTheFileOnceFreed) {
    // Flag files order the two processes: the child signals once it holds the file, the parent
    // once its plain open has failed; the waits spin with yield.
    auto waitFor = [&](const char* flag) {
        while (!fs::exists(dir.path() + flag)) std::this_thread::yield();
    };
    pid_t child = startChild([&] {
        os::File f;
        if (!f.open(name, os::Access::ReadWrite)) return 1;
        writeFile(dir.path() + "held", "");
        waitFor("tried");  // hold until the parent has failed once, then let go
        return 0;
    });
    waitFor("held");
    os::File f;
    // The open without a wait fails at once while the child holds the file.
    EXPECT_FALSE(f.open(name, os::Access::Read));
    writeFile(dir.path() + "tried", "");
    // With a wait the open retries until the child lets go, well inside the 60-second limit.
    EXPECT_TRUE(f.open(name, os::Access::Read, std::chrono::seconds(60)));
    // The child returns 1 if it could not take the file first, so 0 confirms the order.
    EXPECT_EQ(waitChild(child), 0);
}

TEST_F(Files, HolderWaitIsNotSpentOnOtherFailures) {
    auto start = std::chrono::steady_clock::now();
    os::File f;
    EXPECT_FALSE(f.open(dir.path() + "none", os::Access::ReadWrite, std::chrono::seconds(60)));
    // A missing file fails at once: the wait applies only to a file someone holds, so the call
    // ends far below 10 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(Files, Utf8NamesOnDisk) {
    // _cp makes the literal Windows-1251 text; the os calls convert it, so the name on disk is the
    // UTF-8 spelling in the source.
    std::string cyr = dir.path() + "Приказ №1.txt"_cp;
    ASSERT_TRUE(os::createEmptyFile(cyr));
    EXPECT_TRUE(fs::exists(os::toNative(cyr)));
    EXPECT_TRUE(fs::exists(dir.path() + "Приказ №1.txt"));  // the UTF-8 name itself
    os::File f;
    EXPECT_TRUE(f.open(cyr, os::Access::ReadWrite));
    // The SetUp file and this one come back as 1251 names in byte order, so "a.OmB" precedes the
    // Cyrillic name, whose letters lie above the Latin ones in 1251.
    auto list = os::listFolder(dir.path());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "a.OmB");
    EXPECT_EQ(list[1].name, "Приказ №1.txt"_cp);
}

TEST_F(Files, ListFolderAndFindWithoutCase) {
    fs::create_directory(dir.path() + "KLADR.DBF");  // a folder never counts as the file
    writeFile(dir.path() + "kladr.dbf", "");
    writeFile(dir.path() + "Street.DBF", "");
    writeFile(dir.path() + "STREET.DBF", "");
    writeFile(dir.path() + "Улицы.dbf", "");

    auto list = os::listFolder(dir.path());
    // Six entries: the folder, the four files and the SetUp file; byte order puts capitals before
    // small letters, so the folder KLADR.DBF comes first.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].name, "KLADR.DBF");
    EXPECT_TRUE(list[0].isFolder);
    EXPECT_FALSE(list[1].isFolder);

    // kladr.dbf is returned although the folder KLADR.DBF comes before it in the list.
    EXPECT_EQ(os::findFileNoCase(dir.path(), "KLADR.dbf"), "kladr.dbf");
    EXPECT_EQ(os::findFileNoCase(dir.path(), "Street.DBF"), "Street.DBF");  // exact match wins
    EXPECT_EQ(os::findFileNoCase(dir.path(), "street.dbf"), "STREET.DBF");  // else the first in order
    // Matching without case covers Cyrillic letters in 1251 too.
    EXPECT_EQ(os::findFileNoCase(dir.path(), "УЛИЦЫ.DBF"_cp), "Улицы.dbf"_cp);
    // No match gives nullopt, and a missing folder lists as empty.
    EXPECT_EQ(os::findFileNoCase(dir.path(), "none.dbf"), std::nullopt);
    EXPECT_TRUE(os::listFolder(dir.path() + "none").empty());
}

TEST_F(Files, ModificationTimeKeepsFractions) {
    os::File f;
    ASSERT_TRUE(f.open(name, os::Access::ReadWrite));
    // 42 ms past a whole second checks that setModified and modified keep the fraction.
    auto moment = std::chrono::system_clock::from_time_t(1529406309) + std::chrono::milliseconds(42);
    EXPECT_TRUE(f.setModified(moment));
    EXPECT_EQ(f.modified(), moment);
    auto early = std::chrono::system_clock::from_time_t(-86400) + std::chrono::milliseconds(250);  // before 1970
    EXPECT_TRUE(f.setModified(early));
    EXPECT_EQ(f.modified(), early);
}

TEST(LocalTime, FieldsOfAKnownMoment) {
    // TZ is set to UTC so the fields do not depend on the machine's zone, and tzset makes the
    // change take effect before localtime_r runs.
    setenv("TZ", "UTC", 1);
    tzset();
    os::LocalTime t = os::localTime(std::chrono::system_clock::from_time_t(1529417109) + std::chrono::milliseconds(42));
    EXPECT_EQ(t.year, 2018);
    EXPECT_EQ(t.month, 6);
    EXPECT_EQ(t.day, 19);
    EXPECT_EQ(t.hour, 14);
    EXPECT_EQ(t.minute, 5);
    EXPECT_EQ(t.second, 9);
    EXPECT_EQ(t.msec, 42);
    auto before = std::chrono::system_clock::from_time_t(-1) + std::chrono::milliseconds(1);  // 1969, 23:59:59.001
    // Flooring before the epoch keeps msec at 1 and second at 59, with no negative fields.
    EXPECT_EQ(os::localTime(before).msec, 1);
    EXPECT_EQ(os::localTime(before).second, 59);
}
