// The writer's table pieces: cells merged down a column, a block of rows
// per line of a table, a row's least height, and values whose line breaks
// and tabs are written as such; the word processor's header of the plain
// template.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RtfCells.h"
#include "RtfFit.h"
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
    EXPECT_EQ(rtfPlainText(rtf), "1|ЛД1|\n|итого ЛС1|\n2|ЛД2|\n|итого ЛС2|\nend\n"_cp);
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
// ends its lines; braces and backslashes stay escaped; a number's hyphen
// does not break.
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
        // a hyphen inside a number never ends a line; between words it may
        {"1245/ЗП-12"_cp, "1245/ЗП\\_12"_cp},
        {"123-456-789 01", "123\\_456\\_789 01"},
        {"ВЕРХОВСКАЯ-БЕЛЯЕВА"_cp, "ВЕРХОВСКАЯ-БЕЛЯЕВА"_cp},
        {"с -5 до 10-", "с -5 до 10-"},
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
    EXPECT_EQ(rtfPlainText(fw::RtfDocument(form, values)), "A\nC\n");
    values.values["Д1"_cp] = " ";
    EXPECT_EQ(rtfPlainText(fw::RtfDocument(form, values)), "A\nC\n");
    values.values["Д1"_cp] = "X";
    EXPECT_EQ(rtfPlainText(fw::RtfDocument(form, values)), "A\nB\nC\n");
}

}  // namespace

namespace {

// The size of each paragraph's mark (the \fs between \pard and its text),
// in document order.
std::vector<int> markSizes(const std::string& rtf) {
    std::vector<int> sizes;
    for (std::size_t at = rtf.find("\\pard"); at != std::string::npos; at = rtf.find("\\pard", at + 1)) {
        const std::string head = rtf.substr(at, rtf.find_first_of("{\r", at) - at);
        const std::size_t fs = head.rfind("\\fs");
        sizes.push_back(fs == std::string::npos ? 0 : std::atoi(head.c_str() + fs + 3));
    }
    return sizes;
}

fw::PrintParagraph blankIn(int size) { return {{{fw::Fixed({}), {.Size = size}}}}; }

// A paragraph's mark takes its last run's font, an empty paragraph or cell
// the form's plain 10 pt, so that neither stands taller than its text;
// the empty paragraphs that close the form are the smallest, so that they
// never start a blank page.
TEST(PrintWriter, ParagraphMarksTakeTheirTextsSize) {
    const fw::PrintForm form{
        .Blocks = {fw::PrintParagraph{{{fw::Fixed("a"), {.Size = 24}}, {fw::Fixed("b"), {.Size = 12}}}},
                   fw::PrintParagraph{}, blankIn(16),
                   fw::PrintTable{{{{fw::TextCell(1000, "c", fw::pbNone, fw::PrintAlign::Left, {.Size = 14}),
                                     {1000, {}}}}}},
                   fw::PrintParagraph{}, blankIn(12)}};
    EXPECT_EQ(markSizes(fw::RtfDocument(form, LineValues())), (std::vector<int>{12, 20, 16, 14, 20, 2, 2}));
}

// A cell's paragraph carries its indents, negative ones too (the text
// reaching into the cell's padding); a cell without them carries none.
TEST(PrintWriter, CellParagraphsTakeTheirIndents) {
    fw::PrintCell wrapping = fw::TextCell(1418, "a");
    wrapping.Indent = {.Left = -295, .Right = -86, .First = 295};
    fw::PrintCell right = fw::TextCell(1000, "b");
    right.Indent.Right = -86;
    const fw::PrintForm form{.Blocks = {fw::PrintTable{{{{fw::TextCell(1000, "c"), wrapping, right}}}}}};
    const std::string rtf = fw::RtfDocument(form, LineValues());
    std::vector<std::string> paragraphs;
    for (std::size_t at = rtf.find("\\pard"); at != std::string::npos; at = rtf.find("\\pard", at + 1))
        paragraphs.push_back(rtf.substr(at, rtf.find("\\intbl", at) - at));
    ASSERT_GE(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0], "\\pard\\plain \\ql\\widctlpar");
    EXPECT_EQ(paragraphs[1], "\\pard\\plain \\ql\\fi295\\li-295\\ri-86\\widctlpar");
    EXPECT_EQ(paragraphs[2], "\\pard\\plain \\ql\\ri-86\\widctlpar");
    EXPECT_EQ(rtfPlainText(rtf), "c|a|b|\n\n");
}

