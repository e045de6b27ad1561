// The thirteen buffers a caller hands the service-period dialog.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "Gumo08a/period/PeriodRun.h"
#include "text/cp1251.h"

namespace gumo_test {

using om::operator""_cp;

// Thirteen caller buffers of 1024 bytes.
struct Buffers {
    char bytes[gumo::kPeriodValues][1024];
    explicit Buffers(const std::vector<std::string>& values) {
        for (std::size_t k = 0; k < gumo::kPeriodValues; ++k) {
            // The '#' fill makes any byte written past a value's terminator visible to memcmp
            // comparisons.
            std::memset(bytes[k], '#', sizeof bytes[k]);
            // Values past the end of the list become empty strings.
            std::string v = k < values.size() ? values[k] : "";
            std::memcpy(bytes[k], v.c_str(), v.size() + 1);
        }
    }
    gumo::PeriodBuffers pointers() {
        gumo::PeriodBuffers p{};
        for (std::size_t k = 0; k < gumo::kPeriodValues; ++k) p[k] = bytes[k];
        return p;
    }
    // The value read is the text up to the first zero byte.
    std::string at(std::size_t k) const { return bytes[k]; }
};

// Start, end, then the code values in export order; the tests read index 2 as the territorial code
// and index 8 as the long-service code.
inline const std::vector<std::string> kPeriod = {"20200110", "20201231", "РКС"_cp, "27-1", "СЕЗОН"_cp, "2", "15",
                                          "ДЕТИ"_cp,  "27-ПД"_cp, "1",        "3",  "0.50",     "23200000-1754"};

}  // namespace gumo_test
