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

bool ChainHints::freeChainTake(const std::string& file, std::string_view stamp, std::int64_t size, int blockSize,
                               FreeChainImage& image) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    if (it == files_.end()) return false;
    FreeChainImage& held = it->second.freeChain;
    if (held.size < 0 || held.size != size || held.blockSize != blockSize || held.stamp != stamp) return false;
    image = std::move(held);
    held = FreeChainImage{};
    return true;
}

void ChainHints::freeChainGive(const std::string& file, FreeChainImage image) {
    std::lock_guard lock(mutex_);
    files_[file].freeChain = std::move(image);
}

void ChainHints::freeChainRetag(const std::string& file, std::string_view stampBefore, std::int64_t sizeBefore,
                                std::string_view stampAfter, std::int64_t sizeAfter) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    if (it == files_.end()) return;
    FreeChainImage& held = it->second.freeChain;
    if (held.size != sizeBefore || held.stamp != stampBefore) return;
    held.stamp = stampAfter;
    held.size = sizeAfter;
}

void ChainHints::freeChainForget(const std::string& file) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    if (it != files_.end()) it->second.freeChain = FreeChainImage{};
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
