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
    table.walkStart();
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
