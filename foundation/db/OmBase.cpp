#include "OmBase.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "ChainHints.h"
#include "DbLog.h"
#include "NameTable.h"
#include "RecordGroups.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace om {

using base::BlockHeader;

namespace {

constexpr int kSeekReadWrite = feSeek | feRead | feWrite;

bool isBase(std::string_view header) {
    return header.substr(0, base::kSignature.size()) == base::kSignature;
}

std::string holdLeftOfBase(std::string_view) { return TOmBase::HoldLeftText(); }

const HeldFileKind& baseKind() {
    static const HeldFileKind kind{
        "OmBase - Сообщение"_cp,
        "OmBase",
        base::kHeaderSize,
        base::kStampOffset,
        base::kHoldOffset,
        &isBase,
        {"\rОшибка создания Базы Данных!\r"_cp,
         "\r\rЧерез 2 сек. будет осуществлена\rновая попытка создания Базы Данных.\r"_cp},
        {"\rОшибка открытия Базы Данных!\r"_cp,
         "\r\rЧерез 2 сек. будет осуществлена\rновая попытка открытия Базы Данных.\r"_cp},
        {"\rФайл: "_cp, "\rне является Базой Данных формата OmBase!\r"_cp},
        &holdLeftOfBase,
        {"\rОшибка резервирования прав доступа (захвата)!\r"_cp, "\r"},
        {"\rОшибка возвращения прав доступа (освобождения)!\r"_cp, "\r"},
        {"\rОшибка закрытия Базы Данных!\r"_cp, "\r"},
    };
    return kind;
}

std::string padded(std::string_view text, std::size_t length) {
    std::string out(text.substr(0, length));
    out.resize(length, ' ');
    return out;
}

// Names in a zero-byte separated list (a missing final zero byte is implied).
std::vector<std::string_view> nameList(std::string_view names) {
    std::vector<std::string_view> out;
    while (!names.empty()) {
        std::size_t end = std::min(names.find('\0'), names.size());
        if (end > 0) out.push_back(names.substr(0, end));
        names.remove_prefix(std::min(end + 1, names.size()));
    }
    return out;
}

bool listed(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

base::ChainHints& hints() { return base::ChainHints::process(); }

}  // namespace


// The properties of a record's text into List, kept in place in one copy
// of the text: every one, or those wanted (with firstOnly only the first
// group of each name).
void TOmBase::parseText(PropList& List, std::string_view text, const NameTable* wanted, bool firstOnly) {
    if (wanted && wanted->empty()) {
        List.PropClear();
        return;
    }
    char* const own = List.textRoom(text.size());
    std::copy(text.begin(), text.end(), own);
    if (!wanted) {
        bool inName = true;
        std::string_view name;
        base::tokensEach(own, text.size(), [&](std::string_view token) {
            if (inName) {
                if (token.empty()) return false;  // the empty name that ends the record
                name = token;
                inName = false;
            } else if (!token.empty()) {
                List.propTake(name, token);
            } else {
                inName = true;  // the empty value that ends a group
            }
            return true;
        });
        return;
    }
    // With firstOnly, the names whose first group has gone by: bits of one
    // word for the usual few names.
    const bool few = wanted->count() <= 64;
    std::uint64_t doneBits = 0;
    std::vector<bool> doneMany;
    int left = wanted->count();
    if (firstOnly && !few) doneMany.assign(std::size_t(left), false);
    auto done = [&](int i) { return few ? (doneBits >> i & 1) != 0 : bool(doneMany[std::size_t(i)]); };
    int at = -1;  // the number of the group's name among those wanted
    std::string_view name;
    base::wantedGroupsEach(
        own, text.size(), *wanted,
        [&](int number, std::string_view groupName) {
            if (firstOnly && done(number)) return false;
            at = number;
            name = groupName;
            return true;
        },
        [&](std::string_view value) { List.propTake(name, value); },
        [&] {  // false when nothing more is wanted
            if (!firstOnly) return true;
            if (few)
                doneBits |= std::uint64_t(1) << at;
            else
                doneMany[std::size_t(at)] = true;
            return --left > 0;
        });
}

// Reads a record's blocks along h12 into a text, one block per request of
// the text reader or all of them at once. Past the first few blocks it
// remembers where it has been, so that a cycle in a damaged chain ends the
// read.
class TOmBase::Reader {
public:
    Reader(TOmBase& base, std::uint32_t first, std::string& text)
        : base_(base), next_(first), text_(text.erase(), &Reader::more, this) {}

