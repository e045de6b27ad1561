#include "rar/archive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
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

// What one pass over an archive did: each header as "name", "name/" for a
// folder, with the code of its extraction.
struct Pass {
    int open = -1;
    std::vector<std::string> steps;
    int last = rar::kSuccess;  // the code that ended the pass
};

Pass extractAll(const std::string& archive, const std::string& folder) {
    Pass pass;
    rar::Archive a;
    pass.open = a.open(archive);
    if (pass.open != rar::kSuccess) return pass;
    for (;;) {
        rar::EntryHeader h;
        const int read = a.readHeader(h);
        if (read != rar::kSuccess) {
            pass.last = read == rar::kEndArchive ? rar::kSuccess : read;
            pass.steps.push_back("header " + std::to_string(read));
            break;
        }
        const int code = a.extract(folder);
        pass.steps.push_back(h.fileName + (h.isFolder ? "/" : "") + " " + std::to_string(code));
        if (code != rar::kSuccess) {
            pass.last = code;
            break;
        }
    }
    EXPECT_EQ(a.close(), rar::kSuccess);
    return pass;
}

// A file's bytes as the test shows them: short ones as they are, long ones
// by size and checksum.
std::string shownBytes(const std::string& bytes) {
    if (bytes.size() <= 64) return bytes;
    return std::to_string(bytes.size()) + " bytes, crc " + std::to_string(rarwriter::crc32(bytes));
}

// Every file beneath root as "relative path=bytes", folders as "path/",
// links as "path->target", in name order.
std::vector<std::string> tree(const std::string& root) {
    std::vector<std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).string();
        if (it->is_symlink()) out.push_back(rel + "->" + fs::read_symlink(it->path()).string());
        else if (it->is_directory()) out.push_back(rel + "/");
        else out.push_back(rel + "=" + shownBytes(fileBytes(it->path().string())));
    }
    std::sort(out.begin(), out.end());
    return out;
}

class RarArchive : public ::testing::Test {
protected:
    TempFolder dir;
    std::string target = dir.path() + "target/";
    std::string archive = dir.path() + "a.rar";

    void SetUp() override { fs::create_directory(target); }

    Pass run(const std::string& bytes) {
        fileWrite(archive, bytes);
        return extractAll(archive, target);
    }
};

const std::vector<RarEntry> kSample = {
    {"hello.txt", "Hello\r\n"},
    {"bin", "", Kind::Folder},
    {"bin\\a.dll", std::string("\x00\x01\x02\xff", 4)},
    {"docs/b.txt", std::string(100000, 'b')},
};

}  // namespace

// The layouts the packages come in, plain and behind a program stub (one
// larger than the window in which libarchive itself looks for an archive,
// one holding a stray signature), give the same entries and the same bytes.
TEST_F(RarArchive, LayoutsAndSelfExtractingArchivesGiveTheSameFiles) {
    const std::string decoy = executableStub(70000) + std::string("Rar!\x1a\x07\x00 no header", 17) + executableStub(1000);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"RAR 4", rar4Archive(kSample)},
        {"RAR 5", rar5Archive(kSample)},
        {"RAR 4 stub", executableStub(0x10000) + rar4Archive(kSample)},
        {"RAR 4 large stub", executableStub(300001) + rar4Archive(kSample)},
        {"RAR 5 stub", executableStub(200000) + rar5Archive(kSample)},
        {"stub with a stray signature", decoy + rar4Archive(kSample)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(target);
        fs::create_directory(target);
        const Pass p = run(c.bytes);
        EXPECT_EQ(p.open, rar::kSuccess);
        EXPECT_EQ(p.steps, (std::vector<std::string>{"hello.txt 0", "bin/ 0", "bin/a.dll 0", "docs/b.txt 0", "header 10"}));
        EXPECT_EQ(tree(target), (std::vector<std::string>{"bin/", "bin/a.dll=" + std::string("\x00\x01\x02\xff", 4),
                                                          "docs/", "docs/b.txt=" + shownBytes(std::string(100000, 'b')),
                                                          "hello.txt=Hello\r\n"}));
    }
}

