// The record cache of a schema object: copies of records found in a
// record-database file, each with the position of its first block, kept in
// a ring ordered by use so that the records asked for most often are met
// first. The cache follows the file by its change stamp; refreshFrom brings
// it up to date after another writer's change.
//
// The ring holds at most kLimit entries: a new one beyond that pushes out
// the last, the least used and, among equals, the oldest. A find by code
// goes through a table by code (one per code name asked for) instead of
// the ring, so that neither a find nor a refresh grows with the count of
// cards read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "OmBase.h"

namespace om {

class TOmBCache {
public:
    virtual ~TOmBCache() = default;
};

class TOmBUseCache : public TOmBCache {
public:
    static constexpr int kLimit = 256;

    TOmBUseCache();
    ~TOmBUseCache() override;
    TOmBUseCache(const TOmBUseCache&) = delete;
    TOmBUseCache& operator=(const TOmBUseCache&) = delete;

    void Clear();
    // Adds Base's record and current block; Take moves the property list.
    void Add(int Counter, TOmBase& Base, bool Take);
    bool First(TOmBase*& Base);
    bool Next(TOmBase*& Base);
    bool Prev(TOmBase*& Base);
    void MoveUp();  // a hit on the entry under the cursor
    // Changes the counter of the entry under the cursor and moves it to its
    // place in the order.
    void CounterChange(int Delta);
    void Update(TOmBase& Base, bool Take);
    void Delete();

    // Puts the cursor on the entry nearest the front whose first value of
    // Name is Value; false, the cursor left as it was, when there is none.
    bool FindValue(std::string_view Name, std::string_view Value, TOmBase*& Base);

    bool empty() const { return sentinel_.next == &sentinel_; }
    int size() const { return size_; }
    int cursorCounter() const;
    int headerSize() const { return headerSize_; }
    int recordSize() const { return recordSize_; }

    // The heart of a schema's cache update, run on its open file: with the
    // file's block size unchanged, entries whose block lies beyond the file
    // are dropped and the others re-read from their block (an entry whose
    // block now starts another record takes that record; one whose block is
    // no record's first block any more, freed blocks among them, is
    // dropped: the record chain says so without a walk of the free chain);
    // with the block size changed the cache is emptied. True when the file
    // showed no error.
    bool refreshFrom(TOmBase& Base);
    // The same after an open whose own writes are the file's only changes
    // since the cache followed it: an entry whose record was removed
    // leaves, one whose record was written takes the text written; nothing
    // is read.
    void ownWritesTake(const std::vector<TOmBase::OwnWrite>& Writes);

private:
    struct Entry {
        int counter = 0;
        TOmBase base;
        Entry* prev = this;
        Entry* next = this;
    };

    using ByValue = std::unordered_multimap<std::string, Entry*>;

    void insertBefore(Entry* entry, Entry* at);
    static void unlink(Entry* entry);
    void keysAdd(Entry* entry);
    void keysDrop(Entry* entry);
    void drop(Entry* entry);
    void limitKeep(const Entry* added);
    void take(Entry& entry, TOmBase& Base, bool Take);
    void remember(const TOmBase& Base);
    void log(const std::string& text, const Entry* entry) const;
    bool onEntry() const { return cursor_ && cursor_ != &sentinel_; }

    Entry sentinel_;
    Entry* boundary_ = &sentinel_;  // the first entry with counter 1
    Entry* cursor_ = nullptr;
    int size_ = 0;
    // Per code name asked for, the entries by their first value of it.
    std::unordered_map<std::string, ByValue> byName_;
    int headerSize_ = 0;
    int recordSize_ = 0;
};

}  // namespace om
