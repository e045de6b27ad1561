/*
 * Keeps per-process hints about the chains of record files. ChainPredecessors maps each first
 * block to the record whose forward link reaches it: a walk appends positions to a plain array,
 * the first find scans that array, and a later one moves the walk and the pending changes into an
 * open-addressed table. ListedCodes lists a walk's records by a hash of code name and value. It
 * maps listed numbers to chain numbers and estimates an entry's index place from the entries
 * already found. ChainHints keeps both per file name behind one mutex, lending the predecessors
 * out for each write.
 */
#include "ChainHints.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace om::base {

void ChainPredecessors::fit(std::uint32_t blockSize) {
    // Keys are position divided by block size, so a table kept for another size cannot be looked
    // up and is dropped whole.
    if (blockSize_ == blockSize) return;
    *this = {};
    blockSize_ = blockSize;
}

// Room made is address space until the walk fills it; past a bound a
// file of that many records grows its room as it goes.
void ChainPredecessors::walkStart(std::size_t records) {
    // At most 2^24 positions (64 MiB) are reserved up front; a larger file grows the vector as
    // walkAdd pushes.
    constexpr std::size_t kMostRoom = std::size_t(1) << 24;
    // The reset clears everything, so the block size is saved and put back.
    const std::uint32_t blockSize = blockSize_;
    *this = {};
    blockSize_ = blockSize;
    walked_.reserve(std::min(records, kMostRoom));
    // The reserve just made counts as one sizing when any room was asked for.
    sizings_ = records > 0 ? 1 : 0;
}

void ChainPredecessors::walkAdd(std::uint32_t pos) {
    // Positions off a block boundary are ignored, as is every position while blockSize_ is 0.
    if (!blockStart(pos)) return;
    // Once the table stands, each record goes straight in, with the record walked before it as its
    // predecessor.
    if (built_) {
        put(pos, lastWalked_);
    } else {
        // A push into a full vector reallocates, so it counts as another sizing.
        sizings_ += walked_.size() == walked_.capacity();
        walked_.push_back(pos);
    }
    lastWalked_ = pos;
}

// What the walk and the changes since it know goes into the table, which
// the records after `at` join as the walk meets them.
void ChainPredecessors::walkResume(std::uint32_t at) {
    // Resuming always builds the table, so the records walkAdd gives next go straight in, chained
    // from `at`.
    lookupBuild();
    lastWalked_ = at;
    // The resumed walk has no frontier until walkStop sets one.
    frontier_ = 0;
}

// The changes since the walk, the latest first; then the walk, where a
// record met twice (a cycle) counts as first met.
bool ChainPredecessors::scan(std::uint32_t pos, std::uint32_t& before) const {
    for (auto it = changed_.rbegin(); it != changed_.rend(); ++it)
        if (it->first == pos) {
            before = it->second;
            return before != kErased;
        }
    // A linear search that takes the first occurrence.
    const auto it = std::find(walked_.begin(), walked_.end(), pos);
    if (it == walked_.end()) return false;
    // The walk starts after the system block, so the first record walked is reached from 0.
    before = it == walked_.begin() ? 0 : *(it - 1);
    return true;
}

bool ChainPredecessors::find(std::uint32_t pos, std::uint32_t& before) const {
    if (!blockStart(pos) || empty()) return false;
    // Only the first find before the table stands pays a linear scan; the second builds the table,
    // so repeated finds do not each cost a whole scan.
    if (!built_ && !scanned_) {
        scanned_ = true;
        return scan(pos, before);
    }
    lookupBuild();
    if (known_ == 0) return false;
    const Slot& slot = slots_[slotOf(pos / blockSize_ + 1)];
    if (slot.block == 0) return false;
    before = slot.before;
    return true;
}

void ChainPredecessors::set(std::uint32_t pos, std::uint32_t before) {
    if (!blockStart(pos)) return;
    // Before the table stands, the change is queued and lookupBuild applies it in order.
    if (built_)
        put(pos, before);
    else
        changed_.emplace_back(pos, before);
}

