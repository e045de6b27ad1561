/*
 * Both period tests share one helper that pads each text to a common length, after which plain
 * string comparison decides.
 */
#include "PeriodMatch.h"

#include <algorithm>
#include <string>

namespace fw {

namespace {

// The text is never cut: one longer than length is returned whole. Every caller passes the longest
// size, so only padding happens.
std::string padded(std::string_view text, char pad, std::size_t length) {
    std::string result(text);
    result.resize(std::max(length, text.size()), pad);
    return result;
}

}  // namespace

bool PeriodOverlaps(std::string_view From, std::string_view To, std::string_view First, std::string_view Last) {
    const std::size_t length = std::max({From.size(), To.size(), First.size(), Last.size()});
    const std::string from = padded(From, '0', length);
    const std::string to = padded(To, '9', length);
    const std::string first = padded(First, '0', length);
    const std::string last = padded(Last, '9', length);
    // Example: From "2023", To "", First "20230315", Last "20230420" give length 8, from
    // "20230000", to "99999999"; first lies between them, so true. The second test catches a line
    // that starts before From and is still running at From.
    return (from <= first && first <= to) || (first <= from && from <= last);
}

bool DayWithin(std::string_view From, std::string_view To, std::string_view Day) {
    const std::size_t length = std::max({From.size(), To.size(), Day.size()});
    const std::string day = padded(Day, '0', length);
    return padded(From, '0', length) <= day && day <= padded(To, '9', length);
}

}  // namespace fw
