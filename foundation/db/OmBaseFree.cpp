// TOmBase: the free chain. Blocks are taken from and given back at its near
// end, right after the system block: a write reads only the members it
// takes and the one that stays first, whatever other writers did before it,
// and every block it uses is reached from the system block, so a stale
// picture of the chain can never hand out a block that a record holds.
// Every member a write uses must look free: its back link names the member
// before it, its record links are zero, and it is not the first record's
// block. A chain that fails this is damaged: the write takes nothing from it
// and gives nothing to it (new blocks go to the end of the file, blocks let
// go stay unreached), the damage is logged once, and BaseMend repairs it.
#include <algorithm>

#include "ChainHints.h"
#include "DbLog.h"
#include "OmBase.h"

namespace om {

using base::BlockHeader;

namespace {

base::ChainHints& chainHints() { return base::ChainHints::process(); }

}  // namespace

bool TOmBase::looksFree(std::uint32_t pos, const BlockHeader& head, std::uint32_t before,
                        const BlockHeader& system) const {
    return blockWhole(pos) && head.prevBlock == before && head.prevRecord == 0 && head.nextRecord == 0 &&
           !(before == 0 && system.nextRecord == pos);
}

void TOmBase::freeChainDamaged(std::uint32_t pos) {
    freeDamaged_ = true;
    taken_.clear();
    if (chainHints().damageNews(FileName()))
        LogWrite(kDbTraceLevel, "OmBase: free chain of " + FileName() + " damaged at block " + IntToText(pos) +
                         "; new blocks go to the end of the file");
}

// The member at pos, which must look free after `before`, as the member that
// stays first once the write is done. False only when a read failed.
bool TOmBase::freeHeadLoad(std::uint32_t pos, std::uint32_t before, const BlockHeader& system) {
    freeHead_ = LoadedBlock{};
    freeHead_.pos = pos;
    if (pos == 0) return true;
    if (!blockWhole(pos)) {
        freeChainDamaged(pos);
        return true;
    }
    if (!readHeader(pos, freeHead_.head)) return false;
    if (!looksFree(pos, freeHead_.head, before, system)) freeChainDamaged(pos);
    return true;
}

// Chooses the members a write of `count` more blocks takes, from the near
// end of the chain, and checks each of them and the member that becomes the
// first. False only when a read failed.
bool TOmBase::takesPrepare(std::size_t count) {
    taken_.clear();
    BlockHeader system;
    if (!readHeader(0, system)) return false;
    if (freeDamaged_) return true;
    std::uint32_t before = 0;
    std::uint32_t pos = system.nextBlock;
    while (pos != 0 && taken_.size() < count) {
        BlockHeader head;
        if (!blockWhole(pos) || std::find(taken_.begin(), taken_.end(), pos) != taken_.end()) {
            freeChainDamaged(pos);
            return true;
        }
        if (!readHeader(pos, head)) return false;
        if (!looksFree(pos, head, before, system)) {
            freeChainDamaged(pos);
            return true;
        }
        taken_.push_back(pos);
        before = pos;
        pos = head.nextBlock;
    }
    if (!freeHeadLoad(pos, before, system)) return false;
    if (freeDamaged_) return true;
    freeHead_.head.prevBlock = 0;
    freeHead_.headChanged = true;
    return true;
}

// Checks the member that blocks let go will stand before. False only when a
// read failed.
bool TOmBase::givesPrepare() {
    BlockHeader system;
    if (!readHeader(0, system)) return false;
    if (freeDamaged_) return true;
    return freeHeadLoad(system.nextBlock, 0, system);
}

// Links blocks the record lets go before the first member of the free
// chain, in chain order; their data stays as it was. With a damaged chain
// they stay unreached.
void TOmBase::freeBlocks(std::vector<LoadedBlock> blocks) {
    freed_.clear();
    if (freeDamaged_ || blocks.empty()) return;
    std::uint32_t before = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        LoadedBlock& block = blocks[i];
        const std::uint32_t after = i + 1 < blocks.size() ? blocks[i + 1].pos : freeHead_.pos;
        block.head = BlockHeader{before, 0, 0, after};
        block.headChanged = true;
        block.dataChanged = false;
        before = block.pos;
    }
    if (freeHead_.pos != 0) {
        freeHead_.head.prevBlock = before;
        freeHead_.headChanged = true;
    }
    freed_ = std::move(blocks);
}

// The taken members leave the chain, then the new first member links back
// to the system block.
bool TOmBase::writeCut() {
    if (taken_.empty()) return true;
    if (!writeSystem(&BlockHeader::nextBlock, freeHead_.pos)) return false;
    return freeHead_.pos == 0 || writeHeader(freeHead_);
}

// The blocks first, then the links that make them reachable.
bool TOmBase::writeFreed() {
    if (freed_.empty()) return true;
    for (auto& block : freed_)
        if (!writeHeader(block)) return false;
    if (freeHead_.pos != 0 && !writeHeader(freeHead_)) return false;
    return writeSystem(&BlockHeader::nextBlock, freed_.front().pos);
}

void TOmBase::freeChainWritten() {
    taken_.clear();
    freed_.clear();
}

}  // namespace om
