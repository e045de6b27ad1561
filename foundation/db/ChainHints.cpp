#include "ChainHints.h"

#include <utility>

namespace om::base {

ChainHints& ChainHints::process() {
    static ChainHints hints;
    return hints;
}

std::uint32_t ChainHints::lastRecord(const std::string& file) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    return it == files_.end() ? 0 : it->second.lastRecord;
}

void ChainHints::lastRecordSet(const std::string& file, std::uint32_t position) {
    std::lock_guard lock(mutex_);
    files_[file].lastRecord = position;
}

ChainPredecessors ChainHints::predecessorsTake(const std::string& file) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    return it == files_.end() ? ChainPredecessors{} : std::exchange(it->second.predecessors, {});
}

void ChainHints::predecessorsPut(const std::string& file, ChainPredecessors predecessors) {
    std::lock_guard lock(mutex_);
    files_[file].predecessors = std::move(predecessors);
}

bool ChainHints::damageNews(const std::string& file) {
    std::lock_guard lock(mutex_);
    bool& logged = files_[file].damageLogged;
    return !std::exchange(logged, true);
}

void ChainHints::damageGone(const std::string& file) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    if (it != files_.end()) it->second.damageLogged = false;
}

}  // namespace om::base
