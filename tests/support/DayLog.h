// The daily log as tests read it: every line written into a log folder,
// without the time in front, and the test program's own log for as long as
// a DayLog lives.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "FileBytes.h"
#include "files/OmFile.h"

inline std::vector<std::string> dayLogLines(const std::string& folder) {
    std::vector<std::string> lines;
    if (!std::filesystem::is_directory(folder)) return lines;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string text = fileBytes(entry.path().string());
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start + 13, end - start - 13));  // "HH:MM:SS.mmm "
    }
    return lines;
}

class DayLog {
public:
    DayLog(std::string folder, const std::string& prefix, int level = 20) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        om::LogSetup(folder_, prefix, 0, level);
        om::LogOn();
    }
    ~DayLog() {
        om::LogOff();
        om::LogSetup("", "", 0, 0);
    }
    DayLog(const DayLog&) = delete;
    DayLog& operator=(const DayLog&) = delete;

    std::vector<std::string> lines() const { return dayLogLines(folder_); }

private:
    std::string folder_;
};
