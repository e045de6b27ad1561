// The printed card T-2GS(MS), written from the values an editor would hand
// the writer (no window): the document as a whole, the repeated blocks of
// the tables in the order shown, the value rules, a few rows' geometry
// against the form's drawing, the file's name and the print action.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../../tests/TypicalCard.h"
#include "WholeWords.h"
#include "AnswerBox.h"
#include "CardPrinted.h"
#include "CardRecord.h"
#include "FileAppears.h"
#include "HeadlessTest.h"
#include "RtfCells.h"
#include "RtfFit.h"
#include "RtfReader.h"
#include "Office.h"
#include "TempFolder.h"
#include "document/DocumentPrint.h"
#include "document/LineTable.h"
#include "document/RtfWriter.h"
#include "plugin/HeadVar.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;
namespace fs = std::filesystem;

// Lines as stored (dates YYYYMMDD), by field, in the order the list shows.
using StoredLine = std::map<std::string, std::string>;

// What the editor hands the writer: single values as shown, the displays,
// and each table's lines, shown through the table's own columns (a date
// as DD.MM.YYYY, empty when it names no day).
class CardValues : public fw::PrintValues {
public:
    std::map<std::string, std::string, std::less<>> Values;
    std::map<std::string, std::string, std::less<>> Displays;
    std::map<std::string, std::vector<StoredLine>, std::less<>> Lines;

    std::string Value(std::string_view Field) const override { return find(Values, Field); }
    std::string Display(std::string_view Control) const override { return find(Displays, Control); }
    int LineCount(std::string_view Table) const override {
        const auto it = Lines.find(Table);
        return it == Lines.end() ? 0 : int(it->second.size());
    }
    std::string LineValue(std::string_view Table, int Line, std::string_view Field) const override {
        const StoredLine& line = Lines.find(Table)->second.at(std::size_t(Line));
        const auto cell = line.find(std::string(Field));
        const std::string stored = cell == line.end() ? std::string() : cell->second;
        for (const fw::LineTable& table : tables_) {
            if (table.Name != Table) continue;
            if (const std::optional<std::size_t> c = table.ColumnOf(Field))
                return fw::LineCellShown(table.Columns[*c], stored);
        }
        return stored;
    }

private:
    static std::string find(const std::map<std::string, std::string, std::less<>>& in, std::string_view key) {
        const auto it = in.find(key);
        return it == in.end() ? std::string() : it->second;
    }
    std::vector<fw::LineTable> tables_ = belo09a::CardTables();
};

std::string u(const std::string& cp1251) { return om::cp1251ToUtf8(cp1251); }
std::string c(const std::string& utf8) { return om::utf8ToCp1251(utf8); }

std::string printed(const CardValues& values) { return fw::RtfDocument(belo09a::CardPrint(), values); }

// Rows as "cell|cell|" in UTF-8.
std::vector<std::string> rows(const CardValues& values) { return rtfRowTexts(rtfTables(printed(values))); }

int countOf(const std::vector<std::string>& rows, const std::string& row) {
    return int(std::count(rows.begin(), rows.end(), row));
}

int indexOf(const std::vector<std::string>& rows, const std::string& row, int from = 0) {
    for (int i = from; i < int(rows.size()); ++i)
        if (rows[std::size_t(i)] == row) return i;
    return -1;
}

