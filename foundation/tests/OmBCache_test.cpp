/*
 * Drives TOmBUseCache through its cursor, its counters, its size limit, its lookup by code and its
 * refresh against an open file. Entries are kept with higher counters ahead, and newest first
 * among equal counters. The helpers below build entries, print the order with each cursor counter
 * and park the cursor on a code. The fixture at the end caches a whole file, changes the file
 * through BaseTest helpers, and checks that refreshFrom keeps the cached records in step.
 */
#include "db/OmBCache.h"

#include <gtest/gtest.h>

#include "BaseFixture.h"

using namespace om;

namespace {

// Each entry starts at counter 1. Passing true lets Add take the properties out of b, as the check
// after it shows; this differs from the copy made at the end of the first test.
void addRecord(TOmBUseCache& cache, const std::string& code, std::uint32_t position = 0) {
    TOmBase b;
    b.PropAdd("K", code);
    b.blockPositionSet(position);
    cache.Add(1, b, true);
    EXPECT_TRUE(b.propsEmpty());
}

// Prints each entry's K with the counter at the cursor, for example "C1 B1 A1 " for three fresh
// entries. An entry without K prints "?".
std::string order(TOmBUseCache& cache) {
    std::string out;
    TOmBase* b = nullptr;
    for (bool more = cache.First(b); more; more = cache.Next(b))
        out += b->ValueGet("K", "?") + std::to_string(cache.cursorCounter()) + " ";
    return out;
}

// Moves the cursor to the entry whose К is code.
bool seek(TOmBUseCache& cache, const std::string& code) {
    TOmBase* b = nullptr;
    for (bool more = cache.First(b); more; more = cache.Next(b))
        if (b->ValueGet("K", "") == code) return true;
    return false;
}

}  // namespace

TEST(RecordCache, NewestFirstAndHitsMoveUpBehindEqualCounters) {
    TOmBUseCache cache;
    EXPECT_TRUE(cache.empty());
    for (const char* code : {"A", "B", "C"}) addRecord(cache, code);
    EXPECT_EQ(order(cache), "C1 B1 A1 ");
    ASSERT_TRUE(seek(cache, "A"));
    // MoveUp raises A's counter to 2, which puts it ahead of every counter-1 entry.
    cache.MoveUp();
    EXPECT_EQ(order(cache), "A2 C1 B1 ");
    ASSERT_TRUE(seek(cache, "B"));
    // B also reaches 2 but goes behind A, which held 2 first: a hit lands behind the entries with
    // an equal counter.
    cache.MoveUp();
    EXPECT_EQ(order(cache), "A2 B2 C1 ");
    // A fresh entry goes at the head of the counter-1 group, behind every higher counter.
    addRecord(cache, "D");
    EXPECT_EQ(order(cache), "A2 B2 D1 C1 ");

    ASSERT_TRUE(seek(cache, "A"));
    // Lowering A to 1 puts it at the head of the counter-1 group, ahead of D, and later adds go in
    // before it.
    cache.CounterChange(-1);
    EXPECT_EQ(order(cache), "B2 A1 D1 C1 ");
    addRecord(cache, "E");  // the boundary followed A down
    EXPECT_EQ(order(cache), "B2 E1 A1 D1 C1 ");

    TOmBase other;
    other.PropAdd("K", "F");
    cache.Add(3, other, false);
    EXPECT_EQ(other.ValueGet("K", ""), "F");  // copied, not taken
    EXPECT_EQ(order(cache), "F3 B2 E1 A1 D1 C1 ");
}

TEST(RecordCache, DeleteThenPrevThenNextReachesTheFollowingEntry) {
    TOmBUseCache cache;
    for (const char* code : {"A", "B", "C"}) addRecord(cache, code);
    TOmBase* b = nullptr;
    // B sits in the middle and C is first. In both cases, Prev after Delete lets Next land on A,
    // the entry that followed the one removed.
    for (const char* victim : {"B", "C"}) {
        ASSERT_TRUE(seek(cache, victim));
        cache.Delete();
        cache.Prev(b);
        ASSERT_TRUE(cache.Next(b));
        EXPECT_EQ(b->ValueGet("K", ""), "A");
    }
    EXPECT_EQ(order(cache), "A1 ");
    addRecord(cache, "D");
    EXPECT_EQ(order(cache), "D1 A1 ");
    cache.Clear();
    EXPECT_TRUE(cache.empty());
    EXPECT_FALSE(cache.First(b));
}

