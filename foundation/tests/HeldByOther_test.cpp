#include <gtest/gtest.h>

#include "TempFolder.h"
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
