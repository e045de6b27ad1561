// Multi-valued fields as one table: rows counted per column, and written
// back where the values stood.
#include "journal/RecordColumns.h"

#include <gtest/gtest.h>

#include "BaseRecords.h"
#include "text/cp1251.h"

using om::operator""_cp;
using om::operator""_cpv;
using base_records::Props;

namespace {

// Clears the record first, so it holds exactly the given pairs in the given order; a repeated name
// becomes a further property, which is how a column holds several values.
void fill(om::PropList& record, const Props& props) {
    record.PropClear();
    for (const auto& [n, v] : props) record.PropAdd(n, v);
}

// Reads every property back in record order, so a comparison checks the positions as well as the
// values.
Props propsOf(const om::PropList& record) {
    Props props;
    for (const om::Prop& p : record.props()) props.emplace_back(p.name, p.value);
    return props;
}

// Only these two names form the table's columns; properties with any other name are never read
// into it.
const std::vector<std::string_view> kColumns = {"Х"_cpv, "Ц"_cpv};

}  // namespace

TEST(RecordColumns, RowsAreCountedPerColumnWhereverTheValuesLie) {
    om::PropList record;
    // The values are interleaved with an unrelated "Н": "Х" has three and "Ц" two, giving three
    // rows, trimmed (" 1 " gives "1", " " gives ""); the third row, which has no "Ц", gets "".
    fill(record, {{"Х"_cp, " 1 "}, {"Н"_cp, "н"_cp}, {"Ц"_cp, "а"_cp}, {"Х"_cp, "2"}, {"Х"_cp, " "}, {"Ц"_cp, "б"_cp}});
    const fw::RecordTable table = fw::RecordTableRead(record, kColumns);
    EXPECT_EQ(table.Rows, (std::vector<fw::RecordRow>{{"1", "а"_cp}, {"2", "б"_cp}, {"", ""}}));
    EXPECT_EQ(table.Counts, (std::vector<int>{3, 2}));
    // Ragged because the counts differ (3 and 2); an empty record gives no rows and is not ragged.
    EXPECT_TRUE(table.Ragged());
    EXPECT_FALSE(fw::RecordTableRead(om::PropList{}, kColumns).Ragged());
    EXPECT_TRUE(fw::RecordTableRead(om::PropList{}, kColumns).Rows.empty());
}

TEST(RecordColumns, WrittenValuesTakeThePlacesOfTheOldOnes) {
    const Props before = {{"Н"_cp, "н"_cp}, {"Х"_cp, "1"}, {"Х"_cp, "2"}, {"П"_cp, "п"_cp},
                          {"Ц"_cp, "а"_cp}, {"Ц"_cp, "б"_cp}, {"З"_cp, "з"_cp}};
    struct Case {
        const char* what;
        std::vector<fw::RecordRow> rows;
        Props after;
    } cases[] = {
        {"the same rows", {{"1", "а"_cp}, {"2", "б"_cp}}, before},
        {"a row more, an empty cell, a short row",
         {{"1", "а"_cp}, {"2", ""}, {"3"}},
         {{"Н"_cp, "н"_cp}, {"Х"_cp, "1"}, {"Х"_cp, "2"}, {"Х"_cp, "3"}, {"П"_cp, "п"_cp},
          {"Ц"_cp, "а"_cp}, {"Ц"_cp, " "}, {"Ц"_cp, " "}, {"З"_cp, "з"_cp}}},
        {"a row less", {{" 9 ", "я"_cp}},
         {{"Н"_cp, "н"_cp}, {"Х"_cp, "9"}, {"П"_cp, "п"_cp}, {"Ц"_cp, "я"_cp}, {"З"_cp, "з"_cp}}},
        {"no rows", {}, {{"Н"_cp, "н"_cp}, {"П"_cp, "п"_cp}, {"З"_cp, "з"_cp}}},
    };
    for (const Case& c : cases) {
        // Tags any failure with the case's name, because every case starts from the same record.
        SCOPED_TRACE(c.what);
        om::PropList record;
        fill(record, before);
        // Worked case two: the third "Х" goes right after the old ones, before "П"; the empty cell
        // and the missing cell are each stored as " " in "Ц". With one row, the extra values go;
        // with no rows, both columns vanish while "Н", "П" and "З" keep their places.
        fw::RecordTableWrite(record, kColumns, c.rows);
        EXPECT_EQ(propsOf(record), c.after);
    }
}

TEST(RecordColumns, ColumnsTheRecordLacksAreAppendedAligned) {
    om::PropList record;
    fill(record, {{"Х"_cp, "1"}, {"Н"_cp, "н"_cp}});
    // The record has no "Ц", so its values, including " " for the empty cell, are appended after
    // all the existing properties; "Х" grows in place, before "Н".
    fw::RecordTableWrite(record, kColumns, {{"1", "а"_cp}, {"2", ""}});
    EXPECT_EQ(propsOf(record), (Props{{"Х"_cp, "1"}, {"Х"_cp, "2"}, {"Н"_cp, "н"_cp}, {"Ц"_cp, "а"_cp}, {"Ц"_cp, " "}}));
}
