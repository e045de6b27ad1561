// TOmBase::BaseMend: what a writer that stopped midway or a bad link leaves
// behind, set right by the forward links of the record chain, which every
// write keeps true at every step. Runs after a hold left set is released and
// in the base check.
//
// Blocks no chain reaches are given up only when they form no whole record:
// a record the chain lost (a forward link that skips it, a remove stopped
// after unlinking it, an append stopped before linking it) is linked back in.
//
// The mend costs what its chains reach and what it changes: it keeps who
// owns a block only near blocks it reached, passes over the holes of a
// sparse file, and leaves a block of no chain that holds only zeros as it is,
// so that a file grown sparse stays so.
#include <algorithm>
#include <array>
#include <unordered_map>

#include "ChainHints.h"
#include "DbLog.h"
#include "OmBase.h"

namespace om {

using base::BlockHeader;

namespace {

// Who a block belongs to.
enum Owner : std::uint8_t { kNobody = 0, kRecord = 1, kFree = 2 };

bool holdsOnlyZeros(const char* bytes, std::size_t count) {
    return std::all_of(bytes, bytes + count, [](char c) { return c == '\0'; });
}

}  // namespace

// Who each block of the file belongs to, kept by pages of blocks that the
// mend reached: a block of a page never touched belongs to nobody.
class TOmBase::Owners {
public:
    Owners(std::uint64_t areaEnd, int blockSize) : blocks_(areaEnd / blockSize), blockSize_(blockSize) {}

    // Blocks the file holds whole.
    std::uint64_t blocks() const { return blocks_; }
    Owner of(std::uint32_t pos) const {
        const auto page = pages_.find(number(pos) / kPage);
        return page == pages_.end() ? kNobody : Owner(page->second[number(pos) % kPage]);
    }
    void set(std::uint32_t pos, Owner who) { pages_[number(pos) / kPage][number(pos) % kPage] = who; }

private:
    static constexpr std::uint32_t kPage = 4096;  // blocks
    std::uint32_t number(std::uint32_t pos) const { return pos / std::uint32_t(blockSize_); }