// The table by code is made at the first find and then follows every add,
// update, drop and delete; beyond the limit the least used, oldest entry goes.
TEST(RecordCache, HoldsAtMostItsLimitAndFindsByCode) {
    TOmBUseCache cache;
    TOmBase* b = nullptr;
    addRecord(cache, "keep");
    ASSERT_TRUE(cache.FindValue("K", "keep", b));
    cache.MoveUp();
    // These kLimit+1 adds bring the total to kLimit+2. The two oldest counter-1 entries, c0 and
    // c1, are dropped, while keep survives on its counter of 2.
    for (int i = 0; i <= TOmBUseCache::kLimit; ++i) addRecord(cache, "c" + std::to_string(i));
    EXPECT_EQ(cache.size(), TOmBUseCache::kLimit);
    EXPECT_TRUE(cache.FindValue("K", "keep", b));
    EXPECT_EQ(cache.cursorCounter(), 2);
    for (const char* gone : {"c0", "c1"}) EXPECT_FALSE(cache.FindValue("K", gone, b)) << gone;
    ASSERT_TRUE(cache.FindValue("K", "c2", b));
    EXPECT_EQ(b->ValueGet("K", ""), "c2");

    TOmBase renamed;
    renamed.PropAdd("K", "renamed");
    // Update replaces the entry at the cursor (c2), so the lookup by code loses c2 and gains
    // renamed.
    cache.Update(renamed, true);
    EXPECT_FALSE(cache.FindValue("K", "c2", b));
    ASSERT_TRUE(cache.FindValue("K", "renamed", b));
    cache.Delete();
    EXPECT_FALSE(cache.FindValue("K", "renamed", b));
    EXPECT_EQ(cache.size(), TOmBUseCache::kLimit - 1);
    cache.Clear();
    EXPECT_FALSE(cache.FindValue("K", "keep", b));
}

class CacheRefresh : public BaseTest {
protected:
    TOmBUseCache cache;

    // Caches every record of the file, as lookups would.
    void cacheAll() {
        TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        ASSERT_TRUE(b.RecordGo(0));
        while (b.RecordNext()) {
            ASSERT_TRUE(b.RecordRead());
            // Each record read is added at counter 1, so the cache lists the records in reverse of
            // reading order.
            cache.Add(1, b, true);
        }
        ASSERT_TRUE(b.BaseClose());
    }

    bool refresh() {
        TOmBase b;
        b.FileNameSet(path);
        EXPECT_TRUE(b.BaseOpen());
        // refreshFrom is given a file already open. The open and close are only checked; the test
        // asserts on refreshFrom's result.
        bool ok = cache.refreshFrom(b);
        EXPECT_TRUE(b.BaseClose());
        return ok;
    }

    std::string contents() {
        std::string out;
        TOmBase* b = nullptr;
        for (bool more = cache.First(b); more; more = cache.Next(b))
            out += b->ValueGet("K", "?") + "=" + b->ValueGet("N", "") + " ";
        return out;
    }
};

TEST_F(CacheRefresh, FollowsChangesRemovalsAndReusedBlocks) {
    create();
    for (const char* code : {"1", "2", "3", "4"}) append({{"K", code}, {"N", "n"}});
    cacheAll();
    EXPECT_EQ(contents(), "4=n 3=n 2=n 1=n ");

    edit("1", [](TOmBase& b) { b.ValueSet("N", "changed"); });
    remove("2");  // its block stays free
    ASSERT_TRUE(refresh());
    EXPECT_EQ(contents(), "4=n 3=n 1=changed ");

    auto before = layout();
    remove("3");
    append({{"K", "5"}, {"N", "new"}});  // takes record 3's block as its first block
    remove("4");
    edit("1", [](TOmBase& b) { b.ValueSet("N", std::string(200, 'x')); });  // takes 4's block as its second
    auto after = layout();
    ASSERT_EQ(after.records[0].blocks.size(), 2u);
    // Record 1's second block was record 4's first, and record 5 sits at record 3's old block. A
    // refresh that went by block alone would take either of them for the old record.
    EXPECT_EQ(after.records[0].blocks[1], before.records[2].first);
    EXPECT_EQ(after.records[1].first, before.records[1].first);
    ASSERT_TRUE(refresh());
    // Record 5 takes record 3's place in the order, record 4 is gone, and record 1 carries its
    // grown value.
    EXPECT_EQ(contents(), "5=new 1=" + std::string(200, 'x') + " ");
}

TEST_F(CacheRefresh, ChangedBlockSizeEmptiesTheCache) {
    create();
    append({{"K", "1"}});
    cacheAll();
    // A file made by create() uses 128-byte blocks; it is then made again with 64.
    EXPECT_EQ(cache.recordSize(), 128);
    create(64);
    append({{"K", "1"}});
    ASSERT_TRUE(refresh());
    // With a different block size nothing cached can match, so the cache empties and takes 64 as
    // its record size.
    EXPECT_TRUE(cache.empty());
    EXPECT_EQ(cache.recordSize(), 64);
}
