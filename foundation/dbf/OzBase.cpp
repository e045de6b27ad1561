/*
 * Opens a dBase III table and reads and writes its records in place. Open resolves the file name's
 * case, opens the file, reads the fixed header, checks that the header accounts for the file's
 * exact size and then reads the field descriptors. Only after that may callers use records. Each
 * record sits at HeaderSize + (n - 1) * RecordSize. RecordGo or RecordGoAppend sets Current, and
 * RecordRead, RecordWrite and RecordDelete then act on that number. Values hold the current record
 * in 866 and are converted only in ValueGet and ValueSet; each write also stamps today's date into
 * the header.
 */
#include "OzBase.h"

#include "OmPage.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace om {
namespace {

constexpr char kEndOfDescriptors = '\x0D';
constexpr char kEndOfFile = '\x1A';
constexpr int kFixedHeaderSize = 32;
constexpr int kDescriptorSize = 32;
// A name takes 11 bytes on disk, but at most 10 characters are kept, both when reading and when
// creating.
constexpr int kNameSize = 11;
constexpr int kNameKept = 10;

std::string caption() { return "OzBase - Сообщение"_cp; }

}  // namespace

struct TOzBase::Header {
    std::uint8_t version = 0;
    std::uint8_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint32_t recordCount = 0;
    std::uint16_t headerSize = 0;
    std::uint16_t recordSize = 0;
    std::uint32_t reserved = 0;
    std::int64_t fileSize = 0;
    char lastByte = 0;
};

// For example, byte 85 gives 1985 and byte 5 gives 2005.
int dBaseYearOfByte(std::uint8_t byte) { return byte < 80 ? 2000 + byte : 1900 + byte; }

// The inverse of dBaseYearOfByte for years 1980 to 2079: 2005 gives 5 and 1985 gives 85.
std::uint8_t dBaseByteOfYear(int year) { return static_cast<std::uint8_t>(year >= 2000 ? year - 2000 : year - 1900); }

// Only a failed open or a failed header read offers a retry. A header that reads but describes no
// table, or descriptors refused without an I/O error, show the box and close the file. Answers 2
// and 3 end the loop; any other answer tries again.
bool TOzBase::Open() {
    for (;;) {
        Header header;
        const HeaderRead read = fileOpen() ? headerRead(header) : HeaderRead::Failed;
        if (read == HeaderRead::Done && headerIsTable(header)) {
            headerTake(header);
            if (FieldsRead()) return Error().Ok();
            if (Error().Failed()) return false;
        }
        if (read != HeaderRead::Failed) {
            notATableShow();
            FileClose();
            return false;
        }
        FileClose();
        const int answer = MessageRetryAbort(caption(), "\rОшибка открытия Базы Даных!\r"_cp + FileName() + "\r",
                                              "Повтор"_cp, "Отмена"_cp);
        if (answer == 2 || answer == 3) return false;
    }
}

// Tables from a read-only medium (a CD, a write-protected share) are still
// read; their writes fail like any other.
bool TOzBase::fileOpen() {
    // The name is matched first, so the file opened is the one on disk whatever its case.
    nameResolve();
    FileOpen();
    if (!IsOpen()) FileOpenRead();
    return IsOpen();
}

// Tables that come from outside carry their names in any letter case.
void TOzBase::nameResolve() {
    const std::string& name = FileName();
    const std::size_t slash = name.rfind('/');
    // The folder keeps its trailing slash, or is "." for a bare name; only the base name is
    // matched.
    const std::string folder = slash == std::string::npos ? std::string(".") : name.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const auto found = os::findFileNoCase(folder, base);
    // For example, "data/t.dbf" found on disk as "T.DBF" becomes "data/T.DBF".
    if (found && *found != base) NameAssign(name.substr(0, name.size() - base.size()) + *found);
}

TOzBase::HeaderRead TOzBase::headerRead(Header& header) {
    Seek(0);
    header.fileSize = Size();
    if (Error().Failed()) return HeaderRead::Failed;
    // A file shorter than the 32-byte fixed header plus one terminator byte cannot be a table.
    if (header.fileSize < kFixedHeaderSize + 1) return HeaderRead::NotATable;
    header.version = ByteRead();
    header.year = ByteRead();
    header.month = ByteRead();
    header.day = ByteRead();
    header.recordCount = DWordRead();
    header.headerSize = WordRead();
    // Bytes 12 and 13 are not part of the record size: programs that
    // write them make no bigger records.
    header.recordSize = WordRead();
    // Bytes 12 to 27 are not read.
    Seek(28);
    header.reserved = DWordRead();
    // The last byte tells headerIsTable whether the file ends with the end-of-file mark.
    Seek(header.fileSize - 1);
    header.lastByte = static_cast<char>(ByteRead());
    return Error().Ok() ? HeaderRead::Done : HeaderRead::Failed;
}

