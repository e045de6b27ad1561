/*
 * Tests os::TreeFolder and os::entryKind against a fixture tree that is built fresh for each test
 * inside a temporary folder. Each test opens the tree root and then checks how entries are listed,
 * which subfolders open and what deletion removes, always telling a link apart from what it points
 * at. Within a test the deletions run one after another on the same folder, so later checks see
 * the earlier removals. Names passed to the tree are Windows-1251, while the files on disk carry
 * their UTF-8 names.
 */
#include "os/folder_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "os/files.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;
using os::EntryKind;

namespace {

// tree/ holds a file, a folder, links to a file and a folder outside the
// tree, and a dangling link; outside/ is what the links point at.
class FolderTree : public ::testing::Test {
protected:
    TempFolder dir;
    // Both paths end in "/" so that names can be appended to them directly.
    std::string tree = dir.path() + "tree/";
    std::string outside = dir.path() + "outside/";

    void SetUp() override {
        fs::create_directories(tree + "sub");
        fs::create_directories(outside);
        std::ofstream(tree + "file.txt") << "x";
        std::ofstream(outside + "secret.txt") << "keep";
        fs::create_symlink(outside + "secret.txt", tree + "filelink");
        fs::create_symlink(outside, tree + "folderlink");
        // The target dir/none is never created, so this link dangles.
        fs::create_symlink(dir.path() + "none", tree + "dangling");
    }
};

}  // namespace

TEST_F(FolderTree, EntriesTellLinksApart) {
    os::TreeFolder t;
    ASSERT_TRUE(t.open(tree));
    std::vector<std::pair<std::string, EntryKind>> got;
    // Entries are compared in the order entries() yields them, and the expected list is sorted by
    // name, so the test requires that order.
    for (const auto& e : t.entries()) got.emplace_back(e.name, e.kind);
    std::vector<std::pair<std::string, EntryKind>> want = {{"dangling", EntryKind::Link},
                                                           {"file.txt", EntryKind::File},
                                                           {"filelink", EntryKind::Link},
                                                           {"folderlink", EntryKind::Link},
                                                           {"sub", EntryKind::Folder}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(t.entries().size(), 5u);  // a second reading starts from the top again

    EXPECT_EQ(os::entryKind(tree + "folderlink"), EntryKind::Link);
    EXPECT_EQ(os::entryKind(tree + "sub"), EntryKind::Folder);
    // A path with nothing there gives None instead of failing.
    EXPECT_EQ(os::entryKind(tree + "none"), EntryKind::None);
}

TEST_F(FolderTree, SubfolderOpensOnlyWhenReal) {
    os::TreeFolder t, sub, viaLink;
    ASSERT_TRUE(t.open(tree));
    EXPECT_TRUE(sub.openSub(t, "sub"));
    // A link to a real folder is refused as a subfolder, and so is a plain file.
    EXPECT_FALSE(viaLink.openSub(t, "folderlink"));
    EXPECT_FALSE(viaLink.openSub(t, "file.txt"));
}

TEST_F(FolderTree, DeletingLinksRemovesTheLinksOnly) {
    os::TreeFolder t;
    ASSERT_TRUE(t.open(tree));
    // deleteFile removes the link itself whatever it points at, including a link to a folder and a
    // link to nothing.
    EXPECT_TRUE(t.deleteFile("filelink"));
    EXPECT_TRUE(t.deleteFile("folderlink"));
    EXPECT_TRUE(t.deleteFile("dangling"));
    EXPECT_TRUE(fs::exists(outside + "secret.txt"));
    EXPECT_FALSE(t.deleteFile("sub"));  // a folder is no file
    EXPECT_TRUE(t.deleteEmptyFolder("sub"));
    // The second delete fails because the folder is already gone.
    EXPECT_FALSE(t.deleteEmptyFolder("sub"));
    EXPECT_TRUE(t.deleteFile("file.txt"));
    // Once every entry has been removed, the listing is empty.
    EXPECT_TRUE(t.entries().empty());
}

TEST_F(FolderTree, HeldFileAndFullFolderStay) {
    std::ofstream(tree + "sub/Main.OmB") << "data";
    os::TreeFolder t, sub;
    ASSERT_TRUE(t.open(tree));
    ASSERT_TRUE(sub.openSub(t, "sub"));
    {
        os::File held;
        ASSERT_TRUE(held.open(tree + "sub/Main.OmB", os::Access::ReadWrite));
        // While the file is held open for read-write, it cannot be deleted.
        EXPECT_FALSE(sub.deleteFile("Main.OmB"));
    }
    // The handle closed at the end of the block, but sub still holds Main.OmB, so the folder is
    // not empty and stays.
    EXPECT_FALSE(t.deleteEmptyFolder("sub"));
    EXPECT_TRUE(sub.deleteFile("Main.OmB"));
    EXPECT_TRUE(t.deleteEmptyFolder("sub"));
}

TEST_F(FolderTree, NamesAreWindows1251) {
    fs::create_directory(tree + "Приказы");
    os::TreeFolder t, sub;
    // This open passes the path without a trailing "/", unlike the fixture's paths.
    ASSERT_TRUE(t.open(dir.path() + "tree"));
    // Приказы sorts after the Latin names, so it comes last, and its name comes back in
    // Windows-1251.
    EXPECT_EQ(t.entries().back().name, "Приказы"_cp);
    EXPECT_TRUE(sub.openSub(t, "Приказы"_cp));
    EXPECT_TRUE(t.deleteEmptyFolder("Приказы"_cp));
}
