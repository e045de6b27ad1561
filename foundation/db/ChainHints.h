// What this process learnt of each file's chains, so that the next
// operation need not walk them again: the last record of the record chain,
// a hint checked before it is used, and whether the damage of the free
// chain has been logged.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace om::base {

class ChainHints {
public:
    static ChainHints& process();

    std::uint32_t lastRecord(const std::string& file);
    void lastRecordSet(const std::string& file, std::uint32_t position);

    // Whether the damage of the file's free chain is news (to be logged
    // once); a chain found whole again makes the next damage news.
    bool damageNews(const std::string& file);
    void damageGone(const std::string& file);

private:
    struct FileHints {
        std::uint32_t lastRecord = 0;
        bool damageLogged = false;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, FileHints> files_;
};

}  // namespace om::base
