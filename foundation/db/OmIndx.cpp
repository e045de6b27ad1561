#include "OmIndx.h"

#include <algorithm>
#include <array>

#include "BaseFormat.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace om {

namespace {

constexpr std::string_view kSignature = "OmIndx  20071112";
constexpr int kHeaderSize = 32;
constexpr int kWidthsOffset = 16;
constexpr int kStampOffset = 24;
constexpr int kHoldOffset = 31;
constexpr int kLogLevel = 20;

bool widthOk(std::uint32_t width) {
    return width >= 1 && width <= TOmIndx::kMaxWidth;
}

bool isIndex(std::string_view header) {
    return header.substr(0, kSignature.size()) == kSignature &&
           widthOk(base::loadU32(header.data() + kWidthsOffset)) &&
           widthOk(base::loadU32(header.data() + kWidthsOffset + 4));
}

const HeldFileKind& indexKind() {
    static const HeldFileKind kind{
        "OmIndx - Сообщение"_cp,
        kHeaderSize,
        kStampOffset,
        kHoldOffset,
        &isIndex,
        {"\rОшибка создания индексного файла!\r"_cp,
         "\r\rЧерез 2 сек. будет осуществлена\rновая попытка создания файла.\r"_cp},
        {"\rОшибка открытия индексного файла!\r"_cp,
         "\r\rЧерез 2 сек. будет осуществлена\rновая попытка открытия файла.\r"_cp},
        {"\rФайл: "_cp, "\rне является индексным файлом формата OmIndx!\r"_cp},
        {"\rИндексный файл\r"_cp, "\rуже открыт и используется для работы!\r\rЧерез "_cp},
        " сек. будет осуществлена\rновая попытка открытия файла.\r"_cp,
        {"\rОшибка резервирования прав доступа (захвата)!\r"_cp, "\r"},
        {"\rОшибка возвращения прав доступа (освобождения)!\r"_cp, "\r"},
        {"\rОшибка закрытия индексного файла!\r"_cp, "\r"},
    };
    return kind;
}

const std::array<unsigned char, 256>& upperBytes() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(upperChar(static_cast<char>(b)));
        return t;
    }();
    return table;
}

std::string field(std::string_view text, int width) {
    std::string out(text.substr(0, width));
    out.resize(width, '\0');
    return out;
}

std::string upToZero(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

}  // namespace

TOmIndx::TOmIndx() {
    databaseStamp_.NowSet();
}

void TOmIndx::FileNameSet(std::string_view DatabaseName) {
    std::string name(DatabaseName);
    std::size_t slash = name.rfind('/');
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
    TOmFile::FileNameSet(name + ".Omi");
}

HeldFile TOmIndx::held() {
    return HeldFile(*this, indexKind());
}

void TOmIndx::logResult(std::string_view operation, bool result) {
    LogWrite(kLogLevel, "OmIndx: " + std::string(operation) + "=" + (result ? "True" : "False"));
}

bool TOmIndx::takeHeader(const std::string& header) {
    keyWidth_ = static_cast<int>(base::loadU32(header.data() + kWidthsOffset));
    valueWidth_ = static_cast<int>(base::loadU32(header.data() + kWidthsOffset + 4));
    storedStamp_.BytesSet(std::string_view(header).substr(kStampOffset, base::kStampSize));
    Clear();
    return true;
}

bool TOmIndx::IndxCreate() {
    LogWrite(kLogLevel, "OmIndx: IndxCreate...");
    storedStamp_.Assign(databaseStamp_);
    std::string content(kHeaderSize, '\0');
    content.replace(0, kSignature.size(), kSignature);
    base::storeU32(content.data() + kWidthsOffset, keyWidth_);
    base::storeU32(content.data() + kWidthsOffset + 4, valueWidth_);
    content.replace(kStampOffset, base::kStampSize, storedStamp_.BytesGet());
    bool ok = held().create(content);
    LogWrite(kLogLevel, "OmIndx: IndxCreate Done");
    return ok;
}

bool TOmIndx::IndxEnsure() {
    return FileExists() || IndxCreate();
}

bool TOmIndx::IndxOpen() {
    LogWrite(kLogLevel, "OmIndx: IndxOpen...");
    std::string header;
    bool ok = held().open(header) && takeHeader(header);
    if (ok) openState_ = base::kHoldOpen;
    LogWrite(kLogLevel, "OmIndx: IndxOpen Done");
    return ok;
}

bool TOmIndx::IndxClose() {
    LogWrite(kLogLevel, "OmIndx: IndxClose...");
    bool ok = held().close(storedStamp_.BytesGet());
    if (ok || !IsOpen()) openState_ = 0;
    LogWrite(kLogLevel, "OmIndx: IndxClose Done");
    return ok;
}

