// A table written here must read the same in an independent dBase reader
// (python3-dbfread with code page 866).
#include "dbf/OzBase.h"

#include "ProgramRun.h"
#include "TempFolder.h"
#include "text/cp1251.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

using namespace om;

namespace {

// The Debian interpreter, which python3-dbfread installs into.
constexpr const char* kPython = "/usr/bin/python3";

// Prints the header date, the field names, every live record's values as
// hexadecimal UTF-8 separated by tabs, and the number of deleted records.
// Exits 77 when the reader is not installed.
constexpr const char* kReader = R"(
import sys
try:
    import dbfread
except ImportError:
    sys.exit(77)
table = dbfread.DBF(sys.argv[1], encoding='cp866', char_decode_errors='strict')
print(table.date)
print(' '.join(table.field_names))
for record in table:
    print('\t'.join(value.encode('utf-8').hex() for value in record.values()))
print('deleted', len(list(table.deleted)))
)";

std::string hex(const std::string& bytes) {
    std::string out;
    char digits[3];
    for (unsigned char b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b);
        out += digits;
    }
    return out;
}

std::string dateText(const TOzBase& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.Year, t.Month, t.Day);
    return text;
}

}  // namespace

TEST(OzBaseDbfread, WrittenTableReadsTheSameInAnotherReader) {
    TempFolder dir;
    const std::string file = dir.path() + "PEOPLE.DBF";

    // Every character both code pages have, then a few everyday values.
    const std::string shared =
        "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁёЄєЇїЎў°·№¤\u00A0"_cp;
    const std::vector<std::vector<std::string>> rows = {
        {"00001", shared, "Ёлка"_cp},
        {"00002", "Удалённая запись"_cp, ""},
        {"00003", "Иванов Пётр Сергеевич"_cp, "№ 12/3"_cp},
        {"00004", "", "x"},
    };
    TOzBase table;
    table.NameAssign(file);
    ASSERT_TRUE(table.TableCreate({{"CODE", 'C', 5}, {"NAME", 'C', 100}, {"NOTE", 'C', 10}}));
    ASSERT_TRUE(table.Open());
    for (const auto& row : rows) {
        ASSERT_TRUE(table.RecordGoAppend(table.RecordCount + 1));
        table.ValuesClear();
        for (std::size_t k = 0; k < row.size(); ++k) table.ValueSet(static_cast<int>(k + 1), row[k]);
        ASSERT_TRUE(table.RecordWrite());
    }
    ASSERT_TRUE(table.RecordGo(2));
    ASSERT_TRUE(table.RecordDelete());
    ASSERT_TRUE(table.Close());

    const auto run = programRun({kPython, "-c", kReader, file});
    if (!run || run->exitCode == 77) GTEST_SKIP() << "python3-dbfread is not installed; the table was not cross-checked";
    ASSERT_EQ(run->exitCode, 0) << run->output;

    std::ostringstream expected;
    expected << dateText(table) << "\nCODE NAME NOTE\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r == 1) continue;  // deleted
        for (std::size_t k = 0; k < rows[r].size(); ++k)
            expected << (k ? "\t" : "") << hex(cp1251ToUtf8(rows[r][k]));
        expected << "\n";
    }
    expected << "deleted 1\n";
    EXPECT_EQ(run->output, expected.str());
}