void ChainPredecessors::erase(std::uint32_t pos) {
    if (!blockStart(pos)) return;
    if (built_)
        remove(pos);
    else
        changed_.emplace_back(pos, kErased);
}

// The walk's records, each the first time it was met, then the changes in
// their order; the walk and the changes go.
void ChainPredecessors::lookupBuild() const {
    if (built_) return;
    built_ = true;
    // The size covers every walked and changed entry, an upper bound on what the table will hold.
    slotsMake(walked_.size() + changed_.size());
    std::uint32_t before = 0;
    for (std::uint32_t pos : walked_) {
        // A position already stored keeps its first predecessor: for the walk a, b, a, the entry
        // for a keeps 0.
        if (known_ == 0 || slots_[slotOf(pos / blockSize_ + 1)].block == 0) put(pos, before);
        before = pos;
    }
    // Changes are replayed after the walk, in the order they were made, so they override it.
    for (const auto& [pos, was] : changed_)
        if (was == kErased)
            remove(pos);
        else
            put(pos, was);
    walked_ = {};
    changed_ = {};
}

// Block numbers of a file lie close together: multiplied, their high bits
// spread them over the table.
std::size_t ChainPredecessors::home(std::uint32_t block) const {
    // Multiplying spreads nearby block numbers; the mask requires the power-of-two size that
    // slotsMake keeps.
    return std::size_t((std::uint64_t(block) * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

std::size_t ChainPredecessors::slotOf(std::uint32_t block) const {
    std::size_t at = home(block);
    while (slots_[at].block != 0 && slots_[at].block != block) at = (at + 1) & (slots_.size() - 1);
    return at;
}

// Room for so many records, at most four fifths full.
void ChainPredecessors::slotsMake(std::size_t records) const {
    std::size_t size = 64;
    while (records * 5 > size * 4) size *= 2;
    // The table never shrinks: a size no larger than the current one keeps it.
    if (size <= slots_.size()) return;
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    ++sizings_;
    for (const Slot& slot : old)
        if (slot.block != 0) slots_[slotOf(slot.block)] = slot;
}

void ChainPredecessors::grow() const {
    // Asking for room for as many records as there are slots forces at least one doubling; an
    // empty table gets its first 64 slots.
    slotsMake(std::max<std::size_t>(known_ + 1, slots_.size()));
}

void ChainPredecessors::put(std::uint32_t pos, std::uint32_t before) const {
    // The table grows before an insert that would pass four fifths full.
    if ((known_ + 1) * 5 > slots_.size() * 4) grow();
    const std::uint32_t block = pos / blockSize_ + 1;
    Slot& slot = slots_[slotOf(block)];
    // Only a new block raises the count; an existing block just has its predecessor replaced.
    known_ += slot.block == 0;
    slot = {block, before};
}

// The slots after the one emptied move back where a search would stop
// short of them.
void ChainPredecessors::remove(std::uint32_t pos) const {
    // With nothing stored the table may not exist yet, so slotOf must not be reached.
    if (known_ == 0) return;
    std::size_t gap = slotOf(pos / blockSize_ + 1);
    if (slots_[gap].block == 0) return;
    slots_[gap] = Slot{};
    --known_;
    const std::size_t mask = slots_.size() - 1;
    // Backward shift with no tombstones. In 8 slots with the gap at 3, an entry at 4 whose home is
    // 4 stays, while an entry at 5 whose home is 2 moves to 3, and 5 becomes the gap.
    for (std::size_t at = (gap + 1) & mask; slots_[at].block != 0; at = (at + 1) & mask) {
        const std::size_t want = home(slots_[at].block);
        // Whether `want` lies cyclically in (gap, at]: then the slot stays.
        const bool stays = gap <= at ? (gap < want && want <= at) : (gap < want || want <= at);
        if (stays) continue;
        slots_[gap] = slots_[at];
        slots_[at] = Slot{};
        gap = at;
    }
}

std::uint64_t ListedCodes::hashOf(std::string_view name, std::string_view code) {
    // FNV-1a over name, a zero byte and code, so the split "ab"/"c" hashes apart from "a"/"bc".
    // The high half is folded into the low bits that pick the slot.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::string_view part : {name, std::string_view("\0", 1), code})
        for (unsigned char c : part) hash = (hash ^ c) * 1099511628211ull;
    hash ^= hash >> 32;
    return hash;
}

void ListedCodes::add(std::string_view name, std::string_view code, std::uint32_t position, int chainNumber) {
    // A jump is recorded only where the given chain number differs from the one the earlier jumps
    // imply, so consecutive records add none.
    if (chainNumber != chainNumberOf(positions_.size()))
        chainJumps_.emplace_back(std::uint32_t(positions_.size()), std::uint32_t(chainNumber));
    positions_.push_back(position);
    hashes_.push_back(hashOf(name, code));
    // Any lookup table is dropped, and eachOfHash rebuilds it when next asked.
    slots_.clear();
}

// The chain's number of the listed record `number` (from 0): one more than
// that, and the records without a code passed before it.
int ListedCodes::chainNumberOf(std::size_t number) const {
    auto jump = std::upper_bound(chainJumps_.begin(), chainJumps_.end(), number,
                                 [](std::size_t n, const auto& at) { return n < at.first; });
    // For example, with the jump (0, 3), number 5 gives 3 + 5 = 8; with no jump before it, number
    // 5 gives 6.
    if (jump == chainJumps_.begin()) return int(number) + 1;
    --jump;
    return int(jump->second + (number - jump->first));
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
        // The first pass prefetches, for writing, the batch's 16 home slots, and the second pass
        // probes and fills them, so the memory fetches overlap.
        for (std::size_t n = first; n < end; ++n) __builtin_prefetch(&slots_[hashes_[n] & (size - 1)], 1);
        for (std::size_t n = first; n < end; ++n) {
            std::size_t at = hashes_[n] & (size - 1);
            while (slots_[at] != 0) at = (at + 1) & (size - 1);
            // Stored as the index plus one, so 0 marks an empty slot.
            slots_[at] = std::uint32_t(n + 1);
        }
    }
}

// Each record number listed under the hash, in no order.
template <typename Each>
void ListedCodes::eachOfHash(std::uint64_t hash, Each each) const {
    if (slots_.empty()) slotsBuild();
    for (std::size_t at = hash & (slots_.size() - 1); slots_[at] != 0; at = (at + 1) & (slots_.size() - 1))
        if (const int n = int(slots_[at] - 1); hashes_[n] == hash) each(n);
}

std::vector<ListedCodes::Listed> ListedCodes::find(std::string_view name, std::string_view code) const {
    std::vector<Listed> found;
    eachOfHash(hashOf(name, code), [&](int n) { found.push_back({n, positions_[n], chainNumberOf(std::size_t(n))}); });
    // Probing yields records in slot order; sorting by number restores chain order.
    std::sort(found.begin(), found.end(), [](const Listed& a, const Listed& b) { return a.number < b.number; });
    return found;
}

int ListedCodes::numberOf(std::string_view name, std::string_view code, std::uint32_t position) const {
    int number = -1;
    if (positions_.empty()) return number;
    eachOfHash(hashOf(name, code), [&](int n) {
        // Of several listings at the same position, the smallest number wins.
        if (positions_[n] == position && (number < 0 || n < number)) number = n;
    });
    return number;
}

std::int64_t ListedCodes::blanksBefore(int number, std::int64_t blanks) const {
    // The defaults interpolate between the start (number 0, no blanks) and the end (count, all
    // blanks).
    std::int64_t fromNumber = 0, fromBlanks = 0, toNumber = count(), toBlanks = blanks;
    const auto after = std::lower_bound(entriesFound_.begin(), entriesFound_.end(), std::uint32_t(number),
                                        [](const auto& found, std::uint32_t n) { return found.first < n; });
    if (after != entriesFound_.end()) {
        // An entry found at this very number gives the exact count.
        if (after->first == std::uint32_t(number)) return after->second;
        toNumber = after->first;
        toBlanks = after->second;
    }
    if (after != entriesFound_.begin()) {
        fromNumber = std::prev(after)->first;
        fromBlanks = std::prev(after)->second;
    }
    // When the range has no records or no blanks between its ends, the lower end's blanks are
    // returned.
    if (toNumber <= fromNumber || toBlanks <= fromBlanks) return fromBlanks;
    // For example, from (10, 4) to (30, 14), number 20 gives 4 + 10 * 10 / 20 = 9.
    return fromBlanks + (toBlanks - fromBlanks) * (number - fromNumber) / (toNumber - fromNumber);
}

void ListedCodes::entryFound(int number, std::int64_t blanksBefore) {
    // Negative numbers and counts are ignored, since they are stored unsigned.
    if (number < 0 || blanksBefore < 0) return;
    const auto at = std::lower_bound(entriesFound_.begin(), entriesFound_.end(), std::uint32_t(number),
                                     [](const auto& found, std::uint32_t n) { return found.first < n; });
    if (at != entriesFound_.end() && at->first == std::uint32_t(number)) {
        at->second = std::uint32_t(blanksBefore);
        return;
    }
    // Once 4096 entries are kept, new numbers are dropped, while known ones still update above.
    if (entriesFound_.size() == kEntriesFound) return;
    if (entriesFound_.empty()) {  // room for all, made once: a remove makes none
        entriesFound_.reserve(kEntriesFound);
        return entriesFound_.push_back({std::uint32_t(number), std::uint32_t(blanksBefore)});
    }
    entriesFound_.insert(at, {std::uint32_t(number), std::uint32_t(blanksBefore)});
}

ChainHints& ChainHints::process() {
    // A function-local static is created once, on first use, and its initialisation is
    // thread-safe.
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
    // The file's entry is created on first use.
    files_[file].lastRecord = position;
}

ChainPredecessors ChainHints::predecessorsTake(const std::string& file) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    // The exchange leaves an empty table behind, so a second take before the put finds nothing
    // known.
    return it == files_.end() ? ChainPredecessors{} : std::exchange(it->second.predecessors, {});
}

void ChainHints::predecessorsPut(const std::string& file, ChainPredecessors predecessors) {
    std::lock_guard lock(mutex_);
    files_[file].predecessors = std::move(predecessors);
}

void ChainHints::listedPut(const std::string& file, ListedCodes codes) {
    // The table is built before the lock is taken, so other threads do not wait on it.
    codes.slotsBuild();
    std::lock_guard lock(mutex_);
    files_[file].listed = std::move(codes);
    // Moving the file to the back marks it as listed last.
    std::erase(listedFiles_, file);
    listedFiles_.push_back(file);
    // Evicted files keep their other hints; only their listing is cleared.
    for (; listedFiles_.size() > kListedFiles; listedFiles_.pop_front()) files_[listedFiles_.front()].listed.clear();
}

std::vector<ListedCodes::Listed> ChainHints::listedFind(const std::string& file, std::string_view name,
                                                        std::string_view code, int& count) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    count = it == files_.end() ? 0 : it->second.listed.count();
    return count == 0 ? std::vector<ListedCodes::Listed>{} : it->second.listed.find(name, code);
}

int ChainHints::listedNumber(const std::string& file, std::string_view name, std::string_view code,
                             std::uint32_t position, int& count) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    count = it == files_.end() ? 0 : it->second.listed.count();
    return count == 0 ? -1 : it->second.listed.numberOf(name, code, position);
}

std::int64_t ChainHints::listedBlanksBefore(const std::string& file, int number, std::int64_t blanks) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    // With no entry for the file, the estimate is 0.
    return it == files_.end() ? 0 : it->second.listed.blanksBefore(number, blanks);
}

void ChainHints::listedEntryFound(const std::string& file, int number, std::int64_t blanksBefore) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    if (it != files_.end()) it->second.listed.entryFound(number, blanksBefore);
}

bool ChainHints::damageNews(const std::string& file) {
    std::lock_guard lock(mutex_);
    bool& logged = files_[file].damageLogged;
    // The first call for a file, or the first after damageGone, returns true; later calls return
    // false.
    return !std::exchange(logged, true);
}

void ChainHints::damageGone(const std::string& file) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(file);
    if (it != files_.end()) it->second.damageLogged = false;
}

}  // namespace om::base
