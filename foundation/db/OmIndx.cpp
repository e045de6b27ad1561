#include "OmIndx.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include "BaseFormat.h"
#include "ChainHints.h"
#include "DbLog.h"
#include "os/files.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace om {

namespace {

constexpr std::string_view kSignature = "OmIndx  20071112";
constexpr int kHeaderSize = 32;
constexpr int kWidthsOffset = 16;
constexpr int kStampOffset = 24;
constexpr int kHoldOffset = 31;
constexpr int kNewKeyWidth = 2;
constexpr int kNewValueWidth = 14;
// Entries go out in runs of this many bytes. A file written in one large
// piece sits in the page cache in large pages, and a later write of one
// entry into such a page costs a pass over all of it.
constexpr std::size_t kWriteRun = 64 * 1024;

bool widthOk(std::uint32_t width) {
    return width >= 1 && width <= TOmIndx::kMaxWidth;
}

bool isIndex(std::string_view header) {
    return header.substr(0, kSignature.size()) == kSignature &&
           widthOk(base::loadU32(header.data() + kWidthsOffset)) &&
           widthOk(base::loadU32(header.data() + kWidthsOffset + 4));
}

std::string holdLeftOfIndex(std::string_view name) {
    return "\rЗакрыт доступ к индексному файлу!\r"_cp + std::string(name) +
           "\r\rЕсли ошибка возникла после сбоя программы, то"_cp +
           "\rдля восстановления доступа нажмите \"Разрешить\".\r"_cp;
}

const HeldFileKind& indexKind() {
    static const HeldFileKind kind{
        "OmIndx - Сообщение"_cp,
        "OmIndx",
        kHeaderSize,
        kStampOffset,
        kHoldOffset,
        &isIndex,
        {"\rОшибка создания индексного файла!\r"_cp,
         "\r\rЧерез 2 сек. будет осуществлена\rновая попытка создания файла.\r"_cp},
        {"\rОшибка открытия индексного файла!\r"_cp,
         "\r\rЧерез 2 сек. будет осуществлена\rновая попытка открытия файла.\r"_cp},
        {"\rФайл: "_cp, "\rне является индексным файлом формата OmIndx!\r"_cp},
        &holdLeftOfIndex,
        {"\rОшибка резервирования прав доступа (захвата)!\r"_cp, "\r"},
        {"\rОшибка возвращения прав доступа (освобождения)!\r"_cp, "\r"},
        {"\rОшибка закрытия индексного файла!\r"_cp, "\r"},
    };
    return kind;
}

std::string upToZero(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

// The entries this process last loaded or saved, per index file, with the
// stored stamp and the size the file had then: whole, or left in the file
// with what scans found there (`entries` then holds only the widths).
class ProcessCopies {
public:
    struct Copy {
        std::string stamp;
        std::int64_t size = -1;
        std::shared_ptr<base::IndexEntries> entries;
        base::UnreadEntries unread;
    };

    // Whether the copy holds for the file as it is; given to `copy` when asked.
    bool held(const std::string& file, std::string_view stamp, std::int64_t size, int keyWidth, int valueWidth,
              Copy* copy = nullptr) {
        std::lock_guard lock(mutex_);
        auto it = copies_.find(file);
        if (it == copies_.end()) return false;
        const Copy& c = it->second;
        bool holds = c.size == size && c.stamp == stamp && c.entries->keyWidth() == keyWidth &&
                     c.entries->valueWidth() == valueWidth;
        if (holds && copy) *copy = c;
        return holds;
    }
    // The copy, whatever stamp and size it came with, taken away.
    bool take(const std::string& file, Copy& copy) {
        std::lock_guard lock(mutex_);
        auto it = copies_.find(file);
        if (it == copies_.end()) return false;
        copy = std::move(it->second);
        copies_.erase(it);
        return true;
    }
    void put(const std::string& file, Copy copy) {
        std::lock_guard lock(mutex_);
        copies_[file] = std::move(copy);
    }
    void retag(const std::string& file, std::string_view stampBefore, std::int64_t sizeBefore,
               std::string_view stampAfter, std::int64_t sizeAfter) {
        std::lock_guard lock(mutex_);
        auto it = copies_.find(file);
        if (it == copies_.end() || it->second.stamp != stampBefore || it->second.size != sizeBefore) return;
        it->second.stamp = stampAfter;
        it->second.size = sizeAfter;
    }
    // Whether the process holds the file's entries read whole, as they were
    // at some open: those are caught up and asked with no read of the rest.
    bool whole(const std::string& file) {
        std::lock_guard lock(mutex_);
        auto it = copies_.find(file);
        return it != copies_.end() && it->second.unread.bytes == 0 && it->second.entries->count() > 0;
    }
    // True the first time a file is asked about in the process's life.
    bool firstLoad(const std::string& file) {
        std::lock_guard lock(mutex_);
        return loaded_.insert(file).second;
    }
    // Drops the copy, or only the one that is `entries` when given.
    void forget(const std::string& file, const base::IndexEntries* entries = nullptr) {
        std::lock_guard lock(mutex_);
        auto it = copies_.find(file);
        if (it != copies_.end() && (!entries || it->second.entries.get() == entries)) copies_.erase(it);
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, Copy> copies_;
    std::unordered_set<std::string> loaded_;
};

ProcessCopies& processCopies() {
    static ProcessCopies copies;
    return copies;
}

}  // namespace

TOmIndx::TOmIndx() : entries_(std::make_shared<base::IndexEntries>(kNewKeyWidth, kNewValueWidth)) {
    databaseStamp_.NowSet();
}

void TOmIndx::FileNameSet(std::string_view DatabaseName) {
    databaseName_ = DatabaseName;
    std::string name(DatabaseName);
    std::size_t slash = name.rfind('/');
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
    TOmFile::FileNameSet(name + ".Omi");
}

// The size an open's check saw is the size the open found.
HeldFile TOmIndx::held() {
    return HeldFile(*this, indexKind(), [this](std::string_view header, std::int64_t size) {
        openSize_ = size;
        return sizeFits(header, size);
    });
}

void TOmIndx::logResult(std::string_view operation, bool result) {
    LogWrite(kDbTraceLevel, "OmIndx: " + std::string(operation) + "=" + (result ? "True" : "False"));
}

// An index holds at most one entry per record, and a record takes at least
// one block of the smallest size: a file with more entries than its
// database has room for records is no index. Without the database there is
// nothing to measure by.
bool TOmIndx::sizeFits(std::string_view header, std::int64_t size) const {
    const std::int64_t database = os::fileSize(databaseName_);
    if (database < 0) return true;
    const std::int64_t entry = std::int64_t(base::loadU32(header.data() + kWidthsOffset)) +
                               base::loadU32(header.data() + kWidthsOffset + 4) + 4 * kNumbers;
    const std::int64_t records = std::max<std::int64_t>(database - base::kHeaderSize, 0) / base::kMinBlockSize;
    return size <= kHeaderSize + (records + 1) * entry;
}

void TOmIndx::takeHeader(const std::string& header) {
    entries_ = std::make_shared<base::IndexEntries>(base::loadU32(header.data() + kWidthsOffset),
                                                    base::loadU32(header.data() + kWidthsOffset + 4));
    openStampBytes_ = header.substr(kStampOffset, base::kStampSize);
    storedStamp_.BytesSet(openStampBytes_);
    unchanged_ = 0;
    entriesAreFiles_ = false;
    entriesWritten_ = false;
    entriesFailed_ = false;
    loadedBytes_ = 0;
    unreadForget();
    processCopyHeld_ = processCopies().held(FileName(), openStampBytes_, openSize_, KeyWidth(), ValueWidth());
}

bool TOmIndx::IndxCreate() {
    return createWith(databaseStamp_, false);
}

// An index is made from its database again whenever needed: one that is no
// index, or whose hold was released, is replaced rather than kept.
bool TOmIndx::createWith(const TD_Class& stamp, bool replace) {
    LogWrite(kDbTraceLevel, "OmIndx: IndxCreate...");
    storedStamp_.Assign(stamp);
    std::string content(kHeaderSize, '\0');
    content.replace(0, kSignature.size(), kSignature);
    base::storeU32(content.data() + kWidthsOffset, KeyWidth());
    base::storeU32(content.data() + kWidthsOffset + 4, ValueWidth());
    content.replace(kStampOffset, base::kStampSize, storedStamp_.BytesGet());
    processCopies().forget(FileName());
    const HeldFile::Made made = held().create(content, replace);
    // Made by another process first: an index of this database, to be opened as such.
    const bool ok = made != HeldFile::Made::Failed;
    LogWrite(kDbTraceLevel, "OmIndx: IndxCreate Done");
    return ok;
}

// A hold byte left set by a writer that stopped may have left the entries
// half written: once released, the index no longer claims to be valid and
// is rebuilt.
bool TOmIndx::IndxOpen() {
    HeldOpen opened;
    return open(false, opened);
}

bool TOmIndx::open(bool quietRefusal, HeldOpen& opened) {
    LogWrite(kDbTraceLevel, "OmIndx: IndxOpen...");
    std::string header;
    opened = held().open(header, quietRefusal);
    holdLeftKept_ = opened == HeldOpen::LeftHoldKept;
    const bool ok = isOpen(opened);
    if (ok) {
        takeHeader(header);
        openState_ = base::kHoldOpen;
    }
    if (opened == HeldOpen::LeftHoldReleased) storedStamp_.Clear();
    LogWrite(kDbTraceLevel, "OmIndx: IndxOpen Done");
    return ok;
}

// An index that piled up entries past its size check, or whose header is
// not an index's, would otherwise be refused by every rebuild after it. A
// file made here claims no stamp until the build's close gives it one, so
// that a build stopped before its entries are written leaves no index.
bool TOmIndx::IndxOpenAnew() {
    HeldOpen opened = HeldOpen::NotOurs;
    const bool there = FileExists();
    if (there && (open(true, opened) || opened != HeldOpen::NotOurs)) return isOpen(opened);
    LogWrite(kDbTraceLevel, "OmIndx: the index is made anew: " + FileName());
    return createWith(TD_Class{}, there) && IndxOpen();
}

// The stamp a writer set before its entries went out is written only when
// they all did.
bool TOmIndx::IndxClose() {
    LogWrite(kDbTraceLevel, "OmIndx: IndxClose...");
    if (entriesFailed_) storedStamp_.Clear();
    const std::int64_t size = IsOpen() && Error().Ok() ? Size() : -1;
    bool ok = held().close(storedStamp_.BytesGet(), openStampBytes_);
    processCopyLeave(ok, size);
    if (ok || !IsOpen()) openState_ = 0;
    LogWrite(kDbTraceLevel, "OmIndx: IndxClose Done");
    return ok;
}

// Entries that are the file's stay with the process for the next open, and
// so do entries left in the file with what scans found there, so that the
// passes of one job find and blank their entry by one scan; when this open
// changed only the stored stamp, a copy that held before holds after.
void TOmIndx::processCopyLeave(bool closed, std::int64_t size) {
    if (!closed || size < 0)
        processCopies().forget(FileName());
    else if (entriesAreFiles_)
        processCopies().put(FileName(), {storedStamp_.BytesGet(), size, entries_, {}});
    else if (unread_.bytes > 0 && !unread_.found.empty() && entries_->count() == 0 && !unreadGivenUp_)
        processCopies().put(FileName(), {storedStamp_.BytesGet(), size, entries_, unread_});
    else if (processCopyHeld_ && !entriesWritten_)
        processCopies().retag(FileName(), openStampBytes_, openSize_, storedStamp_.BytesGet(), size);
    else
        processCopies().forget(FileName());
}

bool TOmIndx::IndxHeaderCheck() {
    LogWrite(kDbTraceLevel, "OmIndx: IndxHeaderCheck...");
    std::string header;
    bool ok = held().peek(header);
    ok = ok && isIndex(header) && sizeFits(header, Size());
    FileClose();
    logResult("IndxHeaderCheck", ok);
    LogWrite(kDbTraceLevel, "OmIndx: IndxHeaderCheck Done");
    return ok;
}

bool TOmIndx::IndxStampRead() {
    LogWrite(kDbTraceLevel, "OmIndx: IndxStampRead...");
    std::string header;
    bool ok = held().peek(header);
    FileClose();
    if (ok && !isIndex(header)) {
        held().notOursBox();
        ok = false;
    }
    if (ok) {
        storedStamp_.BytesSet(std::string_view(header).substr(kStampOffset, base::kStampSize));
        LogWrite(kDbTraceLevel, "OmIndx: IndxStampRead=" + storedStamp_.Text());
    }
    LogWrite(kDbTraceLevel, "OmIndx: IndxStampRead Done");
    return ok;
}

bool TOmIndx::StampValid() const {
    return storedStamp_.Compare(databaseStamp_) == 0;
}

// Moves a valid index on to the database's new stamp; a stale one stays stale.
bool TOmIndx::IndxStampUpdate(const TD_Class& Stamp) {
    LogWrite(kDbTraceLevel, "OmIndx: IndxStampUpdate...");
    bool ok = false;
    if (FileExists() && IndxOpen()) {
        if (StampValid()) {
            storedStamp_.Assign(Stamp);
            LogWrite(kDbTraceLevel, "OmIndx: IndxStampUpdate: Stamp:=" + Stamp.Text());
            ok = true;
        }
        ok = IndxClose() && ok;
    }
    logResult("IndxStampUpdate", ok);
    LogWrite(kDbTraceLevel, "OmIndx: IndxStampUpdate Done");
    return ok;
}

// The whole entry area in one piece; the open checked that the file is not
// larger than its database could need. Running out of memory fails the load
// like a read. The room is ordinary pages: large ones are made at the
// advice by gathering memory, which costs a remove that needs the entries
// many times what reading them does.
bool TOmIndx::entriesRead(std::int64_t area) {
    const std::int64_t size = Size();
    if (Error().Failed()) return false;
    try {
        const std::int64_t held = std::max<std::int64_t>(size - kHeaderSize, 0);
        const auto length = static_cast<std::size_t>(area < 0 ? held : std::min(area, held));
        std::string bytes(length, '\0');
        bytes.resize(ReadAt(kHeaderSize, bytes.data(), bytes.size()));
        if (Error().Failed()) return false;
        auto entries = std::make_shared<base::IndexEntries>(KeyWidth(), ValueWidth());
        entries->bytesSet(std::move(bytes));
        entries_ = std::move(entries);
        return true;
    } catch (const std::bad_alloc&) {
        LogWrite(kDbTraceLevel, "OmIndx: IndxLoad: no memory for " + FileName());
        Error().Add(feRead);
        return false;
    }
}

// The entries stay in the file for now.
bool TOmIndx::entriesDeferred() {
    const std::int64_t size = Size();
    if (Error().Failed()) return false;
    unreadAll(size);
    return true;
}

// Every entry a file of `size` holds is left in it: whole ones only, as a
// read keeps.
void TOmIndx::unreadAll(std::int64_t size) {
    const auto area = static_cast<std::size_t>(std::max<std::int64_t>(size - kHeaderSize, 0));
    unread_.bytes = area / entrySize() * entrySize();
}

bool TOmIndx::unreadScan(std::string_view Key, std::string_view Value, const std::uint32_t* number, int from,
                         int& found) {
    constexpr std::size_t kPiece = 64 * 1024;
    const std::size_t size = entrySize();
    std::string piece(std::max<std::size_t>(kPiece / size, 1) * size, '\0');
    found = -1;
    for (std::size_t at = std::size_t(std::max(from, 0)) * size; at < unread_.bytes; at += piece.size()) {
        const std::size_t length = std::min(piece.size(), unread_.bytes - at);
        if (ReadAt(kHeaderSize + std::int64_t(at), piece.data(), length) != length || Error().Failed()) {
            Error().Mask(~(feSeek | feRead));
            return false;
        }
        const std::string_view bytes = std::string_view(piece).substr(0, length);
        const int entry = number ? base::IndexEntries::scanNaming(bytes, KeyWidth(), ValueWidth(), Key, Value, *number)
                                 : base::IndexEntries::scan(bytes, KeyWidth(), ValueWidth(), Key, Value);
        if (entry >= 0) {
            found = int(at / size) + entry;
            unread_.found.push_back({found, piece.substr(entry * size, size), number == nullptr});
            return true;
        }
    }
    return true;
}

base::UnreadEntries::Found* TOmIndx::unreadFound(int Entry) {
    for (auto& f : unread_.found)
        if (f.entry == Entry) return &f;
    return nullptr;
}

void TOmIndx::unreadForget() {
    unread_ = {};
    unreadGivenUp_ = false;
}

// The file's entries up to `area` bytes of them (all when negative), a
// failed read offered again; false when the user gave up.
bool TOmIndx::entriesReadAsking(std::int64_t area) {
    for (;;) {
        const bool ok = triedThrice(*this, [&] {
            Error().Mask(~(feSeek | feRead | feWrite));
            return entriesRead(area) && (area < 0 || entries_->bytes().size() == std::size_t(area));
        });
        if (ok) return true;
        if (boxGaveUp(MessageRetryAbort(indexKind().caption,
                                        "\rОшибка загрузки индексного файла!\r"_cp + FileName() + "\r", "Повтор"_cp,
                                        "Отмена"_cp)))
            return false;
    }
}

// The entries left in the file read, with the ones this open added after
// them; a failed read is offered again, as at the load.
bool TOmIndx::unreadRead() {
    if (unread_.bytes == 0) return true;
    if (unreadGivenUp_) return false;
    const std::string added = entries_->bytes();
    if (!entriesReadAsking(std::int64_t(unread_.bytes))) {
        // What this open added is kept; the file's entries stay unread, and
        // the look-ups after this one find none of them without asking again.
        unreadGivenUp_ = true;
        auto entries = std::make_shared<base::IndexEntries>(KeyWidth(), ValueWidth());
        entries->bytesSet(added);
        entries_ = std::move(entries);
        return false;
    }
    entries_->bytesAppend(added);
    if (unread_.scanned) entries_->scannedSet();
    entriesAreFiles_ = added.empty();
    unreadForget();
    return true;
}

// The process's copy from before another writer's change, when the file
// still holds its first and its last entry where the copy has them: the
// entries after those are read and added.
bool TOmIndx::entriesCaughtUp() {
    ProcessCopies::Copy copy;
    if (!processCopies().take(FileName(), copy)) return false;
    const base::IndexEntries& had = *copy.entries;
    const std::int64_t entry = std::int64_t(entrySize());
    const std::int64_t held = std::int64_t(had.bytes().size());
    const std::int64_t size = Size();
    if (had.keyWidth() != KeyWidth() || had.valueWidth() != ValueWidth() || held == 0 ||
        size < kHeaderSize + held || Error().Failed())
        return false;
    std::string first(entry, '\0');
    std::string tail(size - kHeaderSize - held + entry, '\0');
    if (ReadAt(kHeaderSize, first.data(), first.size()) != first.size() ||
        ReadAt(kHeaderSize + held - entry, tail.data(), tail.size()) != tail.size()) {
        Error().Mask(~(feSeek | feRead));
        return false;
    }
    const std::string_view bytes = had.bytes(), last = std::string_view(tail).substr(0, entry);
    const bool firstHeld = bytes.substr(0, entry) == first, lastHeld = bytes.substr(held - entry) == last;
    if ((!firstHeld && !base::IndexEntries::isBlank(first)) || (!lastHeld && !base::IndexEntries::isBlank(last)))
        return false;
    entries_ = copy.entries.use_count() > 1 ? std::make_shared<base::IndexEntries>(had) : std::move(copy.entries);
    if (!firstHeld) entries_->blank(0);
    if (!lastHeld) entries_->blank(int(held / entry) - 1);
    entries_->bytesAppend(std::string_view(tail).substr(entry));
    entries_->behindSet();
    return true;
}

// Entries caught up are the file's as far as look-ups need; before an open
// rewrites entries the file held, it reads them whole, keeping the ones it
// added.
bool TOmIndx::entriesExact() {
    if (!entries_->behind()) return true;
    const std::string added = entries_->bytes().substr(loadedBytes_);
    if (!entriesRead()) return false;
    entries_->bytesAppend(added);
    loadedBytes_ = entries_->bytes().size() - added.size();
    unchanged_ = std::min(unchanged_, loadedBytes_);
    return true;
}

bool TOmIndx::IndxLoad() {
    LogWrite(kDbTraceLevel, "OmIndx: IndxLoad...");
    entries_ = std::make_shared<base::IndexEntries>(KeyWidth(), ValueWidth());
    unreadForget();
    bool ok = false;
    ProcessCopies::Copy copy;
    if (processCopyHeld_ &&
        processCopies().held(FileName(), openStampBytes_, openSize_, KeyWidth(), ValueWidth(), &copy)) {
        entries_ = std::move(copy.entries);
        unread_ = std::move(copy.unread);
        ok = true;
    }
    ok = ok || entriesCaughtUp();
    if (!ok && processCopies().firstLoad(FileName())) ok = entriesDeferred();
    ok = ok || entriesReadAsking();
    unchanged_ = ok ? unread_.bytes + entries_->bytes().size() : 0;
    loadedBytes_ = unchanged_;
    entriesAreFiles_ = ok && unread_.bytes == 0;
    logResult("IndxLoad", ok);
    LogWrite(kDbTraceLevel, "OmIndx: IndxLoad Done");
    return ok;
}

bool TOmIndx::entriesWrite() {
    std::string widths(8, '\0');
    base::storeU32(widths.data(), KeyWidth());
    base::storeU32(widths.data() + 4, ValueWidth());
    // Each try starts afresh: a cut that failed before must not fail the
    // tries after it.
    return triedThrice(*this, [&] {
        Error().Mask(~(feSeek | feRead | feWrite | feTruncate));
        WriteAt(kWidthsOffset, widths);
        return Error().Ok();
    }) && triedThrice(*this, [&] {
        Error().Mask(~(feSeek | feRead | feWrite | feTruncate));
        const std::string_view bytes = std::string_view(entries_->bytes()).substr(unchanged_ - unread_.bytes);
        for (std::size_t at = 0; at < bytes.size(); at += kWriteRun) {
            WriteAt(kHeaderSize + std::int64_t(unchanged_ + at), bytes.substr(at, kWriteRun));
            if (Error().Failed()) return false;
        }
        Seek(kHeaderSize + std::int64_t(unchanged_ + bytes.size()));
        Truncate();
        return Error().Ok();
    });
}

bool TOmIndx::IndxSave() {
    LogWrite(kDbTraceLevel, "OmIndx: IndxSave...");
    bool ok = false;
    for (;;) {
        entriesWritten_ = true;
        ok = entriesWrite();
        if (ok || boxGaveUp(MessageRetryAbort(indexKind().caption,
                                              "\rОшибка сохранения индексного файла!\r"_cp + FileName() + "\r",
                                              "Повтор"_cp, "Отмена"_cp)))
            break;
    }
    if (ok && unread_.bytes > 0) {
        // What was written is the file's now, left there like the rest.
        unread_.bytes += entries_->bytes().size();
        entries_ = std::make_shared<base::IndexEntries>(KeyWidth(), ValueWidth());
    }
    if (ok) unchanged_ = loadedBytes_ = unread_.bytes + entries_->bytes().size();
    entriesFailed_ = entriesFailed_ || !ok;
    entriesAreFiles_ = ok && unread_.bytes == 0;
    logResult("IndxSave", ok);
    LogWrite(kDbTraceLevel, "OmIndx: IndxSave Done");
    return ok;
}

bool TOmIndx::IndxBuild(TOmBase*) {
    LogWrite(kDbTraceLevel, "OmIndx: IndxBuild...");
    LogWrite(kDbTraceLevel, "OmIndx: IndxBuild Done");
    return true;
}

bool TOmIndx::IndxEntryDrop(std::string_view Key, std::string_view Value, std::uint32_t Position,
                            const TD_Class& Stamp) {
    LogWrite(kDbTraceLevel, "OmIndx: IndxEntryDrop...");
    bool ok = false;
    if (FileExists() && IndxOpen()) {
        if (StampValid()) {
            const Listed listed = entryDropListed(Key, Value, Position);
            ok = listed == Listed::Blanked || (listed == Listed::NotNear && IndxLoad() && entryDrop(Key, Value, Position));
        }
        if (ok) {
            storedStamp_.Assign(Stamp);
            LogWrite(kDbTraceLevel, "OmIndx: IndxEntryDrop: Stamp:=" + Stamp.Text());
        }
        ok = IndxClose() && ok;
    }
    logResult("IndxEntryDrop", ok);
    LogWrite(kDbTraceLevel, "OmIndx: IndxEntryDrop Done");
    return ok;
}

// The entry that names the removed record goes, whatever entries of the
// code stand before it: another writer may have removed a record of the
// same code and added it again elsewhere. An entry this open's copy holds
// that the file has blanked since is blanked in the copy too, and the
// search goes on; a copy that may lack what the file holds, or that holds
// an entry the file does not, looks again in the file's own entries. An
// index without an entry for the record has nothing to drop: entries are
// hints.
bool TOmIndx::entryDrop(std::string_view Key, std::string_view Value, std::uint32_t Position) {
    for (bool reloaded = false;; reloaded = true) {
        bool differs = false;
        for (int entry = entryNaming(Key, Value, Position, 0); entry >= 0 && !differs;
             entry = entryNaming(Key, Value, Position, entry + 1)) {
            const Blanked blanked = entryBlank(entry);
            if (blanked == Blanked::Written) return blanksLeftOut();
            if (blanked == Blanked::Failed) return false;
            differs = blanked == Blanked::Differs;
        }
        if (Error().Failed()) return false;
        if (!differs && !entries_->behind()) return true;
        if (reloaded || !entriesReload()) return false;
    }
}

// A record this process listed has its entry where the listing puts it,
// past the blanks before it: the entries this process found since tell
// those exactly, and between them the blanks are taken as spread evenly.
// The few entries around that place are read into a buffer of its own,
// and the one that names the record, if among them, is blanked as
// entryDrop does, without reading it again; only when it is not there are
// wider windows read, first where the blanks spread evenly would put it.
// The rest stay in the file. An index with more blanks than a look there
// covers, or than half its entries, goes the whole way, which leaves the
// blanks out; so does a process that holds the entries read whole, which
// finds the entry in them and keeps them the file's.
TOmIndx::Listed TOmIndx::entryDropListed(std::string_view Key, std::string_view Value, std::uint32_t Position) {
    constexpr std::int64_t kSlack = 64;
    constexpr std::int64_t kMostBlanks = 4096;
    if (processCopies().whole(FileName())) return Listed::NotNear;
    auto& hints = base::ChainHints::process();
    int listed = 0;
    const int number = hints.listedNumber(databaseName_, Key, Value, Position, listed);
    if (number < 0) return Listed::NotNear;
    // Nothing was written since the open: the file has the size it had.
    const std::int64_t count = std::max<std::int64_t>(openSize_ - kHeaderSize, 0) / std::int64_t(entrySize());
    const std::int64_t blanks = std::max<std::int64_t>(count - listed, 0);
    if (blanks > kMostBlanks || blanks * 2 > count) return Listed::NotNear;
    int entry = entryAt(Key, Value, Position, number + hints.listedBlanksBefore(databaseName_, number, blanks), count);
    const std::int64_t even = number + blanks * number / std::max(listed, 1);
    const std::pair<std::int64_t, std::int64_t> looks[] = {{even - kSlack, even + kSlack},
                                                           {number - kSlack, number + blanks + kSlack}};
    for (const auto& [from, to] : looks) {
        if (entry != -1) break;
        entry = entryNear(Key, Value, Position, std::max<std::int64_t>(from, 0), std::min(to, count));
    }
    if (entry < 0) return Listed::NotNear;
    hints.listedEntryFound(databaseName_, number, entry - number);
    return entryZeroed(entry) == Blanked::Written ? Listed::Blanked : Listed::Failed;
}

// The entry at `guess`, or one of the few beside it, that names the record
// at Position under Key and Value, kept as the entries left in the file
// are; -1 when none, -2 when the read failed.
int TOmIndx::entryAt(std::string_view Key, std::string_view Value, std::uint32_t Position, std::int64_t guess,
                     std::int64_t count) {
    constexpr std::size_t kAround = 8, kRoom = 1024;
    const std::size_t size = entrySize();
    if (size > kRoom) return -1;
    const std::int64_t around = std::int64_t(std::min(kAround, (kRoom / size - 1) / 2));
    const std::int64_t from = std::clamp<std::int64_t>(guess - around, 0, count);
    const std::int64_t to = std::clamp<std::int64_t>(guess + around + 1, 0, count);
    if (from >= to) return -1;
    char room[kRoom];
    return entryFoundIn(Key, Value, Position, from, room, std::size_t(to - from) * size);
}

// The entry from `from` to `to` that names the record at Position under Key
// and Value, as entryAt finds it, through a window of its own.
int TOmIndx::entryNear(std::string_view Key, std::string_view Value, std::uint32_t Position, std::int64_t from,
                       std::int64_t to) {
    if (from >= to) return -1;
    std::string near(std::size_t(to - from) * entrySize(), '\0');
    return entryFoundIn(Key, Value, Position, from, near.data(), near.size());
}

// The `length` bytes of entries from `from` read into `room`, and the one
// among them that names the record kept as a scan keeps what it found; -1
// when none, -2 when the read failed.
int TOmIndx::entryFoundIn(std::string_view Key, std::string_view Value, std::uint32_t Position, std::int64_t from,
                          char* room, std::size_t length) {
    if (ReadAt(kHeaderSize + from * std::int64_t(entrySize()), room, length) != length || Error().Failed()) {
        Error().Mask(~(feSeek | feRead));
        return -2;
    }
    const std::string_view bytes(room, length);
    const int found = base::IndexEntries::scanNaming(bytes, KeyWidth(), ValueWidth(), Key, Value, Position);
    if (found < 0) return -1;
    unreadAll(openSize_);
    const int entry = int(from) + found;
    unread_.found.push_back({entry, std::string(bytes.substr(std::size_t(found) * entrySize(), entrySize())), false});
    return entry;
}

// The first entry from `from` on that names the record at Position under
// Key and Value: among the entries left in the file, one a scan found, else
// a scan for it; then among the entries read.
int TOmIndx::entryNaming(std::string_view Key, std::string_view Value, std::uint32_t Position, int from) {
    const int unread = int(unreadCount());
    if (from < unread) {
        int named = -1;
        for (const auto& f : unread_.found)
            if (f.entry >= from && (named < 0 || f.entry < named) &&
                base::IndexEntries::scanNaming(f.bytes, KeyWidth(), ValueWidth(), Key, Value, Position) == 0)
                named = f.entry;
        if (named < 0 && !unreadScan(Key, Value, &Position, from, named)) return -1;
        if (named >= 0) return named;
    }
    const int read = entries_->findNaming(Key, Value, Position, std::max(from - unread, 0));
    return read < 0 ? -1 : unread + read;
}

// Entries mostly blank are written again without the blanks: records
// removed and added again on the same blocks would otherwise grow the index
// past what its database could need. Rewriting all of it once the blanks
// outnumber the entries keeps a remove's share of it small. Entries caught
// up from other writers do not show the blanks those made among the entries
// held before: once the file has grown by half since the entries were read
// whole, they are read again and counted.
bool TOmIndx::blanksLeftOut() {
    constexpr int kRecountSlack = 32;
    if (unread_.bytes > 0) return true;
    const bool grown = entries_->count() >= entries_->exactCount() * 3 / 2 + kRecountSlack;
    if (entries_->behind() && grown && !entriesExact()) return false;
    if (entries_->blanks() * 2 <= entries_->count()) return true;
    if (!entriesExact()) return false;
    entriesOwn().compact();
    unchanged_ = 0;
    return IndxSave();
}

// The file's entries read whole in place of a copy that is out of date.
bool TOmIndx::entriesReload() {
    unreadForget();
    if (!entriesReadAsking()) return false;
    unchanged_ = loadedBytes_ = entries_->bytes().size();
    entriesAreFiles_ = true;
    return true;
}

// Zero bytes over the entry in the file, when the file holds it as this
// open does, and in this open's entries, which stay the file's. An entry
// the file holds blank already is blanked here alone (Gone).
TOmIndx::Blanked TOmIndx::entryBlank(int Entry) {
    const std::string expected(entryBytes(Entry));
    const std::int64_t at = kHeaderSize + std::int64_t(Entry) * std::int64_t(entrySize());
    std::string held(entrySize(), '\0');
    if (expected.empty() || ReadAt(at, held.data(), held.size()) != held.size() || Error().Failed()) {
        Error().Mask(~(feSeek | feRead));
        return Blanked::Failed;
    }
    if (held != expected) {
        if (!base::IndexEntries::isBlank(held)) return Blanked::Differs;
        entryBlankKept(Entry);
        return Blanked::Gone;
    }
    return entryZeroed(Entry);
}

// Zero bytes over an entry this open read from the file as it holds it.
TOmIndx::Blanked TOmIndx::entryZeroed(int Entry) {
    static constexpr char kZeros[TOmIndx::kMaxWidth * 2 + 4 * kNumbers] = {};
    const std::int64_t at = kHeaderSize + std::int64_t(Entry) * std::int64_t(entrySize());
    const std::string_view zeros(kZeros, entrySize());
    for (;;) {
        entriesWritten_ = true;
        const bool ok = triedThrice(*this, [&] {
            Error().Mask(~(feSeek | feRead | feWrite));
            WriteAt(at, zeros);
            return Error().Ok();
        });
        if (ok) break;
        if (boxGaveUp(MessageRetryAbort(indexKind().caption,
                                        "\rОшибка сохранения индексного файла!\r"_cp + FileName() + "\r",
                                        "Повтор"_cp, "Отмена"_cp))) {
            entriesFailed_ = true;
            return Blanked::Failed;
        }
    }
    entryBlankKept(Entry);
    return Blanked::Written;
}

// The entry blank in this open's entries as in the file, which they stay.
void TOmIndx::entryBlankKept(int Entry) {
    const std::size_t unread = unreadCount();
    if (std::size_t(Entry) < unread) {
        if (auto* found = unreadFound(Entry)) std::fill(found->bytes.begin(), found->bytes.end(), '\0');
    } else {
        const bool files = entriesAreFiles_;
        entriesOwn().blank(Entry - int(unread));
        entriesAreFiles_ = files;
    }
}

bool TOmIndx::IndxControl(bool CheckHeader, bool OpenTest, bool StampCheck, bool Rebuild, TOmBase* Database) {
    LogWrite(kDbTraceLevel, "OmIndx: IndxControl...");
    if (FileName().empty()) {
        logResult("IndxControl", false);
        LogWrite(kDbTraceLevel, "OmIndx: IndxControl Done");
        return false;
    }
    int stage = 0;
    bool ok = true;
    bool create = true;
    if (FileExists()) {
        create = false;
        if (CheckHeader && !IndxHeaderCheck()) {
            create = true;  // a file that is not an index is replaced
        } else if (CheckHeader && OpenTest) {
            if (IndxOpen()) {
                ok = IndxClose();
            } else {
                stage = 2;
                ok = false;
                // The open has already offered the release when the hold was left set.
                if (!HoldLeftKept() &&
                    MessageOKCancel("Внимание!"_cp, holdLeftOfIndex(FileName()), "Разрешить"_cp, "Отменить"_cp) == 1) {
                    ok = true;
                    create = true;
                }
            }
        }
    }
    if (ok && StampCheck && !create && !Rebuild) Rebuild = !(IndxStampRead() && StampValid());
    if (ok && create) {
        stage = 1;
        // Made with no stamp: only the build's close, once every entry is
        // in, says the index is the database's.
        ok = createWith(TD_Class{}, true);
        Rebuild = true;
    }
    if (ok && Rebuild) {
        stage = 3;
        ok = IndxBuild(Database);
    }
    if (!ok) {
        static const std::string kStages[] = {
            "\rОшибка доступа к файлу! Возможно диск неисправен!"_cp,
            "\rОшибка создания индексного файла!"_cp,
            "\rНет прав доступа к индексному файлу!"_cp,
            "\rОшибка построения индексного файла!"_cp,
        };
        MessageCancelTextLast("Внимание! Ошибка!"_cp, "Завершить"_cp,
                              kStages[stage] + FileName() + "\r\rСообщите об этом обслуживающему персоналу.\r"_cp);
    }
    ok = ok && Error().Ok();
    logResult("IndxControl", ok);
    LogWrite(kDbTraceLevel, "OmIndx: IndxControl Done");
    return ok;
}

// The entries about to change: the process's copy lets go of them, and when
// someone else still shares them, this index changes a copy of its own.
base::IndexEntries& TOmIndx::entriesOwn() {
    if (entries_.use_count() > 1) {
        processCopies().forget(FileName(), entries_.get());
        if (entries_.use_count() > 1) entries_ = std::make_shared<base::IndexEntries>(*entries_);
    }
    entriesAreFiles_ = false;
    return *entries_;
}

void TOmIndx::Clear() {
    entries_ = std::make_shared<base::IndexEntries>(KeyWidth(), ValueWidth());
    unchanged_ = 0;
    loadedBytes_ = 0;
    entriesAreFiles_ = false;
    unreadForget();
}

int TOmIndx::Count() const {
    return int(unreadCount()) + entries_->count();
}

// Widths only grow: the value width is rounded so that an entry takes a
// multiple of 16 bytes with room to spare.
void TOmIndx::WidthsEnsure(int KeyNeed, int ValueNeed) {
    if (KeyNeed <= KeyWidth() && ValueNeed <= ValueWidth()) return;
    int keyWidth = std::max(KeyWidth(), KeyNeed);
    int valueNeed = std::max(ValueWidth(), ValueNeed);
    int valueWidth = valueNeed + 16 - (keyWidth + valueNeed + 16) % 16;
    if (keyWidth > kMaxWidth || valueWidth > kMaxWidth || !entriesExact() || !unreadRead()) return;
    entriesOwn().widen(keyWidth, valueWidth);
    unchanged_ = 0;
}

int TOmIndx::EntryAdd(std::string_view Key, std::string_view Value) {
    if (Key.size() >= std::size_t(kMaxWidth) || Value.size() >= std::size_t(kMaxWidth)) return -1;
    WidthsEnsure(static_cast<int>(Key.size()) + 1, static_cast<int>(Value.size()) + 1);
    if (Key.size() >= std::size_t(KeyWidth()) || Value.size() >= std::size_t(ValueWidth())) return -1;
    entriesOwn().add(Key, Value);
    return Count() - 1;
}

int TOmIndx::EntryFind(std::string_view Key, std::string_view Value) const {
    if (Key.size() > std::size_t(KeyWidth()) || Value.size() > std::size_t(ValueWidth())) return -1;
    // The first look-up scans what the file holds, and a look-up of what it
    // found answers from there; the added ones are kept.
    bool scanned = false;
    if (unread_.bytes > 0) {
        for (const auto& f : unread_.found)
            if (f.first && base::IndexEntries::scan(f.bytes, KeyWidth(), ValueWidth(), Key, Value) == 0)
                return f.entry;
    }
    if (unread_.bytes > 0 && !unread_.scanned) {
        self().unread_.scanned = true;
        int found = -1;
        scanned = self().unreadScan(Key, Value, nullptr, 0, found);
        if (found >= 0) return found;
    }
    if (!scanned) self().unreadRead();
    const int added = entries_->find(Key, Value);
    return added < 0 ? -1 : int(unreadCount()) + added;
}

int TOmIndx::EntryFindAgain(std::string_view Key, std::string_view Value) {
    const bool added = loadedBytes_ != unread_.bytes + entries_->bytes().size();
    if (!entries_->behind() || unread_.bytes > 0 || added || !entriesReload()) return -1;
    return EntryFind(Key, Value);
}

bool TOmIndx::entryExists(int Entry) const {
    return Entry >= 0 && Entry < Count();
}

std::string_view TOmIndx::entryBytes(int Entry) const {
    if (!entryExists(Entry)) return {};
    std::size_t unread = unreadCount();
    if (std::size_t(Entry) < unread) {
        if (const auto* found = self().unreadFound(Entry)) return found->bytes;
        if (!self().unreadRead()) return {};
        unread = 0;
    }
    return std::string_view(entries_->bytes()).substr((Entry - unread) * entrySize(), entrySize());
}

std::string TOmIndx::Key(int Entry) const {
    return upToZero(entryBytes(Entry).substr(0, KeyWidth()));
}

std::string TOmIndx::Value(int Entry) const {
    const std::string_view bytes = entryBytes(Entry);
    return bytes.empty() ? std::string() : upToZero(bytes.substr(KeyWidth(), ValueWidth()));
}

std::uint32_t TOmIndx::Number(int Entry, int Which) const {
    if (Which < 0 || Which >= kNumbers) return 0;
    const std::string_view bytes = entryBytes(Entry);
    return bytes.empty() ? 0 : base::loadU32(bytes.data() + KeyWidth() + ValueWidth() + 4 * Which);
}

void TOmIndx::NumberSet(int Entry, int Which, std::uint32_t Value) {
    if (!entryExists(Entry) || Which < 0 || Which >= kNumbers) return;
    const std::size_t at = Entry * entrySize();  // in the file's entries
    if (at < unread_.bytes && !unreadRead()) return;
    if (at < loadedBytes_ && !entriesExact()) return;
    entriesOwn().numberSet(Entry - int(unreadCount()), Which, Value);
    unchanged_ = std::min(unchanged_, at);
}

}  // namespace om
