// The writer's table pieces: cells merged down a column, a block of rows
// per line of a table, a row's least height, and values whose line breaks
// and tabs are written as such.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RtfCells.h"
#include "RtfReader.h"
#include "document/RtfWriter.h"
#include "document/UnifiedForm.h"
#include "text/cp1251.h"

using om::operator""_cp;
using fw::operator""_fld;

namespace {

// Lines of one table whose value of a field is the field's code and the
// line's number from 1, or as given.
class LineValues : public fw::PrintValues {
public:
    int lines = 0;
    std::map<std::string, std::string, std::less<>> values;
    std::string Value(std::string_view Field) const override {
        auto it = values.find(Field);
        return it == values.end() ? std::string() : it->second;
    }
    int LineCount(std::string_view Table) const override { return Table == "T" ? lines : 0; }
    std::string LineValue(std::string_view, int Line, std::string_view Field) const override {
        return std::string(Field) + std::to_string(Line + 1);
    }
};

// The definitions of the document's rows, from "\trowd" to the first
// paragraph of the row.
std::vector<std::string> rowDefinitions(const std::string& rtf) {
    std::vector<std::string> rows;
    for (std::size_t at = rtf.find("\\trowd"); at != std::string::npos; at = rtf.find("\\trowd", at + 1))
        rows.push_back(rtf.substr(at, rtf.find("\\pard", at) - at));
    return rows;
}

std::size_t count(const std::string& text, const std::string& word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

// A line's two rows: its number merged down over both, its values beside
// it in the first, a caption and another value in the second.
fw::PrintLines twoRowsPerLine() {
    fw::PrintCell number{500, {{fw::LineNumber()}}, fw::pbAll};
    number.Merge = fw::PrintMerge::First;
    fw::PrintCell under{500, {}, fw::pbAll};
    under.Merge = fw::PrintMerge::Continued;
    return {"T",
            {{{number, fw::BoxedLineValue(1500, "ЛД"_fld)}, 226},
             {{under, {1500, {{fw::Fixed("итого "_cp)}, {fw::LineValueOf("ЛС"_fld)}}, fw::pbAll}}}}};
}

TEST(PrintWriter, BlockOfRowsPerLineInOrder) {
    const fw::PrintForm form{.Blocks = {twoRowsPerLine(), fw::PrintParagraph{{{fw::Fixed("end")}}}}};
    LineValues values;
    values.lines = 2;
    const std::string rtf = fw::RtfDocument(form, values);
    EXPECT_EQ(rtfPlainText(rtf), "1|ЛД1|\n|итого ЛС1|\n2|ЛД2|\n|итого ЛС2|\nend\n\n"_cp);
    const std::vector<std::string> rows = rowDefinitions(rtf);
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The number cell starts its merge in a line's first row and continues it in the second.
        const std::string merge = r % 2 == 0 ? "\\clvmgf" : "\\clvmrg";
        EXPECT_EQ(count(rows[r], merge), 1u) << r;
        EXPECT_LT(rows[r].find(merge), rows[r].find("\\cellx")) << r;
        // A line's first row is at least 226 high; the row of the table's end is the last line's last.
        EXPECT_EQ(count(rows[r], "\\trrh226"), r % 2 == 0 ? 1u : 0u) << r;
        EXPECT_EQ(count(rows[r], "\\lastrow"), r == 3 ? 1u : 0u) << r;
    }
    EXPECT_EQ(rtf.find("\\trrh-"), std::string::npos);
}

TEST(PrintWriter, NoLineNoRows) {
    const fw::PrintForm form{.Blocks = {twoRowsPerLine()}};
    const std::string rtf = fw::RtfDocument(form, LineValues());
    EXPECT_EQ(rtf.find("\\trowd"), std::string::npos);
    EXPECT_EQ(rtfPlainText(rtf), "\n");
}

// A memo's lines print as lines of the cell, its tabs as tabs, whatever
// ends its lines; braces and backslashes stay escaped.
TEST(PrintWriter, ValuesKeepTheirLineBreaksAndTabs) {
    const struct {
        std::string value, written;
    } cases[] = {
        {"один\r\nдва"_cp, "один\\line два"_cp},
        {"a\nb\rc", "a\\line b\\line c"},
        {"a\r\n\r\nb", "a\\line \\line b"},
        {"a\tb", "a\\tab b"},
        {"{x}\\\r\n", "\\{x\\}\\\\\\line "},
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(fw::RtfValueText(c.value), c.written) << c.value;
    LineValues values;
    values.values["КМ"_cp] = "  По месту\r\nтребования\tдва  "_cp;
    const fw::PrintForm form{.Blocks = {fw::PrintTable{{{{fw::TextCell(1000, "N"), fw::ValueCell(3000, "КМ"_fld)}}}}}};
    const RtfTables t = rtfTables(fw::RtfDocument(form, values));
    ASSERT_EQ(t.Rows.size(), 1u);
    EXPECT_EQ(t.Rows[0][1].Text, "По месту\nтребования\tдва"_cp);
}

}  // namespace

namespace {

// A date in words with the day in quotes; no valid date, the fallback.
TEST(PrintWriter, QuotedDayDate) {
    EXPECT_EQ(fw::QuotedDayDate("05.07.2017"), "\"05\" Июля 2017"_cp);
    EXPECT_EQ(fw::QuotedDayDate("01.08.2017", "с "_cp), "с \"01\" Августа 2017"_cp);
    for (const char* invalid : {"", "31.06.2017", "5.07.2017"}) {
        EXPECT_EQ(fw::QuotedDayDate(invalid, "с "_cp), "") << invalid;
        EXPECT_EQ(fw::QuotedDayDate(invalid, {}, invalid), invalid);
    }
}

// The code box with the organisation's name on its line and its OKPO code
// in the box beside "по ОКПО".
TEST(PrintWriter, CodeBoxWithTheOrganisation) {
    LineValues values;
    values.values = {{"ОН"_cp, "ООО \"Ромашка\""_cp}, {"ОКПО"_cp, "12345678"}};
    const std::string rtf = fw::RtfDocument({.Blocks = {fw::CodeBox("0301051", "ОН"_fld, "ОКПО"_fld)}}, values);
    const RtfTables tables = rtfTables(rtf);
    ASSERT_EQ(tables.Rows.size(), 4u);
    const std::vector<RtfCell>& row = tables.Rows[2];
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(tables.Rows[1][2].Text, "0301051");
    EXPECT_EQ(row[0].Bold, "ООО \"Ромашка\""_cp);
    EXPECT_EQ(row[1].Text, "по ОКПО"_cp);
    EXPECT_EQ(row[2].Bold, "12345678");
}

// A paragraph of a choice is written only when its radio button is chosen.
TEST(PrintWriter, ParagraphOnlyWhenItsFieldShows) {
    const fw::PrintForm form{.Blocks = {fw::PrintParagraph{{{fw::Fixed("A")}}},
                                        fw::PrintParagraph{{{fw::Fixed("B")}}, fw::PrintAlign::Left, "Д1"_cp},
                                        fw::PrintParagraph{{{fw::Fixed("C")}}}}};
    LineValues values;
    EXPECT_EQ(rtfPlainText(fw::RtfDocument(form, values)), "A\nC\n\n");
    values.values["Д1"_cp] = " ";
    EXPECT_EQ(rtfPlainText(fw::RtfDocument(form, values)), "A\nC\n\n");
    values.values["Д1"_cp] = "X";
    EXPECT_EQ(rtfPlainText(fw::RtfDocument(form, values)), "A\nB\nC\n\n");
}

}  // namespace