// A card with a line in every table that the form prints.
CardValues fullCard() {
    CardValues v;
    v.Values = {{c("ФФ"), c("ПЕТРОВ")}, {c("ФИ"), c("ПЁТР")}, {c("ФО"), c("ПЕТРОВИЧ")}, {c("ФН"), "42"},
                {c("ДС"), c("Сведения")}, {c("УВЛО"), c("По собственному желанию")}};
    v.Displays = {{"EditCitizen", c("РОССИЯ")}, {"EditARus", c("РОССИЯ, 101000, МОСКВА Г")}};
    v.Lines = {
        {"PanelObrazov1", {{{c("ОВУ"), c("МГУ")}, {c("ОВДд"), "19950630"}}}},
        {"PanelObrazov2", {{{c("ОПУ"), c("ИНСТИТУТ")}, {c("ОПДд"), "19990630"}}}},
        {"PanelFamily", {{{c("СЕР"), c("СЫН")}, {c("СЕФ"), c("ПЕТРОВ")}}}},
        {"PanelPriPere", {{{c("ИДД"), "20170109"}, {c("ИДЛ"), c("СОВЕТНИК")}}}},
        {"PanelZvanie", {{{c("ЗД"), "20170301"}, {c("ЗН"), c("СОВЕТНИК 3 КЛАССА")}}}},
        {"PanelAttestat", {{{c("АД"), "20180110"}, {c("АК"), c("СООТВЕТСТВУЕТ")}}}},
        {"PanelKvalifik", {{{c("КДНо"), "20180201"}, {c("КНУ"), c("АКАДЕМИЯ")}}}},
        {"PanelPrPerepodg", {{{c("ПДНо"), "20180301"}, {c("ПС"), c("ЮРИСТ")}}}},
        {"PanelNagr", {{{c("НН"), c("ГРАМОТА")}}}},
        {"PanelOtp", {{{c("ОТВ"), c("ЕЖЕГОДНЫЙ")}, {c("ОТН"), "20180701"}}}},
        {"PanelSocLg", {{{c("ЛН"), c("ПРОЕЗД")}}}},
    };
    return v;
}

// The widest values of the card keep their lines: names of fifteen
// letters, the personnel and taxpayer's numbers, dates, and the codes of
// an education with its qualification, which stood a digit a line.
TEST(PrintedCard, WidestValuesStayOnTheirLines) {
    CardValues v = fullCard();
    v.Values[c("ФФ")] = c("АЛЕКСАНДРОВСКИЙ");
    v.Values[c("ФИ")] = c("МАКСИМИЛИАН");
    v.Values[c("ФО")] = c("МАКСИМИЛИАНОВИЧ");
    v.Values[c("ФН")] = "123456";
    v.Values[c("ФИНН")] = "771234567890";
    v.Values[c("ФДр")] = "02.11.1970";
    v.Values[c("РСО")] = "02.11.2018";
    v.Values[c("ОК")] = "080109.65";
    v.Lines["PanelObrazov1"].front()[c("ОВК1")] = "080109.65";
    EXPECT_EQ(rtfBrokenValues(printed(v)), std::vector<std::string>{});
}

// Braces balance, and the document's group closes with its last brace: the
// three parts make one document.
TEST(PrintedCard, ThreePartsMakeOneDocument) {
    for (const CardValues& values : {CardValues(), fullCard()}) {
        const std::string rtf = printed(values);
        ASSERT_TRUE(rtfTables(rtf).Balanced);
        EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1251", 0), 0u);
        int depth = 0;
        std::size_t closed = std::string::npos;
        for (std::size_t i = 0; i < rtf.size(); ++i) {
            if (rtf[i] == '\\') ++i;
            else if (rtf[i] == '{') ++depth;
            else if (rtf[i] == '}' && --depth == 0) closed = closed == std::string::npos ? i : closed;
        }
        EXPECT_EQ(closed, rtf.find_last_of('}'));
        EXPECT_NE(rtf.find("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt567\\margb1134"), std::string::npos);
    }
    // Each part ends between two paragraphs.
    for (const auto& part : belo09a::CardPrintParts())
        EXPECT_TRUE(std::holds_alternative<fw::PrintParagraph>(part.back()));
}

// Sections I to XII in print order.
TEST(PrintedCard, SectionsAreNumberedInPrintOrder) {
    const std::string text = u(rtfPlainText(printed(CardValues())));
    std::size_t at = 0;
    for (const char* heading :
         {"Унифицированная форма N Т-2ГС(МС)", "0301002", "I. Общие сведения", "II. Сведения о воинском учете",
          "III. Прием на работу", "IV. Присвоение квалификационного разряда", "V. Аттестация",
          "VI. Повышение квалификации", "VII. Профессиональная переподготовка",
          "VIII. Государственные и ведомственные награды", "IX. Отпуск", "X. Социальные льготы,",
          "XI. Дополнительные сведения", "XII. Основание прекращения трудового договора"}) {
        const std::size_t found = text.find(heading, at);
        ASSERT_NE(found, std::string::npos) << heading;
        at = found;
    }
}

