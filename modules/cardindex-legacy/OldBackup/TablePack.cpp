/*
 * Packs a dBase table by streaming it into a temporary file. The header is copied as it is, and
 * each record is read at its computed offset and written only when its deletion flag shows it
 * live. The header is then patched with the new count and, when any record survives, today's date.
 * The Pack record shares the open table, the copy and the running count of records written among
 * these steps. Only a fully written copy is moved over the table; otherwise the temporary is
 * deleted.
 */
#include "TablePack.h"

#include <cstdint>

#include "FileReplace.h"
#include "dbf/OzBase.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace oldbak {

using om::operator""_cp;

namespace {

// First byte of every record: a space marks it live, and any other value makes it skipped.
constexpr char kLive = ' ';
constexpr std::uint8_t kEndOfFile = 0x1A;
constexpr int kDateOffset = 1;
// Offsets in the dBase header: bytes 1 to 3 hold the date of the last change, bytes 4 to 7 the
// record count.
constexpr int kCountOffset = 4;

// The table being read and the copy being written.
struct Pack {
    om::TOzBase& table;
    om::TOmFile& copy;
    int written = 0;
};

void failureReport(const Pack& pack, int record) {
    const std::string source = pack.table.FileName();
    const std::string target = pack.copy.FileName();
    const std::string recordText = om::IntToText(record);
    // The number the record would have had in the copy. In a table whose record 2 is deleted, a
    // failure on record 3 after record 1 was written reports target 2.
    const std::string targetText = om::IntToText(pack.written + 1);
    om::LogWrite(0, " Ошибка очистки файла"_cp);
    om::LogWrite(0, " - Исходный файл: \""_cp + source + "\"");
    om::LogWrite(0, " - Целевой файл: \""_cp + target + "\"");
    om::LogWrite(0, " - Исходная запись: "_cp + recordText);
    om::LogWrite(0, " - Целевая запись: "_cp + targetText);
    om::MessageOKTextLast("Внимание!"_cp, "Продолжить"_cp,
                          "\rОшибка очистки файла \""_cp + om::StrAfterLastChar(source, '/') +
                              "\"!\r\rИсходный файл: \""_cp + source + "\"\rЦелевой файл: \""_cp + target +
                              "\"\rИсходная запись: "_cp + recordText + "\rЦелевая запись: "_cp + targetText +
                              "\r");
}

bool headerCopy(Pack& pack) {
    std::string header(static_cast<std::size_t>(pack.table.HeaderSize), '\0');
    const std::size_t read = pack.table.ReadAt(0, header.data(), header.size());
    if (read != header.size() || pack.table.Error().Failed()) return false;
    pack.copy.StrWrite(header);
    return pack.copy.Error().Ok();
}

// A live record goes to the copy as it stands on disk; a deleted one is
// passed over.
bool recordCarry(Pack& pack, int record) {
    const om::TOzBase& table = pack.table;
    std::string bytes(static_cast<std::size_t>(table.RecordSize), '\0');
    // The multiplication is done in 64 bits; with 26-byte records, record 3 starts at HeaderSize +
    // 52.
    const std::int64_t position = table.HeaderSize + std::int64_t{record - 1} * table.RecordSize;
    const std::size_t read = pack.table.ReadAt(position, bytes.data(), bytes.size());
    if (read != bytes.size() || table.Error().Failed()) return false;
    if (bytes[0] != kLive) return true;
    pack.copy.StrWrite(bytes);
    if (pack.copy.Error().Failed()) return false;
    ++pack.written;
    return true;
}

bool recordsCarry(Pack& pack, const PackStep& step) {
    const int count = pack.table.RecordCount;
    for (int record = 1; record <= count; ++record) {
        // The step is called for every record reached, deleted ones included.
        step(record, count);
        if (recordCarry(pack, record)) continue;
        failureReport(pack, record);
        return false;
    }
    return true;
}

// The end mark after the last record, the record count, and, as after any
// record written, the date of the change.
bool headerFinish(Pack& pack) {
    om::TOmFile& copy = pack.copy;
    copy.ByteWrite(kEndOfFile);
    if (copy.Error().Failed()) return false;
    copy.Seek(kCountOffset);
    copy.DWordWrite(static_cast<std::uint32_t>(pack.written));
    // With no record kept, the date bytes stay as the original table had them.
    if (copy.Error().Failed() || pack.written == 0) return copy.Error().Ok();
    om::TD_Class today;
    today.NowSet();
    copy.Seek(kDateOffset);
    copy.ByteWrite(om::dBaseByteOfYear(today.Year()));
    copy.ByteWrite(static_cast<std::uint8_t>(today.Month()));
    copy.ByteWrite(static_cast<std::uint8_t>(today.Day()));
    return copy.Error().Ok();
}

bool copyWrite(Pack& pack, const PackStep& step) {
    pack.copy.FileCreate();
    pack.copy.FileOpen();
    // The chain stops at the first failure, but the copy is closed in every case.
    const bool written = pack.copy.Error().Ok() && headerCopy(pack) && recordsCarry(pack, step) && headerFinish(pack);
    pack.copy.FileClose();
    return written && pack.copy.Error().Ok();
}

}  // namespace

bool TablePack(const std::string& Table, const std::string& Temporary, const PackStep& Step) {
    om::TOzBase table;
    table.NameAssign(Table);
    if (!FileWritable(Table) || !table.Open()) return false;
    om::TOmFile copy;
    copy.NameAssign(Temporary);
    Pack pack{table, copy};
    // The table stays held until its replacement is in place, so that no
    // other writer slips in between.
    const bool replaced = copyWrite(pack, Step) && FileReplace(Temporary, table.FileName());
    if (!replaced) os::deleteFile(Temporary);
    const bool closed = table.Close();
    return replaced && closed;
}

}  // namespace oldbak