    base::RecordTextReader& text() { return text_; }
    bool failed() const { return failed_; }
    // The whole record; false when a read failed.
    bool readAll(std::string& text) {
        while (more(this, text)) {
        }
        return !failed_;
    }

private:
    static constexpr std::uint32_t kUnwatched = 16;

    static bool more(void* self, std::string& text) {
        auto& r = *static_cast<Reader*>(self);
        if (r.next_ == 0 || r.failed_) return false;
        if (++r.blocks_ > kUnwatched && !r.seen_.insert(r.next_).second) {
            r.base_.damaged(Step::ReadHeader);
            r.failed_ = true;
            return false;
        }
        // Straight from the read window where it holds the whole block.
        const char* bytes = r.base_.blockPeek(r.next_);
        char block[base::kMaxBlockSize];
        if (!bytes) {
            if (!r.base_.readBlockBytes(r.next_, r.base_.BlockSize(), block)) {
                r.failed_ = true;
                return false;
            }
            bytes = block;
        }
        text.append(bytes + base::kBlockHeaderSize, r.base_.DataSize());
        r.next_ = BlockHeader::load(bytes).nextBlock;
        return true;
    }

    TOmBase& base_;
    std::uint32_t next_;
    std::uint32_t blocks_ = 0;
    std::unordered_set<std::uint32_t> seen_;
    bool failed_ = false;
    base::RecordTextReader text_;
};

TOmBase::TOmBase() : signature_(padded(base::kSignature, base::kSignatureField)) {}

TOmBase::~TOmBase() {
    if (openState_ != 0) BaseClose();
}

void TOmBase::SignatureSet(std::string_view Text) {
    signature_ = padded(Text, base::kSignatureField);
}

void TOmBase::BlockSizeSet(int Size) {
    blockSize_ = base::clampBlockSize(Size);
}

std::string TOmBase::HoldLeftText() {
    return "\rЗакрыт доступ к Базе Данных!\r\rЕсли ошибка возникла после сбоя программы, то\rдля восстановления "
           "доступа нажмите \"Разрешить\".\r"_cp;
}

// ---------------------------------------------------------------- header level

HeldFile TOmBase::held() {
    return HeldFile(*this, baseKind());
}

void TOmBase::logResult(std::string_view operation, bool result) {
    LogWrite(kDbTraceLevel, "OmBase: " + std::string(operation) + "=" + (result ? "True" : "False"));
}

// Takes over what the header of the open file says. The block area is
// counted in whole blocks: a torn last block is never read, and new blocks
// start after it.
void TOmBase::headerTake(const std::string& header) {
    signature_ = header.substr(0, base::kSignatureField);
    blockSize_ = base::clampBlockSize(base::loadU32(header.data() + base::kBlockSizeOffset));
    stamp_.BytesSet(std::string_view(header).substr(base::kStampOffset, base::kStampSize));
    openStamp_.Assign(stamp_);
    std::uint64_t area = static_cast<std::uint64_t>(std::max<std::int64_t>(Size() - base::kHeaderSize, 0));
    areaEnd_ = area / blockSize_ * blockSize_;
    newBlockAt_ = (area + blockSize_ - 1) / blockSize_ * blockSize_;
    current_ = 0;
    walk_ = 0;
    editReady_ = false;
    writeFailed_ = false;
    tornLeft_ = false;
    ownWritesKnown_ = true;
    ownWrites_.clear();
    freeDamaged_ = false;
    chainKnown_ = true;
    learning_ = false;
    windows_.clear();
}

bool TOmBase::peekHeader(std::string& header) {
    if (!held().peek(header)) return false;
    FileClose();
    return true;
}

bool TOmBase::BaseCreate(bool replace) {
    LogWrite(kDbTraceLevel, "OmBase: BaseCreate...");
    stamp_.NowSet();
    std::string content = signature_;
    content.resize(base::kHeaderSize + blockSize_, '\0');
    base::storeU32(content.data() + base::kBlockSizeOffset, blockSize_);
    content.replace(base::kStampOffset, base::kStampSize, stamp_.BytesGet());
    const HeldFile::Made made = held().create(content, replace);
    createFoundExisting_ = made == HeldFile::Made::Existing;
    const bool ok = made == HeldFile::Made::Filled;
    LogWrite(kDbTraceLevel, "OmBase: BaseCreate Done");
    return ok;
}

// A hold byte left set by a writer that stopped is released only at the
// user's word; the file is then mended, and its stamp moves on so that every
// other instance notices what the stopped writer changed.
bool TOmBase::BaseOpen() {
    LogWrite(kDbTraceLevel, "OmBase: BaseOpen...");
    current_ = 0;
    std::string header;
    const HeldOpen opened = held().open(header);
    holdLeftKept_ = opened == HeldOpen::LeftHoldKept;
    const bool ok = isOpen(opened);
    if (ok) {
        headerTake(header);
        openState_ = base::kHoldOpen;
    }
    if (opened == HeldOpen::LeftHoldReleased) {
        stampChange();
        BaseMend();
    }
    LogWrite(kDbTraceLevel, "OmBase: BaseOpen Done");
    return ok;
}

// A write that failed may have left the file half changed; with the hold
// released no later open would know, so the file is mended before it is.
// When the mend's own writes fail too, the hold byte stays set and the file
// is let go: the next opener releases it and mends what is left.
bool TOmBase::BaseClose() {
    LogWrite(kDbTraceLevel, "OmBase: BaseClose...");
    editReady_ = false;
    bool keepHold = false;
    if (writeFailed_ && openState_ != 0) {
        writeFailed_ = false;
        BaseMend();
        keepHold = writeFailed_ || tornLeft_;
        writeFailed_ = false;
    }
    bool ok = held().close(stamp_.BytesGet(), openStamp_.BytesGet(), keepHold);
    windows_.clear();
    if (ok || !IsOpen()) openState_ = 0;
    LogWrite(kDbTraceLevel, "OmBase: BaseClose Done");
    return ok;
}

bool TOmBase::BaseCheckHeader() {
    LogWrite(kDbTraceLevel, "OmBase: BaseCheckHeader...");
    std::string header;
    bool ok = peekHeader(header) && isBase(header);
    logResult("BaseCheckHeader", ok);
    LogWrite(kDbTraceLevel, "OmBase: BaseCheckHeader Done");
    return ok;
}

bool TOmBase::BaseStampRead() {
    LogWrite(kDbTraceLevel, "OmBase: BaseStampRead...");
    std::string header;
    bool ok = peekHeader(header);
    if (ok && !isBase(header)) {
        held().notOursBox();
        ok = false;
    }
    if (ok) {
        stamp_.BytesSet(std::string_view(header).substr(base::kStampOffset, base::kStampSize));
        LogWrite(kDbTraceLevel, "OmBase: BaseStampRead=" + stamp_.Text());
    }
    LogWrite(kDbTraceLevel, "OmBase: BaseStampRead Done");
    return ok;
}

bool TOmBase::BaseHoldCheck() {
    LogWrite(kDbTraceLevel, "OmBase: BaseHoldCheck...");
    std::string header;
    bool ok = peekHeader(header) && isBase(header) && held().holdOf(header) != base::kHoldFree;
    logResult("BaseHoldCheck", ok);
    LogWrite(kDbTraceLevel, "OmBase: BaseHoldCheck Done");
    return ok;
}

// Like the release inside BaseOpen: the file is mended and gets a new stamp.
bool TOmBase::BaseHoldFree() {
    LogWrite(kDbTraceLevel, "OmBase: BaseHoldFree...");
    current_ = 0;
    std::string header;
    bool ok = held().peek(header);
    if (ok && !isBase(header)) {
        FileClose();
        held().notOursBox();
        ok = false;
    }
    if (ok) {
        headerTake(header);
        if (held().holdOf(header) == base::kHoldFree) {
            FileClose();
        } else {
            openState_ = base::kHoldOpen;
            stampChange();
            BaseMend();
            ok = BaseClose();
        }
    }
    logResult("BaseHoldFree", ok);
    LogWrite(kDbTraceLevel, "OmBase: BaseHoldFree Done");
    return ok;
}

// A compacted copy: the same records in the same order, without free blocks.
bool TOmBase::BaseCopyTo(const std::string& TargetName) {
    std::uint32_t saved = current_;
    TOmBase target;
    target.SignatureSet(signature_);
    target.BlockSizeSet(blockSize_);
    target.FileNameSet(TargetName);
    bool ok = target.BaseCreate(true) && target.BaseOpen();
    if (ok) {
        current_ = 0;
        walk_ = 0;
        while (ok && RecordNext()) {
            ok = RecordRead();
            target.PropListTake(*this);
            ok = ok && target.RecordAppend();
        }
    }
    bool closed = target.OpenState() == 0 || target.BaseClose();
    current_ = saved;
    walk_ = 0;
    return ok && Error().Ok() && closed;
}

// ----------------------------------------------------------------- block level

bool TOmBase::ask(Step step) {
    static const std::string kTexts[] = {
        "",
        "\rОшибка поиска системной строки!\r"_cp,
        "\rОшибка позиционирования!\r"_cp,
        "\rОшибка чтения заголовка записи!\r"_cp,
        "\rОшибка чтения данных записи!\r"_cp,
        "\rОшибка сохранения заголовка записи!\r"_cp,
        "\rОшибка сохранения данных записи!\r"_cp,
    };
    std::string text = kTexts[static_cast<int>(step)] + FileName() + "\r";
    return !boxGaveUp(MessageRetryAbort(baseKind().caption, text, "Повтор"_cp, "Отмена"_cp));
}

// The file's own structure is wrong (a cycle, a block in two chains, a link
// that does not lead back): the step fails like a read, and retrying cannot
// mend it.
bool TOmBase::damaged(Step step) {
    Error().Add(feRead);
    while (ask(step)) {
    }
    return false;
}

bool TOmBase::blockWhole(std::uint32_t pos) const {
    return pos % blockSize_ == 0 && std::uint64_t(pos) + blockSize_ <= areaEnd_;
}

// Distinct blocks the file can hold: no chain is longer.
std::uint32_t TOmBase::blockCount() const {
    return static_cast<std::uint32_t>(newBlockAt_ / blockSize_);
}

// One read at a file offset; the step that failed, or None.
TOmBase::Step TOmBase::readAt(std::int64_t offset, std::size_t count, char* out) {
    Error().Mask(~kSeekReadWrite);  // every block step starts afresh
    if (Error().Failed()) return Step::ReadHeader;
    std::size_t got = windows_.read(*this, offset, count, out);
    if (got == count) return Step::None;
    Error().Add(feRead);
    return got < base::kBlockHeaderSize ? Step::ReadHeader : Step::ReadData;
}

// Reads the first `count` bytes of the block at pos, asking on failure. A
// position that names no whole block of the file fails like a seek.
bool TOmBase::readBlockBytes(std::uint32_t pos, std::size_t count, char* out) {
    const Step seekFailed = pos == 0 ? Step::SeekSystem : Step::Seek;
    for (;;) {
        Step failed = seekFailed;
        if (blockWhole(pos))
            failed = readAt(base::kHeaderSize + std::int64_t(pos), count, out);
        else
            Error().Add(feSeek);
        if (failed == Step::None) return true;
        if (!ask(failed == Step::Seek ? seekFailed : failed)) return false;
    }
}

// The block at pos as a read window holds it, or null (readBlockBytes then
// reads it, with its boxes).
const char* TOmBase::blockPeek(std::uint32_t pos) {
    Error().Mask(~kSeekReadWrite);
    if (!blockWhole(pos) || Error().Failed()) return nullptr;
    const char* bytes = windows_.peek(*this, base::kHeaderSize + std::int64_t(pos), std::size_t(blockSize_));
    if (!bytes) Error().Mask(~kSeekReadWrite);
    return bytes;
}

bool TOmBase::readHeader(std::uint32_t pos, BlockHeader& head) {
    char bytes[base::kBlockHeaderSize];
    if (!readBlockBytes(pos, sizeof bytes, bytes)) return false;
    head = BlockHeader::load(bytes);
    return true;
}

bool TOmBase::writeAt(std::int64_t offset, std::string_view bytes, Step failure) {
    // A write may relink the chain: a block a walk met may now stand
    // elsewhere in it, so a walk going on from here watches anew.
    nextWatch_ = {};
    prevWatch_ = {};
    bool partOut = false;
    for (;;) {
        Error().Mask(~kSeekReadWrite);
        Step failed = Step::Seek;
        if (Error().Ok()) {
            partOut |= WriteAt(offset, bytes) > 0;
            failed = Error().Ok() ? Step::None : failure;
        }
        if (failed == Step::None) break;
        if (failed == Step::Seek && offset < base::kHeaderSize + blockSize_) failed = Step::SeekSystem;
        if (!ask(failed)) {
            writeFailed_ = true;
            if (partOut && !writtenBack(offset, bytes.size())) tornLeft_ = true;
            windows_.clear();
            newBlocksUnclaim();
            return false;
        }
    }
    windows_.wrote(offset, bytes);
    ++writes_;
    return true;
}

// A write given up after a part of it went out would leave what it covers
// half new, which no check of the file can tell from a record: the bytes go
// back as the windows held them before it. Past the block area there is
// nothing to put back (new blocks, which no chain reaches). False when the
// windows do not hold them all or the write back fails too.
bool TOmBase::writtenBack(std::int64_t offset, std::size_t size) {
    const std::int64_t areaEnd = base::kHeaderSize + std::int64_t(areaEnd_);
    if (offset >= areaEnd) return true;
    std::string was(std::min<std::size_t>(size, std::size_t(areaEnd - offset)), '\0');
    if (!windows_.held(offset, was.size(), was.data())) return false;
    return triedThrice(*this, [&] {
        Error().Mask(~kSeekReadWrite);
        return WriteAt(offset, was) == was.size();
    });
}

// New blocks past the last one written that the given-up operation had
// claimed hold nothing: the next new block of this open takes their place
// (or that of a block torn at the end, which no chain reaches either), or
// the file would go on after blocks of zeros that no chain reaches.
void TOmBase::newBlocksUnclaim() { newBlockAt_ = std::min(newBlockAt_, areaEnd_); }

bool TOmBase::writeHeader(LoadedBlock& block) {
    if (!writeAt(base::kHeaderSize + std::int64_t(block.pos), block.head.bytes(), Step::WriteHeader)) return false;
    block.headChanged = false;
    return true;
}

// A changed header and changed data go out in one write: a block is never
// left with one of them new and the other old.
bool TOmBase::writeBlock(LoadedBlock& block) {
    if (!block.dataChanged) return !block.headChanged || writeHeader(block);
    std::int64_t at = base::kHeaderSize + std::int64_t(block.pos);
    std::string bytes;
    if (block.headChanged)
        bytes = block.head.bytes() + block.data;
    else
        at += base::kBlockHeaderSize;
    if (!writeAt(at, block.headChanged ? std::string_view(bytes) : std::string_view(block.data),
                 block.headChanged ? Step::WriteHeader : Step::WriteData))
        return false;
    block.headChanged = block.dataChanged = false;
    areaEnd_ = std::max<std::uint64_t>(areaEnd_, std::uint64_t(block.pos) + blockSize_);
    return true;
}

// Writes the header of a block whose only change is a link.
bool TOmBase::writeLink(std::uint32_t pos, const BlockHeader& head) {
    LoadedBlock block;
    block.pos = pos;
    block.head = head;
    return writeHeader(block);
}

// The system block is the head of the free chain and, for the first record,
// its predecessor too: each role writes only its own link into it, over the
// system block as the file holds it now.
bool TOmBase::writeSystem(std::uint32_t BlockHeader::*link, std::uint32_t value) {
    BlockHeader system;
    if (!readHeader(0, system)) return false;
    system.*link = value;
    return writeLink(0, system);
}

// Whether pos is the first block of a record that the chain leads to: its
// predecessor (the system block for the first record) names it as next.
// False only when reading failed; `linked` gives the answer, `head` the
// block's header.
bool TOmBase::isLinkedRecord(std::uint32_t pos, bool& linked) {
    BlockHeader head;
    return isLinkedRecord(pos, linked, head);
}

bool TOmBase::isLinkedRecord(std::uint32_t pos, bool& linked, BlockHeader& head) {
    linked = false;
    if (!readHeader(pos, head)) return false;
    if (head.prevBlock != 0 || head.prevRecord == pos) return true;
    if (head.prevRecord != 0 && !blockWhole(head.prevRecord)) return true;
    BlockHeader before;
    if (!readHeader(head.prevRecord, before)) return false;
    linked = before.nextRecord == pos;
    return true;
}

// ------------------------------------------------------------------ navigation

bool TOmBase::BlockSeek(std::uint32_t Position) {
    bool linked = true;
    if (Position == 0) {
        BlockHeader head;
        if (!readHeader(0, head)) return false;
    } else if (!isLinkedRecord(Position, linked)) {
        return false;
    }
    if (!linked) return false;
    current_ = Position;
    walk_ = 0;
    return true;
}

// Steps of a walk that started at the system block and has not left the
// chain since. A walk that comes back to a block it met is a loop (the
// step fails before it is learnt), and a link
// that names no whole block of the file is damage the next read reports:
// the walk learns nothing.
void TOmBase::learnStep(std::uint32_t from, std::uint32_t to) {
    if (!blockWhole(to)) {
        learning_ = false;
        return;
    }
    if (from == 0) {
        learnt_ = {};
        learnt_.fit(std::uint32_t(blockSize_));
        learnt_.walkStart(blockCount());
        learntCodes_.clear();
        learntSteps_ = 0;
        learning_ = true;
    } else if (!learning_ || from != learntTo_ || learntSteps_ >= std::int64_t(blockCount())) {
        learning_ = false;
        return;
    }
    learnt_.walkAdd(to);
    learntTo_ = to;
    ++learntSteps_;
}

// The walk stands on the last record: what it learnt is the whole chain.
void TOmBase::learnEnd(std::uint32_t at) {
    if (!learning_ || at != learntTo_) return;
    learning_ = false;
    if (predecessorsTaken_) {  // a write's own walk: the write puts them back
        predecessors_ = std::move(learnt_);
    } else {
        learnt_.lookupBuild();  // a listing's removes ask many times
        base::ChainHints::process().predecessorsPut(FileName(), std::move(learnt_));
    }
    learnt_ = {};
    // A walk that read only some records (a search) leaves the last
    // listing's codes: the records before one here would be miscounted.
    constexpr int kUncoded = 8;  // the system records, which hold no code
    if (!learntCodes_.empty() && learntCodes_.count() + kUncoded >= learntSteps_)
        base::ChainHints::process().listedPut(FileName(), std::move(learntCodes_));
    learntCodes_.clear();
    hints().lastRecordSet(FileName(), at);  // the next append starts there
}

// A record the walk reads, as a list is filled: its code under the first
// property the standard index keys, as the index takes it.
void TOmBase::learnCode() {
    static constexpr std::string_view kItem = "К"_cpv, kGroup = "Г"_cpv;
    if (!learning_ || current_ != learntTo_ || learntCodes_.last() == current_) return;
    for (const Prop& p : props())
        if (p.name == kItem || p.name == kGroup) {
            learntCodes_.add(p.name, p.value, current_, learntSteps_);
            return;
        }
}

bool TOmBase::RecordFirst() {
    BlockHeader system;
    if (!readHeader(0, system) || system.nextRecord == 0) return false;
    current_ = system.nextRecord;
    walk_ = 0;
    learnStep(0, current_);
    return true;
}

bool TOmBase::RecordNext() {
    BlockHeader head;
    if (!readHeader(current_, head)) return false;
    if (head.nextRecord == 0) {
        learnEnd(current_);
        return false;
    }
    if (walk_ == 0 || !nextWatch_.follows(current_)) nextWatch_.start(current_);
    if (walk_ >= std::int64_t(blockCount()) || nextWatch_.loops(head.nextRecord)) return damaged(Step::ReadHeader);
    learnStep(current_, head.nextRecord);
    current_ = head.nextRecord;
    ++walk_;
    return true;
}

bool TOmBase::RecordPrev() {
    BlockHeader head;
    if (current_ == 0 || !readHeader(current_, head) || head.prevRecord == 0) return false;
    if (walk_ == 0 || !prevWatch_.follows(current_)) prevWatch_.start(current_);
    if (-walk_ >= std::int64_t(blockCount()) || prevWatch_.loops(head.prevRecord)) return damaged(Step::ReadHeader);
    current_ = head.prevRecord;
    --walk_;
    return true;
}

// Starts from the remembered last record when the chain still leads there.
bool TOmBase::lastRecordFromHint() {
    std::uint32_t hint = hints().lastRecord(FileName());
    bool linked = false;
    if (hint == 0 || !blockWhole(hint) || !isLinkedRecord(hint, linked) || !linked) return false;
    current_ = hint;
    walk_ = 0;
    return true;
}

// Without a hint (the first append of a process), the walk starts from a
// record near the file's end, where appends put their blocks: the last
// block there that is a record's first block and that its predecessor links
// to, the same test an index's position passes. That a predecessor names a
// record does not make it part of the chain: a cut link leaves the records
// after it naming each other. So the record must also be one the process
// learnt the chain reaches, or lead back to one in a few steps; otherwise,
// and when none is near, the walk starts from the first record, and an
// append goes where every listing finds it. A remove's walk that stopped
// short of the end goes on to it first: the chain is then walked once.
bool TOmBase::lastRecordNearEnd() {
    if (predecessors_.frontier() != 0 && !predecessorsWalkOn(0) && Error().Failed()) return false;
    constexpr std::uint64_t kNearEnd = 64 * 1024;  // bytes of blocks looked at
    const std::uint64_t blocks = areaEnd_ / blockSize_;
    const std::uint64_t looked = std::min<std::uint64_t>(blocks == 0 ? 0 : blocks - 1, kNearEnd / blockSize_);
    for (std::uint64_t back = 1; back <= looked; ++back) {
        const auto pos = static_cast<std::uint32_t>((blocks - back) * blockSize_);
        bool linked = false;  // not for a record's later block or a free one
        if (!isLinkedRecord(pos, linked)) return false;
        if (!linked) continue;
        BlockHeader head;
        std::uint32_t known = 0;
        if (!readHeader(pos, head)) return false;
        if (!(predecessors_.find(pos, known) && known == head.prevRecord) && !reachedFromKnown(pos, head.prevRecord))
            return false;
        current_ = pos;
        walk_ = 0;
        return true;
    }
    return false;
}

// A walk that stopped at a failure has not found the last record. Nor has
// one that ends on a block whose back link does not lead to the record
// before it, such as the head of the free chain that a damaged forward link
// names: a record appended after it would be linked to itself.
bool TOmBase::RecordLast() {
    if (!lastRecordFromHint() && !lastRecordNearEnd() && !RecordFirst()) return false;
    while (RecordNext()) {
    }
    if (Error().Failed()) return false;
    bool linked = false;
    if (!isLinkedRecord(current_, linked)) return false;
    if (!linked) return damaged(Step::ReadHeader);
    hints().lastRecordSet(FileName(), current_);
    return true;
}

bool TOmBase::RecordGo(int N) {
    current_ = 0;
    walk_ = 0;
    for (int i = 0; i < N; ++i)
        if (!RecordNext()) return false;
    return true;
}

// --------------------------------------------------------------------- readers

bool TOmBase::RecordValueRead(std::string_view Name, std::string& Values) {
    Values.clear();
    Reader reader(*this, current_, textBuffer_);
    std::string_view name, value;
    while (reader.text().name(name)) {
        bool match = name == Name;
        for (bool first = true; reader.text().value(value); first = false) {
            if (!match) continue;
            if (!first) Values += '\0';
            Values += value;
        }
        if (match) return !reader.failed();
    }
    return false;
}

bool TOmBase::RecordNameFind(std::string_view Names, std::string& Name, std::string& Values) {
    std::vector<std::string_view> names = nameList(Names);
    Name.clear();
    Values.clear();
    Reader reader(*this, current_, textBuffer_);
    std::string_view name, value;
    while (reader.text().name(name)) {
        bool match = listed(names, name);
        if (match) Name = name;
        for (bool first = true; reader.text().value(value); first = false) {
            if (!match) continue;
            if (!first) Values += '\0';
            Values += value;
        }
        if (match) return !reader.failed();
    }
    return false;
}

bool TOmBase::RecordFind(std::string_view Name, std::string_view Value) {
    bool single = Value.find('\0') == std::string_view::npos;
    std::string values;
    while (RecordNext()) {
        if (RecordValueRead(Name, values) && single && values == Value) return true;
        if (Error().Failed()) return false;
    }
    return false;
}


bool TOmBase::RecordRead() {
    editReady_ = false;
    if (current_ == 0) return false;
    Reader reader(*this, current_, textBuffer_);
    bool ok = reader.readAll(textBuffer_);
    parseText(*this, textBuffer_, nullptr, false);
    if (ok) learnCode();
    return ok;
}

bool TOmBase::RecordTextRead(std::string& Text) {
    if (current_ == 0) {
        Text.clear();
        return false;
    }
    Reader reader(*this, current_, Text);
    return reader.readAll(Text);
}

std::string_view TOmBase::TextPad(std::string& Text) {
    const std::size_t size = Text.size();
    Text.append(base::TextStore::kPad, '\0');
    return std::string_view(Text.data(), size);
}

void TOmBase::RecordTextParse(PropList& List, std::string_view Text) {
    parseText(List, Text, nullptr, false);
}

bool TOmBase::RecordReadPart(std::string_view Names, bool FirstOnly) {
    editReady_ = false;
    if (current_ == 0) return false;
    if (!partWanted_ || Names != partNames_) {
        partNames_.assign(Names);
        partWanted_ = std::make_unique<NameTable>(nameList(partNames_));
    }
    Reader reader(*this, current_, textBuffer_);
    bool ok = reader.readAll(textBuffer_);
    parseText(*this, textBuffer_, partWanted_.get(), FirstOnly);
    if (ok) learnCode();
    return ok;
}

// The stamp written at close must differ from the one read at open, so that
// every cache and index of the file notices the change; and each change of
// an open differs from the one before it, so that what an index took from
// a write that failed is no proof of the file a later mend of the same open
// leaves.
void TOmBase::stampChange() {
    const TD_Class last = stamp_.Compare(openStamp_) > 0 ? stamp_ : openStamp_;
    stamp_.NowSetAfter(last);
}

}  // namespace om
