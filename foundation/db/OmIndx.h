// TOmIndx: an index file (.Omi) beside a record-database file, a flat table
// that maps item codes to the position of their record's first block.
//
//   header (32 bytes)  "OmIndx  20071112" keyWidth[4] valueWidth[4] stamp[6] 0[1] hold[1]
//   entries            key (zero-padded to keyWidth), value (zero-padded to
//                      valueWidth), four 32-bit numbers; back to back
//
// The index is valid only while its stored stamp equals the database's
// change stamp; every entry is a hint to be checked against its record.
//
// The process keeps the entries it last loaded or saved, with their lookup,
// while the file keeps the stored stamp and size they came with, so that a
// look-up costs an open, a header read and a probe. After another writer
// the copy is caught up rather than read again: writers add entries at the
// end, blank the entry of a record they removed in place (zero bytes, which
// match no look-up) and rewrite the whole table otherwise, so a copy whose
// first and last entries the file still holds in their places, or blanked,
// takes the entries after them. An entry blanked between them stays in the
// copy (it is behind the file): entries are hints checked against their
// records all the same, and a change that rewrites entries the file held
// reads them whole first. A remove blanks the entry that names its record,
// not merely the first of its code, checked against the file; a copy that
// lacks it, or holds it otherwise than the file, reads the entries whole.
// So the index keeps about one entry per record under any number of
// writers: blanks are left out once they outnumber the entries, counted
// anew from the file once it has grown by half past a copy's last whole
// read.
//
// A process's first load of an index leaves the entries in the file: one
// look-up scans them a piece at a time, and only a look-up of another code,
// or a look at another entry, reads them whole. An instance that adds one
// card then reads the table through a small buffer instead of copying all
// of it, and leaves the memory caches of the instances beside it alone.
// What the scan found stays with the process while the file does, so that
// the passes of one delete find their entry and blank it by one scan. A
// later load in the same process reads the entries whole and keeps them, as
// above. Entries left in the file are read through the open file, so an
// index is asked before IndxClose. A file larger than its database could
// ever need is no index of ours: a look-up refuses it, a rebuild replaces
// it.
//
// A process that listed the database (a walk that read every record) knows
// each record's code and place in the chain, which is the order of the
// entries: its removes find their record without the index and blank its
// entry by reading the few entries where the listing puts it, checked to
// name that code and block; one not there is sought as above.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "HeldFile.h"
#include "IndexEntries.h"
#include "files/OmFile.h"
#include "strings/OmSys.h"

namespace om {

class TOmBase;

class TOmIndx : public TOmFile {
public:
    static constexpr int kNumbers = 4;

    TOmIndx();
    ~TOmIndx() override = default;

    // The index of a database: its name with the extension ".Omi".
    void FileNameSet(std::string_view DatabaseName);

    bool IndxCreate();
    bool IndxOpen();
    bool IndxClose();
    bool IndxHeaderCheck();
    bool IndxStampRead();
    bool StampValid() const;
    bool IndxStampUpdate(const TD_Class& Stamp);
    bool IndxLoad();
    bool IndxSave();
    virtual bool IndxBuild(TOmBase* Database);
    // IndxOpen for a rebuild, which writes every entry anew: a file missing,
    // or one refused for its size or content, is made again first, without
    // a box.
    bool IndxOpenAnew();
    // After the record at Position, indexed under Key and Value, was
    // removed: a valid index blanks that entry in place and moves on to
    // Stamp, as IndxStampUpdate does (the database stamp set to the one
    // before the remove); the other entries and the file's size stay. False
    // when the index was not valid or not written: the caller rebuilds it.
    bool IndxEntryDrop(std::string_view Key, std::string_view Value, std::uint32_t Position, const TD_Class& Stamp);
    bool IndxControl(bool CheckHeader, bool OpenTest, bool StampCheck, bool Rebuild, TOmBase* Database);
    // The last IndxOpen found a hold byte left set and the user kept it.
    bool HoldLeftKept() const { return holdLeftKept_; }

    void Clear();
    // The entry's number, or -1 when a key or value is too long for any index.
    int EntryAdd(std::string_view Key, std::string_view Value);
    // The first entry with that key and value, letter case aside; -1 if none.
    int EntryFind(std::string_view Key, std::string_view Value) const;
    // After the entry EntryFind gave named no record of the code: entries
    // caught up from other writers, which may keep an entry the file has
    // blanked since, are read anew from the file and asked again; -1 when
    // nothing newer is to be had (reading the index costs less than the
    // walk of the database its caller falls back to).
    int EntryFindAgain(std::string_view Key, std::string_view Value);
    void WidthsEnsure(int KeyNeed, int ValueNeed);