// The header must describe the file exactly: its records fill the file up
// to the optional end mark. A record must hold at least its flag byte.
bool TOzBase::headerIsTable(const Header& header) const {
    // For example, headerSize 97 with 10 records of 50 bytes gives 597. That is a table at 597
    // bytes with no end mark, or at 598 bytes ending in 0x1A. The count limit keeps the int cast
    // in headerTake in range.
    if (header.version != 3 || header.recordSize < 1 || header.recordCount > 0x7FFFFFFF) return false;
    const std::int64_t size = std::int64_t{header.headerSize} + std::int64_t{header.recordCount} * header.recordSize;
    if (header.fileSize == size) return header.lastByte != kEndOfFile;
    return header.fileSize == size + 1 && header.lastByte == kEndOfFile;
}

void TOzBase::headerTake(const Header& header) {
    Year = dBaseYearOfByte(header.year);
    Month = header.month;
    Day = header.day;
    RecordCount = static_cast<int>(header.recordCount);
    HeaderSize = header.headerSize;
    RecordSize = header.recordSize;
    Reserved = header.reserved;
    Current = 0;
    Flag = ' ';
    FileStamp.DateTimeSet(Stream()->modified());
    Values.clear();
}

void TOzBase::notATableShow() {
    MessageCancel(caption(), "\rФайл: "_cp + FileName() + " не является Базой Данных!\r"_cp, "Отмена"_cp);
}

bool TOzBase::Close() {
    FileClose();
    if (Error().Ok()) return true;
    MessageCancel(caption(), "\rОшибка закрытия Базы Данных!\r"_cp + FileName() + "\r", "Отмена"_cp);
    return false;
}

bool TOzBase::TableCreate(const std::vector<TOzField>& fields) {
    // A record starts at 1 byte for its flag, so fields of lengths 10 and 5 make 16.
    int recordSize = 1;
    for (const TOzField& field : fields) {
        if (field.Name.empty() || field.Name.size() > kNameKept || field.Length < 1 || field.Length > 255) return false;
        recordSize += field.Length;
    }
    if (recordSize > 0xFFFF) return false;
    NameAssign(FileName());
    FileCreate();
    FileOpen();
    TD_Class today;
    today.NowSet();
    ByteWrite(3);
    ByteWrite(dBaseByteOfYear(today.Year()));
    ByteWrite(static_cast<std::uint8_t>(today.Month()));
    ByteWrite(static_cast<std::uint8_t>(today.Day()));
    DWordWrite(0);
    // The header is 32 bytes, plus 32 per field, plus the terminator: two fields give 97.
    WordWrite(static_cast<std::uint16_t>(kFixedHeaderSize + kDescriptorSize * fields.size() + 1));
    WordWrite(static_cast<std::uint16_t>(recordSize));
    // Zero bytes fill the fixed header from byte 12 to byte 32.
    StrWriteFixed({}, kFixedHeaderSize - 12, '\0');
    for (const TOzField& field : fields) {
        // Each descriptor holds the name in 11 bytes, the type at byte 11, zeros at bytes 12 to
        // 15, the length at byte 16 and zeros to byte 32.
        StrWriteFixed(PageStrConvert(upperText(field.Name), kPage866, kPage1251), kNameSize, '\0');
        ByteWrite(static_cast<std::uint8_t>(upperChar(field.Type)));
        StrWriteFixed({}, 4, '\0');
        ByteWrite(static_cast<std::uint8_t>(field.Length));
        StrWriteFixed({}, kDescriptorSize - 17, '\0');
    }
    ByteWrite(kEndOfDescriptors);
    // With no records, the file is the header plus this mark, which is the second form
    // headerIsTable accepts.
    ByteWrite(kEndOfFile);
    const bool written = Error().Ok();
    FileClose();
    return written && Error().Ok();
}

// Descriptors are read only inside the header, which must also hold their
// terminator, and every field must lie inside the record: a table that
// breaks this would have its reads leave a record.
bool TOzBase::FieldsRead() {
    Fields.clear();
    int offset = 1;
    for (int position = kFixedHeaderSize; position < HeaderSize; position += kDescriptorSize) {
        Seek(position);
        // A full descriptor is read only when it ends before HeaderSize, leaving room for the
        // terminator; otherwise one byte is read, and it must be the terminator. With HeaderSize
        // 97, positions 32 and 64 read 32 bytes and position 96 reads 1.
        const std::string descriptor = StrRead(position + kDescriptorSize < HeaderSize ? kDescriptorSize : 1);
        if (Error().Failed() || descriptor.empty()) return false;
        if (descriptor[0] == kEndOfDescriptors) return true;
        if (descriptor.size() < kDescriptorSize) return false;
        TOzField field;
        const std::string raw = descriptor.substr(0, kNameSize);
        std::size_t end = 0;
        while (end < kNameKept && static_cast<unsigned char>(raw[end]) >= 32) ++end;
        field.Name = upperText(PageStrConvert(raw.substr(0, end), kPage1251, kPage866));
        field.Type = upperChar(descriptor[11]);
        field.Length = static_cast<unsigned char>(descriptor[16]);
        field.Offset = offset;
        offset += field.Length;
        // Each field's end must stay within RecordSize, so RecordRead's substr calls never leave
        // the record.
        if (offset > RecordSize) return false;
        Fields.push_back(std::move(field));
    }
    // The header ran out before any terminator was found.
    return false;
}

