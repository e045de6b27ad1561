// TOmBase: preparing and writing records. Before a write touches the file,
// the links it builds on are checked: the record's neighbours lead to it
// and it back to them, its predecessor is itself reached from the chain,
// and its blocks link back to each other; a remove, the one write that
// relinks records, also checks that the predecessor its back link names is
// the record the chain reaches it from, since unlinking it from another
// would cut off every record in between. What the process learnt of the
// chain answers that without a walk when it agrees with the links
// (ChainHints.h); the chain is walked only when it does not. A file that
// fails a check gets the read box and false, and nothing is written.
#include <algorithm>
#include <unordered_set>

#include "ChainHints.h"
#include "OmBase.h"

namespace om {

using base::BlockHeader;

// The previous record's first block (the system block before the first
// record) must name this record as next and be reached itself; the next
// record must name it as previous.
bool TOmBase::neighboursLoad(const BlockHeader& head) {
    prevRecord_ = LoadedBlock{};
    prevRecord_.pos = head.prevRecord;
    if (!readHeader(prevRecord_.pos, prevRecord_.head)) return false;
    if (prevRecord_.head.nextRecord != current_) return damaged(Step::ReadHeader);
    if (prevRecord_.pos != 0) {
        bool linked = false;
        if (!isLinkedRecord(prevRecord_.pos, linked)) return false;
        if (!linked) return damaged(Step::ReadHeader);
    }
    hasNext_ = head.nextRecord != 0;
    nextRecord_ = LoadedBlock{};
    nextRecord_.pos = head.nextRecord;
    if (!hasNext_) return true;
    if (!readHeader(nextRecord_.pos, nextRecord_.head)) return false;
    if (nextRecord_.head.prevRecord != current_ || nextRecord_.head.prevBlock != 0) return damaged(Step::ReadHeader);
    return true;
}

// What the process learnt of which record reaches which: after a mend of
// this open changed links, nothing.
void TOmBase::predecessorsTake() {
    learning_ = false;  // a walk that meets a write teaches nothing
    predecessors_ = base::ChainHints::process().predecessorsTake(FileName());
    if (!chainKnown_) predecessors_ = {};
    predecessors_.fit(std::uint32_t(blockSize_));
    predecessorsTaken_ = true;
}

// The chain from the system block as far as the record being removed: the
// records after it prove nothing about it. False only when a read failed;
// a walk that meets damage keeps what it reached.
bool TOmBase::predecessorsWalk() {
    predecessors_ = {};
    predecessors_.fit(std::uint32_t(blockSize_));
    predecessors_.walkStart(blockCount());
    BlockHeader head;
    if (!readHeader(0, head) || !walkOn(0, head, current_)) return false;
    chainKnown_ = true;
    return true;
}

// On from where the process's last walk stopped, as far as `target` (0: the
// chain's end), when that record still stands where the walk left it: a
// record's first block that its predecessor names as next, with the back
// link known of it. False when it does not, or a read failed (the file's
// flag says which).
bool TOmBase::predecessorsWalkOn(std::uint32_t target) {
    const std::uint32_t from = predecessors_.frontier();
    bool linked = false;
    BlockHeader head;
    std::uint32_t known = 0;
    if (from == 0 || !blockWhole(from) || !isLinkedRecord(from, linked, head) || !linked) return false;
    if (!predecessors_.find(from, known) || known != head.prevRecord) return false;
    predecessors_.walkResume(from);
    return walkOn(from, head, target);
}

// Takes the records after `from`, whose header is `head`, until it has
// taken `target` (where the walk stops, to go on from there later) or the
// chain ends. False only when a read failed.
bool TOmBase::walkOn(std::uint32_t from, BlockHeader head, std::uint32_t target) {
    base::LoopWatch watch;
    watch.start(from);
    for (std::uint32_t rec = head.nextRecord; rec != 0 && blockWhole(rec); rec = head.nextRecord) {
        if (watch.loops(rec)) break;  // a cycle
        predecessors_.walkAdd(rec);
        if (rec == target) {
            predecessors_.walkStop(rec);
            break;
        }
        if (!readHeader(rec, head)) return false;
    }
    return true;
}

// The record being removed is reached from the chain, and from the record
// its back link names (which names it as next: RecordEdit checked that).
// What the process knows decides when it agrees, or when the records before
// it lead back to a record it knows (another writer appended them, or
// removed the record it knew before this one). A record not known at all
// may lie past where the last walk stopped: the walk goes on from there.
// Otherwise, or when that does not find it, the chain is walked again from
// the system block, and that walk decides.
bool TOmBase::predecessorFromChain() {
    if (prevRecord_.pos == 0) return true;  // the first record: the system block leads to it
    std::uint32_t known = 0;
    const bool isKnown = predecessors_.find(current_, known);
    if (isKnown && known == prevRecord_.pos) return true;
    if (newerThanKnown()) return true;
    if (Error().Failed()) return false;
    if (!isKnown && predecessors_.frontier() != 0) {
        const bool walked = predecessorsWalkOn(current_);
        if (Error().Failed()) return false;
        if (walked && predecessors_.find(current_, known) && known == prevRecord_.pos) return true;
    }
    if (Error().Failed() || !predecessorsWalk()) return false;
    if (predecessors_.find(current_, known) && known == prevRecord_.pos) return true;
    return damaged(Step::ReadHeader);
}

// The record's back links, each agreeing with the forward link before it,
// lead in a few steps to a record the process knows, reached from where its
// back link names, or to the system block: the chain reaches the record
// along them. The records passed are learnt; a walk that stopped at the
// record they lead to goes on from the record now.
bool TOmBase::newerThanKnown() {
    return reachedFromKnown(current_, prevRecord_.pos);
}

// The same for the record at `record`, whose predecessor `before` names it.
bool TOmBase::reachedFromKnown(std::uint32_t record, std::uint32_t before) {
    constexpr int kSteps = 64;
    if (predecessors_.empty()) return false;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> passed{{record, before}};
    std::uint32_t rec = before;
    for (int step = 0; rec != 0; ++step) {
        BlockHeader head, prior;
        if (step == kSteps || !readHeader(rec, head) || head.prevBlock != 0) return false;
        if (head.prevRecord != 0 && !blockWhole(head.prevRecord)) return false;
        if (!readHeader(head.prevRecord, prior) || prior.nextRecord != rec) return false;
        std::uint32_t known = 0;
        if (predecessors_.find(rec, known)) {
            if (known != head.prevRecord) return false;
            break;
        }
        passed.emplace_back(rec, head.prevRecord);
        rec = head.prevRecord;
    }
    for (auto [at, from] : passed) predecessors_.set(at, from);
    if (rec != 0 && rec == predecessors_.frontier()) predecessors_.walkStop(record);
    return true;
}

// A walk that stopped at the record removed goes on from the one before it.
void TOmBase::chainUnlinked() {
    predecessors_.erase(current_);
    if (predecessors_.frontier() == current_) predecessors_.walkStop(prevRecord_.pos);
    if (hasNext_) predecessors_.set(nextRecord_.pos, prevRecord_.pos);
}

// Back to the process after a write; after a failed one nothing is known.
void TOmBase::predecessorsFollow(bool ok) {
    if (!ok) predecessors_ = {};
    base::ChainHints::process().predecessorsPut(FileName(), std::move(predecessors_));
    predecessors_ = {};
    predecessorsTaken_ = false;
}

// A record's blocks after the first link back to the block before them and
// carry no record links.
bool TOmBase::loadRecordBlocks(std::uint32_t first) {
    record_.clear();
    std::unordered_set<std::uint32_t> seen;
    for (std::uint32_t pos = first; pos != 0; pos = record_.back().head.nextBlock) {
        if (!seen.insert(pos).second) return damaged(Step::ReadHeader);
        LoadedBlock block;
        block.pos = pos;
        block.data.resize(blockSize_);
        if (!readBlockBytes(pos, blockSize_, block.data.data())) return false;
        block.head = BlockHeader::load(block.data.data());
        block.data.erase(0, base::kBlockHeaderSize);
        if (pos != first) {
            const BlockHeader& head = block.head;
            if (head.prevBlock != record_.back().pos || head.prevRecord != 0 || head.nextRecord != 0)
                return damaged(Step::ReadHeader);
        }
        record_.push_back(std::move(block));
    }
    return true;
}

// The record's blocks and its neighbours' first blocks are distinct.
bool TOmBase::rolesDisjoint() const {
    std::unordered_set<std::uint32_t> seen;
    for (const auto& block : record_)
        if (!seen.insert(block.pos).second) return false;
    if (prevRecord_.pos != 0 && !seen.insert(prevRecord_.pos).second) return false;
    return !hasNext_ || seen.insert(nextRecord_.pos).second;
}

bool TOmBase::RecordEdit() {
    editReady_ = false;
    if (current_ == 0) return false;
    BlockHeader head;
    if (!readHeader(current_, head)) return false;
    if (head.prevBlock != 0 || head.prevRecord == current_ || head.nextRecord == current_)
        return damaged(Step::ReadHeader);
    if (!neighboursLoad(head) || !loadRecordBlocks(current_)) return false;
    if (!rolesDisjoint()) return damaged(Step::ReadHeader);

    textBuffer_.clear();
    for (const auto& block : record_) textBuffer_ += block.data;
    parseText(*this, textBuffer_, nullptr, false);
    ownCount_ = record_.size();
    editReady_ = true;
    return true;
}

// The next block a record gains: a member taken from the free chain, or a
// new one at the end of the block area.
TOmBase::LoadedBlock TOmBase::newBlock(std::size_t& nextTaken) {
    LoadedBlock block;
    if (nextTaken < taken_.size()) {
        block.pos = taken_[nextTaken++];
    } else {
        block.pos = static_cast<std::uint32_t>(newBlockAt_);
        newBlockAt_ += blockSize_;
    }
    block.headChanged = true;
    block.dataChanged = true;
    return block;
}

// Cuts the text into the record's blocks: its own ones first, in chain
// order, then taken or new ones; blocks left over go to the free chain.
// False when reading the free chain failed; nothing is written yet.
bool TOmBase::placeText(const std::string& text) {
    const std::size_t dataSize = DataSize();
    const std::size_t pieces = (text.size() + dataSize - 1) / dataSize;
    taken_.clear();
    freed_.clear();
    if (pieces > ownCount_ && !takesPrepare(pieces - ownCount_)) return false;
    if (pieces < ownCount_ && !givesPrepare()) return false;
    std::vector<LoadedBlock> blocks;
    blocks.reserve(pieces);
    std::size_t nextTaken = 0;
    for (std::size_t i = 0; i < pieces; ++i) {
        if (i < ownCount_) {
            blocks.push_back(std::move(record_[i]));
        } else {
            blocks.push_back(newBlock(nextTaken));
            LoadedBlock& block = blocks.back();
            if (i == 0) {  // a new record: linked after the last one
                block.head.prevRecord = prevRecord_.pos;
                prevRecord_.head.nextRecord = block.pos;
                prevRecord_.headChanged = true;
            } else {
                LoadedBlock& before = blocks[i - 1];
                block.head.prevBlock = before.pos;
                before.head.nextBlock = block.pos;
                before.headChanged = true;
            }
        }
        LoadedBlock& block = blocks.back();
        const std::size_t at = i * dataSize;
        const std::size_t length = std::min(dataSize, text.size() - at);
        if (block.data.size() != dataSize || block.data.compare(0, length, text, at, length) != 0 ||
            block.data.find_first_not_of('\0', length) != std::string::npos) {
            block.data.assign(text, at, length);
            block.data.resize(dataSize, '\0');
            block.dataChanged = true;
        }
    }
    if (blocks.back().head.nextBlock != 0) {
        blocks.back().head.nextBlock = 0;
        blocks.back().headChanged = true;
    }
    std::vector<LoadedBlock> left;
    for (std::size_t i = pieces; i < ownCount_; ++i) left.push_back(std::move(record_[i]));
    freeBlocks(std::move(left));
    record_ = std::move(blocks);
    return true;
}

void TOmBase::unlinkRecord() {
    prevRecord_.head.nextRecord = hasNext_ ? nextRecord_.pos : 0;
    prevRecord_.headChanged = true;
    if (hasNext_) {
        nextRecord_.head.prevRecord = prevRecord_.pos;
        nextRecord_.headChanged = true;
    }
    freeBlocks(std::move(record_));
    record_.clear();
}

// Blocks that lie one after another in the file go out in one write, whole:
// a stop cannot fall between them, and new blocks at the end of the file
// cost one call. With lastFirst the runs go out from the record's end back
// to its start.
bool TOmBase::writeBlocks(std::size_t from, std::size_t to, bool lastFirst) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = from; i < to;) {
        std::size_t end = i + 1;
        while (end < to && record_[end].pos == record_[end - 1].pos + std::uint32_t(blockSize_)) ++end;
        runs.emplace_back(i, end);
        i = end;
    }
    if (lastFirst) std::reverse(runs.begin(), runs.end());
    for (const auto& [i, end] : runs) {
        bool changed = false;
        for (std::size_t k = i; k < end; ++k) changed |= record_[k].headChanged || record_[k].dataChanged;
        if (changed && !(end - i == 1 ? writeBlock(record_[i]) : writeRun(i, end))) return false;
    }
    return true;
}