    std::uint64_t blocks_;
    int blockSize_;
    std::unordered_map<std::uint32_t, std::array<std::uint8_t, kPage>> pages_;
};

bool TOmBase::BaseMend() {
    LogWrite(kDbTraceLevel, "OmBase: BaseMend...");
    ownWritesKnown_ = false;
    Owners owner(areaEnd_, blockSize_);
    bool whole = false;
    int mended = 0;
    if (owner.blocks() > 0) {
        owner.set(0, kRecord);
        std::uint32_t last = 0;
        whole = mendRecords(owner, mended, last);
        bool freeOk = Error().Ok() && mendFreeChain(owner, mended);
        if (whole && freeOk && recoverRecords(owner, last, mended)) reclaimLost(owner, mended);
    }
    chainKnown_ = false;
    learning_ = false;
    cutTornEnd(mended);
    if (mended > 0) {
        stampChange();
        LogWrite(kDbTraceLevel, "OmBase: BaseMend: " + IntToText(mended) + " mended in " + FileName());
    }
    logResult("BaseMend", whole && Error().Ok());
    LogWrite(kDbTraceLevel, "OmBase: BaseMend Done");
    return whole && Error().Ok();
}

// Walks the record chain forward; a back link that disagrees is set right.
// False when the chain or a record's blocks are broken (or a read failed).
bool TOmBase::mendRecords(Owners& owner, int& mended, std::uint32_t& last) {
    BlockHeader system;
    if (!readHeader(0, system)) return false;
    std::uint32_t before = 0;
    for (std::uint32_t rec = system.nextRecord; rec != 0;) {
        BlockHeader head;
        if (!blockWhole(rec) || owner.of(rec) != kNobody || !readHeader(rec, head) || head.prevBlock != 0)
            return false;
        if (head.prevRecord != before) {
            head.prevRecord = before;
            if (!writeLink(rec, head)) return false;
            ++mended;
        }
        owner.set(rec, kRecord);
        std::uint32_t last = rec;
        for (std::uint32_t pos = head.nextBlock; pos != 0;) {
            BlockHeader block;
            if (!blockWhole(pos) || owner.of(pos) != kNobody || !readHeader(pos, block)) return false;
            if (block.prevBlock != last || block.prevRecord != 0 || block.nextRecord != 0) return false;
            owner.set(pos, kRecord);
            last = pos;
            pos = block.nextBlock;
        }
        before = rec;
        rec = head.nextRecord;
    }
    base::ChainHints::process().lastRecordSet(FileName(), before);
    last = before;
    return true;
}

// Cuts the free chain before its first member that is not free. False only
// when a read or write failed.
bool TOmBase::mendFreeChain(Owners& owner, int& mended) {
    BlockHeader system;
    if (!readHeader(0, system)) return false;
    std::uint32_t before = 0;
    BlockHeader beforeHead;
    for (std::uint32_t pos = system.nextBlock; pos != 0;) {
        BlockHeader head;
        bool free = blockWhole(pos) && owner.of(pos) == kNobody;
        if (free && !readHeader(pos, head)) return false;
        if (!free || !looksFree(pos, head, before, system)) {
            LogWrite(kDbTraceLevel, "OmBase: BaseMend: free chain cut before block " + IntToText(pos));
            beforeHead.nextBlock = 0;
            if (!(before == 0 ? writeSystem(&BlockHeader::nextBlock, 0) : writeLink(before, beforeHead))) return false;
            ++mended;
            break;
        }
        owner.set(pos, kFree);
        before = pos;
        beforeHead = head;
        pos = head.nextBlock;
    }
    freeDamaged_ = false;
    base::ChainHints::process().damageGone(FileName());
    return true;
}

// Whether the unreached block `first` starts a whole record: a first block
// with a back link to a record, which no freed block carries; blocks of no
// chain, each linking back to the one before; and a record text as a write
// makes it, which ends in its last block: at least one group, each with a
// value and named otherwise than the group before it (a write puts a run of
// equal names into one group). `blocks` gets its blocks.
//
// The back link is what makes a record of blocks no chain reaches: a write
// puts a new record's first block out after all its other blocks, so blocks
// taken from the free chain that a stopped append never wrote, which look
// just like a record's later blocks, never stand behind a first block. The
// text's form turns away most such blocks left by a writer that put the
// first block out first: their old text starts a group again mid-record.
bool TOmBase::wholeRecordAt(std::uint32_t first, const Owners& owner, std::vector<std::uint32_t>& blocks) {
    blocks.clear();
    BlockHeader head;
    if (!readHeader(first, head)) return false;
    if (head.prevBlock != 0 || head.prevRecord == 0 || head.prevRecord == first) return false;
    std::string text;
    for (std::uint32_t pos = first;;) {
        blocks.push_back(pos);
        std::string block(blockSize_, '\0');
        if (!readBlockBytes(pos, blockSize_, block.data())) return false;
        text.append(block, base::kBlockHeaderSize);
        const std::uint32_t next = BlockHeader::load(block.data()).nextBlock;
        if (next == 0) break;
        BlockHeader after;
        if (blocks.size() >= owner.blocks() || !blockWhole(next) || owner.of(next) != kNobody ||
            !readHeader(next, after) || after.prevBlock != pos || after.prevRecord != 0 || after.nextRecord != 0)
            return false;
        pos = next;
    }
    base::RecordTextReader tokens(text);
    std::string_view name, value, before;
    bool groups = false;
    while (tokens.name(name)) {
        int values = 0;
        while (tokens.value(value)) ++values;
        if (values == 0 || name == before) return false;
        before = name;
        groups = true;
    }
    const std::size_t lastStart = (blocks.size() - 1) * std::size_t(DataSize());
    return !tokens.truncated() && groups && tokens.consumed() > lastStart;
}

// Calls visit(pos), in file order, for each block after the system block
// that no chain reached and that may hold something: a hole the file
// system reports holds only zeros. False when visit gave false.
template <class Visit>
bool TOmBase::unreachedEach(const Owners& owner, Visit visit) {
    TOmHandleStream* file = Stream();
    if (!file) return false;
    // A link names a block by 32 bits: none further can belong to a chain.
    const std::uint64_t linkable = (std::uint64_t(1) << 32) / blockSize_ * blockSize_;
    const std::int64_t end = base::kHeaderSize + std::int64_t(std::min(areaEnd_, linkable));
    std::int64_t at = base::kHeaderSize + blockSize_;
    while (at < end) {
        const std::int64_t data = file->dataFrom(at);
        if (data < 0 || data >= end) break;
        const std::int64_t stretchEnd = std::min(std::max(file->holeFrom(data), data + 1), end);
        std::int64_t pos = (data - base::kHeaderSize) / blockSize_ * blockSize_;
        for (; base::kHeaderSize + pos < stretchEnd; pos += blockSize_)
            if (owner.of(std::uint32_t(pos)) == kNobody && !visit(std::uint32_t(pos))) return false;
        at = base::kHeaderSize + pos;
    }
    return true;
}

// Whole records that no chain reaches follow the last record, in file order:
// their own links first, then the one that makes them reachable.
bool TOmBase::recoverRecords(Owners& owner, std::uint32_t last, int& mended) {
    std::vector<std::uint32_t> found, blocks;
    const bool read = unreachedEach(owner, [&](std::uint32_t first) {
        if (!wholeRecordAt(first, owner, blocks)) return Error().Ok();
        for (std::uint32_t pos : blocks) owner.set(pos, kRecord);
        found.push_back(first);
        return true;
    });
    if (!read) return false;
    if (found.empty()) return true;
    for (std::size_t k = found.size(); k-- > 0;) {
        BlockHeader head;
        if (!readHeader(found[k], head)) return false;
        head.prevRecord = k == 0 ? last : found[k - 1];
        head.nextRecord = k + 1 < found.size() ? found[k + 1] : 0;
        if (!writeLink(found[k], head)) return false;
    }
    BlockHeader before;
    if (!readHeader(last, before)) return false;
    before.nextRecord = found.front();
    if (!(last == 0 ? writeSystem(&BlockHeader::nextRecord, found.front()) : writeLink(last, before))) return false;
    base::ChainHints::process().lastRecordSet(FileName(), found.back());
    LogWrite(0, "OmBase: BaseMend: " + IntToText(static_cast<int>(found.size())) + " records recovered in " +
                    FileName());
    ++mended;
    return true;
}

// Blocks that no chain reaches join the free chain: their headers first,
// then the link to them. A block of zeros is left as it is: it holds
// nothing, and a hole of the file stays one.
bool TOmBase::reclaimLost(const Owners& owner, int& mended) {
    std::vector<LoadedBlock> lost;
    char bytes[base::kMaxBlockSize];
    const bool read = unreachedEach(owner, [&](std::uint32_t pos) {
        if (!readBlockBytes(pos, std::size_t(blockSize_), bytes)) return false;
        if (holdsOnlyZeros(bytes, std::size_t(blockSize_))) return true;
        lost.emplace_back();
        lost.back().pos = pos;
        return true;
    });
    if (!read) return false;
    if (lost.empty()) return true;
    if (!givesPrepare() || freeDamaged_) return false;
    freeBlocks(std::move(lost));
    const std::size_t count = freed_.size();
    if (!writeFreed()) return false;
    freeChainWritten();
    LogWrite(kDbTraceLevel, "OmBase: BaseMend: " + IntToText(static_cast<int>(count)) + " unreached blocks freed");
    ++mended;
    return true;
}

// A block torn at the end of the file is in no chain and never read. Each
// try of the cut starts afresh, and a cut that fails leaves no flag behind:
// the torn block stays out of reach (new blocks go after it) and the rest
// of the open goes on.
bool TOmBase::cutTornEnd(int& mended) {
    const std::int64_t whole = base::kHeaderSize + std::int64_t(areaEnd_);
    if (Size() <= whole) return true;
    const bool cut = triedThrice(*this, [&] {
        Error().Mask(~(feSeek | feTruncate));
        Seek(whole);
        Truncate();
        return Error().Ok();
    });
    windows_.clear();
    if (!cut) {
        Error().Mask(~(feSeek | feTruncate));
        LogWrite(kDbTraceLevel, "OmBase: BaseMend: the torn end stays in " + FileName());
        return false;
    }
    newBlockAt_ = areaEnd_;
    ++mended;
    return true;
}

}  // namespace om
