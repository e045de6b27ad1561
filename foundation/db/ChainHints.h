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
#include <vector>

namespace om::base {

// Each record the forward links reach, with the record whose next link
// names it (0: the system block). A hint, whatever wrote the file since:
// writers keep the links whole, so a record whose back link agrees with it
// is still reached from there; a disagreement is decided by a walk.
// Kept by block number, four bytes a block: a walk of a large file fills it
// without a node per record.
class ChainPredecessors {
public:
    bool empty() const { return known_ == 0; }
    // Kept for files of this block size only; a table of another is dropped.
    void fit(std::uint32_t blockSize);
    // False when nothing is known of the record starting at pos.
    bool find(std::uint32_t pos, std::uint32_t& before) const;
    void set(std::uint32_t pos, std::uint32_t before);
    void erase(std::uint32_t pos);
    // Room for the positions of a file of so many blocks, taken before a
    // walk fills it: no copying as it grows, no memory touched before use.
    void expect(std::size_t blocks) { before_.reserve(blocks); }

private:
    std::uint32_t blockSize_ = 0;
    std::vector<std::uint32_t> before_;  // the position plus one; 0: not known
    std::size_t known_ = 0;
};

class ChainHints {
public:
    static ChainHints& process();

    std::uint32_t lastRecord(const std::string& file);
    void lastRecordSet(const std::string& file, std::uint32_t position);

    // The file's predecessors, taken out for one write and put back after
    // it (an empty table: nothing known).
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