bool TOmBase::writeRun(std::size_t from, std::size_t to) {
    std::string bytes;
    bytes.reserve((to - from) * blockSize_);
    for (std::size_t i = from; i < to; ++i) bytes += record_[i].head.bytes() + record_[i].data;
    if (!writeAt(base::kHeaderSize + std::int64_t(record_[from].pos), bytes, Step::WriteData)) return false;
    for (std::size_t i = from; i < to; ++i) record_[i].headChanged = record_[i].dataChanged = false;
    areaEnd_ = std::max<std::uint64_t>(areaEnd_, std::uint64_t(record_[to - 1].pos) + blockSize_);
    return true;
}

bool TOmBase::writeNeighbours() {
    if (prevRecord_.headChanged) {
        bool ok = prevRecord_.pos == 0 ? writeSystem(&BlockHeader::nextRecord, prevRecord_.head.nextRecord)
                                       : writeHeader(prevRecord_);
        if (!ok) return false;
        prevRecord_.headChanged = false;
    }
    return !hasNext_ || !nextRecord_.headChanged || writeHeader(nextRecord_);
}

// The order that keeps the file readable at every step: taken blocks leave
// the free chain, new blocks are written, then the blocks (or the
// neighbour's link) that make them part of the record; only then do blocks
// the record left join the free chain.
//
// New blocks go out from the record's end back to its start. A taken block
// keeps its free-chain header until it is written, and that header has the
// very shape of a record's later block (the block before it, no record
// links, the block after it), with the old text of a freed record behind
// it. So a new record's first block, the one block whose back link to a
// record BaseMend takes for a record's start, must be the last of them to
// reach the file: once it stands, every block after it holds what this
// write put there.
bool TOmBase::writeRecordChange() {
    const std::size_t own = std::min(ownCount_, record_.size());
    bool ok = writeCut() && writeBlocks(own, record_.size(), true) && writeBlocks(0, own, false) &&
              writeNeighbours() && writeFreed();
    if (ok) freeChainWritten();
    return ok;
}