// The document ends with its last paragraph, or after a table with one
// empty paragraph of its own, also where the paragraphs after the table
// are not written.
TEST(PrintWriter, DocumentEndsWithItsLastParagraph) {
    const fw::PrintTable table{{{{fw::TextCell(1000, "t")}}}};
    const fw::PrintParagraph last{{{fw::Fixed("end")}}};
    const fw::PrintParagraph unchosen{{{fw::Fixed("x")}}, fw::PrintAlign::Left, "Д1"_cp};
    const struct {
        std::vector<fw::PrintBlock> blocks;
        std::string text;
    } cases[] = {
        {{table, last}, "t|\nend\n"},
        {{table, last, fw::PrintParagraph{}}, "t|\nend\n\n"},
        {{table}, "t|\n\n"},
        {{table, unchosen}, "t|\n\n"},
    };
    for (const auto& c : cases) {
        const std::string rtf = fw::RtfDocument({.Blocks = c.blocks}, LineValues());
        EXPECT_EQ(rtfPlainText(rtf), c.text);
        EXPECT_TRUE(rtf.ends_with("\\par }\r\n"));
    }
}

// The plain template's header: Times New Roman and Arial in every charset,
// sixteen colours, "heading 3" among its styles, the page's tab stops and
// header distance as given, the information a version alone; the body in
// the "Normal" style, its text as before.
TEST(PrintWriter, OfficeHeaderOfThePlainTemplate) {
    const fw::PrintForm form{
        .Page = {.MarginTop = 1134, .DefaultTab = 709, .HeaderFooter = 709},
        .Office = {.FontBase = 36, .InfoVersion = 24613, .Zoom = 80, .Styles = fw::OfficeStyles::Heading},
        .Blocks = {fw::PrintParagraph{{{fw::Fixed("Текст"_cp)}}},
                   fw::PrintTable{{{{fw::TextCell(2000, "Ячейка"_cp, fw::pbTop)}}}}}};
    const std::string rtf = fw::RtfDocument(form, LineValues{});
    const std::vector<std::string> fonts = rtfTableEntries(rtf, "fonttbl");
    ASSERT_EQ(fonts.size(), 18u);
    EXPECT_EQ(fonts[0], "Times New Roman;");
    EXPECT_EQ(fonts[1], "Arial;");
    EXPECT_EQ(fonts[2], "Times New Roman CE;");
    EXPECT_EQ(fonts[17], "Arial (Vietnamese);");
    EXPECT_EQ(count(rtf, "Courier"), 0u);
    EXPECT_EQ(count(rtfGroup(rtf, "colortbl"), ";"), 17u);  // the automatic colour and sixteen
    EXPECT_EQ(rtfTableEntries(rtf, "stylesheet"),
              (std::vector<std::string>{"Normal;", "heading 3;", "Default Paragraph Font;", "Normal Table;",
                                        "Table Grid;"}));
    EXPECT_EQ(rtfGroup(rtf, "info"), "{\\info{\\vern24613}}");
    EXPECT_EQ(rtfGroup(rtf, "*\\generator"), "");
    for (const char* word : {"\\ansicpg1251", "\\deff0", "\\deflang1049", "\\paperw11906\\paperh16838",
                             "\\margl1134\\margr1134\\margt1134\\margb1134", "\\deftab709", "\\viewscale80",
                             "\\headery709\\footery709"})
        EXPECT_EQ(count(rtf, word), 1u) << word;
    EXPECT_EQ(count(rtf, "\\s15"), 0u);
    EXPECT_EQ(rowDefinitions(rtf).at(0).find("\\trowd \\ts11"), 0u);
    EXPECT_EQ(rtfPlainText(rtf), "Текст\nЯчейка|\n\n"_cp);
}

}  // namespace

namespace {

// Each row with its paragraphs: from "\trowd" to "\row".
std::vector<std::string> rowTexts(const std::string& rtf) {
    std::vector<std::string> rows;
    for (std::size_t at = rtf.find("\\trowd"); at != std::string::npos; at = rtf.find("\\trowd", at + 1))
        rows.push_back(rtf.substr(at, rtf.find("\\row", at) - at));
    return rows;
}

// A table kept together: every row's paragraphs but the last row's keep
// with the next; the rows of other tables do not. No row of any table
// splits.
TEST(PrintWriter, TableKeptTogether) {
    const fw::PrintRow row{{fw::TextCell(1000, "a"), fw::TextCell(1000, "b")}};
    const fw::PrintForm form{.Blocks = {fw::Together({{row, row, row}}), fw::PrintTable{{row}}}};
    const std::vector<std::string> rows = rowTexts(fw::RtfDocument(form, LineValues()));
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(count(rows[r], "\\trkeep"), 1u) << r;
        EXPECT_EQ(count(rows[r], "\\keepn"), r < 2 ? 2u : 0u) << r;
    }
}