bool TOmIndx::IndxHeaderCheck() {
    LogWrite(kLogLevel, "OmIndx: IndxHeaderCheck...");
    std::string header;
    bool ok = held().peek(header);
    FileClose();
    ok = ok && isIndex(header);
    logResult("IndxHeaderCheck", ok);
    LogWrite(kLogLevel, "OmIndx: IndxHeaderCheck Done");
    return ok;
}

bool TOmIndx::IndxStampRead() {
    LogWrite(kLogLevel, "OmIndx: IndxStampRead...");
    std::string header;
    bool ok = held().peek(header);
    FileClose();
    if (ok && !isIndex(header)) {
        held().notOursBox();
        ok = false;
    }
    if (ok) {
        storedStamp_.BytesSet(std::string_view(header).substr(kStampOffset, base::kStampSize));
        LogWrite(kLogLevel, "OmIndx: IndxStampRead=" + storedStamp_.Text());
    }
    LogWrite(kLogLevel, "OmIndx: IndxStampRead Done");
    return ok;
}

bool TOmIndx::StampValid() const {
    return storedStamp_.Compare(databaseStamp_) == 0;
}

// Moves a valid index on to the database's new stamp; a stale one stays stale.
bool TOmIndx::IndxStampUpdate(const TD_Class& Stamp) {
    LogWrite(kLogLevel, "OmIndx: IndxStampUpdate...");
    bool ok = false;
    if (FileExists() && IndxOpen()) {
        if (StampValid()) {
            storedStamp_.Assign(Stamp);
            LogWrite(kLogLevel, "OmIndx: IndxStampUpdate: Stamp:=" + Stamp.Text());
            ok = true;
        }
        ok = IndxClose() && ok;
    }
    logResult("IndxStampUpdate", ok);
    LogWrite(kLogLevel, "OmIndx: IndxStampUpdate Done");
    return ok;
}

bool TOmIndx::IndxLoad() {
    LogWrite(kLogLevel, "OmIndx: IndxLoad...");
    Clear();
    std::string bytes;
    bool ok = false;
    for (;;) {
        ok = triedThrice(*this, [&] {
            Seek(kHeaderSize);
            std::int64_t size = Size();
            bytes = size > kHeaderSize ? StrRead(static_cast<int>(size - kHeaderSize)) : std::string();
            return Error().Ok();
        });
        if (ok || boxGaveUp(MessageRetryAbort(indexKind().caption,
                                              "\rОшибка загрузки индексного файла!\r"_cp + FileName() + "\r",
                                              "Повтор"_cp, "Отмена"_cp)))
            break;
    }
    if (ok) {
        // A torn last entry is never written by the system; it is left out.
        bytes.resize(bytes.size() / entrySize() * entrySize());
        entries_ = std::move(bytes);
        unchanged_ = entries_.size();
    }
    logResult("IndxLoad", ok);
    LogWrite(kLogLevel, "OmIndx: IndxLoad Done");
    return ok;
}

bool TOmIndx::entriesWrite() {
    bool widths = triedThrice(*this, [&] {
        Seek(kWidthsOffset);
        DWordWrite(keyWidth_);
        DWordWrite(valueWidth_);
        return Error().Ok();
    });
    return widths && triedThrice(*this, [&] {
        Seek(kHeaderSize + std::int64_t(unchanged_));
        StrWrite(std::string_view(entries_).substr(unchanged_));
        Truncate();
        return Error().Ok();
    });
}

bool TOmIndx::IndxSave() {
    LogWrite(kLogLevel, "OmIndx: IndxSave...");
    bool ok = false;
    for (;;) {
        ok = entriesWrite();
        if (ok || boxGaveUp(MessageRetryAbort(indexKind().caption,
                                              "\rОшибка сохранения индексного файла!\r"_cp + FileName() + "\r",
                                              "Повтор"_cp, "Отмена"_cp)))
            break;
    }
    if (ok) unchanged_ = entries_.size();
    logResult("IndxSave", ok);
    LogWrite(kLogLevel, "OmIndx: IndxSave Done");
    return ok;
}

bool TOmIndx::IndxBuild(TOmBase*) {
    LogWrite(kLogLevel, "OmIndx: IndxBuild...");
    LogWrite(kLogLevel, "OmIndx: IndxBuild Done");
    return true;
}

