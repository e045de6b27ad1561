// The entries of an index file in memory, back to back as the file holds
// them, with a lookup by key and value (letter case aside) that is built
// when asked for a second time and kept up as entries are added. The file's
// order is unsorted by design; the lookup saves scanning it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace om::base {

class IndexEntries {
public:
    static constexpr int kNumbers = 4;

    IndexEntries(int keyWidth, int valueWidth) : keyWidth_(keyWidth), valueWidth_(valueWidth) {}

    int keyWidth() const { return keyWidth_; }
    int valueWidth() const { return valueWidth_; }
    std::size_t entrySize() const { return std::size_t(keyWidth_) + valueWidth_ + 4 * kNumbers; }
    int count() const { return static_cast<int>(bytes_.size() / entrySize()); }
    const std::string& bytes() const { return bytes_; }

    // Whole entries only: a torn last one is left out.
    void bytesSet(std::string bytes);
    // Appends whole entries as a file holds them; a torn last one is left out.
    void bytesAppend(std::string_view bytes);
    // Appends an entry with its numbers 0.
    void add(std::string_view key, std::string_view value);
    void numberSet(int entry, int which, std::uint32_t value);
    // Zero bytes in place of the entry: it matches no look-up, and every
    // other entry keeps its number.
    void blank(int entry);
    static bool isBlank(std::string_view entry) { return entry.find_first_not_of('\0') == std::string_view::npos; }
    int blanks() const { return blanks_; }
    // The entries without the blank ones, in their order.
    void compact();
    // Rewrites every entry for wider fields.
    void widen(int keyWidth, int valueWidth);

    // The first entry whose key and value fields equal key and value padded
    // to the widths, letter case aside; -1 when none.
    int find(std::string_view key, std::string_view value) const;
    // The first entry from `from` on that matches as find does and whose
    // first number is `number`: the entry of one record, whatever other
    // entries of the code stand before it. Scans unless the lookup is built.
    int findNaming(std::string_view key, std::string_view value, std::uint32_t number, int from = 0) const;
    // The same matches over entries back to back in `bytes`, scanned: for
    // entries read a piece at a time and not kept.
    static int scan(std::string_view bytes, int keyWidth, int valueWidth, std::string_view key,
                    std::string_view value);
    static int scanNaming(std::string_view bytes, int keyWidth, int valueWidth, std::string_view key,
                          std::string_view value, std::uint32_t number);
    // The entries were scanned once already, elsewhere: the next find builds
    // the lookup.
    void scannedSet() const { scanned_ = true; }

    // Entries caught up from a file another writer changed: those after the
    // ones held are the file's, but an entry held before may have been
    // blanked in the file since. Cleared by a whole read (bytesSet).
    bool behind() const { return behind_; }
    void behindSet() { behind_ = true; }
    // The count of entries when they were last read whole or rewritten: how
    // far the file has grown since, by writers whose blanks may be missing
    // here.
    int exactCount() const { return exactCount_; }

private:
    std::uint64_t entryHash(int entry) const;
    void lookupBuild() const;
    int lookupFirst(std::string_view key, std::string_view value, std::string_view wanted, int from,
                    const std::uint32_t* number) const;
    void lookupAddFrom(int from) const;
    void slotPut(int entry, std::uint64_t hash) const;
    std::size_t slotHome(std::uint64_t hash) const;
    std::uint32_t slotTag(std::uint64_t hash) const;

    int blanksIn(std::string_view bytes) const;

    int keyWidth_;
    int valueWidth_;
    std::string bytes_;
    int blanks_ = 0;
    bool behind_ = false;
    int exactCount_ = 0;
    // Entry numbers by the hash of their key and value fields as the entry
    // holds them (padded to the widths with zero bytes) and as they compare
    // (upper case), in an open table at most 80% full: a slot holds the entry
    // number plus one (0: empty) in its low entryBits_ bits and bits of the
    // hash above them, so that a probe seldom reads an entry that cannot
    // match. Four bytes a slot in one array: the first look-up of a large
    // index touches little fresh memory, and a find reads one slot and one
    // entry. A hash only narrows the search.
    mutable std::vector<std::uint32_t> slots_;
    mutable int entryBits_ = 0;
    mutable bool lookupBuilt_ = false;
    // The first find of entries just read scans them: a process that finds
    // one code (another instance adding a card) would otherwise build the
    // whole table for it. The second find builds it.
    mutable bool scanned_ = false;
};

// Entries an open leaves in the file (the leading `bytes` of its entry
// area), with those a scan found there, each kept with its bytes; `first`:
// found as the first entry of its key and value.
struct UnreadEntries {
    struct Found {
        int entry = 0;
        std::string bytes;
        bool first = false;
    };
    std::size_t bytes = 0;
    bool scanned = false;  // a look-up has scanned them
    std::vector<Found> found;
};

}  // namespace om::base
