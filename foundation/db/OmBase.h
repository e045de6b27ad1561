// TOmBase: one handle on one record-database file (.OmB), made for one
// operation: open, walk or change records, close. The layout is in
// BaseFormat.h; the property list of the record at hand is the PropList
// this class inherits.
//
// Several processes share a file. An open takes it with no sharing and sets
// the hold byte; every walk is bounded by the number of blocks in the file,
// and a position read from the file is used only when it names a whole
// block inside the file, so a damaged file ends an operation with a box and
// false instead of a hang.
//
// A write checks the links it builds on before it writes anything, and
// writes in an order that keeps the file readable whenever the writer stops:
// blocks leave the free chain before they are written, a record's new blocks
// are written before the link that makes them part of it (a new record's
// first block after all its others), and blocks join the free chain only
// after nothing points at them. A stop costs at most
// blocks that no chain reaches; BaseMend gives them back. Only rewriting a
// record of several blocks in place can leave a mixed record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BaseFormat.h"
#include "ChainHints.h"
#include "HeldFile.h"
#include "LoopWatch.h"
#include "PropList.h"
#include "ReadWindows.h"
#include "files/OmFile.h"
#include "strings/OmSys.h"

namespace om {

class NameTable;

class TOmBase : public TOmFile, public PropList {
public:
    TOmBase();
    ~TOmBase() override;

    void SignatureSet(std::string_view Text);
    void BlockSizeSet(int Size);

    // File operations. A create that finds the file made by another process
    // first writes nothing and answers false with CreateFoundExisting set:
    // the file is to be opened as such. With `replace` a file of the name
    // that no one holds is replaced (a copy's target).
    bool BaseCreate(bool replace = false);
    bool CreateFoundExisting() const { return createFoundExisting_; }
    bool BaseOpen();
    bool BaseClose();
    bool BaseCheckHeader();
    bool BaseStampRead();
    bool BaseHoldCheck();
    bool BaseHoldFree();
    bool BaseCopyTo(const std::string& TargetName);
    // On the open file: sets right what a writer that stopped midway or a
    // bad link left (back links of records, a free chain cut before its
    // first member that does not look free, whole records that the chain no
    // longer reaches linked back in after the last one, blocks of no record
    // back to the free chain, but for blocks of zeros, such as the holes of
    // a sparse file, which stay as they are); false when the record chain
    // itself is broken, which is left as it is for the readers' boxes.
    bool BaseMend();
    // The last BaseOpen found a hold byte left set and the user kept it.
    bool HoldLeftKept() const { return holdLeftKept_; }
    // The question that offers to release a hold byte left set.
    static std::string HoldLeftText();

    // Navigation.
    bool BlockSeek(std::uint32_t Position);
    bool RecordFirst();
    bool RecordNext();
    bool RecordPrev();
    bool RecordLast();
    bool RecordGo(int N);

    // Readers that test the current record without its property list.
    bool RecordValueRead(std::string_view Name, std::string& Values);
    bool RecordNameFind(std::string_view Names, std::string& Name, std::string& Values);
    bool RecordFind(std::string_view Name, std::string_view Value);
    // The current record's text as stored, for a reader that keeps many
    // records and parses each later (RecordTextParse): one string per
    // record instead of a property list; false when a read failed.
    bool RecordTextRead(std::string& Text);
    // What RecordRead would give for a text RecordTextRead gave, into List.
    static void RecordTextParse(PropList& List, std::string_view Text);
    // Text as it was, TextStore::kPad zero bytes put after it: a reader of
    // many records that wants some names of each reads the text
    // (RecordTextRead) and goes through its groups (base::wantedGroupsEach)
    // without a property list.
    static std::string_view TextPad(std::string& Text);

    // Record operations.
    bool RecordRead();
    bool RecordReadPart(std::string_view Names, bool FirstOnly);
    bool RecordEdit();
    bool RecordUpdate();
    bool RecordAppend();