// A table's heading rows are marked as such and keep with the lines under
// them; a line of two rows keeps its first with its second; a section's
// heading row and paragraph keep with what follows; nothing else does.
TEST(PrintWriter, HeadingRowsAndSectionHeadingsKeepWithTheNext) {
    const fw::PrintRow row{{fw::TextCell(1000, "a"), fw::TextCell(1000, "b")}};
    const fw::PrintForm form{.Blocks = {fw::KeptWithNext(fw::PrintParagraph{{{fw::Fixed("II")}}}),
                                        fw::Heading({row, row}), twoRowsPerLine(), fw::PrintParagraph{},
                                        fw::PrintTable{{fw::KeptWithNext(row), row}}}};
    LineValues values;
    values.lines = 2;
    const std::string rtf = fw::RtfDocument(form, values);
    EXPECT_EQ(count(rtf.substr(0, rtf.find("\\trowd")), "\\keepn"), 1u);
    const std::vector<std::string> rows = rowTexts(rtf);
    ASSERT_EQ(rows.size(), 8u);
    const std::vector<std::size_t> headings{1, 1, 0, 0, 0, 0, 0, 0}, kept{2, 2, 2, 0, 2, 0, 2, 0};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(count(rows[r], "\\trhdr"), headings[r]) << r;
        EXPECT_EQ(count(rows[r], "\\keepn"), kept[r]) << r;
    }
    EXPECT_EQ(count(rtf, "\\titlepg"), 0u);
}

// A form that repeats its table's head on every page writes the heading
// rows again as the header of the pages after the first, and does not mark
// them as well (a word processor that repeats marked rows would show them
// twice).
TEST(PrintWriter, HeadOnEveryPageAsThePagesHeader) {
    const fw::PrintRow row{{fw::TextCell(1000, "a"), fw::TextCell(1000, "b")}};
    const fw::PrintForm form{.Blocks = {fw::PrintTable{{row}}, fw::Heading({row, row}), twoRowsPerLine()},
                             .HeadOnEveryPage = true};
    LineValues values;
    values.lines = 1;
    const std::string rtf = fw::RtfDocument(form, values);
    EXPECT_EQ(count(rtf, "\\trhdr"), 0u);
    EXPECT_EQ(count(rtf, "\\titlepg"), 1u);
    EXPECT_EQ(rtfGroup(rtf, "headerf").find("\\trowd"), std::string::npos);
    const std::string header = rtfGroup(rtf, "header");
    EXPECT_EQ(count(header, "\\row"), 2u);
    EXPECT_EQ(rowTexts(rtf.substr(rtf.find("{\\header "))).size(), 2u + 1u + 2u + 2u);
}

// A narrower cell margin leaves the table's edges where they were.
TEST(PrintWriter, CellMarginKeepsTheEdges) {
    const fw::PrintRow row{{fw::TextCell(1000, "a")}};
    const fw::PrintForm form{.Blocks = {fw::PrintTable{{row}, 10, 28}, fw::PrintTable{{row}}}};
    const std::vector<std::string> rows = rowDefinitions(fw::RtfDocument(form, LineValues()));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].find("\\trgaph28\\trleft-57"), std::string::npos);
    EXPECT_NE(rows[0].find("\\trpaddl28\\trpaddr28"), std::string::npos);
    EXPECT_NE(rows[1].find("\\trgaph57\\trleft-57"), std::string::npos);
    for (const std::string& r : rows) EXPECT_NE(r.find("\\cellx943"), std::string::npos);
}

// The fit check of the tests: a bold value wider than its cell's room is
// reported, a caption of that width or a value that fits is not. At 7 pt,
// the least size, the writer sets nothing smaller.
TEST(PrintWriter, BrokenValuesAreFound) {
    const fw::PrintRow row{{fw::ValueCell(854, "С"_fld), fw::ValueCell(853, "С"_fld),
                            fw::TextCell(600, "9999999.99", fw::pbNone, fw::PrintAlign::Left, {.Size = 14})}};
    const fw::PrintForm form{.Blocks = {fw::PrintTable{{fw::Resized(row, 14)}}}};
    LineValues values;
    values.values["С"_cp] = "9999999.99";
    EXPECT_EQ(rtfBrokenValues(fw::RtfDocument(form, values)), std::vector<std::string>{"9999999.99 needs 740 of 739"});
}

}  // namespace
