/*
 * Keeps one process-wide hook; askFault answers 0 while the hook is empty.
 */
#include "ask_faults.h"

#include <utility>

namespace os {

namespace {

AskHook& hook() {
    static AskHook installed;
    return installed;
}

}  // namespace

void askHookSet(AskHook installed) { hook() = std::move(installed); }

int askFault(std::string_view name) {
    const AskHook& h = hook();
    return h ? h(name) : 0;
}

}  // namespace os
