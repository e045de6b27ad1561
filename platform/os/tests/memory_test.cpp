#include "os/memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include <string>

// The room asked for is there and the text kept so far stays, whether the
// room is small, a few large pages, or already there; the text then fills
// it whole (large pages advised or collapsed lose nothing).
TEST(LargeReserve, GivesTheRoomAndKeepsTheText) {
    const std::size_t mb = std::size_t(1) << 20;
    const struct {
        std::size_t kept, asked;
    } cases[] = {{0, 1000}, {100, 3 * mb}, {3 * mb, 5 * mb}, {5 * mb, 2 * mb}, {0, 2 * mb}, {1, 6 * mb - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kept) + " kept, " + std::to_string(c.asked) + " asked");
        std::string text;
        for (std::size_t i = 0; i < c.kept; ++i) text += char('a' + i % 26);
        const std::string before = text;
        os::largeReserve(text, c.asked);
        EXPECT_GE(text.capacity(), c.asked);
        EXPECT_EQ(text, before);
        const char* room = text.data();
        while (text.size() < c.asked) text += char('0' + text.size() % 10);
        EXPECT_EQ(text.data(), room);  // filled without moving
        EXPECT_EQ(text.compare(0, before.size(), before), 0);
        for (std::size_t i = before.size(); i < text.size(); i += 4093) ASSERT_EQ(text[i], char('0' + i % 10));
    }
}

// Once the program asks for it, a block of megabytes comes from the
// allocator's own heap and stays there when freed, for the next use.
TEST(FreedMemoryKept, ABlockOfMegabytesStaysWithTheProcess) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps its own blocks";
#endif
    os::freedMemoryKept();
    const std::size_t size = std::size_t(8) << 20;
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* block = std::malloc(size);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, size);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);  // not a mapping of its own
    std::free(block);
    EXPECT_GE(mallinfo2().fordblks, size);  // free, and still the process's
}
