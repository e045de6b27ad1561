/*
 * Keeps the process-wide write hook and cut; while neither is set, every write is allowed and
 * takes all its bytes.
 */
#include "WriteFaults.h"

#include <algorithm>
#include <utility>

namespace om {

namespace {

WriteHook& hook() {
    static WriteHook installed;
    return installed;
}

WriteCut& cut() {
    static WriteCut installed;
    return installed;
}

}  // namespace

void WriteHookSet(WriteHook installed) { hook() = std::move(installed); }

bool writeAllowed(const WriteAttempt& attempt) {
    const WriteHook& h = hook();
    return !h || h(attempt);
}

void WriteCutSet(WriteCut installed) { cut() = std::move(installed); }

std::size_t writeLength(const WriteAttempt& attempt) {
    const WriteCut& c = cut();
    // A cut asking more than the rest is clamped: 100 asked for a 40-byte rest gives 40.
    return c ? std::min(c(attempt), attempt.size) : attempt.size;
}

}  // namespace om
