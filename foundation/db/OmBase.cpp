#include "OmBase.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace om {

using base::BlockHeader;

namespace {

constexpr int kSeekReadWrite = feSeek | feRead | feWrite;
constexpr std::size_t kReadAhead = 4096;

bool isBase(std::string_view header) {
    return header.substr(0, base::kSignature.size()) == base::kSignature;
}

const HeldFileKind& baseKind() {
    static const HeldFileKind kind{
        "OmBase - Сообщение"_cp,
        base::kHeaderSize,
        base::kStampOffset,
        base::kHoldOffset,
        &isBase,
        {"\rОшибка создания Базы Данных!\r"_cp,
         "\r\rЧерез 2 сек. будет осуществлена\rновая попытка создания Базы Данных.\r"_cp},
        {"\rОшибка открытия Базы Данных!\r"_cp,
         "\r\rЧерез 2 сек. будет осуществлена\rновая попытка открытия Базы Данных.\r"_cp},
        {"\rФайл: "_cp, "\rне является Базой Данных формата OmBase!\r"_cp},
        {"\rБаза Данных\r"_cp, "\rуже открыта и используется для работы!\r\rЧерез "_cp},
        " сек. будет осуществлена\rновая попытка открытия Базы Данных.\r"_cp,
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

// The last record of each file this process has appended to or walked to
// the end. Only a hint: it is used after checking that the block there is
// still a record of the chain, so another writer's changes do no harm; it
// saves appending from walking the whole chain every time.
class LastRecordHints {
public:
    std::uint32_t get(const std::string& file) {
        std::lock_guard lock(mutex_);
        auto it = hints_.find(file);
        return it == hints_.end() ? 0 : it->second;
    }
    void set(const std::string& file, std::uint32_t position) {
        std::lock_guard lock(mutex_);
        hints_[file] = position;
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::uint32_t> hints_;
};

LastRecordHints& lastRecordHints() {
    static LastRecordHints hints;
    return hints;
}

}  // namespace

// Reads a record's blocks along h12, one block per request of the text
// reader. Past the first few blocks it remembers where it has been, so that
// a cycle in a damaged chain ends the read.
class TOmBase::Reader {
public:
    Reader(TOmBase& base, std::uint32_t first) : base_(base), next_(first), text_(&Reader::more, this) {}

    base::RecordTextReader& text() { return text_; }
    bool failed() const { return failed_; }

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
        std::size_t at = text.size();
        text.resize(at + r.base_.DataSize());
        BlockHeader head;
        if (!r.base_.readBlock(r.next_, head, text.data() + at)) {
            text.resize(at);
            r.failed_ = true;
            return false;
        }
        r.next_ = head.nextBlock;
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

// ---------------------------------------------------------------- header level

HeldFile TOmBase::held() {
    return HeldFile(*this, baseKind());
}

void TOmBase::logResult(std::string_view operation, bool result) {
    LogWrite(20, "OmBase: " + std::string(operation) + "=" + (result ? "True" : "False"));
}

// Takes over what the header of the open file says. The block area is
// counted in whole blocks: a torn last block is never read, and new blocks
// start after it.
bool TOmBase::headerTake(const std::string& header) {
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
    readAheadAt_ = -1;
    return true;
}

bool TOmBase::peekHeader(std::string& header) {
    if (!held().peek(header)) return false;
    FileClose();
    return true;
}

bool TOmBase::BaseCreate() {
    LogWrite(20, "OmBase: BaseCreate...");
    stamp_.NowSet();
    std::string content = signature_;
    content.resize(base::kHeaderSize + blockSize_, '\0');
    base::storeU32(content.data() + base::kBlockSizeOffset, blockSize_);
    content.replace(base::kStampOffset, base::kStampSize, stamp_.BytesGet());
    bool ok = held().create(content);
    LogWrite(20, "OmBase: BaseCreate Done");
    return ok;
}

bool TOmBase::BaseOpen() {
    LogWrite(20, "OmBase: BaseOpen...");
    current_ = 0;
    std::string header;
    bool ok = held().open(header) && headerTake(header);
    if (ok) openState_ = base::kHoldOpen;
    LogWrite(20, "OmBase: BaseOpen Done");
    return ok;
}

bool TOmBase::BaseClose() {
    LogWrite(20, "OmBase: BaseClose...");
    editReady_ = false;
    readAheadAt_ = -1;
    bool ok = held().close(stamp_.BytesGet());
    if (ok || !IsOpen()) openState_ = 0;
    LogWrite(20, "OmBase: BaseClose Done");
    return ok;
}

bool TOmBase::BaseCheckHeader() {
    LogWrite(20, "OmBase: BaseCheckHeader...");
    std::string header;
    bool ok = peekHeader(header) && isBase(header);
    logResult("BaseCheckHeader", ok);
    LogWrite(20, "OmBase: BaseCheckHeader Done");
    return ok;
}

bool TOmBase::BaseStampRead() {
    LogWrite(20, "OmBase: BaseStampRead...");
    std::string header;
    bool ok = peekHeader(header);
    if (ok && !isBase(header)) {
        held().notOursBox();
        ok = false;
    }
    if (ok) {
        stamp_.BytesSet(std::string_view(header).substr(base::kStampOffset, base::kStampSize));
        LogWrite(20, "OmBase: BaseStampRead=" + stamp_.Text());
    }
    LogWrite(20, "OmBase: BaseStampRead Done");
    return ok;
}

bool TOmBase::BaseHoldCheck() {
    LogWrite(20, "OmBase: BaseHoldCheck...");
    std::string header;
    bool ok = peekHeader(header) && isBase(header) && held().holdOf(header) != base::kHoldFree;
    logResult("BaseHoldCheck", ok);
    LogWrite(20, "OmBase: BaseHoldCheck Done");
    return ok;
}

bool TOmBase::BaseHoldFree() {
    LogWrite(20, "OmBase: BaseHoldFree...");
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
            ok = BaseClose();
        }
    }
    logResult("BaseHoldFree", ok);
    LogWrite(20, "OmBase: BaseHoldFree Done");
    return ok;
}

// A compacted copy: the same records in the same order, without free blocks.
bool TOmBase::BaseCopyTo(const std::string& TargetName) {
    std::uint32_t saved = current_;
    TOmBase target;
    target.SignatureSet(signature_);
    target.BlockSizeSet(blockSize_);
    target.FileNameSet(TargetName);
    bool ok = target.BaseCreate() && target.BaseOpen();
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

// The file's own structure is wrong (a cycle, a block in two chains): the
// step fails like a read, and retrying cannot mend it.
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
    Error().Mask(~kSeekReadWrite);  // every block step starts with a seek
    if (Error().Failed()) return Step::ReadHeader;
    if (readAheadAt_ >= 0 && offset >= readAheadAt_ &&
        offset + std::int64_t(count) <= readAheadAt_ + std::int64_t(readAhead_.size())) {
        std::memcpy(out, readAhead_.data() + (offset - readAheadAt_), count);
        return Step::None;
    }
    readAheadAt_ = -1;
    Seek(offset);
    if (Error().Failed()) return Step::Seek;
    readAhead_ = StrRead(static_cast<int>(std::max(count, kReadAhead)));
    if (Error().Ok() && readAhead_.size() < count) Error().Add(feRead);
    if (Error().Failed()) return readAhead_.size() < base::kBlockHeaderSize ? Step::ReadHeader : Step::ReadData;
    readAheadAt_ = offset;
    std::memcpy(out, readAhead_.data(), count);
    return Step::None;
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

bool TOmBase::readHeader(std::uint32_t pos, BlockHeader& head) {
    char bytes[base::kBlockHeaderSize];
    if (!readBlockBytes(pos, sizeof bytes, bytes)) return false;
    head = BlockHeader::load(bytes);
    return true;
}

bool TOmBase::readBlock(std::uint32_t pos, BlockHeader& head, char* data) {
    std::string& bytes = blockBuffer_;
    bytes.resize(blockSize_);
    if (!readBlockBytes(pos, bytes.size(), bytes.data())) return false;
    head = BlockHeader::load(bytes.data());
    std::memcpy(data, bytes.data() + base::kBlockHeaderSize, DataSize());
    return true;
}

bool TOmBase::writeAt(std::int64_t offset, std::string_view bytes, Step failure) {
    for (;;) {
        Seek(offset);
        Step failed = Step::Seek;
        if (Error().Ok()) {
            StrWrite(bytes);
            failed = Error().Ok() ? Step::None : failure;
        }
        if (failed == Step::None) break;
        readAheadAt_ = -1;
        if (failed == Step::Seek && offset < base::kHeaderSize + blockSize_) failed = Step::SeekSystem;
        if (!ask(failed)) return false;
    }
    if (readAheadAt_ >= 0) {
        std::int64_t from = std::max(offset, readAheadAt_);
        std::int64_t to = std::min(offset + std::int64_t(bytes.size()), readAheadAt_ + std::int64_t(readAhead_.size()));
        if (from < to) std::memcpy(readAhead_.data() + (from - readAheadAt_), bytes.data() + (from - offset), to - from);
    }
    return true;
}

bool TOmBase::writeHeader(LoadedBlock& block) {
    if (!writeAt(base::kHeaderSize + std::int64_t(block.pos), block.head.bytes(), Step::WriteHeader)) return false;
    block.headChanged = false;
    return true;
}

bool TOmBase::writeData(LoadedBlock& block) {
    std::int64_t at = base::kHeaderSize + std::int64_t(block.pos) + base::kBlockHeaderSize;
    if (!writeAt(at, block.data, Step::WriteData)) return false;
    block.dataChanged = false;
    areaEnd_ = std::max<std::uint64_t>(areaEnd_, std::uint64_t(block.pos) + blockSize_);
    return true;
}

bool TOmBase::writeBlock(LoadedBlock& block) {
    return (!block.headChanged || writeHeader(block)) && (!block.dataChanged || writeData(block));
}

// Whether pos is the first block of a record that the chain leads to: its
// predecessor (the system block for the first record) names it as next.
// False only when reading failed; `linked` gives the answer.
bool TOmBase::isLinkedRecord(std::uint32_t pos, bool& linked) {
    linked = false;
    BlockHeader head;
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

bool TOmBase::RecordFirst() {
    BlockHeader system;
    if (!readHeader(0, system) || system.nextRecord == 0) return false;
    current_ = system.nextRecord;
    walk_ = 0;
    return true;
}

bool TOmBase::RecordNext() {
    BlockHeader head;
    if (!readHeader(current_, head) || head.nextRecord == 0) return false;
    if (walk_ >= std::int64_t(blockCount())) return damaged(Step::ReadHeader);
    current_ = head.nextRecord;
    ++walk_;
    return true;
}

bool TOmBase::RecordPrev() {
    BlockHeader head;
    if (current_ == 0 || !readHeader(current_, head) || head.prevRecord == 0) return false;
    if (-walk_ >= std::int64_t(blockCount())) return damaged(Step::ReadHeader);
    current_ = head.prevRecord;
    --walk_;
    return true;
}

// Starts from the remembered last record when the chain still leads there.
bool TOmBase::lastRecordFromHint() {
    std::uint32_t hint = lastRecordHints().get(FileName());
    bool linked = false;
    if (hint == 0 || !blockWhole(hint) || !isLinkedRecord(hint, linked) || !linked) return false;
    current_ = hint;
    walk_ = 0;
    return true;
}

// A walk that stopped at a failure has not found the last record.
bool TOmBase::RecordLast() {
    if (!lastRecordFromHint() && !RecordFirst()) return false;
    while (RecordNext()) {
    }
    if (Error().Failed()) return false;
    lastRecordHints().set(FileName(), current_);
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
    Reader reader(*this, current_);
    std::string name, value;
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
    Reader reader(*this, current_);
    std::string name, value;
    while (reader.text().name(name)) {
        bool match = listed(names, name);
        for (bool first = true; reader.text().value(value); first = false) {
            if (!match) continue;
            if (!first) Values += '\0';
            Values += value;
        }
        if (match) {
            Name = name;
            return !reader.failed();
        }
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

void TOmBase::parseInto(base::RecordTextReader& text, const std::vector<std::string_view>* wanted, bool firstOnly) {
    PropClear();
    std::vector<std::string_view> left = wanted ? *wanted : std::vector<std::string_view>{};
    if (wanted && left.empty()) return;
    std::string name, value;
    while (text.name(name)) {
        auto it = std::find(left.begin(), left.end(), name);
        bool keep = !wanted || it != left.end();
        while (text.value(value))
            if (keep) PropAdd(name, value);
        if (keep && wanted && firstOnly) {
            left.erase(it);
            if (left.empty()) return;
        }
    }
}

bool TOmBase::RecordRead() {
    editReady_ = false;
    if (current_ == 0) return false;
    Reader reader(*this, current_);
    parseInto(reader.text(), nullptr, false);
    return !reader.failed();
}

bool TOmBase::RecordReadPart(std::string_view Names, bool FirstOnly) {
    editReady_ = false;
    if (current_ == 0) return false;
    std::vector<std::string_view> wanted = nameList(Names);
    Reader reader(*this, current_);
    parseInto(reader.text(), &wanted, FirstOnly);
    return !reader.failed();
}

// ------------------------------------------------------------ writing records

bool TOmBase::loadFreeChain() {
    freeChain_.clear();
    freeLastTake_ = false;
    LoadedBlock system;
    if (!readHeader(0, system.head)) return false;
    systemOnDisk_ = system.head;
    freeChain_.push_back(system);
    std::unordered_set<std::uint32_t> seen;
    for (std::uint32_t pos = system.head.nextBlock; pos != 0; pos = freeChain_.back().head.nextBlock) {
        if (!seen.insert(pos).second) return damaged(Step::ReadHeader);
        LoadedBlock block;
        block.pos = pos;
        if (!readHeader(pos, block.head)) return false;
        freeChain_.push_back(block);
    }
    return true;
}

bool TOmBase::freePositions(std::vector<std::uint32_t>& positions) {
    positions.clear();
    if (!loadFreeChain()) return false;
    for (const auto& block : freeChain_) positions.push_back(block.pos);
    return true;
}

bool TOmBase::loadRecordBlocks(std::uint32_t first) {
    record_.clear();
    std::unordered_set<std::uint32_t> seen;
    for (std::uint32_t pos = first; pos != 0; pos = record_.back().head.nextBlock) {
        if (!seen.insert(pos).second) return damaged(Step::ReadHeader);
        LoadedBlock block;
        block.pos = pos;
        block.data.resize(DataSize());
        if (!readBlock(pos, block.head, block.data.data())) return false;
        record_.push_back(std::move(block));
    }
    return true;
}

// Every block the operation will write has one role: a block of the record,
// a member of the free chain, or a neighbouring record's first block.
bool TOmBase::rolesDisjoint() const {
    std::unordered_set<std::uint32_t> seen;
    for (std::size_t i = 1; i < freeChain_.size(); ++i) seen.insert(freeChain_[i].pos);
    for (const auto& block : record_)
        if (!seen.insert(block.pos).second) return false;
    if (prevRecord_.pos != 0 && !seen.insert(prevRecord_.pos).second) return false;
    return !hasNext_ || seen.insert(nextRecord_.pos).second;
}

bool TOmBase::RecordEdit() {
    editReady_ = false;
    if (current_ == 0 || !loadFreeChain()) return false;
    BlockHeader head;
    if (!readHeader(current_, head)) return false;
    if (head.prevBlock != 0 || head.prevRecord == current_ || head.nextRecord == current_)
        return damaged(Step::ReadHeader);
    prevRecord_ = LoadedBlock{};
    prevRecord_.pos = head.prevRecord;
    if (!readHeader(prevRecord_.pos, prevRecord_.head)) return false;
    hasNext_ = head.nextRecord != 0;
    nextRecord_ = LoadedBlock{};
    nextRecord_.pos = head.nextRecord;
    if (hasNext_ && !readHeader(nextRecord_.pos, nextRecord_.head)) return false;
    if (!loadRecordBlocks(current_)) return false;
    if (prevRecord_.head.nextRecord != current_ || (hasNext_ && nextRecord_.head.prevRecord != current_) ||
        !rolesDisjoint())
        return damaged(Step::ReadHeader);

    std::string text;
    for (const auto& block : record_) text += block.data;
    base::RecordTextReader reader(std::move(text));
    parseInto(reader, nullptr, false);
    editReady_ = true;
    return true;
}

TOmBase::LoadedBlock TOmBase::takeBlock() {
    LoadedBlock block;
    if (freeChain_.size() > 1) {
        block.pos = freeChain_.back().pos;
        freeChain_.pop_back();
        freeChain_.back().head.nextBlock = 0;
        freeChain_.back().headChanged = true;
        freeLastTake_ = true;
    } else {
        block.pos = static_cast<std::uint32_t>(newBlockAt_);
        newBlockAt_ += blockSize_;
    }
    block.headChanged = true;
    block.dataChanged = true;
    return block;
}

void TOmBase::freeBlock(LoadedBlock block) {
    LoadedBlock& tail = freeChain_.back();
    tail.head.nextBlock = block.pos;
    tail.headChanged = true;
    block.head = BlockHeader{tail.pos, 0, 0, 0};
    block.headChanged = true;
    block.dataChanged = false;
    freeChain_.push_back(std::move(block));
    freeLastTake_ = false;
}

// Cuts the text into the record's blocks: its own ones first, in chain
// order, then taken or new ones; blocks left over go to the free chain.
void TOmBase::placeText(const std::string& text) {
    const std::size_t dataSize = DataSize();
    const std::size_t pieces = (text.size() + dataSize - 1) / dataSize;
    std::vector<LoadedBlock> blocks;
    blocks.reserve(pieces);
    for (std::size_t i = 0; i < pieces; ++i) {
        std::string piece = text.substr(i * dataSize, dataSize);
        piece.resize(dataSize, '\0');
        if (i < record_.size()) {
            blocks.push_back(std::move(record_[i]));
        } else {
            blocks.push_back(takeBlock());
            LoadedBlock& block = blocks.back();
            if (i == 0) {
                block.head.prevRecord = prevRecord_.pos;
                block.head.nextRecord = hasNext_ ? nextRecord_.pos : 0;
                prevRecord_.head.nextRecord = block.pos;
                prevRecord_.headChanged = true;
                if (hasNext_) {
                    nextRecord_.head.prevRecord = block.pos;
                    nextRecord_.headChanged = true;
                }
            } else {
                LoadedBlock& before = blocks[i - 1];
                block.head.prevBlock = before.pos;
                before.head.nextBlock = block.pos;
                before.headChanged = true;
            }
        }
        LoadedBlock& block = blocks.back();
        if (block.data != piece) {
            block.data = std::move(piece);
            block.dataChanged = true;
        }
    }
    if (blocks.back().head.nextBlock != 0) {
        blocks.back().head.nextBlock = 0;
        blocks.back().headChanged = true;
    }
    for (std::size_t i = pieces; i < record_.size(); ++i) freeBlock(std::move(record_[i]));
    record_ = std::move(blocks);
}

void TOmBase::unlinkRecord() {
    prevRecord_.head.nextRecord = hasNext_ ? nextRecord_.pos : 0;
    prevRecord_.headChanged = true;
    if (hasNext_) {
        nextRecord_.head.prevRecord = prevRecord_.pos;
        nextRecord_.headChanged = true;
    }
    for (auto& block : record_) freeBlock(std::move(block));
    record_.clear();
}

bool TOmBase::writeRecordBlocks() {
    for (auto& block : record_)
        if (!writeBlock(block)) return false;
    return true;
}

// The system block is the head of the free chain and, for the first record,
// its predecessor too: each role writes only its own link into it.
bool TOmBase::writeSystem(std::uint32_t BlockHeader::*link, std::uint32_t value) {
    LoadedBlock system;
    system.head = systemOnDisk_;
    system.head.*link = value;
    if (!writeHeader(system)) return false;
    systemOnDisk_ = system.head;
    return true;
}

// From the end back: new members are written before the link that makes
// them reachable.
bool TOmBase::writeFreeChain() {
    for (std::size_t i = freeChain_.size(); i-- > 1;)
        if (freeChain_[i].headChanged && !writeHeader(freeChain_[i])) return false;
    if (!freeChain_[0].headChanged) return true;
    freeChain_[0].headChanged = false;
    return writeSystem(&BlockHeader::nextBlock, freeChain_[0].head.nextBlock);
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

// The stamp written at close must differ from the one read at open, so that
// every cache and index of the file notices the change.
void TOmBase::stampChange() {
    stamp_.NowSetAfter(openStamp_);
}

bool TOmBase::RecordUpdate() {
    if (!editReady_) return false;
    editReady_ = false;
    if (propsEmpty())
        unlinkRecord();
    else
        placeText(base::recordText(props()));
    bool ok = freeLastTake_ ? writeNeighbours() && writeFreeChain() && writeRecordBlocks()
                            : writeNeighbours() && writeRecordBlocks() && writeFreeChain();
    stampChange();
    return ok;
}

bool TOmBase::RecordAppend() {
    editReady_ = false;
    if (propsEmpty()) return false;
    const std::uint32_t saved = current_;
    prevRecord_ = LoadedBlock{};
    hasNext_ = false;
    record_.clear();
    bool ok = loadFreeChain();
    if (ok && RecordLast()) prevRecord_.pos = current_;
    ok = ok && Error().Ok() && readHeader(prevRecord_.pos, prevRecord_.head);
    if (ok && (prevRecord_.head.nextRecord != 0 || !rolesDisjoint())) ok = damaged(Step::ReadHeader);
    if (ok) {
        placeText(base::recordText(props()));
        ok = freeLastTake_ ? writeFreeChain() && writeRecordBlocks() && writeNeighbours()
                           : writeRecordBlocks() && writeFreeChain() && writeNeighbours();
    }
    current_ = ok ? record_.front().pos : saved;
    walk_ = 0;
    if (ok) lastRecordHints().set(FileName(), current_);
    stampChange();
    return ok;
}

}  // namespace om
