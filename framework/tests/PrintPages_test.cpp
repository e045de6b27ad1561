// The writer's page breaks as LibreOffice lays them out: a long table of a
// form that repeats its head repeats it on every page, a row too tall for the rest of a
// page goes whole to the next, and a section's heading, paragraph or
// heading rows, goes with it. Every file is converted in one run; skipped
// where LibreOffice or pdftotext is not installed.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Office.h"
#include "TempFolder.h"
#include "document/RtfWriter.h"
#include "text/cp1251.h"

using om::operator""_cp;
using fw::operator""_fld;

namespace {

// Lines of the table "T" whose value of a field is "<field><line> <part>"
// for each part of Parts, one a text line.
class PageLines : public fw::PrintValues {
public:
    int lines = 0;
    int parts = 1;
    std::string Value(std::string_view) const override { return {}; }
    int LineCount(std::string_view Table) const override { return Table == "T" ? lines : 0; }
    std::string LineValue(std::string_view, int Line, std::string_view Field) const override {
        std::string text;
        for (int p = 1; p <= parts; ++p)
            text += (p > 1 ? "\n" : "") + std::string(Field) + std::to_string(Line + 1) + "-" + std::to_string(p);
        return text;
    }
};

fw::PrintTable headOfTable() {
    return fw::Heading({{{fw::BoxedText(3000, "Подразделение"_cp), fw::BoxedText(3000, "Сумма"_cp)}},
                        {{fw::BoxedText(3000, "1"), fw::BoxedText(3000, "2")}}});
}

fw::PrintLines linesOfTable() {
    return {"T", {{{fw::BoxedLineValue(3000, "Л"_fld), fw::BoxedLineValue(3000, "С"_fld)}}}};
}

std::vector<fw::PrintBlock> filler(int Paragraphs) {
    return std::vector<fw::PrintBlock>(std::size_t(Paragraphs), fw::PrintParagraph{{{fw::Fixed("Текст"_cp)}}});
}

// A table whose one row, 12 000 twips high, does not fit under twenty
// lines of text on an A4 page.
fw::PrintTable tallRow() {
    return {{{{fw::BoxedText(6000, "Высокая строка"_cp)}, 12000}}};
}

struct PagesTest : ::testing::Test {
    TempFolder dir;
    std::map<std::string, std::vector<std::string>> pages;  // of each file, by its name

    void SetUp() override {
        if (!OfficeInstalled() || !PdfTextInstalled()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    }

    void print(const std::map<std::string, std::pair<fw::PrintForm, PageLines>>& Files) {
        std::vector<std::string> rtfs;
        for (const auto& [name, printed] : Files) {
            rtfs.push_back(dir.path() + name + ".rtf");
            std::ofstream(rtfs.back(), std::ios::binary) << fw::RtfDocument(printed.first, printed.second);
        }
        ASSERT_TRUE(OfficeConvert(rtfs, dir.path(), "pdf"));
        for (const auto& [name, printed] : Files) pages[name] = PdfPages(dir.path() + name + ".pdf");
    }
    static bool has(const std::string& page, const std::string& text) { return page.find(text) != std::string::npos; }
};

TEST_F(PagesTest, HeadingsRepeatRowsStayWholeSectionHeadsKeepWithTheirRows) {
    PageLines longTable;
    longTable.lines = 60;
    longTable.parts = 3;
    fw::PrintForm headed{.Blocks = {fw::PrintParagraph{{{fw::Fixed("Заглавие"_cp)}}}, headOfTable(), linesOfTable()},
                         .HeadOnEveryPage = true};
    fw::PrintForm section{.Blocks = filler(20)};
    section.Blocks.push_back(fw::KeptWithNext(fw::PrintParagraph{{{fw::Fixed("Раздел II"_cp)}}}));
    section.Blocks.push_back(tallRow());
    fw::PrintForm heads{.Blocks = filler(20)};
    PageLines one;
    one.lines = 1;
    one.parts = 48;
    heads.Blocks.push_back(headOfTable());
    heads.Blocks.push_back(linesOfTable());
    print({{"long", {headed, longTable}}, {"section", {section, {}}}, {"heads", {heads, one}}});

    const std::vector<std::string>& table = pages["long"];
    ASSERT_GE(table.size(), 3u);
    for (std::size_t p = 0; p < table.size(); ++p) {
        EXPECT_TRUE(has(table[p], "Подразделение")) << p << "\n" << table[p];
        // Once on each page, and above the lines.
        EXPECT_EQ(table[p].find("Подразделение"), table[p].rfind("Подразделение")) << p;
        EXPECT_LT(table[p].find("Подразделение"), table[p].find("Л")) << p;
        EXPECT_EQ(has(table[p], "Заглавие"), p == 0) << p;
        // Every line on the page holds its three text lines.
        for (int line = 1; line <= longTable.lines; ++line) {
            const std::string first = "Л" + std::to_string(line) + "-1 ";
            if (!has(table[p], first)) continue;
            EXPECT_TRUE(has(table[p], "Л" + std::to_string(line) + "-3 ")) << p << ": line " << line;
        }
    }
    const std::vector<std::string>& kept = pages["section"];
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FALSE(has(kept[0], "Раздел II")) << kept[0];
    EXPECT_TRUE(has(kept[1], "Раздел II")) << kept[1];
    // The head goes to the page of the line that does not fit under it.
    const std::vector<std::string>& headsKept = pages["heads"];
    ASSERT_GE(headsKept.size(), 2u);
    EXPECT_FALSE(has(headsKept[0], "Подразделение")) << headsKept[0];
    EXPECT_TRUE(has(headsKept[1], "Подразделение")) << headsKept[1];
}

}  // namespace
