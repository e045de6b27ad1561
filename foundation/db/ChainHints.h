// What this process learnt of each file's chains, so that the next
// operation need not walk them again: the last record of the record chain,
// a hint checked before it is used; which record each record is reached
// from, a hint checked the same way; and whether the damage of the free
// chain has been logged.
#pragma once

#include <cstdint>
#include <deque>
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
//
// A walk from the system block adds its records in chain order, four bytes
// a record and nothing to look them up by, so that it costs about its reads
// whatever the file's size: a process's first remove walks the chain and
// asks it once. The first find scans them; the second builds an open table
// of as many slots as the records need (lookupBuild), which a listing,
// whose removes ask many times, builds at its end. Changes before the table
// stands are kept beside the walk. Each is sized once: the walk for as many
// records as the file has blocks, the table for the records walked and
// changed; only records added past that grow it.
//
// A walk for a remove stops at the record removed: what it knows is then a
// prefix of the chain, and the record it stopped at (the frontier) is
// where the next walk for a record not known goes on, so that a process's
// removes walk the chain once between them. The frontier is a hint too.
class ChainPredecessors {
public:
    bool empty() const { return walked_.empty() && changed_.empty() && known_ == 0; }
    // Kept for files of this block size only; a table of another is dropped.
    void fit(std::uint32_t blockSize);
    // A walk from the system block starts afresh, room made for at most
    // `records`; walkAdd gives its records in chain order. Positions that
    // name no block start are not taken.
    void walkStart(std::size_t records);
    void walkAdd(std::uint32_t pos);
    std::size_t walked() const { return walked_.size(); }
    // The record the walks of the chain have reached, having taken it,
    // short of the chain's end (the writes since keep it true); 0 when none
    // stopped short (nothing walked, or the end reached).
    std::uint32_t frontier() const { return frontier_; }
    void walkStop(std::uint32_t at) { frontier_ = at; }
    // The walk goes on after the record at `at`: walkAdd gives the records
    // after it.
    void walkResume(std::uint32_t at);
    // False when nothing is known of the record starting at pos.
    bool find(std::uint32_t pos, std::uint32_t& before) const;
    void set(std::uint32_t pos, std::uint32_t before);
    void erase(std::uint32_t pos);
    void lookupBuild() const;
    // How many times the walk's or the table's room was made.
    std::size_t sizings() const { return sizings_; }

private:
    static constexpr std::uint32_t kErased = ~std::uint32_t(0);
    struct Slot {
        std::uint32_t block = 0;  // the block's number plus one; 0: empty
        std::uint32_t before = 0;
    };
    bool blockStart(std::uint32_t pos) const { return blockSize_ != 0 && pos % blockSize_ == 0; }
    bool scan(std::uint32_t pos, std::uint32_t& before) const;
    std::size_t home(std::uint32_t block) const;
    std::size_t slotOf(std::uint32_t block) const;  // where it is or would go
    void grow() const;
    void slotsMake(std::size_t records) const;
    void put(std::uint32_t pos, std::uint32_t before) const;
    void remove(std::uint32_t pos) const;

    std::uint32_t blockSize_ = 0;
    // Until the table stands (lookupBuild moves them into it): a walk's
    // records, and the changes since it (before, or kErased).
    mutable std::vector<std::uint32_t> walked_;
    std::uint32_t lastWalked_ = 0;
    std::uint32_t frontier_ = 0;
    mutable std::vector<std::pair<std::uint32_t, std::uint32_t>> changed_;
    mutable bool scanned_ = false;
    mutable bool built_ = false;
    mutable std::vector<Slot> slots_;  // a power of two, at most four fifths full
    mutable std::size_t known_ = 0;
    mutable std::size_t sizings_ = 0;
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
    // The record at position, the chainNumber-th after the system block.
    void add(std::string_view name, std::string_view code, std::uint32_t position, int chainNumber);
    void slotsBuild() const;
    struct Listed {
        int number;  // among the records listed
        std::uint32_t position;
        int chainNumber;  // among the records of the chain
    };
    // The records listed under name and code (or a code of the same hash),
    // in chain order.
    std::vector<Listed> find(std::string_view name, std::string_view code) const;
    // The number of the record listed under name and code at position; -1
    // when none is.
    int numberOf(std::string_view name, std::string_view code, std::uint32_t position) const;

    // Where the index entry of a listed record stands: its number plus the
    // blanks before it, of `blanks` among all the entries. Each entry found
    // tells those before it exactly; between two entries found the blanks
    // are taken as spread evenly, as they are between the ends before any.
    std::int64_t blanksBefore(int number, std::int64_t blanks) const;
    void entryFound(int number, std::int64_t blanksBefore);

private:
    static std::uint64_t hashOf(std::string_view name, std::string_view code);
    template <typename Each>
    void eachOfHash(std::uint64_t hash, Each each) const;

    int chainNumberOf(std::size_t number) const;

    std::vector<std::uint32_t> positions_;
    // Where the chain's numbers run ahead of the listed ones, by the records
    // passed without a code (the system records first): the listed number
    // and its chain number at each such place. A listing passes few.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> chainJumps_;
    std::vector<std::uint64_t> hashes_;
    // Record numbers plus one by hash, built once the walk has reached the
    // chain's end (a walk adds to two arrays and nothing else), so that the
    // first find after a listing costs no more than the next.
    mutable std::vector<std::uint32_t> slots_;
    // Entries found since the listing: record number and blanks before it,
    // by number; a bounded few.
    static constexpr std::size_t kEntriesFound = 4096;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> entriesFound_;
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

    // What the last whole walk of the file read of its codes. Kept for the
    // files listed last only: an instance lists few, and the codes of a
    // large file take megabytes.
    static constexpr std::size_t kListedFiles = 4;
    void listedPut(const std::string& file, ListedCodes codes);
    // The listed records of name and code, and how many were listed.
    std::vector<ListedCodes::Listed> listedFind(const std::string& file, std::string_view name, std::string_view code,
                                                int& count);
    // ListedCodes::numberOf and how many were listed; ListedCodes::blanksBefore
    // and entryFound of the file's listing.
    int listedNumber(const std::string& file, std::string_view name, std::string_view code, std::uint32_t position,
                     int& count);
    std::int64_t listedBlanksBefore(const std::string& file, int number, std::int64_t blanks);
    void listedEntryFound(const std::string& file, int number, std::int64_t blanksBefore);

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
    std::deque<std::string> listedFiles_;  // the files whose codes are kept, the latest last
};

}  // namespace om::base