    // State.
    const std::string& Signature() const { return signature_; }
    int HeaderSize() const { return base::kHeaderSize; }
    int BlockSize() const { return blockSize_; }
    int DataSize() const { return blockSize_ - base::kBlockHeaderSize; }
    std::uint8_t OpenState() const { return openState_; }
    // A write failed: the close mends the file before it lets it go.
    bool WriteFailed() const { return writeFailed_; }
    TD_Class& Stamp() { return stamp_; }
    const TD_Class& Stamp() const { return stamp_; }
    // The file's stamp as the open found it.
    const TD_Class& OpenStamp() const { return openStamp_; }

    // What this open's writes did to records, in their order: the record
    // written at a first block (its text as stored), or the record removed
    // from it. Known while each write succeeded and nothing else changed
    // the file's records (a mend), for at most kOwnWritesKept writes: a
    // reader that saw the file as the open found it then knows the file.
    struct OwnWrite {
        std::uint32_t position = 0;
        bool removed = false;
        std::string text;
    };
    static constexpr std::size_t kOwnWritesKept = 64;
    bool OwnWritesKnown() const { return ownWritesKnown_; }
    const std::vector<OwnWrite>& OwnWrites() const { return ownWrites_; }

    // The current block: 0 (the system block) or the first block of a record.
    std::uint32_t blockPosition() const { return current_; }
    // BlockSeek to a position learnt earlier: false, without a box, when
    // the file holds no whole block there.
    bool HintSeek(std::uint32_t Position) { return blockWhole(Position) && BlockSeek(Position); }
    // For objects that only carry a record (cache entries); never opened.
    void blockPositionSet(std::uint32_t position) { current_ = position; }

private:
    struct LoadedBlock {
        std::uint32_t pos = 0;
        base::BlockHeader head;
        std::string data;
        bool headChanged = false;
        bool dataChanged = false;
    };
    // The block-level steps, each with its own box text.
    enum class Step { None, SeekSystem, Seek, ReadHeader, ReadData, WriteHeader, WriteData };
    class Reader;

    // Header level.
    HeldFile held();
    void headerTake(const std::string& header);
    bool peekHeader(std::string& header);
    void logResult(std::string_view operation, bool result);

    // Block level: each step asks with its box and repeats while the user
    // says so; false when the user gave up.
    bool ask(Step step);
    bool damaged(Step step);
    bool blockWhole(std::uint32_t pos) const;
    std::uint32_t blockCount() const;
    Step readAt(std::int64_t offset, std::size_t count, char* out);
    bool readBlockBytes(std::uint32_t pos, std::size_t count, char* out);
    bool readHeader(std::uint32_t pos, base::BlockHeader& head);
    const char* blockPeek(std::uint32_t pos);
    bool writeAt(std::int64_t offset, std::string_view bytes, Step failure);
    bool writtenBack(std::int64_t offset, std::size_t size);
    void newBlocksUnclaim();
    bool writeHeader(LoadedBlock& block);
    bool writeBlock(LoadedBlock& block);
    bool writeLink(std::uint32_t pos, const base::BlockHeader& head);
    bool writeSystem(std::uint32_t base::BlockHeader::*link, std::uint32_t value);
    bool isLinkedRecord(std::uint32_t pos, bool& linked);
    bool isLinkedRecord(std::uint32_t pos, bool& linked, base::BlockHeader& head);
    bool lastRecordFromHint();
    bool lastRecordNearEnd();

    // Records.
    static void parseText(PropList& List, std::string_view text, const NameTable* wanted, bool firstOnly);
    bool neighboursLoad(const base::BlockHeader& head);
    void predecessorsTake();
    bool predecessorsWalk();
    bool predecessorsWalkOn(std::uint32_t target);
    bool walkOn(std::uint32_t from, base::BlockHeader head, std::uint32_t target);
    bool predecessorFromChain();
    bool newerThanKnown();
    bool reachedFromKnown(std::uint32_t record, std::uint32_t before);
    void chainUnlinked();
    void predecessorsFollow(bool ok);
    bool loadRecordBlocks(std::uint32_t first);
    bool rolesDisjoint() const;
    bool placeText(const std::string& text);
    LoadedBlock newBlock(std::size_t& nextTaken);
    void unlinkRecord();
    bool writeRecordChange();
    bool writeNeighbours();
    bool writeBlocks(std::size_t from, std::size_t to, bool lastFirst);
    bool writeRun(std::size_t from, std::size_t to);
    void stampChange();

