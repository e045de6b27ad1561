// Local wall-clock time broken into fields, with milliseconds.
#pragma once

#include <chrono>

namespace os {

struct LocalTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
};

// The moment in the local time zone of the process.
LocalTime localTime(std::chrono::system_clock::time_point moment);

LocalTime localNow();

}  // namespace os