// Seven rows for each higher-education line, in the list's order; the
// post-graduate heading and, with no post-graduate line, its blank "Код по
// ОКСО" row whatever the higher-education lines.
TEST(PrintedCard, HigherEducationBlocksFollowTheList) {
    const std::string caption = "Наименование образовательного учреждения|";
    const std::string postgraduate = "Наименование образовательного,\nнаучного учреждения|";
    struct Case {
        std::vector<std::string> names;
    } cases[] = {{{}}, {{"А", "Б", "В"}}, {{"В", "А", "Б"}}};
    for (const Case& k : cases) {
        CardValues v;
        for (const std::string& name : k.names) v.Lines["PanelObrazov1"].push_back({{c("ОВУ"), c(name)}});
        const std::vector<std::string> r = rows(v);
        int count = 0;
        for (const std::string& row : r) count += row.rfind(caption, 0) == 0;
        EXPECT_EQ(count, 1 + int(k.names.size()));  // the first block's own captions and each line's
        int previous = -1;
        for (const std::string& name : k.names) {
            const int line = indexOf(r, name + "|Наименование|Серия|Номер|||", std::max(previous, 0));
            ASSERT_GE(line, 0) << name;
            if (previous >= 0) {
                EXPECT_EQ(line - previous, 7);
            }
            previous = line;
        }
        EXPECT_EQ(countOf(r, "Послевузовское профессиональное\nобразование||Код по ОКИН||"), 1);
        // The first block's, each line's and the post-graduate table's blank one.
        EXPECT_EQ(countOf(r, "|Код по ОКСО||"), 2 + int(k.names.size()));
        EXPECT_EQ(countOf(r, postgraduate + "Документ об образовании, номер, дата выдачи|Год окончания||"), 0);
    }
}

// The row after the columns' numbers "1|2|...|n|": a table's first line.
std::vector<RtfCell> firstLine(const CardValues& values, const std::string& numbers) {
    const RtfTables t = rtfTables(printed(values));
    const std::vector<std::string> texts = rtfRowTexts(t);
    const int at = indexOf(texts, numbers);
    return at >= 0 && at + 1 < int(t.Rows.size()) ? t.Rows[std::size_t(at) + 1] : std::vector<RtfCell>();
}

std::vector<std::string> cellTexts(const std::vector<RtfCell>& row) {
    std::vector<std::string> texts;
    for (const RtfCell& cell : row) texts.push_back(u(cell.Text));
    return texts;
}

// A member's names joined by one blank, the empty ones left out; the year
// of birth as DD.MM.YYYY or empty.
TEST(PrintedCard, FamilyMemberOnOneRow) {
    struct Case {
        std::vector<std::string> stored;  // kinship, surname, name, patronymic, birth
        std::vector<std::string> shown;
    } cases[] = {
        {{"СЫН", "ИВАНОВ", "ИВАН", "ИВАНОВИЧ", "19750412"}, {"СЫН", "ИВАНОВ ИВАН ИВАНОВИЧ", "12.04.1975"}},
        {{"", "ИВАНОВ", "ИВАН", "", ""}, {"", "ИВАНОВ ИВАН", ""}},
        {{"", "ИВАНОВ", "", "", "20230231"}, {"", "ИВАНОВ", ""}},
        {{"", " ИВАНОВА ", " ", "ПЕТРОВНА", "1975"}, {"", "ИВАНОВА ПЕТРОВНА", ""}},
    };
    for (const Case& k : cases) {
        CardValues v;
        const char* codes[] = {"СЕР", "СЕФ", "СЕИ", "СЕО", "СЕД"};
        StoredLine line;
        for (int i = 0; i < 5; ++i) line[c(codes[i])] = c(k.stored[std::size_t(i)]);
        v.Lines["PanelFamily"] = {line};
        EXPECT_EQ(cellTexts(firstLine(v, "1|2|3|")), k.shown) << k.shown[1];
    }
}

