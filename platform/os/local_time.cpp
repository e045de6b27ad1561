/*
 * Breaks a system-clock moment into local calendar fields with localtime_r, keeping the
 * milliseconds.
 */
#include "local_time.h"

#include <ctime>

namespace os {

using std::chrono::system_clock;

LocalTime localTime(system_clock::time_point moment) {
    auto ms = std::chrono::floor<std::chrono::milliseconds>(moment.time_since_epoch());
    // Flooring both values keeps msec within 0..999 before the epoch: 1 ms after -1 s gives ms
    // -999, secs -1 and msec 1.
    auto secs = std::chrono::floor<std::chrono::seconds>(ms);
    std::time_t t = static_cast<std::time_t>(secs.count());
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
            static_cast<int>((ms - secs).count())};
}

LocalTime localNow() { return localTime(system_clock::now()); }

}  // namespace os
