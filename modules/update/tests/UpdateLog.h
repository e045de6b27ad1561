// The module log of the update tests, kept in a folder of the test, read
// back as the texts of its lines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "TempFolder.h"
#include "files/OmFile.h"

class UpdateLog {
public:
    UpdateLog() {
        om::LogSetup(dir_.path(), "T: ", 0, 20);
        om::LogOn();
    }
    ~UpdateLog() { om::LogOff(); }
    UpdateLog(const UpdateLog&) = delete;
    UpdateLog& operator=(const UpdateLog&) = delete;

    // Each line's text after its time, prefix and level.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
            const std::string text = fileBytes(entry.path().string());
            for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
                const std::string line = text.substr(start, end - start);
                out.push_back(line.substr(line.find(") ") + 2));
            }
        }
        return out;
    }

private:
    TempFolder dir_;
};