// A table without lines prints its heading and numbers rows and no line;
// each table prints its own lines.
TEST(PrintedCard, EachTablePrintsItsOwnLines) {
    const std::vector<std::string> empty = rows(CardValues());
    for (const auto& [numbers, count] : std::vector<std::pair<std::string, int>>{{"1|2|3|", 1},
                                                                                {"1|2|3|4|", 2},
                                                                                {"1|2|3|4|5|", 2},
                                                                                {"1|2|3|4|5|6|", 1},
                                                                                {"1|2|3|4|5|6|7|", 2},
                                                                                {"1|2|3|4|5|6|7|8|", 1}})
        EXPECT_EQ(countOf(empty, numbers), count) << numbers;
    // Seven rows a higher-education line, six a post-graduate one (in place
    // of the blank code row that stands for none), one for each other line.
    EXPECT_EQ(rows(fullCard()).size(), empty.size() + 7 + 6 - 1 + 9);
    CardValues v = fullCard();
    v.Lines["PanelPriPere"].push_back({{c("ИДЛ"), c("ВТОРАЯ")}});
    v.Lines["PanelPriPere"].push_back({{c("ИДЛ"), c("ТРЕТЬЯ")}});
    EXPECT_EQ(rows(v).size(), empty.size() + 7 + 6 - 1 + 11);
}

// Each post-graduate line's block prints, under "Документ об образовании,
// номер, дата выдачи", the document's number and its date of issue, and
// closes with the line's own code by OKSO, in the list's order.
TEST(PrintedCard, PostgraduateLinesPrintTheirDateOfIssueAndCode) {
    CardValues v;
    v.Lines["PanelObrazov2"] = {
        {{c("ОПУ"), c("ИНСТИТУТ")}, {c("ОПДн"), "123"}, {c("ОПДВд"), "20150701"}, {c("ОПК1"), "080100.68"}},
        {{c("ОПУ"), c("АКАДЕМИЯ")}, {c("ОПДВд"), "20180228"}, {c("ОПК1"), "030501"}}};
    const std::vector<std::string> r = rows(v);
    const int first = indexOf(r, "ИНСТИТУТ||||", 0);
    const int second = indexOf(r, "АКАДЕМИЯ||||", 0);
    ASSERT_GE(first, 0);
    ASSERT_EQ(second, first + 6);
    EXPECT_EQ(r[std::size_t(first) + 1], "|123 01.07.2015|||");
    EXPECT_EQ(r[std::size_t(first) + 4], "|Код по ОКСО|080100.68|");
    EXPECT_EQ(r[std::size_t(second) + 1], "|28.02.2018|||");
    EXPECT_EQ(r[std::size_t(second) + 4], "|Код по ОКСО|030501|");
    EXPECT_EQ(indexOf(r, "|Код по ОКСО||", second), -1) << "no blank code row after the lines";
}

// With no post-graduate line the code's row still stands under the heading,
// blank for the clerk's hand.
TEST(PrintedCard, NoPostgraduateLineLeavesABlankCodeRow) {
    const std::vector<std::string> r = rows(CardValues{});
    const int heading = indexOf(r, "|аспирантура, адъюнктура, докторантура|||", 0);
    ASSERT_GE(heading, 0);
    EXPECT_EQ(indexOf(r, "|Код по ОКСО||", heading), heading + 1);
}