int TOzBase::FieldCount() const { return static_cast<int>(Fields.size()); }

std::string TOzBase::FieldName(int N) const { return N >= 1 && N <= FieldCount() ? Fields[N - 1].Name : std::string(); }

int TOzBase::FieldIndex(std::string_view Name) const {
    const std::string wanted = upperText(Name);
    for (int n = 1; n <= FieldCount(); ++n)
        if (Fields[n - 1].Name == wanted) return n;
    return 0;
}

// For example, HeaderSize 97 and RecordSize 16 put record 3 at 129.
std::int64_t TOzBase::recordPosition(int n) const { return HeaderSize + std::int64_t{n - 1} * RecordSize; }

bool TOzBase::RecordGo(int N) { return N >= 1 && N <= RecordCount && RecordGoAppend(N); }

// No upper bound is checked here: a number behind the last record lets RecordWrite append.
bool TOzBase::RecordGoAppend(int N) {
    if (N < 1) return false;
    Seek(recordPosition(N));
    if (Error().Failed()) return false;
    Current = N;
    return true;
}

bool TOzBase::RecordRead() {
    if (Current < 1 || Current > RecordCount) return false;
    Seek(recordPosition(Current));
    const std::string record = StrRead(RecordSize);
    // A short read means the record does not lie whole in the file.
    if (Error().Failed() || static_cast<int>(record.size()) != RecordSize) return false;
    Flag = record[0];
    Values.clear();
    for (const auto& field : Fields)
        Values.push_back(StrTrim(std::string_view(record).substr(field.Offset, field.Length)));
    return true;
}

bool TOzBase::RecordWrite() {
    if (Current < 1) return false;
    // Appending is decided by Current lying beyond RecordCount.
    const bool appending = Current > RecordCount;
    // A new record is live whatever record was read before it.
    if (appending) Flag = ' ';
    std::string record(1, Flag);
    for (std::size_t k = 0; k < Fields.size(); ++k)
        record += StrPadRight(k < Values.size() ? Values[k] : std::string(), ' ', Fields[k].Length);
    // Padding to RecordSize makes the appended record whole. It is written over the old end mark.
    if (appending) record.resize(RecordSize, ' ');
    Seek(recordPosition(Current));
    StrWrite(record);
    // This skips the date stamp if the record write failed.
    headerDateStamp();
    if (appending && Error().Ok()) {
        RecordCount = Current;
        Seek(4);
        // The record count is stored at header offset 4.
        DWordWrite(static_cast<std::uint32_t>(RecordCount));
        // The end mark goes directly after the new last record, keeping the size headerIsTable
        // expects.
        Seek(recordPosition(Current + 1));
        ByteWrite(kEndOfFile);
    }
    return Error().Ok();
}

void TOzBase::headerDateStamp() {
    if (Error().Failed()) return;
    TD_Class today;
    today.NowSet();
    Year = today.Year();
    Month = static_cast<std::uint8_t>(today.Month());
    Day = static_cast<std::uint8_t>(today.Day());
    Seek(1);
    ByteWrite(dBaseByteOfYear(Year));
    ByteWrite(Month);
    ByteWrite(Day);
}

bool TOzBase::RecordDeleted() {
    if (Current < 1 || Current > RecordCount) return true;
    Seek(recordPosition(Current));
    // Any byte other than a blank counts as deleted.
    return ByteRead() != ' ';
}

bool TOzBase::RecordDelete() {
    if (Current < 1 || Current > RecordCount) return false;
    Seek(recordPosition(Current));
    // Only the flag byte on disk changes; Values stay as they were read.
    ByteWrite('*');
    if (Error().Failed()) return false;
    Flag = '*';
    return true;
}

void TOzBase::ValuesClear() { Values.clear(); }

std::string TOzBase::ValueGet(int N) const {
    if (N < 1 || N > static_cast<int>(Values.size())) return {};
    return PageStrConvert(Values[N - 1], kPage1251, kPage866);
}

std::string TOzBase::ValueGetByName(std::string_view Name) const { return ValueGet(FieldIndex(Name)); }

void TOzBase::ValueSet(int N, std::string_view Text) {
    if (N < 1) return;
    // Values grows with empty strings, so ValueSet(3, ...) on an empty list leaves values 1 and 2
    // empty.
    if (static_cast<int>(Values.size()) < N) Values.resize(N);
    Values[N - 1] = PageStrConvert(Text, kPage866, kPage1251);
}

}  // namespace om
