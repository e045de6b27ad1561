#include <gtest/gtest.h>

#include "TempFolder.h"
#include "db/HeldFile.h"
#include "files/OmFile.h"

using namespace om;

// The boxes that retry by themselves rely on telling a file another holder
// has from one that cannot open at all.
TEST(HeldByOther, TellsAHeldFileFromAMissingOne) {
    TempFolder dir;
    TOmFile holder, other;
    holder.FileNameSet(dir.path() + "a.OmB");
    other.FileNameSet(dir.path() + "a.OmB");

    other.FileOpen();
    EXPECT_FALSE(other.IsOpen());
    EXPECT_FALSE(other.heldByOther());

    holder.FileCreate();
    holder.FileOpen();
    ASSERT_TRUE(holder.IsOpen());
    other.FileOpen();
    EXPECT_FALSE(other.IsOpen());
    EXPECT_TRUE(other.heldByOther());
    other.FileCreate();
    EXPECT_TRUE(other.Error().Flags() & feCreate);
    EXPECT_TRUE(other.heldByOther());

    holder.FileClose();
    other.FileOpen();
    EXPECT_TRUE(other.IsOpen());
    EXPECT_FALSE(other.heldByOther());
}

// An open under the hold byte asks whether the file's size fits its kind
// once: the question may cost a look at another file.
TEST(HeldByOther, AnOpenAsksTheSizeOnce) {
    TempFolder dir;
    TOmFile file;
    file.FileNameSet(dir.path() + "a.Omi");
    HeldFileKind kind{};
    kind.headerSize = 8;
    kind.stampOffset = 2;
    kind.holdOffset = 7;
    kind.signatureOk = [](std::string_view header) { return header[0] == 'T'; };
    int asked = 0;
    HeldFile held(file, kind, [&](std::string_view, std::int64_t size) {
        ++asked;
        return size == 8;
    });
    ASSERT_EQ(held.create(std::string("T\0\0\0\0\0\0\0", 8)), HeldFile::Made::Filled);
    std::string header;
    ASSERT_EQ(held.open(header), HeldOpen::Opened);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(header.size(), 8u);
    EXPECT_TRUE(held.close("SS", ""));
}
