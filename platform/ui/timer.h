// Timers: onTimer runs every interval milliseconds while enabled, on the Qt
// event loop or, headless, when a test advances the virtual clock
// (ui::testing::advance). Any change restarts the count.
#pragma once

#include "component.h"

#include <functional>

namespace ui {

class Timer : public Component {
public:
    explicit Timer(Component* owner);
    ~Timer() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Enabled with a positive interval: counting from its creation or its
    // last change.
    bool running() const { return enabled_ && interval_ > 0; }
    // Starts the count again.
    void restart();

    std::function<void()> onTimer;
    // Runs onTimer (what the backend calls when the interval has passed).
    void fire();

private:
    bool enabled_ = true;
    int interval_ = 1000;
};

}  // namespace ui
