// What this process learnt of each file's chains, so that the next
// operation need not walk them again: the last record of the record chain,
// a hint checked before it is used; which record each record is reached
// from, a hint checked the same way; and whether the damage of the free
// chain has been logged.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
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

// The codes a walk forward from the system block read, as a list is
// filled: the record of each, in chain order, under the first code property
// the index keys (К or Г) that the read held. A hint, like the rest: a
// record it names is taken only when its block is a linked record holding
// that code, and an index entry only when it names that code and block.
// Since writers add entries in chain order and blank them in place, a
// record's entry stands at its number here plus the blanks before it.
class ListedCodes {
public:
    bool empty() const { return positions_.empty(); }
    int count() const { return int(positions_.size()); }
    std::uint32_t last() const { return positions_.empty() ? 0 : positions_.back(); }
    void clear() { *this = {}; }
    void add(std::string_view name, std::string_view code, std::uint32_t position);
    void slotsBuild() const;
    struct Listed {
        int number;
        std::uint32_t position;
    };
    // The records listed under name and code (or a code of the same hash),
    // in chain order.
    std::vector<Listed> find(std::string_view name, std::string_view code) const;

private:
    static std::uint64_t hashOf(std::string_view name, std::string_view code);

    std::vector<std::uint32_t> positions_;
    std::vector<std::uint64_t> hashes_;
    // Record numbers plus one by hash, built once the walk has reached the
    // chain's end (a walk adds to two arrays and nothing else), so that the
    // first find after a listing costs no more than the next.
    mutable std::vector<std::uint32_t> slots_;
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

    // What the last whole walk of the file read of its codes.
    void listedPut(const std::string& file, ListedCodes codes);
    // The listed records of name and code, and how many were listed.
    std::vector<ListedCodes::Listed> listedFind(const std::string& file, std::string_view name, std::string_view code,
                                                int& count);

    // Whether the damage of the file's free chain is news (to be logged
    // once); a chain found whole again makes the next damage news.
    bool damageNews(const std::string& file);
    void damageGone(const std::string& file);

private:
    struct FileHints {
        std::uint32_t lastRecord = 0;
        bool damageLogged = false;
        ChainPredecessors predecessors;
        ListedCodes listed;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, FileHints> files_;
};

}  // namespace om::base
