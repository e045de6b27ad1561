/*
 * Keeps one process-wide read hook and shows it each reported read while it is set.
 */
#include "ReadSeen.h"

#include <utility>

namespace om {

namespace {

ReadHook& readHook() {
    static ReadHook installed;
    return installed;
}

}  // namespace

void ReadHookSet(ReadHook installed) { readHook() = std::move(installed); }

void readSeen(const ReadDone& read) {
    if (const ReadHook& h = readHook()) h(read);
}

}  // namespace om
