// Small tables of the older package for the backup tests, written with the
// system's own table writer, and their records read back as raw bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dbf/OzBase.h"

struct OldRow {
    std::string code;
    std::string name;  // Windows-1251
    bool deleted = false;
};

inline void oldTableWrite(const std::string& file, const std::vector<OldRow>& rows) {
    om::TOzBase table;
    table.NameAssign(file);
    ASSERT_TRUE(table.TableCreate({{"CODE", 'C', 5}, {"NAME", 'C', 20}}));
    ASSERT_TRUE(table.Open());
    for (const OldRow& row : rows) {
        ASSERT_TRUE(table.RecordGoAppend(table.RecordCount + 1));
        table.ValuesClear();
        table.ValueSet(1, row.code);
        table.ValueSet(2, row.name);
        ASSERT_TRUE(table.RecordWrite());
    }
    for (std::size_t n = 0; n < rows.size(); ++n) {
        if (rows[n].deleted) {
            ASSERT_TRUE(table.RecordGo(static_cast<int>(n + 1)) && table.RecordDelete());
        }
    }
    ASSERT_TRUE(table.Close());
}

// The layout of a table file as its header gives it.
struct OldImage {
    std::string bytes;

    std::uint32_t at(std::size_t offset, int size) const {
        std::uint32_t value = 0;
        for (int k = size - 1; k >= 0; --k) value = value << 8 | static_cast<unsigned char>(bytes.at(offset + k));
        return value;
    }
    std::uint32_t count() const { return at(4, 4); }
    std::size_t headerSize() const { return at(8, 2); }
    std::size_t recordSize() const { return at(10, 2); }
    std::string record(std::size_t n) const {  // 1-based
        return bytes.substr(headerSize() + (n - 1) * recordSize(), recordSize());
    }
    std::vector<std::string> liveRecords() const {
        std::vector<std::string> live;
        for (std::size_t n = 1; n <= count(); ++n)
            if (record(n)[0] == ' ') live.push_back(record(n));
        return live;
    }
    std::vector<std::string> records() const {
        std::vector<std::string> all;
        for (std::size_t n = 1; n <= count(); ++n) all.push_back(record(n));
        return all;
    }
};
