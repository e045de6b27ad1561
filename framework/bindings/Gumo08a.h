// The binding of the service-period module for the card index: its folders,
// the working year's first day, and the dialog of one length-of-service
// line.
#pragma once

#include <array>
#include <string>

#include "host/CorixDll.h"

namespace fw {

// The thirteen values of a length-of-service line, in the order the module
// takes them: first and last day (YYYYMMDD), then СТ, СО, СС, СС1, СС2, ССп,
// СД, СД1, СД2, СДс, СДк.
inline constexpr std::size_t kStagValues = 13;
using TStagLine = std::array<std::string, kStagValues>;

class TDllGumo08a : public TCorixDll {
public:
    // The first day of the working year, "YYYY0101".
    void PeriodSet(const std::string& Text) const;
    // The dialog over the line; each value crosses in a buffer of its own of
    // 1024 bytes (at most 1023 characters) and the line takes the module's
    // values only when the user saved.
    [[nodiscard]] bool Execute(TStagLine& Line) const;
};

}  // namespace fw
