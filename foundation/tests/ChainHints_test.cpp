#include "db/ChainHints.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using om::base::ChainHints;
using om::base::ChainPredecessors;
using om::base::ListedCodes;

// A walk's records, then sets, overwrites and erases in no order, answer
// as a plain map does, first by the scan, then by the table: an erase leaves
// no record unfound that a search passed on its way.
TEST(ChainPredecessorsTable, AnswersAsAMapThroughAWalkSetsAndErases) {
    constexpr std::uint32_t kBlock = 128;
    ChainPredecessors table;
    table.fit(kBlock);
    table.walkStart(0);
    std::map<std::uint32_t, std::uint32_t> expected;
    std::mt19937 random(97);
    for (std::uint32_t before = 0, n = 0; n < 1500; ++n) {
        const std::uint32_t pos = (random() % 3000 + 1) * kBlock;
        if (expected.count(pos)) break;  // a walk meets a record once
        table.walkAdd(pos);
        expected[pos] = before;
        before = pos;
    }
    ASSERT_GT(expected.size(), 10u);
    const auto [firstPos, firstBefore] = *expected.begin();
    std::uint32_t scanned = 1;
    EXPECT_TRUE(table.find(firstPos, scanned));
    EXPECT_EQ(scanned, firstBefore);
    for (int step = 0; step < 20000; ++step) {
        const std::uint32_t pos = (random() % 3000 + 1) * kBlock;
        if (random() % 3 == 0) {
            table.erase(pos);
            expected.erase(pos);
        } else {
            const std::uint32_t before = (random() % 3000) * kBlock;
            table.set(pos, before);
            expected[pos] = before;
        }
    }
    for (std::uint32_t block = 0; block <= 3001; ++block) {
        std::uint32_t before = 0;
        const auto it = expected.find(block * kBlock);
        ASSERT_EQ(table.find(block * kBlock, before), it != expected.end()) << block;
        if (it != expected.end()) {
            EXPECT_EQ(before, it->second) << block;
        }
    }
    std::uint32_t before = 0;
    EXPECT_FALSE(table.find(kBlock + 5, before));  // no block starts there
}

// The codes of the files listed last are kept; a file listed before them
// has its codes dropped, and is asked as one never listed.
TEST(ChainHintsListed, KeepsTheCodesOfTheFilesListedLast) {
    auto& hints = ChainHints::process();
    const std::string stem = "/listed-bound-test/";
    for (std::size_t n = 0; n <= ChainHints::kListedFiles; ++n) {
        ListedCodes codes;
        codes.add("K", "7", 128, 2);
        hints.listedPut(stem + std::to_string(n), std::move(codes));
    }
    int count = 0;
    EXPECT_TRUE(hints.listedFind(stem + "0", "K", "7", count).empty());
    EXPECT_EQ(count, 0);
    const auto found = hints.listedFind(stem + "1", "K", "7", count);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(found[0].position, 128u);
    EXPECT_EQ(found[0].chainNumber, 2);
}

// Each listed record knows its number in the chain, however many records
// without a code (system records first) the listing passed before it.
TEST(ChainHintsListed, KnowsEachRecordsNumberInTheChain) {
    ListedCodes codes;
    int chainNumber = 20;  // nineteen system records first
    for (int n = 0; n < 40; ++n) {
        if (n == 30) chainNumber += 3;  // three more without a code
        codes.add("K", std::to_string(n), std::uint32_t(128 * (n + 1)), chainNumber++);
    }
    for (const auto& [code, number] : {std::pair{"0", 20}, {"15", 35}, {"29", 49}, {"30", 53}, {"39", 62}}) {
        const auto found = codes.find("K", code);
        ASSERT_EQ(found.size(), 1u) << code;
        EXPECT_EQ(found[0].chainNumber, number) << code;
    }
}

// Where a listed record's index entry stands: its number plus the blanks
// before it, exact at an entry found, the same between two found with as
// many blanks before them, and spread evenly between found ones and the
// ends otherwise.
TEST(ChainHintsListed, PutsARecordsEntryPastTheBlanksTheEntriesFoundTell) {
    ListedCodes codes;
    for (int n = 0; n < 1000; ++n) codes.add("K", std::to_string(n), std::uint32_t(128 * (n + 1)), n + 2);
    constexpr std::int64_t kBlanks = 100;
    EXPECT_EQ(codes.blanksBefore(500, kBlanks), 50);  // none found: spread evenly
    codes.entryFound(200, 10);
    codes.entryFound(400, 10);
    codes.entryFound(600, 90);
    const struct {
        int number;
        std::int64_t blanks;
    } cases[] = {{0, 0}, {100, 5}, {200, 10}, {300, 10}, {400, 10}, {500, 50}, {600, 90}, {800, 95}, {999, 99}};
    for (const auto& c : cases) EXPECT_EQ(codes.blanksBefore(c.number, kBlanks), c.blanks) << c.number;
    EXPECT_EQ(codes.numberOf("K", "300", 128 * 301), 300);
    EXPECT_EQ(codes.numberOf("K", "300", 128 * 302), -1);  // listed elsewhere
}

// A walk from the system block makes room for as many records as the file
// has blocks, once, and the table built from it room for the records it
// met, once: neither grows as the records come.
TEST(ChainPredecessorsTable, WalkAndTableAreEachSizedOnce) {
    constexpr std::uint32_t kBlock = 128, kRecords = 5000;
    ChainPredecessors table;
    table.fit(kBlock);
    table.walkStart(3 * kRecords);
    for (std::uint32_t n = 1; n <= kRecords; ++n) table.walkAdd(3 * n * kBlock);
    std::uint32_t before = 0;
    EXPECT_TRUE(table.find(3 * 10 * kBlock, before));  // the first find scans the walk
    EXPECT_EQ(before, 3 * 9 * kBlock);
    EXPECT_EQ(table.sizings(), 1u);
    EXPECT_TRUE(table.find(3 * kRecords * kBlock, before));  // the second builds the table
    EXPECT_EQ(before, 3 * (kRecords - 1) * kBlock);
    EXPECT_EQ(table.sizings(), 2u);
}
