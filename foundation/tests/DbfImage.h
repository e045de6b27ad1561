// dBase III files as other programs write them, assembled byte by byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FileBytes.h"

namespace testing_dbf {

struct FieldDef {
    std::string name;  // up to 11 bytes, zero-padded
    char type = 'C';
    int length = 0;
};

// A well-formed table unless one of the overrides says otherwise.
struct DbfImage {
    std::uint8_t version = 3;
    std::uint8_t year = 18, month = 6, day = 19;
    std::vector<FieldDef> fields;
    std::vector<std::string> records;  // each with its flag byte, already in 866
    bool endMark = true;
    std::optional<std::uint32_t> count;        // default: records.size()
    std::optional<std::uint16_t> headerSize;   // the header is cut or padded to it
    std::optional<std::uint16_t> recordSize;   // default: 1 + the field lengths
    std::uint16_t recordSizeHigh = 0;          // bytes 12 and 13
    std::uint32_t reserved = 0;                // bytes 28..31

    int naturalRecordSize() const;
    std::string bytes() const;
};

using ::fileBytes;
using ::fileWrite;

std::uint32_t dword(const std::string& bytes, std::size_t at);

}  // namespace testing_dbf
