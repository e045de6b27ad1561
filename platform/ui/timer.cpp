/*
 * Timer stores its enabled flag and interval and tells the backend on creation, destruction and
 * every real change. It runs onTimer only while running.
 */
#include "timer.h"

#include "peer.h"

namespace ui {

Timer::Timer(Component* owner) : Component(owner) {
    detail::timerCreated(this);
    restart();
}

Timer::~Timer() {
    detail::timerDestroyed(this);
    detail::backend().timerGone(*this);
}

void Timer::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    restart();
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    restart();
}

void Timer::restart() { detail::backend().timerChanged(*this); }

void Timer::fire() {
    if (running() && onTimer) onTimer();
}

}  // namespace ui
