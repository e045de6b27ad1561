/*
 * Keeps copies of records in a circular doubly linked list closed by sentinel_, ordered from the
 * front by falling counter, with boundary_ on the first counter-1 entry and cursor_ on the entry
 * that First, Next, Prev and FindValue last reached. CounterChange, Update and Delete act on that
 * cursor entry. Each code name asked for has a hash multimap from the entries' first value of it
 * to the entries, and every change to an entry's content runs keysDrop before it and keysAdd after
 * it so those tables match the ring. Add places and trims to kLimit; refreshFrom walks the ring
 * with the cursor to follow the file, and ownWritesTake applies writes without reading.
 */
#include "OmBCache.h"

#include <algorithm>
#include <vector>

#include "DbLog.h"
#include "files/OmFile.h"
#include "text/cp1251.h"

namespace om {

namespace {

std::string sizesText(int headerSize, int recordSize) {
    return "HeaderSize:=" + std::to_string(headerSize) + "; RecordSize:=" + std::to_string(recordSize);
}

}  // namespace

TOmBUseCache::TOmBUseCache() {
    LogWrite(kDbTraceLevel, "OmBCache.Create " + sizesText(0, 0));
}

// Each drop also takes the entry out of every code table before freeing it.
TOmBUseCache::~TOmBUseCache() {
    while (!empty()) drop(sentinel_.next);
}

// The entry line: its counter and the values that name its record.
void TOmBUseCache::log(const std::string& text, const Entry* entry) const {
    // The line is built only when the trace level is on, since each entry costs four value
    // lookups.
    if (!LogLevelOn(kDbTraceLevel)) return;
    std::string line = text + "(" + std::to_string(entry->counter) + "): ";
    for (auto name : {"К"_cpv, "Г"_cpv, "Н"_cpv, "ДК"_cpv})
        line += std::string(name) + " (" + entry->base.ValueGet(name, "") + ")" + (name == "ДК"_cpv ? "" : " ");
    LogWrite(kDbTraceLevel, line);
}

// At may be the sentinel, which puts entry at the back of the ring.
void TOmBUseCache::insertBefore(Entry* entry, Entry* at) {
    entry->next = at;
    entry->prev = at->prev;
    at->prev->next = entry;
    at->prev = entry;
}

// The entry's own links are pointed back at itself, so it stands as a ring of one and no longer
// points into the ring it left.
void TOmBUseCache::unlink(Entry* entry) {
    entry->prev->next = entry->next;
    entry->next->prev = entry->prev;
    entry->prev = entry->next = entry;
}

// Every code table asked for so far gets the entry under its current first value of that name; a
// table made later is filled from the ring by FindValue.
void TOmBUseCache::keysAdd(Entry* entry) {
    for (auto& [name, byValue] : byName_) byValue.emplace(entry->base.ValueGet(name, ""), entry);
}

// Only this entry's pair among equal values is erased, and it is found by the values the entry
// holds now, so this must run before those values change, or a pointer to it would stay in a
// table.
void TOmBUseCache::keysDrop(Entry* entry) {
    for (auto& [name, byValue] : byName_) {
        auto [from, to] = byValue.equal_range(entry->base.ValueGet(name, ""));
        for (auto it = from; it != to; ++it)
            if (it->second == entry) {
                byValue.erase(it);
                break;
            }
    }
}

// Out of the ring and freed; the cursor does not stay on it.
void TOmBUseCache::drop(Entry* entry) {
    // Keys first, while the entry's values still name its pairs; a boundary on it passes to the
    // following entry.
    keysDrop(entry);
    if (entry == boundary_) boundary_ = entry->next;
    if (entry == cursor_) cursor_ = nullptr;
    unlink(entry);
    delete entry;
    --size_;
}

// Beyond the limit the last entry goes, unless it is the one just added.
void TOmBUseCache::limitKeep(const Entry* added) {
    // Example: an Add that makes 257 entries drops the back one, but when that is the entry just
    // added, the one before it goes, so the new entry stays.
    while (size_ > kLimit) {
        Entry* last = sentinel_.prev;
        drop(last == added ? last->prev : last);
    }
}

void TOmBUseCache::take(Entry& entry, TOmBase& Base, bool Take) {
    // Out of the tables under the old values, refilled, then back in under the new ones; for a
    // fresh entry there is nothing to drop.
    keysDrop(&entry);
    if (Take)
        entry.base.PropListTake(Base);
    else
        entry.base.PropListCopy(Base);
    entry.base.blockPositionSet(Base.blockPosition());
    keysAdd(&entry);
}

// The sizes that refreshFrom compares the file against.
void TOmBUseCache::remember(const TOmBase& Base) {
    headerSize_ = Base.HeaderSize();
    recordSize_ = Base.BlockSize();
}

void TOmBUseCache::Clear() {
    LogWrite(kDbTraceLevel, "OmBCache.Clear");
    while (!empty()) drop(sentinel_.next);
    // The code tables themselves go, not only their entries; FindValue rebuilds each on its next
    // ask.
    byName_.clear();
    boundary_ = &sentinel_;
    cursor_ = nullptr;
}

// Counter 1 goes before the boundary and becomes it, so the newest of the
// counter-1 entries stands first; others go before the first entry from the
// front whose counter is not greater.
void TOmBUseCache::Add(int Counter, TOmBase& Base, bool Take) {
    LogWrite(kDbTraceLevel, "OmBCache.Add");
    auto* entry = new Entry;
    entry->counter = Counter;
    take(*entry, Base, Take);
    ++size_;
    remember(Base);
    // Example: with counters 3,2,1,1, Add(2) stops at the first 2 and gives 3,2new,2,1,1; Add(1)
    // goes in before the first 1 and becomes the boundary.
    if (Counter == 1) {
        insertBefore(entry, boundary_);
        boundary_ = entry;
    } else {
        Entry* at = sentinel_.next;
        while (at != &sentinel_ && at->counter > Counter) at = at->next;
        insertBefore(entry, at);
    }
    LogWrite(kDbTraceLevel, "OmBCache._Insert " + sizesText(headerSize_, recordSize_));
    log("OmBCache._Insert ", entry);
    limitKeep(entry);
}

bool TOmBUseCache::FindValue(std::string_view Name, std::string_view Value, TOmBase*& Base) {
    // The first ask for Name builds its table from the whole ring; the table then stays and
    // keysAdd and keysDrop keep it current.
    auto [named, fresh] = byName_.try_emplace(std::string(Name));
    if (fresh)
        for (Entry* entry = sentinel_.next; entry != &sentinel_; entry = entry->next)
            named->second.emplace(entry->base.ValueGet(Name, ""), entry);
    auto [from, to] = named->second.equal_range(std::string(Value));
    if (from == to) return false;
    Entry* found = from->second;
    // With several hits, the ring is walked from the front and the first entry among them wins, so
    // the multimap's own order plays no part.
    if (std::next(from) != to)  // the same code twice: the one nearer the front
        for (Entry* entry = sentinel_.next; entry != &sentinel_; entry = entry->next)
            if (std::any_of(from, to, [&](const auto& hit) { return hit.second == entry; })) {
                found = entry;
                break;
            }
    cursor_ = found;
    Base = &found->base;
    return true;
}

bool TOmBUseCache::First(TOmBase*& Base) {
    LogWrite(kDbTraceLevel, "OmBCache.First");
    // On an empty ring the cursor is the sentinel and Base points at its record; only the return
    // value tells the two apart.
    cursor_ = sentinel_.next;
    Base = &cursor_->base;
    return cursor_ != &sentinel_;
}

bool TOmBUseCache::Next(TOmBase*& Base) {
    LogWrite(kDbTraceLevel, "OmBCache.Next");
    // A null cursor, as left by drop, starts again at the front, and from the sentinel Next also
    // wraps to the front.
    cursor_ = cursor_ ? cursor_->next : sentinel_.next;
    Base = &cursor_->base;
    return cursor_ != &sentinel_;
}

bool TOmBUseCache::Prev(TOmBase*& Base) {
    LogWrite(kDbTraceLevel, "OmBCache.Prev");
    // A null cursor lands on the sentinel (the front's prev), so Prev then returns false; from the
    // sentinel it goes to the back entry.
    cursor_ = cursor_ ? cursor_->prev : sentinel_.next->prev;
    Base = &cursor_->base;
    return cursor_ != &sentinel_;
}

int TOmBUseCache::cursorCounter() const {
    return onEntry() ? cursor_->counter : 0;
}

void TOmBUseCache::MoveUp() {
    LogWrite(kDbTraceLevel, "OmBCache.MoveUp");
    CounterChange(1);
}

void TOmBUseCache::CounterChange(int Delta) {
    if (!onEntry() || Delta == 0) return;
    Entry* entry = cursor_;
    // A boundary on this entry passes to its successor before the entry moves; the walk below puts
    // it back when the entry still has counter 1.
    if (entry == boundary_) boundary_ = entry->next;
    entry->counter += Delta;
    if (Delta > 0) {
        // Raised: it walks back over lower counters and goes in after the first entry with an
        // equal or higher one, ending last among its new equals. Behind->next is read after
        // unlink, so an entry that does not move lands where it was.
        Entry* behind = entry->prev;
        while (behind != &sentinel_ && behind->counter < entry->counter) behind = behind->prev;
        unlink(entry);
        insertBefore(entry, behind->next);
    } else {
        // Lowered: it walks forward over higher counters and goes in before the first that is not
        // higher, ending first among its new equals.
        Entry* before = entry->next;
        while (before != &sentinel_ && before->counter > entry->counter) before = before->next;
        unlink(entry);
        insertBefore(entry, before);
    }
    // Example: with A(2) B(1), lowering A by 1 places it before B, and this walk back from A makes
    // A the boundary.
    for (Entry* at = entry; at != &sentinel_ && at->counter == 1; at = at->prev) boundary_ = at;
    log("OmBCache.CounterChange (" + std::to_string(entry->counter) + "<=" + std::to_string(Delta) + "): ",
        entry);
}

void TOmBUseCache::Update(TOmBase& Base, bool Take) {
    // The sizes are remembered even when the cursor is off an entry.
    remember(Base);
    LogWrite(kDbTraceLevel, "OmBCache.Update " + sizesText(headerSize_, recordSize_));
    if (!onEntry()) return;
    log("OmBCache.Update ", cursor_);
    take(*cursor_, Base, Take);
}

void TOmBUseCache::Delete() {
    if (!onEntry()) return;
    log("OmBCache.Delete ", cursor_);
    // The cursor ends on the following entry, which is the sentinel when the back entry was
    // deleted.
    Entry* next = cursor_->next;
    drop(cursor_);
    cursor_ = next;
}

bool TOmBUseCache::refreshFrom(TOmBase& Base) {
    // A changed block size makes every stored position meaningless, so the cache is emptied; no
    // file error was seen, hence true.
    if (Base.HeaderSize() != headerSize_ || Base.BlockSize() != recordSize_) {
        LogWrite(kDbTraceLevel, "OmBUse: FindCacheUpdate: Зафиксировано изменение HeaderSize или RecordSize"_cp);
        Clear();
        remember(Base);
        return true;
    }
    const std::int64_t size = Base.Size();
    bool ok = true;
    TOmBase* entry = nullptr;
    for (bool more = First(entry); more; more = Next(entry)) {
        const std::uint32_t pos = entry->blockPosition();
        // Example: header 64, block 128, position 1000: the block ends at 1192, so a file shorter
        // than that no longer holds it.
        bool gone = size < std::int64_t(pos) + Base.HeaderSize() + Base.BlockSize();
        if (!gone && Base.BlockSeek(pos)) {
            // A failed read keeps the entry with its old contents and makes the result false.
            if (Base.RecordRead())
                Update(Base, true);
            else
                ok = false;
            continue;
        }
        // A block that is no record's first block any more holds no record
        // of ours, even when its bytes still look like one.
        if (gone || Base.Error().Ok()) {
            // Delete leaves the cursor on the following entry; Prev steps back so the loop's Next
            // reaches that entry and none is skipped. After the front is deleted, Prev reaches the
            // sentinel and Next goes from there to the new front.
            Delete();
            Prev(entry);
        } else {
            // A seek that failed with a file error keeps the entry.
            ok = false;
        }
    }
    return ok && Base.Error().Ok();
}

// Two records of one code may both be cached at one block (the entry of
// the one written moves there): every entry at the block follows the write.
void TOmBUseCache::ownWritesTake(const std::vector<TOmBase::OwnWrite>& Writes) {
    for (const TOmBase::OwnWrite& write : Writes)
        for (Entry *entry = sentinel_.next, *next = nullptr; entry != &sentinel_; entry = next) {
            // Next is saved first because drop frees the entry; the reparse sits between keysDrop
            // and keysAdd so the tables follow the new text.
            next = entry->next;
            if (entry->base.blockPosition() != write.position) continue;
            if (write.removed) {
                log("OmBCache.Delete ", entry);
                drop(entry);
            } else {
                log("OmBCache.Update ", entry);
                keysDrop(entry);
                TOmBase::RecordTextParse(entry->base, write.text);
                keysAdd(entry);
            }
        }
}

}  // namespace om
