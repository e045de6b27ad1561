#include "ChainHints.h"

#include <algorithm>
#include <utility>

namespace om::base {

void ChainPredecessors::fit(std::uint32_t blockSize) {
    if (blockSize_ == blockSize) return;
    *this = {};
    blockSize_ = blockSize;
}

bool ChainPredecessors::find(std::uint32_t pos, std::uint32_t& before) const {
    if (blockSize_ == 0 || pos % blockSize_ != 0) return false;
    const std::size_t at = pos / blockSize_;
    if (at >= before_.size() || before_[at] == 0) return false;
    before = before_[at] - 1;
    return true;
}

// Walks go forward through the file: the table grows by half again, not a
// block at a time.
void ChainPredecessors::set(std::uint32_t pos, std::uint32_t before) {
    if (blockSize_ == 0 || pos % blockSize_ != 0) return;
    const std::size_t at = pos / blockSize_;
    if (at >= before_.size()) {
        if (at >= before_.capacity()) before_.reserve(std::max<std::size_t>(at + 1, before_.capacity() * 3 / 2));
        before_.resize(at + 1, 0);
    }
    known_ += before_[at] == 0;
    before_[at] = before + 1;
}

void ChainPredecessors::erase(std::uint32_t pos) {
    if (blockSize_ == 0 || pos % blockSize_ != 0) return;
    const std::size_t at = pos / blockSize_;
    if (at >= before_.size() || before_[at] == 0) return;
    before_[at] = 0;
    --known_;
}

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
