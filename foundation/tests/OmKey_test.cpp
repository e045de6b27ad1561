/*
 * Tests TOmKey, which records used codes and hands out a free one. A code is a string of symbols
 * from first to last, with a length from the minimum to the maximum. Fixed examples, refused
 * input, repeated adds, swapped bounds, exhaustion, in-order hand-out and node counts are checked
 * directly. The reference walk, which works only from the set of used codes, serves as the
 * expected answer for thousands of random sets. allCodes lists the whole code space in hand-out
 * order for both the exhaustive and the ordered checks.
 */
#include "db/OmKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace om;

namespace {

// Codes of 1 to 32 decimal digits.
TOmKey digits() { return TOmKey(1, 32, '0', '9'); }

// Lists codes shortest first and, within a length, in symbol order; for example (1, 2, 'a', 'b')
// gives a, b, aa, ab, ba, bb.
std::vector<std::string> allCodes(int minLength, int maxLength, char first, char last) {
    std::vector<std::string> out;
    std::vector<std::string> level{""};
    for (int length = 1; length <= maxLength; ++length) {
        std::vector<std::string> next;
        for (const std::string& p : level)
            for (char c = first; c <= last; ++c) next.push_back(p + c);
        if (length >= minLength) out.insert(out.end(), next.begin(), next.end());
        level = std::move(next);
    }
    return out;
}

// The walk the free code follows, worked out from the set of used codes
// itself: at each place a symbol is full (every continuation used), partly
// used (entered at once, even past free symbols) or untouched; an untouched
// symbol is given only when a full one follows it or the list ends.
struct Step {
    // Enter descends into a partly used symbol, Free hands a symbol out, None means everything
    // from the first position on is full.
    enum { Enter, Free, None } what;
    int symbol;
};

template <typename Status>
Step walkLevel(int lo, int hi, Status status) {
    for (int s = lo; s <= hi; ++s) {
        int st = status(s);  // 0 untouched, 1 partly used, 2 full
        if (st == 1) return {Step::Enter, s};
        if (st == 2) {
            if (lo < s) return {Step::Free, lo};
            // A full symbol at hi with nothing untouched before it means every symbol from the
            // original lo on is full.
            if (s == hi) return {Step::None, 0};
            lo = s + 1;
        }
    }
    return {Step::Free, lo};
}

std::string reference(const std::set<std::string>& used, int minLength, int maxLength, char first, char last) {
    // Counts used codes of the given length that start with prefix and compares the count with the
    // alphabet size raised to the number of positions left. A count of zero means untouched, a
    // count equal to that total means full, anything else means partly used.
    auto status = [&](const std::string& prefix, int length) {
        long long total = 1, count = 0;
        for (int i = static_cast<int>(prefix.size()); i < length; ++i) total *= last - first + 1;
        for (const std::string& u : used)
            if (static_cast<int>(u.size()) == length && u.compare(0, prefix.size(), prefix) == 0) ++count;
        return count == 0 ? 0 : count == total ? 2 : 1;
    };
    // Lengths are walked first as if they were symbols, with the empty prefix, to choose the
    // length of the answer.
    Step step = walkLevel(minLength, maxLength, [&](int length) { return status("", length); });
    if (step.what == Step::None) return "";
    // An untouched length is answered with its smallest code, the first symbol repeated.
    if (step.what == Step::Free) return std::string(step.symbol, first);
    const int target = step.symbol;
    std::string prefix;
    for (;;) {
        step = walkLevel(first, last, [&](int c) { return status(prefix + char(c), target); });
        if (step.what == Step::None) return prefix;
        if (step.what == Step::Free)
            return prefix + char(step.symbol) + std::string(target - prefix.size() - 1, first);
        prefix += char(step.symbol);
    }
}

}  // namespace

TEST(FreeCode, Examples) {
    struct Case {
        std::vector<std::string> used;
        std::string free;
    };
    std::vector<std::string> oneAndTwo;
    // Every code of length 1 and 2, 110 in all, so the answer must move on to length 3.
    for (auto& c : allCodes(1, 2, '0', '9')) oneAndTwo.push_back(c);
    const std::vector<Case> cases = {
        {{}, "0"},
        {{"0"}, "1"},
        {{"0", "1", "3"}, "2"},
        {{"5"}, "0"},
        {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "00"},
        {{"00"}, "01"},
        {{"35"}, "30"},
        {oneAndTwo, "000"},
    };
    for (const Case& c : cases) {
        TOmKey key = digits();
        for (const std::string& u : c.used) ASSERT_TRUE(key.UsedAdd(u)) << u;
        EXPECT_EQ(key.FreeGet(), c.free) << c.used.size() << " used";
    }
}