// A removed record whose blocks cannot join a damaged free chain loses its
// record links once nothing leads to it, so that no check of the file takes
// it for a record the chain lost.
// An update that leaves the record as it was writes nothing and keeps the
// stamp: other instances have nothing to read again.
bool TOmBase::RecordUpdate() {
    if (!editReady_) return false;
    editReady_ = false;
    const std::uint64_t writesBefore = writes_;
    const bool removing = propsEmpty();
    predecessorsTake();
    bool ok = true;
    std::uint32_t unreached = 0;
    std::string text;
    if (removing) {
        ok = predecessorFromChain() && givesPrepare();
        if (ok) {
            unlinkRecord();
            if (freed_.empty()) unreached = current_;
        }
    } else {
        text = base::recordText(props());
        ok = placeText(text);
    }
    ok = ok && writeRecordChange() && (unreached == 0 || writeLink(unreached, BlockHeader{}));
    ownWrite(ok, removing, std::move(text));
    if (ok && removing) {
        chainUnlinked();
        // The last record removed: its predecessor is the next append's
        // start, not a walk of the whole chain.
        base::ChainHints& hints = base::ChainHints::process();
        if (hints.lastRecord(FileName()) == current_) hints.lastRecordSet(FileName(), prevRecord_.pos);
    }
    if (!ok || writes_ != writesBefore) stampChange();
    predecessorsFollow(ok);
    return ok;
}

