// Waits for a file that another process is making, for what a started
// program leaves on disk when it is not our child to wait for.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

inline bool fileAppears(const std::string& path) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        if (std::filesystem::exists(path)) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
}