TEST(FreeCode, RefusedCodesChangeNothing) {
    TOmKey key = digits();
    key.UsedAdd("0");
    // Refused in turn: the empty code, one longer than 32, one with a symbol outside '0'..'9', and
    // '/' which lies below '0'.
    for (std::string bad : {std::string(), std::string(33, '1'), std::string("1a"), std::string("/")})
        EXPECT_FALSE(key.UsedAdd(bad)) << bad;
    EXPECT_EQ(key.NodeCount(), 2);
    EXPECT_EQ(key.FreeGet(), "1");
}

TEST(FreeCode, AddingTwiceIsAddingOnce) {
    TOmKey once = digits(), twice = digits();
    once.UsedAdd("7");
    twice.UsedAdd("7");
    twice.UsedAdd("7");
    EXPECT_EQ(once.NodeCount(), twice.NodeCount());
    EXPECT_EQ(once.FreeGet(), twice.FreeGet());
}

TEST(FreeCode, BoundsAreTakenSmallerFirst) {
    // Both pairs are given larger first; the smaller value of each is taken as the lower bound, so
    // 33 symbols exceed the length limit and '0' is the first symbol.
    TOmKey key(32, 0, '9', '0');
    EXPECT_EQ(key.FreeGet(), "0");
    EXPECT_FALSE(key.UsedAdd(std::string(33, '0')));
    EXPECT_TRUE(key.UsedAdd("0"));
    EXPECT_EQ(key.FreeGet(), "1");
}

TEST(FreeCode, EveryCodeUsedGivesNothing) {
    TOmKey key(1, 3, 'a', 'c');
    // 3 + 9 + 27 = 39 codes; a free code exists before each add, and none remains after the last.
    for (const std::string& c : allCodes(1, 3, 'a', 'c')) {
        EXPECT_NE(key.FreeGet(), "");
        key.UsedAdd(c);
    }
    EXPECT_EQ(key.FreeGet(), "");
    EXPECT_EQ(key.NodeCount(), 1);  // one full node over every length
}

TEST(FreeCode, HandedOutCodesRunInOrderAndStaySmall) {
    TOmKey key = digits();
    std::vector<std::string> expected = allCodes(1, 3, '0', '9');
    // The first 1110 codes handed out (10 + 100 + 1000) must match allCodes exactly; the loop then
    // continues to 5000 codes.
    for (std::size_t i = 0; i < 5000; ++i) {
        std::string code = key.FreeGet();
        if (i < expected.size()) {
            ASSERT_EQ(code, expected[i]) << i;
        }
        ASSERT_TRUE(key.UsedAdd(code));
    }
    EXPECT_LE(key.NodeCount(), 8);
}

TEST(FreeCode, FileNumberedUpTo4999NeedsAHandfulOfNodes) {
    TOmKey key = digits();
    for (int i = 0; i < 5000; ++i) key.UsedAdd(std::to_string(i));
    // lengths 1 to 4, and below 2, 3 and 4 one run of first digits each
    EXPECT_EQ(key.NodeCount(), 7);
    // Length 1 is full and length 2 lacks only "00" to "09", so "00" is the first free code.
    EXPECT_EQ(key.FreeGet(), "00");
}

TEST(FreeCode, AgreesWithTheWalkOverRandomSets) {
    const auto universe = allCodes(1, 3, 'a', 'c');
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        // A fill density from 0 to 100 percent per round, so both nearly empty and nearly full
        // sets occur.
        const int percent = static_cast<int>(random() % 101);
        std::set<std::string> used;
        std::vector<std::string> order;
        for (const std::string& c : universe)
            if (static_cast<int>(random() % 100) < percent) order.push_back(c);
        std::shuffle(order.begin(), order.end(), random);
        TOmKey key(1, 3, 'a', 'c');
        for (const std::string& c : order) {
            key.UsedAdd(c);
            used.insert(c);
        }
        const std::string free = key.FreeGet();
        ASSERT_EQ(free, reference(used, 1, 3, 'a', 'c')) << "round " << round;
        // An empty answer must come only when all 39 codes are used, and no answer may be a used
        // code.
        ASSERT_EQ(free.empty(), used.size() == universe.size());
        ASSERT_EQ(used.count(free), 0u) << free;
    }
}