bool TOmIndx::IndxControl(bool CheckHeader, bool OpenTest, bool StampCheck, bool Rebuild, TOmBase* Database) {
    LogWrite(kLogLevel, "OmIndx: IndxControl...");
    if (FileName().empty()) {
        logResult("IndxControl", false);
        LogWrite(kLogLevel, "OmIndx: IndxControl Done");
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
                std::string text = "\rЗакрыт доступ к индексному файлу!\r"_cp + FileName() +
                                   "\r\rЕсли ошибка возникла после сбоя программы, то"_cp +
                                   "\rдля восстановления доступа нажмите \"Разрешить\".\r"_cp;
                if (MessageOKCancel("Внимание!"_cp, text, "Разрешить"_cp, "Отменить"_cp) == 1) {
                    ok = true;
                    create = true;
                }
            }
        }
    }
    if (ok && StampCheck && !create && !Rebuild) Rebuild = !(IndxStampRead() && StampValid());
    if (ok && create) {
        stage = 1;
        ok = IndxCreate();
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
    LogWrite(kLogLevel, "OmIndx: IndxControl Done");
    return ok;
}

void TOmIndx::Clear() {
    entries_.clear();
    unchanged_ = 0;
}

int TOmIndx::Count() const {
    return static_cast<int>(entries_.size() / entrySize());
}

// Widths only grow: the value width is rounded so that an entry takes a
// multiple of 16 bytes with room to spare.
void TOmIndx::WidthsEnsure(int KeyNeed, int ValueNeed) {
    if (KeyNeed <= keyWidth_ && ValueNeed <= valueWidth_) return;
    int keyWidth = std::max(keyWidth_, KeyNeed);
    int valueNeed = std::max(valueWidth_, ValueNeed);
    int valueWidth = valueNeed + 16 - (keyWidth + valueNeed + 16) % 16;
    if (keyWidth > kMaxWidth || valueWidth > kMaxWidth) return;
    std::string widened;
    widened.reserve(Count() * (std::size_t(keyWidth) + valueWidth + 4 * kNumbers));
    for (std::size_t at = 0; at < entries_.size(); at += entrySize()) {
        std::string_view entry = std::string_view(entries_).substr(at, entrySize());
        widened += field(entry.substr(0, keyWidth_), keyWidth);
        widened += field(entry.substr(keyWidth_, valueWidth_), valueWidth);
        widened += entry.substr(keyWidth_ + valueWidth_);
    }
    entries_ = std::move(widened);
    keyWidth_ = keyWidth;
    valueWidth_ = valueWidth;
    unchanged_ = 0;
}

int TOmIndx::EntryAdd(std::string_view Key, std::string_view Value) {
    if (Key.size() >= std::size_t(kMaxWidth) || Value.size() >= std::size_t(kMaxWidth)) return -1;
    WidthsEnsure(static_cast<int>(Key.size()) + 1, static_cast<int>(Value.size()) + 1);
    if (Key.size() >= std::size_t(keyWidth_) || Value.size() >= std::size_t(valueWidth_)) return -1;
    entries_ += field(Key, keyWidth_);
    entries_ += field(Value, valueWidth_);
    entries_.append(4 * kNumbers, '\0');
    return Count() - 1;
}

int TOmIndx::EntryFind(std::string_view Key, std::string_view Value) const {
    if (Key.size() > std::size_t(keyWidth_) || Value.size() > std::size_t(valueWidth_)) return -1;
    const auto& upper = upperBytes();
    std::string wanted = field(Key, keyWidth_) + field(Value, valueWidth_);
    for (char& c : wanted) c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
    const std::size_t size = entrySize();
    const auto* bytes = reinterpret_cast<const unsigned char*>(entries_.data());
    for (std::size_t at = 0, n = 0; at < entries_.size(); at += size, ++n) {
        std::size_t i = 0;
        while (i < wanted.size() && upper[bytes[at + i]] == static_cast<unsigned char>(wanted[i])) ++i;
        if (i == wanted.size()) return static_cast<int>(n);
    }
    return -1;
}

bool TOmIndx::entryExists(int Entry) const {
    return Entry >= 0 && Entry < Count();
}

std::string TOmIndx::Key(int Entry) const {
    if (!entryExists(Entry)) return {};
    return upToZero(std::string_view(entries_).substr(Entry * entrySize(), keyWidth_));
}

std::string TOmIndx::Value(int Entry) const {
    if (!entryExists(Entry)) return {};
    return upToZero(std::string_view(entries_).substr(Entry * entrySize() + keyWidth_, valueWidth_));
}

std::uint32_t TOmIndx::Number(int Entry, int Which) const {
    if (!entryExists(Entry) || Which < 0 || Which >= kNumbers) return 0;
    return base::loadU32(entries_.data() + Entry * entrySize() + keyWidth_ + valueWidth_ + 4 * Which);
}

void TOmIndx::NumberSet(int Entry, int Which, std::uint32_t Value) {
    if (!entryExists(Entry) || Which < 0 || Which >= kNumbers) return;
    std::size_t at = Entry * entrySize();
    base::storeU32(entries_.data() + at + keyWidth_ + valueWidth_ + 4 * Which, Value);
    unchanged_ = std::min(unchanged_, at);
}

}  // namespace om