// Entries that could write outside the target folder are refused with the
// create error and the pass ends there; what came before them stays.
TEST_F(RarArchive, EntriesThatLeadOutOfTheFolderAreRefused) {
    struct Case {
        const char* what;
        RarEntry entry;
        std::string shownAs;
    } cases[] = {
        {"..\\x", {"..\\x", "evil"}, "../x"},
        {"../x", {"../x", "evil"}, "../x"},
        {"deeper ..", {"a\\..\\..\\x", "evil"}, "a/../../x"},
        {"\\abs", {"\\abs", "evil"}, "/abs"},
        {"/abs", {"/abs", "evil"}, "/abs"},
        {"drive", {"C:\\x", "evil"}, "C:/x"},
        {"symlink", {"lnk", "/etc/passwd", Kind::Symlink}, "lnk"},
        {"symlink into the tree", {"lnk", "hello.txt", Kind::Symlink}, "lnk"},
    };
    for (const Case& c : cases)
        for (bool five : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (five ? " RAR 5" : " RAR 4"));
            fs::remove_all(dir.path() + "x");
            fs::remove_all(target);
            fs::create_directory(target);
            const std::vector<RarEntry> entries = {{"hello.txt", "hi"}, c.entry, {"after.txt", "never"}};
            const Pass p = run(five ? rar5Archive(entries) : rar4Archive(entries));
            EXPECT_EQ(p.steps, (std::vector<std::string>{"hello.txt 0", c.shownAs + " 16"}));
            EXPECT_EQ(p.last, rar::kCreateError);
            EXPECT_EQ(tree(target), std::vector<std::string>{"hello.txt=hi"});
            EXPECT_FALSE(fs::exists(dir.path() + "x"));
        }
}

// A link already in the target tree is never written through, neither as a
// folder on an entry's path nor as the file itself.
TEST_F(RarArchive, LinksInTheTargetAreNotFollowed) {
    const std::string outside = dir.path() + "outside/";
    fs::create_directory(outside);
    fileWrite(outside + "x.txt", "outside");
    fs::create_directory_symlink(outside, target + "sub");
    fs::create_symlink(outside + "x.txt", target + "x.txt");
    for (const char* name : {"sub/x.txt", "sub\\new.txt", "x.txt"}) {
        SCOPED_TRACE(name);
        const Pass p = run(rar4Archive({{name, "evil"}}));
        EXPECT_EQ(p.last, rar::kCreateError);
    }
    const Pass folder = run(rar4Archive({{"sub\\deeper", "", Kind::Folder}}));
    EXPECT_EQ(folder.last, rar::kCreateError);
    EXPECT_EQ(tree(outside), std::vector<std::string>{"x.txt=outside"});
}

// A damaged entry ends the pass with the bad-data code and leaves nothing
// under its name, not even a partial file; an older file of that name stays.
TEST_F(RarArchive, ChecksumErrorLeavesNoPartialFile) {
    for (bool five : {false, true}) {
        SCOPED_TRACE(five ? "RAR 5" : "RAR 4");
        fs::remove_all(target);
        fs::create_directory(target);
        fileWrite(target + "kept.txt", "older");
        const std::vector<RarEntry> entries = {
            {"ok.txt", "OK"}, {"new.txt", "damaged", Kind::File, 0x1234}, {"kept.txt", "damaged", Kind::File, 0x1234}};
        const Pass p = run(five ? rar5Archive(entries) : rar4Archive(entries));
        EXPECT_EQ(p.steps, (std::vector<std::string>{"ok.txt 0", "new.txt 12"}));
        EXPECT_EQ(tree(target), (std::vector<std::string>{"kept.txt=older", "ok.txt=OK"}));
        const Pass second = run(five ? rar5Archive({entries[2]}) : rar4Archive({entries[2]}));
        EXPECT_EQ(second.last, rar::kBadData);
        EXPECT_EQ(tree(target), (std::vector<std::string>{"kept.txt=older", "ok.txt=OK"}));
    }
}

