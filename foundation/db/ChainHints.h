// What this process learnt of each file's chains, so that the next
// operation need not walk them again: the last record of the record chain,
// a hint checked before it is used; which record each record is reached
// from, a hint checked the same way; and whether the damage of the free
// chain has been logged.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace om::base {

// Each record the forward links reach, with the record whose next link
// names it (0: the system block). A hint, whatever wrote the file since:
// writers keep the links whole, so a record whose back link agrees with it
// is still reached from there; a disagreement is decided by a walk.
struct ChainPredecessors {
    std::unordered_map<std::uint32_t, std::uint32_t> of;
};

class ChainHints {
public:
    static ChainHints& process();

    std::uint32_t lastRecord(const std::string& file);
    void lastRecordSet(const std::string& file, std::uint32_t position);

    // The file's predecessors, taken out for one write and put back after
    // it (an empty map: nothing known).
    ChainPredecessors predecessorsTake(const std::string& file);
    void predecessorsPut(const std::string& file, ChainPredecessors predecessors);

    // Whether the damage of the file's free chain is news (to be logged
    // once); a chain found whole again makes the next damage news.
    bool damageNews(const std::string& file);
    void damageGone(const std::string& file);

private:
    struct FileHints {
        std::uint32_t lastRecord = 0;
        bool damageLogged = false;
        ChainPredecessors predecessors;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, FileHints> files_;
};

}  // namespace om::base
