#include "pacer.h"

#include "application.h"

namespace ui {

bool PacedPump::operator()() {
    const Clock::time_point now = Clock::now();
    if (now - last_ < kEvery) return false;
    application().processMessages();
    // From the end of the pass: a slow pass must not make the next one due
    // at once.
    last_ = Clock::now();
    return true;
}

}  // namespace ui
