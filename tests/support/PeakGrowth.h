// The most the process holds in memory from a point on: the kernel's peak
// of resident memory started afresh there, beside what was resident then.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

class PeakGrowth {
public:
    PeakGrowth() {
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts afresh
        start_ = status("VmRSS:");
    }
    // Beyond what the process held at the start.
    std::int64_t bytes() const { return peak() - start_; }
    std::int64_t peak() const { return status("VmHWM:"); }

private:
    static std::int64_t status(const std::string& key) {
        std::ifstream in("/proc/self/status");
        for (std::string word; in >> word;)
            if (word == key) {
                std::int64_t kilobytes = 0;
                in >> kilobytes;
                return kilobytes * 1024;
            }
        return 0;
    }
    std::int64_t start_ = 0;
};
