#include "WriteFaults.h"

#include <utility>

namespace om {

namespace {

WriteHook& hook() {
    static WriteHook installed;
    return installed;
}

}  // namespace

void WriteHookSet(WriteHook installed) { hook() = std::move(installed); }

bool writeAllowed(const WriteAttempt& attempt) {
    const WriteHook& h = hook();
    return !h || h(attempt);
}

}  // namespace om
