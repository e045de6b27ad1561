/*
 * Assembles a dBase III table image byte by byte and reads little-endian words back for checks.
 * bytes() lays out a 32-byte header, one 32-byte descriptor per field and a 0x0D terminator. It
 * then patches the record count and sizes in little-endian, cuts or pads the header to its size,
 * and appends the records and an optional 0x1A end mark.
 */
#include "DbfImage.h"

namespace testing_dbf {
namespace {

void putLe(std::string& out, std::size_t at, std::uint32_t value, int size) {
    // Writes the low byte first: value 0x0102 with size 2 stores 0x02, then 0x01.
    for (int i = 0; i < size; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

int DbfImage::naturalRecordSize() const {
    // One byte for each record's flag; fields of lengths 10 and 5 give 16.
    int size = 1;
    for (const auto& f : fields) size += f.length;
    return size;
}

std::string DbfImage::bytes() const {
    std::string header(32, '\0');
    header[0] = static_cast<char>(version);
    header[1] = static_cast<char>(year);
    header[2] = static_cast<char>(month);
    header[3] = static_cast<char>(day);
    for (const auto& f : fields) {
        std::string d(32, '\0');
        d.replace(0, f.name.size(), f.name);
        d[11] = f.type;
        d[16] = static_cast<char>(f.length);
        header += d;
    }
    header += '\x0D';
    // Measured after the terminator, so two fields default to 32 + 64 + 1 = 97.
    const std::uint16_t size = headerSize.value_or(static_cast<std::uint16_t>(header.size()));
    putLe(header, 4, count.value_or(static_cast<std::uint32_t>(records.size())), 4);
    putLe(header, 8, size, 2);
    putLe(header, 10, recordSize.value_or(static_cast<std::uint16_t>(naturalRecordSize())), 2);
    putLe(header, 12, recordSizeHigh, 2);
    putLe(header, 28, reserved, 4);
    // Runs after every patch, so a size under 32 also cuts the patched words.
    header.resize(size, '\0');
    std::string out = header;
    for (const auto& r : records) out += r;
    if (endMark) out += '\x1A';
    return out;
}

std::uint32_t dword(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // bytes.at throws rather than read past the end.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

}  // namespace testing_dbf
