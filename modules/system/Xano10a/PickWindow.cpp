#include "PickWindow.h"

#include <utility>

namespace xano {

namespace {

// Until the module's windows stand in this place, no window is shown and
// nothing is chosen.
bool windowsRun(TPickRequest&) { return false; }

PickRunner& runner() {
    static PickRunner current = windowsRun;
    return current;
}

}  // namespace

bool PickRun(TPickRequest& Request) { return runner()(Request); }

PickRunner PickRunnerSet(PickRunner Runner) {
    return std::exchange(runner(), Runner ? std::move(Runner) : PickRunner(windowsRun));
}

}  // namespace xano
