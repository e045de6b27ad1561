// Whether a stored period line falls into a queried period. Dates are
// "YYYYMMDD" texts, but a bound or a stored day may be shorter (a bare year,
// a month); every text is padded to the longest of them before the texts are
// compared by character code, a start with "0" and an end with "9", so an
// empty end stays open, an empty start reaches back to the beginning and a
// bare year covers each of its days.
#pragma once

#include <string_view>

namespace fw {

// The line First..Last overlaps From..To: From <= First <= To, or
// First <= From <= Last.
[[nodiscard]] bool PeriodOverlaps(std::string_view From, std::string_view To, std::string_view First,
                                  std::string_view Last);

// The day lies within From..To (a certificate issued inside the period).
[[nodiscard]] bool DayWithin(std::string_view From, std::string_view To, std::string_view Day);

}  // namespace fw