    int KeyWidth() const { return entries_->keyWidth(); }
    int ValueWidth() const { return entries_->valueWidth(); }
    int Count() const;
    std::string Key(int Entry) const;
    std::string Value(int Entry) const;
    std::uint32_t Number(int Entry, int Which) const;
    void NumberSet(int Entry, int Which, std::uint32_t Value);
    std::uint8_t OpenState() const { return openState_; }
    TD_Class& StoredStamp() { return storedStamp_; }
    TD_Class& DatabaseStamp() { return databaseStamp_; }

    // The widest key or value an index file may hold: a header asking for
    // more is no index of ours.
    static constexpr int kMaxWidth = 1024;

protected:
    std::vector<std::string> names_;  // the indexed property names

private:
    HeldFile held();
    // A new file whose header holds `stamp`.
    bool createWith(const TD_Class& stamp, bool replace);
    void logResult(std::string_view operation, bool result);
    std::size_t entrySize() const { return entries_->entrySize(); }
    void takeHeader(const std::string& header);
    bool sizeFits(std::string_view header, std::int64_t size) const;
    // The file's entries up to `area` bytes of them (all when negative).
    bool entriesRead(std::int64_t area = -1);
    bool entriesDeferred();
    void unreadAll(std::int64_t size);
    bool entriesReadAsking(std::int64_t area = -1);
    // Scans the entries left in the file, from entry `from` on, for the
    // first match (with `number`, the first that names it), -1 when none;
    // false when a read failed. What it finds is kept.
    bool unreadScan(std::string_view Key, std::string_view Value, const std::uint32_t* number, int from,
                    int& found);
    bool unreadRead();
    void unreadForget();
    std::size_t unreadCount() const { return unread_.bytes / entrySize(); }
    base::UnreadEntries::Found* unreadFound(int Entry);
    // An entry's bytes, read first when only the file holds them; empty when
    // that read failed.
    std::string_view entryBytes(int Entry) const;
    TOmIndx& self() const { return const_cast<TOmIndx&>(*this); }
    bool entriesCaughtUp();
    bool entriesExact();
    bool entriesReload();
    enum class Blanked { Written, Gone, Differs, Failed };
    Blanked entryBlank(int Entry);
    Blanked entryZeroed(int Entry);
    void entryBlankKept(int Entry);
    int entryNaming(std::string_view Key, std::string_view Value, std::uint32_t Position, int from);
    bool entryDrop(std::string_view Key, std::string_view Value, std::uint32_t Position);
    enum class Listed { Blanked, NotNear, Failed };
    Listed entryDropListed(std::string_view Key, std::string_view Value, std::uint32_t Position);
    int entryAt(std::string_view Key, std::string_view Value, std::uint32_t Position, std::int64_t guess,
                std::int64_t count);
    int entryNear(std::string_view Key, std::string_view Value, std::uint32_t Position, std::int64_t from,
                  std::int64_t to);
    int entryFoundIn(std::string_view Key, std::string_view Value, std::uint32_t Position, std::int64_t from,
                     char* room, std::size_t length);
    bool blanksLeftOut();
    bool entriesWrite();
    bool entryExists(int Entry) const;
    base::IndexEntries& entriesOwn();
    void processCopyLeave(bool closed, std::int64_t size);
    bool open(bool quietRefusal, HeldOpen& opened);

    std::uint8_t openState_ = 0;
    std::string databaseName_;
    // The entries, shared with the process's copy until they change. While
    // entries are left in the file, only those after them.
    std::shared_ptr<base::IndexEntries> entries_;
    // Leading entries of the file not read yet, with what scans found of
    // them, and the read of them given up by the user (asked once an open).
    base::UnreadEntries unread_;
    bool unreadGivenUp_ = false;
    // Leading bytes of the entries that the file already holds, so a save
    // writes only what changed.
    std::size_t unchanged_ = 0;
    bool entriesAreFiles_ = false;  // the entries are what the file holds
    bool entriesWritten_ = false;   // this open wrote entries
    // A write of entries in this open failed: what the file holds is not
    // what the open meant, and its close claims no stamp of the database.
    bool entriesFailed_ = false;
    bool processCopyHeld_ = false;  // at open, the process's copy held for the file
    std::size_t loadedBytes_ = 0;   // of the entries, those the file held at the load
    std::string openStampBytes_;
    std::int64_t openSize_ = -1;  // as the open found it
    bool holdLeftKept_ = false;
    TD_Class storedStamp_;
    TD_Class databaseStamp_;
};

}  // namespace om
