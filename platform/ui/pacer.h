// Keeping the windows alive through a long loop (a sort, a reload, a pass
// over every card) without paying a pass of the message loop per item: on
// real windows one pass costs far more than an item's own work.
#pragma once

#include <chrono>

namespace ui {

class PacedPump {
public:
    static constexpr std::chrono::milliseconds kEvery{50};

    PacedPump() : last_(Clock::now()) {}

    // Call after each item: lets the messages run (processMessages) when
    // kEvery has passed since it last did or since it was made. True when it
    // did.
    bool operator()();

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_;
};

}  // namespace ui
