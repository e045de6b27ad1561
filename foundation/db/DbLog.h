// The level of the record database's trace lines in the log: its files, index,
// cache, counters and schemas write them alike.
#pragma once

namespace om {

inline constexpr int kDbTraceLevel = 20;

}  // namespace om
