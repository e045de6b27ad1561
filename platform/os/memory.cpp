#include "memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25  // Linux 6.1; older kernels refuse it and nothing changes
#endif

namespace os {

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
// What the allocator puts before a block it maps on its own (a size word or
// two), and its rounding: a request this much below whole large pages is
// mapped as just those pages.
constexpr std::size_t kAllocatorHead = 64;

std::uintptr_t down(std::uintptr_t at) { return at & ~(kLargePage - 1); }

}  // namespace

void largeReserve(std::string& s, std::size_t n) {
    if (n <= s.capacity()) return;
    if (n < kLargePage) {
        s.reserve(n);
        return;
    }
    // Whole large pages: where the allocator maps a block this big on its
    // own, the system places the mapping on a large-page boundary; a block
    // from the allocator's heap gets the large pages that lie inside it.
    const std::size_t pages = (n + kAllocatorHead + kLargePage - 1) / kLargePage;
    s.reserve(pages * kLargePage - kAllocatorHead);
    const auto start = reinterpret_cast<std::uintptr_t>(s.data());
    // The mapping ends where the allocator's head and the room fill the last
    // large page.
    const std::uintptr_t end = down(start + s.capacity() + kAllocatorHead);
    std::uintptr_t from = down(start);
    if (start - from > kAllocatorHead) from += kLargePage;  // the mapping may begin after `from`
    if (end <= from) return;
    madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
    // The first large page already holds the allocator's head (and any text
    // kept): it became a small page before the advice and would keep the
    // rest of its large page small. Collapsing makes it one large page now.
    if (from < start) madvise(reinterpret_cast<void*>(from), kLargePage, MADV_COLLAPSE);
}

void freedMemoryKept() {
    // Blocks up to the allocator's largest threshold come from its heap and
    // go back to it; the heap gives back to the system only past this much
    // free at its top.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

}  // namespace os