// The rate and the allowance: two paragraphs of one cell, whichever is
// empty.
TEST(PrintedCard, TariffCellHoldsTwoParagraphs) {
    for (const auto& [rate, allowance] : std::vector<std::pair<std::string, std::string>>{
             {"12000", "3000"}, {"12000", ""}, {"", "3000"}, {"", ""}}) {
        CardValues v;
        v.Lines["PanelPriPere"] = {{{c("ИОК"), rate}, {c("ИНД"), allowance}}};
        const std::vector<RtfCell> line = firstLine(v, "1|2|3|4|5|6|");
        ASSERT_EQ(line.size(), 6u);
        EXPECT_EQ(line[3].Paragraphs, 2) << rate << "/" << allowance;
        EXPECT_EQ(line[3].Text, rate + allowance);
        EXPECT_EQ(line[3].Bold, rate + allowance);
    }
}

// Table dates as DD.MM.YYYY; anything that names no day prints nothing.
// Dates of the single edits print as typed.
TEST(PrintedCard, TableDatesAndTypedDates) {
    struct Case {
        std::string stored, shown;
    } cases[] = {{"20040229", "29.02.2004"}, {"20230231", ""}, {"20230229", ""},
                 {"2004", ""},               {"29.02.2004", ""}, {"", ""}};
    for (const Case& k : cases) {
        CardValues v;
        v.Lines["PanelPriPere"] = {{{c("ИДД"), k.stored}}};
        EXPECT_EQ(firstLine(v, "1|2|3|4|5|6|").at(0).Text, k.shown) << k.stored;
    }
    CardValues v;
    v.Values = {{c("УВЛЧ"), "31.02.2017"}, {c("ТД"), c("1 мая")}};
    const std::string text = u(rtfPlainText(printed(v)));
    EXPECT_NE(text.find("Дата увольнения|31.02.2017|"), std::string::npos);
    EXPECT_NE(text.find("Трудовой договор||1 мая|"), std::string::npos);
}

// A value prints as typed, braces and backslashes too, without the blanks
// around it; blanks only print nothing; two values sharing a place have one
// blank between them.
TEST(PrintedCard, ValuesPrintAsTyped) {
    CardValues v;
    v.Values = {{c("ФФ"), "  A{B}\\C  "}, {c("ФИ"), "   "}, {c("ФМс"), "45 01"}, {c("ФО"), c(" ИВАНОВИЧ ")}};
    v.Lines["PanelKvalifik"] = {{{c("КНУ"), c(" АКАДЕМИЯ ")}, {c("КМН"), c("МОСКВА")}, {c("КНД"), "7"}}};
    const std::string rtf = printed(v);
    EXPECT_NE(rtf.find("A\\{B\\}\\\\C\r\n"), std::string::npos);
    const std::vector<std::string> r = rtfRowTexts(rtfTables(rtf));
    EXPECT_EQ(countOf(r, "1. Фамилия|A{B}\\C|Имя||Отчество|ИВАНОВИЧ|"), 1);
    EXPECT_EQ(countOf(r, "11. Паспорт: №|45 01|Дата выдачи|||"), 1);
    EXPECT_EQ(cellTexts(firstLine(v, "1|2|3|4|5|6|7|8|")),
              (std::vector<std::string>{"", "", "", "АКАДЕМИЯ МОСКВА", "", "7", "", ""}));
}