bool TOmBase::RecordAppend() {
    editReady_ = false;
    if (propsEmpty()) return false;
    const std::uint32_t saved = current_;
    prevRecord_ = LoadedBlock{};
    hasNext_ = false;
    record_.clear();
    ownCount_ = 0;
    predecessorsTake();
    bool ok = true;
    if (RecordLast()) prevRecord_.pos = current_;
    ok = Error().Ok() && readHeader(prevRecord_.pos, prevRecord_.head);
    if (ok && prevRecord_.head.nextRecord != 0) ok = damaged(Step::ReadHeader);
    std::string text = base::recordText(props());
    ok = ok && placeText(text) && writeRecordChange();
    current_ = ok ? record_.front().pos : saved;
    ownWrite(ok, false, std::move(text));
    walk_ = 0;
    if (ok) {
        base::ChainHints::process().lastRecordSet(FileName(), current_);
        if (!predecessors_.empty()) predecessors_.set(current_, prevRecord_.pos);
    }
    stampChange();
    predecessorsFollow(ok);
    return ok;
}

// A write that failed leaves what the file holds to be read again.
void TOmBase::ownWrite(bool ok, bool removed, std::string text) {
    if (!ownWritesKnown_) return;
    if (!ok || ownWrites_.size() == kOwnWritesKept) {
        ownWritesKnown_ = false;
        ownWrites_.clear();
        return;
    }
    ownWrites_.push_back({current_, removed, std::move(text)});
}

}  // namespace om
