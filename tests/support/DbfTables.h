// Small dBase tables for the tests, written and read with the system's own
// dBase class, and read once more by an independent reader
// (python3-dbfread, code page 866) where a test cross-checks a table.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "dbf/OzBase.h"
#include "text/cp1251.h"

struct DbfRow {
    bool deleted = false;
    std::vector<std::string> values;  // in field order, Windows-1251
    friend bool operator==(const DbfRow&, const DbfRow&) = default;
};

inline void PrintTo(const DbfRow& row, std::ostream* out) {
    *out << (row.deleted ? "*" : " ") << "[";
    for (const std::string& v : row.values) *out << "\"" << om::cp1251ToUtf8(v) << "\" ";
    *out << "]";
}

inline DbfRow live(std::vector<std::string> values) { return {false, std::move(values)}; }
inline DbfRow gone(std::vector<std::string> values) { return {true, std::move(values)}; }

inline void dbfWrite(const std::string& path, const std::vector<om::TOzField>& fields,
                     const std::vector<DbfRow>& rows) {
    om::TOzBase table;
    table.FileNameSet(path);
    ASSERT_TRUE(table.TableCreate(fields)) << path;
    ASSERT_TRUE(table.Open());
    for (const DbfRow& row : rows) {
        ASSERT_TRUE(table.RecordGoAppend(table.RecordCount + 1));
        table.ValuesClear();
        for (std::size_t k = 0; k < row.values.size(); ++k) table.ValueSet(int(k) + 1, row.values[k]);
        ASSERT_TRUE(table.RecordWrite());
        if (row.deleted) {
            ASSERT_TRUE(table.RecordDelete());
        }
    }
    ASSERT_TRUE(table.Close());
}

// Every record, deleted ones included.
inline std::vector<DbfRow> dbfRead(const std::string& path) {
    om::TOzBase table;
    table.FileNameSet(path);
    std::vector<DbfRow> rows;
    EXPECT_TRUE(table.Open()) << path;
    for (int n = 1; n <= table.RecordCount && table.RecordGo(n); ++n) {
        if (!table.RecordRead()) break;
        DbfRow row{table.Flag != ' ', {}};
        for (int k = 1; k <= table.FieldCount(); ++k) row.values.push_back(table.ValueGet(k));
        rows.push_back(std::move(row));
    }
    table.Close();
    return rows;
}

// What python3-dbfread reads of the tables, in Windows-1251: per table a
// line of its field names and its count of deleted records, then a line per
// live record of its values joined by "|". Nothing when dbfread is not
// installed (the caller skips).
inline std::optional<std::string> dbfreadText(const std::vector<std::string>& paths) {
    const char* reader = R"(
import sys
try:
    import dbfread
except ImportError:
    sys.exit(77)
for name in sys.argv[1:]:
    table = dbfread.DBF(name, encoding='cp866', char_decode_errors='strict')
    print(' '.join(table.field_names), len(list(table.deleted)))
    for record in table:
        print('|'.join(record.values()))
)";
    std::vector<std::string> argv = {"/usr/bin/python3", "-c", reader};
    argv.insert(argv.end(), paths.begin(), paths.end());
    const auto run = programRun(argv);
    if (!run || run->exitCode == 77) return std::nullopt;
    EXPECT_EQ(run->exitCode, 0) << run->output;
    return om::utf8ToCp1251(run->output);
}