// A few rows against the form's drawing: right edges and merges.
TEST(PrintedCard, RowsStandWhereTheFormDrawsThem) {
    const std::string rtf = printed(CardValues());
    const RtfTables t = rtfTables(rtf);
    const std::vector<std::string> texts = rtfRowTexts(t);
    struct Case {
        std::string row;
        std::vector<int> rights;
        std::string merges;
    } cases[] = {
        {"|Форма по ОКУД|0301002|", {7087, 8505, 9503}, "   "},
        {"ЛИЧНАЯ КАРТОЧКА|", {9525}, " "},
        {"5. Знание ин. языка||||по ОКИН||", {1190, 3458, 3968, 6917, 8221, 9525}, "     F"},
        {"|наименование||степень знания|||", {1190, 3458, 3968, 6917, 8221, 9525}, "     C"},
        {"|Код по ОКСО||", {2992, 8335, 9529}, " FF"},
        {"Послевузовское профессиональное\nобразование||Код по ОКИН||", {2992, 8041, 8920, 9542}, "F FF"},
        {"|аспирантура, адъюнктура, докторантура|||", {2992, 8041, 8920, 9542}, "C CC"},
        {"9. Состояние в браке||Код по ОКИН||", {2098, 6974, 8505, 9582}, "    "},
        {"1|2|3|4|5|6|", {1193, 3443, 5693, 7043, 8706, 9606}, "      "},
        {"Дата аттестации|Решение комиссии|Документ (протокол)|Основание|", {1644, 4592, 7428, 9611}, "FF  "},
        {"||номер|дата||", {1644, 4592, 6010, 7428, 9611}, "CC   "},
        {"Дата|Видповышения квалификации|Наименованиеобразовательного учреждения, место его нахождения|Документ "
         "(диплом, свидетельство)|Основание|",
         {1893, 3418, 4830, 8525, 9603},
         " FF F"},
        {"Работник|||", {748, 2618, 9592}, "   "},
    };
    for (const Case& k : cases) {
        const int at = indexOf(texts, k.row);
        ASSERT_GE(at, 0) << k.row;
        const std::vector<RtfCell>& row = t.Rows[std::size_t(at)];
        std::vector<int> rights;
        std::string merges;
        for (const RtfCell& cell : row) {
            rights.push_back(cell.Right);
            merges += cell.Merge;
        }
        EXPECT_EQ(rights, k.rights) << k.row;
        EXPECT_EQ(merges, k.merges) << k.row;
    }
    // Every row starts 57 twips left of the margin; "день, месяц, год" has
    // its least height.
    std::size_t rowsDefined = 0, rowsLeft = 0;
    for (std::size_t at = 0; (at = rtf.find("\\trowd", at)) != std::string::npos; ++at) ++rowsDefined;
    for (std::size_t at = 0; (at = rtf.find("\\trleft-57", at)) != std::string::npos; ++at) ++rowsLeft;
    EXPECT_EQ(rowsLeft, rowsDefined);
    EXPECT_NE(rtf.find("\\trrh226"), std::string::npos);
}

TEST(PrintedCard, FileNamedByTheCardsNumber) {
    for (const auto& [number, file] : std::vector<std::pair<std::string, std::string>>{
             {"", "/r/LiGo0000.rtf"}, {" 42 ", "/r/LiGo0042.rtf"}, {"123456", "/r/LiGo3456.rtf"}})
        EXPECT_EQ(fw::PrintFileName("/r/", "LiGo", number), file);
}

// The print action of the instance: the card's file in its Rtf folder, the
// print program started with that file as its one argument.
class PrintAction : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        id = fw::HeadVarItemNew();
        // A print program whose path holds a blank: it records its arguments.
        program = dir.path() + "print program";
        std::ofstream script(program);
        script << "#!/bin/sh\nprintf '%s' \"$#\" > \"" << record << ".part\"\nfor a in \"$@\"; do printf '|%s' \"$a\" >> \""
               << record << ".part\"; done\nmv \"" << record << ".part\" \"" << record << "\"\n";
        script.close();
        ::chmod(program.c_str(), 0755);
        fw::HeadVarItemGet(id)->PrnApp = program;
    }
    void TearDown() override {
        fw::HeadVarItemFree(id);
        HeadlessTest::TearDown();
    }

    TempFolder dir;
    std::int32_t id = -1;
    std::string program;
    std::string record = dir.path() + "arguments";
};

TEST_F(PrintAction, PrintProgramGetsTheFileAsItsOneArgument) {
    fs::create_directories(dir.path() + "Rtf");
    fw::HeadVarItemGet(id)->RtfFolder = dir.path() + "Rtf/";
    const std::string rtf = printed(fullCard());
    ASSERT_TRUE(fw::DocumentPrint(id, "LiGo", " 42 ", {}, rtf));
    const std::string file = dir.path() + "Rtf/LiGo0042.rtf";
    ASSERT_TRUE(fileAppears(record));
    std::ifstream in(record);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "1|" + file);
    std::ifstream written(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(written)), {}), rtf);
}

