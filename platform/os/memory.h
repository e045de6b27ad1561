// Room for large texts built in memory. On first touch every small page of
// fresh memory costs a fault (on virtual machines tens of microseconds
// each), so a buffer of megabytes asks the system for large pages where it
// gives them; where it does not, the buffer is an ordinary one.
#pragma once

#include <cstddef>
#include <string>

namespace os {

// s.reserve(n); when that takes new room of a few megabytes or more, the
// room is advised for large pages before anything is written into it.
void largeReserve(std::string& s, std::size_t n);

}  // namespace os
