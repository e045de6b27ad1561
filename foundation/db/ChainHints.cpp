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

std::uint64_t ListedCodes::hashOf(std::string_view name, std::string_view code) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::string_view part : {name, std::string_view("\0", 1), code})
        for (unsigned char c : part) hash = (hash ^ c) * 1099511628211ull;
    hash ^= hash >> 32;
    return hash;
}

void ListedCodes::add(std::string_view name, std::string_view code, std::uint32_t position) {
    positions_.push_back(position);
    hashes_.push_back(hashOf(name, code));
    slots_.clear();
}

// Slots are met in no order, and a table of a large file lies beyond the
// nearest caches: the slots of a batch are asked for before any is filled.
void ListedCodes::slotsBuild() const {
    std::size_t size = 16;
    while (size < positions_.size() * 3 / 2) size *= 2;
    slots_.assign(size, 0);
    constexpr std::size_t kBatch = 16;
    for (std::size_t first = 0; first < hashes_.size(); first += kBatch) {
        const std::size_t end = std::min(first + kBatch, hashes_.size());
        for (std::size_t n = first; n < end; ++n) __builtin_prefetch(&slots_[hashes_[n] & (size - 1)], 1);
        for (std::size_t n = first; n < end; ++n) {
            std::size_t at = hashes_[n] & (size - 1);
            while (slots_[at] != 0) at = (at + 1) & (size - 1);
            slots_[at] = std::uint32_t(n + 1);
        }
    }
}

std::vector<ListedCodes::Listed> ListedCodes::find(std::string_view name, std::string_view code) const {
    const std::uint64_t hash = hashOf(name, code);
    if (slots_.empty()) slotsBuild();
    std::vector<Listed> found;
    for (std::size_t at = hash & (slots_.size() - 1); slots_[at] != 0; at = (at + 1) & (slots_.size() - 1))
        if (const int n = int(slots_[at] - 1); hashes_[n] == hash) found.push_back({n, positions_[n]});
    std::sort(found.begin(), found.end(), [](const Listed& a, const Listed& b) { return a.number < b.number; });
    return found;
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

void ChainHints::listedPut(const std::string& file, ListedCodes codes) {
    codes.slotsBuild();
    std::lock_guard lock(mutex_);
    files_[file].listed = std::move(codes);
}

std::vector<ListedCodes::Listed> ChainHints::listedFind(const std::string& file, std::string_view name,
                                                        std::string_view code, int& count) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    count = it == files_.end() ? 0 : it->second.listed.count();
    return count == 0 ? std::vector<ListedCodes::Listed>{} : it->second.listed.find(name, code);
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
