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

// For the main program, once at its start: memory freed stays with the
// process for the next use instead of going back to the system. A window
// over thousands of cards frees megabytes when it closes, and the next one
// would otherwise fault on every page of them again.
void freedMemoryKept();

}  // namespace os
