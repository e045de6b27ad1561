// How the log appends one line: up to four attempts with no pause between
// them; attempts 1 to 3 mark the line with their number (" [2]"), and the
// line, its mark and the line end go out together in one write.
#pragma once

#include <string>
#include <string_view>

namespace om {

// append(bytes) tries one append and tells whether it succeeded.
template <typename Append>
bool appendWithAttempts(std::string_view line, Append append) {
    constexpr int kAttempts = 4;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string bytes(line);
        if (attempt > 0) bytes += " [" + std::to_string(attempt) + "]";
        if (append(bytes + "\r\n")) return true;
    }
    return false;
}

}  // namespace om