    // The free chain (OmBaseFree.cpp).
    bool looksFree(std::uint32_t pos, const base::BlockHeader& head, std::uint32_t before,
                   const base::BlockHeader& system) const;
    void freeChainDamaged(std::uint32_t pos);
    bool freeHeadLoad(std::uint32_t pos, std::uint32_t before, const base::BlockHeader& system);
    bool takesPrepare(std::size_t count);
    bool givesPrepare();
    void freeBlocks(std::vector<LoadedBlock> blocks);
    bool writeCut();
    bool writeFreed();
    void freeChainWritten();

    // Mending (OmBaseMend.cpp).
    class Owners;
    bool mendRecords(Owners& owner, int& mended, std::uint32_t& last);
    bool mendFreeChain(Owners& owner, int& mended);
    bool wholeRecordAt(std::uint32_t first, const Owners& owner, std::vector<std::uint32_t>& blocks);
    bool recoverRecords(Owners& owner, std::uint32_t last, int& mended);
    bool reclaimLost(const Owners& owner, int& mended);
    template <class Visit>
    bool unreachedEach(const Owners& owner, Visit visit);
    bool cutTornEnd(int& mended);

    std::uint8_t openState_ = 0;
    std::string signature_;
    int blockSize_ = base::kNewBlockSize;
    std::uint64_t areaEnd_ = 0;    // bytes of whole blocks the reader may use
    std::uint64_t newBlockAt_ = 0;  // where the next new block goes
    std::uint32_t current_ = 0;
    std::int64_t walk_ = 0;  // net steps along the record chain since the last jump
    // A walk forward or back ends at the first block it meets twice.
    base::LoopWatch nextWatch_;
    base::LoopWatch prevWatch_;
    TD_Class stamp_;
    TD_Class openStamp_;
    bool holdLeftKept_ = false;
    bool createFoundExisting_ = false;
    bool writeFailed_ = false;  // what the file holds is not known for sure
    bool tornLeft_ = false;     // a write given up left bytes half new that could not go back: the hold stays
    bool ownWritesKnown_ = true;
    std::vector<OwnWrite> ownWrites_;
    void ownWrite(bool ok, bool removed, std::string text);
    std::uint64_t writes_ = 0;  // writes of this object that reached the file
    base::ReadWindows windows_;
    std::string textBuffer_;  // the text of the record being read
    // The names of the last partial read, as given and looked up: a walk
    // reads every record by the same names.
    std::string partNames_;
    std::unique_ptr<NameTable> partWanted_;

    // The record prepared by RecordEdit or being appended: record_ holds its
    // blocks in chain order, the first ownCount_ of them its own before the
    // write, the rest taken from the free chain or new.
    bool editReady_ = false;
    std::vector<LoadedBlock> record_;
    std::size_t ownCount_ = 0;
    LoadedBlock prevRecord_;
    LoadedBlock nextRecord_;
    bool hasNext_ = false;

    // The process's predecessors of the file's records, taken for a write;
    // chainKnown_ false once a mend of this open changed links.
    bool chainKnown_ = true;
    bool predecessorsTaken_ = false;
    base::ChainPredecessors predecessors_;
    // A walk forward from the system block, as a list is filled, learns the
    // predecessors on the way; one that reaches the chain's end gives them
    // to the process, so that a remove after it needs no walk of its own.
    bool learning_ = false;
    std::uint32_t learntTo_ = 0;  // the record the walk stands on
    base::ChainPredecessors learnt_;
    base::ListedCodes learntCodes_;  // the codes the walk's reads held
    int learntSteps_ = 0;            // the records the walk reached
    void learnStep(std::uint32_t from, std::uint32_t to);
    void learnEnd(std::uint32_t at);
    void learnCode();

    // What a write does to the free chain: taken_ are the members it takes
    // from the near end, freed_ the blocks it puts there; freeHead_ the
    // member (0: none) that stands first after the write, whose back link
    // the write changes.
    bool freeDamaged_ = false;
    std::vector<std::uint32_t> taken_;
    std::vector<LoadedBlock> freed_;
    LoadedBlock freeHead_;
};

}  // namespace om