// An archive that ends early is damaged, wherever it was cut, also between
// entries where only the end block is missing. Only RAR 1.5, which wrote no
// end block, may end after an entry: an archive whose every entry needs
// version 1.5.
TEST_F(RarArchive, BrokenArchives) {
    const std::string whole = rar4Archive(kSample);
    const std::string endBlock = rar4Archive({}).substr(20);
    const std::string firstEntry = rar4Archive({kSample[0]});
    const std::string cutAfterFirst = firstEntry.substr(0, firstEntry.size() - endBlock.size());
    const std::string rar5 = rar5Archive(kSample), rar5End = rar5Archive({}).substr(16);
    const std::string rar15 = rar4Archive(kSample, 15);
    const std::vector<std::string> allFour = {"hello.txt 0", "bin/ 0", "bin/a.dll 0", "docs/b.txt 0"};
    const auto then = [](std::vector<std::string> steps, const std::string& last) {
        steps.push_back(last);
        return steps;
    };
    struct Case {
        const char* what;
        std::string bytes;
        int open;
        std::vector<std::string> steps;
    } cases[] = {
        {"not an archive", "just some text, no archive\r\n", rar::kBadArchive, {}},
        {"empty file", "", rar::kBadArchive, {}},
        {"an executable without an archive", executableStub(5000), rar::kBadArchive, {}},
        {"empty archive", rar4Archive({}), rar::kSuccess, {"header 10"}},
        {"empty RAR 5 archive", rar5Archive({}), rar::kSuccess, {"header 10"}},
        {"cut in the first header", whole.substr(0, 30), rar::kSuccess, {"header 12"}},
        {"cut after an entry", cutAfterFirst + "bin", rar::kSuccess, {"hello.txt 0", "header 12"}},
        {"cut in the data", whole.substr(0, whole.size() - 50000), rar::kSuccess,
         {"hello.txt 0", "bin/ 0", "bin/a.dll 0", "docs/b.txt 12"}},
        {"cut after the main header", whole.substr(0, 20), rar::kSuccess, {"header 12"}},
        {"cut after the first entry", cutAfterFirst, rar::kSuccess, {"hello.txt 0", "header 12"}},
        {"no end block", whole.substr(0, whole.size() - endBlock.size()), rar::kSuccess, then(allFour, "header 12")},
        {"RAR 5 cut in a header", rar5.substr(0, 40), rar::kSuccess, {"header 12"}},
        {"RAR 5 without its end header", rar5.substr(0, rar5.size() - rar5End.size()), rar::kSuccess,
         then(allFour, "header 12")},
        {"RAR 1.5 without the end block", rar15.substr(0, rar15.size() - endBlock.size()), rar::kSuccess,
         then(allFour, "header 10")},
        {"RAR 1.5 cut after the main header", rar15.substr(0, 20), rar::kSuccess, {"header 12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pass p = run(c.bytes);
        EXPECT_EQ(p.open, c.open);
        EXPECT_EQ(p.steps, c.steps);
    }
    rar::Archive a;
    EXPECT_EQ(a.open(dir.path() + "missing.rar"), rar::kOpenError);
    EXPECT_EQ(a.open(dir.path()), rar::kOpenError);
}

// No cut of an archive passes for a whole one, whichever byte it ends at.
TEST_F(RarArchive, EveryCutIsDamage) {
    const std::vector<RarEntry> entries = {{"a.txt", "first"}, {"d", "", Kind::Folder}, {"d\\b.txt", "second"}};
    for (const std::string& whole : {rar4Archive(entries), rar5Archive(entries)})
        for (std::size_t cut = 0; cut < whole.size(); ++cut) {
            SCOPED_TRACE(std::to_string(cut) + " of " + std::to_string(whole.size()));
            const Pass p = run(whole.substr(0, cut));
            EXPECT_TRUE(p.open != rar::kSuccess || p.last != rar::kSuccess);
        }
}

// A stored entry whose header states more (or fewer) bytes than its data
// holds is damaged even when the checksum of the data matches: nothing is
// left under its name.
TEST_F(RarArchive, StatedSizeMustMatchTheBytes) {
    for (const std::uint64_t stated : {std::uint64_t{1} << 32, std::uint64_t{1} << 62, std::uint64_t{3}})
        for (bool five : {false, true}) {
            SCOPED_TRACE(std::to_string(stated) + (five ? " RAR 5" : " RAR 4"));
            fs::remove_all(target);
            fs::create_directory(target);
            const std::vector<RarEntry> entries = {{"ok.txt", "OK"}, {"big.bin", "12345", Kind::File, std::nullopt, stated}};
            const Pass p = run(five ? rar5Archive(entries) : rar4Archive(entries));
            ASSERT_EQ(p.steps.size(), 2u);
            EXPECT_EQ(p.steps[0], "ok.txt 0");
            EXPECT_NE(p.last, rar::kSuccess);
            EXPECT_EQ(tree(target), std::vector<std::string>{"ok.txt=OK"});
        }
}

// RAR on Windows stores names without its Unicode flag in code page 866;
// RAR 5 stores UTF-8. Either way the header gives Windows-1251 and the disk
// the UTF-8 name.
TEST_F(RarArchive, CyrillicNames) {
    const std::string cp866 = "\x8f\xe0\xa8\xa2\xa5\xe2.txt";  // "Привет.txt"
    EXPECT_EQ(run(rar4Archive({{cp866, "4"}})).steps, (std::vector<std::string>{"Привет.txt 0"_cp, "header 10"}));
    EXPECT_EQ(run(rar5Archive({{"Папка/Файл.txt", "5"}})).steps,
              (std::vector<std::string>{"Папка/Файл.txt 0"_cp, "header 10"}));
    EXPECT_EQ(tree(target), (std::vector<std::string>{"Папка/", "Папка/Файл.txt=5", "Привет.txt=4"}));
}
