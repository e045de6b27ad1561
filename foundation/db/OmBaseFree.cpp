// TOmBase: the free chain. A write reads only the members it takes or links
// to: the chain is known from the last close of this process when the file
// still has the stamp and size it closed with, and is walked otherwise.
// Every member a write uses must look free: its back link names the member
// before it, its record links are zero, and it is not the first record's
// block. A chain that fails this is damaged: the write takes nothing from it
// and gives nothing to it (new blocks go to the end of the file, blocks let
// go stay unreached), the damage is logged once, and BaseMend repairs it.
#include "ChainHints.h"
#include "OmBase.h"

namespace om {

using base::BlockHeader;

namespace {

base::ChainHints& hints() { return base::ChainHints::process(); }

}  // namespace

bool TOmBase::looksFree(std::uint32_t pos, const BlockHeader& head, std::uint32_t before,
                        const BlockHeader& system) const {
    return blockWhole(pos) && head.prevBlock == before && head.prevRecord == 0 && head.nextRecord == 0 &&
           !(before == 0 && system.nextRecord == pos);
}

void TOmBase::freeChainDamaged(std::uint32_t pos) {
    freeDamaged_ = true;
    taken_.clear();
    if (hints().damageNews(FileName()))
        LogWrite(20, "OmBase: free chain of " + FileName() + " damaged at block " + IntToText(pos) +
                         "; new blocks go to the end of the file");
}

bool TOmBase::freeChainLoad() {
    if (freeLoaded_) return true;
    base::FreeChainImage image;
    if (hints().freeChainTake(FileName(), openStampBytes_, openSize_, blockSize_, image)) {
        freeMembers_ = std::move(image.members);
        freeDamaged_ = image.damaged;
        freeLoaded_ = true;
        return true;
    }
    return freeChainWalk();
}

// False only when a read failed.
bool TOmBase::freeChainWalk() {
    freeMembers_.clear();
    freeDamaged_ = false;
    BlockHeader system;
    if (!readHeader(0, system)) return false;
    std::vector<bool> seen(blockCount() + 1);
    std::uint32_t before = 0;
    for (std::uint32_t pos = system.nextBlock; pos != 0;) {
        BlockHeader head;
        if (!blockWhole(pos) || seen[pos / blockSize_]) {
            freeChainDamaged(pos);
            break;
        }
        if (!readHeader(pos, head)) return false;
        if (!looksFree(pos, head, before, system)) {
            freeChainDamaged(pos);
            break;
        }
        seen[pos / blockSize_] = true;
        freeMembers_.push_back(pos);
        before = pos;
        pos = head.nextBlock;
    }
    if (!freeDamaged_) hints().damageGone(FileName());
    freeLoaded_ = true;
    return true;
}

bool TOmBase::freePositions(std::vector<std::uint32_t>& positions) {
    positions.clear();
    if (!freeChainLoad() || freeDamaged_) return false;
    positions.push_back(0);
    positions.insert(positions.end(), freeMembers_.begin(), freeMembers_.end());
    return true;
}

// The system block leads to the chain's first member; false (the chain
// damaged) when it does not or the chain is damaged already.
bool TOmBase::headFits(const BlockHeader& system) {
    if (freeDamaged_) return false;
    const std::uint32_t first = freeMembers_.empty() ? 0 : freeMembers_.front();
    if (system.nextBlock == first) return true;
    freeChainDamaged(system.nextBlock);
    return false;
}

// Chooses the members a write of `count` more blocks takes, from the end of
// the chain, and checks each of them and the member that becomes the end.
// False only when a read failed.
bool TOmBase::takesPrepare(std::size_t count) {
    taken_.clear();
    BlockHeader system;
    if (!freeChainLoad() || !readHeader(0, system)) return false;
    if (!headFits(system) || freeMembers_.empty()) return true;
    const std::size_t size = freeMembers_.size();
    const std::size_t take = std::min(count, size);
    auto member = [&](std::size_t i) { return i < size ? freeMembers_[i] : 0u; };
    // From the end back: each taken member, then the one that stays last.
    for (std::size_t k = 0; k <= take; ++k) {
        const bool stays = k == take;
        const std::size_t i = size - 1 - k;  // wraps past the first member: the system block
        const std::uint32_t pos = stays && take == size ? 0 : member(i);
        const std::uint32_t after = k == 0 ? 0 : member(i + 1);
        BlockHeader head;
        if (!readHeader(pos, head)) return false;
        const bool fits = pos == 0 ? head.nextBlock == after
                                   : looksFree(pos, head, i == 0 ? 0 : member(i - 1), system) && head.nextBlock == after;
        if (!fits) {
            freeChainDamaged(pos);
            return true;
        }
        if (stays) {
            freeTail_ = LoadedBlock{};
            freeTail_.pos = pos;
            freeTail_.head = head;
            freeTail_.head.nextBlock = 0;
            freeTail_.headChanged = true;
        } else {
            taken_.push_back(pos);
        }
    }
    return true;
}

// Checks the member blocks let go will follow. False only when a read failed.
bool TOmBase::tailPrepare() {
    BlockHeader system;
    if (!freeChainLoad() || !readHeader(0, system)) return false;
    if (!headFits(system)) return true;
    const std::size_t size = freeMembers_.size();
    const std::uint32_t pos = size == 0 ? 0 : freeMembers_.back();
    BlockHeader head = system;
    if (pos != 0 && !readHeader(pos, head)) return false;
    if (head.nextBlock != 0 || (pos != 0 && !looksFree(pos, head, size > 1 ? freeMembers_[size - 2] : 0, system))) {
        freeChainDamaged(pos);
        return true;
    }
    freeTail_ = LoadedBlock{};
    freeTail_.pos = pos;
    freeTail_.head = head;
    return true;
}

// Links blocks the record lets go after the end of the free chain, in chain
// order; their data stays as it was. With a damaged chain they stay unreached.
void TOmBase::freeBlocks(std::vector<LoadedBlock> blocks) {
    freed_.clear();
    if (freeDamaged_ || blocks.empty()) return;
    std::uint32_t before = freeTail_.pos;
    freeTail_.head.nextBlock = blocks.front().pos;
    freeTail_.headChanged = true;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        LoadedBlock& block = blocks[i];
        block.head = BlockHeader{before, 0, 0, i + 1 < blocks.size() ? blocks[i + 1].pos : 0};
        block.headChanged = true;
        block.dataChanged = false;
        before = block.pos;
    }
    freed_ = std::move(blocks);
}

bool TOmBase::writeCut() {
    if (taken_.empty()) return true;
    if (freeTail_.pos == 0) return writeSystem(&BlockHeader::nextBlock, 0);
    return writeHeader(freeTail_);
}

// From the end back: the blocks first, then the link that makes them reachable.
bool TOmBase::writeFreed() {
    if (freed_.empty()) return true;
    for (std::size_t i = freed_.size(); i-- > 0;)
        if (!writeHeader(freed_[i])) return false;
    if (freeTail_.pos == 0) return writeSystem(&BlockHeader::nextBlock, freeTail_.head.nextBlock);
    return writeHeader(freeTail_);
}

// The chain as the write left it.
void TOmBase::freeChainWritten() {
    if (!freeLoaded_) return;
    freeMembers_.resize(freeMembers_.size() - taken_.size());
    for (const auto& block : freed_) freeMembers_.push_back(block.pos);
    taken_.clear();
    freed_.clear();
}

}  // namespace om