// A folder the file cannot be written into: one box names the file, and
// nothing is started.
TEST_F(PrintAction, UnwritableFolderGivesOneBoxAndStartsNothing) {
    struct Case {
        const char* what;
        std::string folder;
    } cases[] = {{"read-only folder", dir.path() + "ReadOnly/"}, {"no folder", dir.path() + "File/"}};
    fs::create_directories(dir.path() + "ReadOnly");
    ::chmod((dir.path() + "ReadOnly").c_str(), 0555);
    std::ofstream(dir.path() + "File") << "x";
    for (const Case& k : cases) {
        // The superuser writes into a read-only folder all the same.
        if (::geteuid() == 0 && std::string(k.what) == "read-only folder") continue;
        fw::HeadVarItemGet(id)->RtfFolder = k.folder;
        SeenBox seen;
        answerBox("Отмена"_cp, &seen);
        EXPECT_FALSE(fw::DocumentPrint(id, "LiGo", "7", {}, printed(CardValues()))) << k.what;
        EXPECT_EQ(seen.caption, "Внимание!"_cp) << k.what;
        EXPECT_EQ(seen.text, "\rОшибка создания файла:\r"_cp + k.folder + "LiGo0007.rtf\r") << k.what;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(record));
    ::chmod((dir.path() + "ReadOnly").c_str(), 0755);
}

// The word processor opens the card: its text holds the sections in order
// and the values in their places.
TEST(PrintedCardOffice, OpensInLibreOffice) {
    if (!OfficeInstalled()) GTEST_SKIP() << "LibreOffice is not installed";
    TempFolder dir;
    const std::string file = dir.path() + "LiGo0042.rtf";
    std::ofstream(file, std::ios::binary) << printed(fullCard());
    ASSERT_TRUE(OfficeConvert({file}, dir.path(), "txt:Text (encoded):UTF8"));
    const std::string text = FileText(dir.path() + "LiGo0042.txt");
    std::size_t at = 0;
    for (const char* part :
         {"Т-2ГС(МС)", "0301002", "I. Общие сведения", "ПЕТРОВ", "ПЁТР", "ПЕТРОВИЧ", "РОССИЯ", "МГУ", "30.06.1995",
          "ИНСТИТУТ", "30.06.1999", "СЫН", "РОССИЯ, 101000, МОСКВА Г", "II. Сведения о воинском учете",
          "III. Прием на работу", "09.01.2017", "СОВЕТНИК", "IV. Присвоение", "СОВЕТНИК 3 КЛАССА", "V. Аттестация",
          "СООТВЕТСТВУЕТ", "VI. Повышение квалификации", "АКАДЕМИЯ", "VII. Профессиональная переподготовка", "ЮРИСТ",
          "VIII. Государственные", "ГРАМОТА", "IX. Отпуск", "ЕЖЕГОДНЫЙ", "01.07.2018", "X. Социальные льготы",
          "ПРОЕЗД", "XI. Дополнительные сведения", "Сведения", "XII. Основание прекращения",
          "По собственному желанию", "личная подпись"}) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        at = found;
    }
}

// The card with the longest values its fields typically hold, laid out by
// LibreOffice: every word and number of its captions and values stands
// whole on its line, with a surname of nineteen letters and with a double
// one.
TEST(PrintedCardOffice, TypicalValuesStayWhole) {
    if (!OfficeInstalled() || !PdfTextInstalled()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    TempFolder dir;
    auto rtf = [](const std::string& surname) {
        return fw::RtfDocument(belo09a::CardPrint(), card_test::TypicalCard(surname));
    };
    const auto broken = whole_words::BrokenWords(
        {{"LiGo0001", rtf("КОНСТАНТИНОПОЛЬСКАЯ")}, {"LiGo0002", rtf("ВЕРХОВСКАЯ-БЕЛЯЕВА")}}, dir.path());
    EXPECT_EQ(broken, (std::map<std::string, std::vector<std::string>>{}));
}

}  // namespace
