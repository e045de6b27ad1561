// The printed card T-2 from values as an editor hands them to the writer
// (no window): its sections without class ranks, the rows that are the
// employee's form's own (the professions, the allowance's length of
// service, the post-graduate codes), the fields it reads where the civil
// servant's form reads others, and the word processor opening it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../../tests/TypicalCard.h"
#include "WholeWords.h"
#include "CardPrinted.h"
#include "RtfCells.h"
#include "RtfReader.h"
#include "Office.h"
#include "TempFolder.h"
#include "document/RtfWriter.h"
#include "text/cp1251.h"

namespace {

std::string u(const std::string& cp1251) { return om::cp1251ToUtf8(cp1251); }

using Texts = card_test::ShownTexts;
// The editor's values by field (UTF-8 here), the texts of its displays,
// and its tables' lines as it shows them, in its order.
using ShownCard = card_test::ShownCardValues;

std::string rtfOf(const ShownCard& card) { return fw::RtfDocument(bena09a::CardPrint(), card); }
// The document as the reader shows it: "|" after a cell, "\n" after a row
// or a paragraph.
std::string textOf(const ShownCard& card) { return u(rtfPlainText(rtfOf(card))); }

// Its tables' rows, "cell|cell|".
std::vector<std::string> rowsOf(const ShownCard& card) { return rtfRowTexts(rtfTables(rtfOf(card))); }

// The first of Parts that does not follow the ones before it in Text;
// empty when each does.
std::string notInOrder(const std::string& Text, const std::vector<std::string>& Parts) {
    std::size_t at = 0;
    for (const std::string& part : Parts)
        if ((at = Text.find(part, at)) == std::string::npos) return part;
    return {};
}

// One line in every table the form prints, and the single values of the
// employee's form.
ShownCard employee() {
    ShownCard card;
    card.Fields = {{"ФФ", "СИДОРОВ"},  {"ФИ", "СЕМЁН"},        {"ФО", "СЕРГЕЕВИЧ"}, {"ФН", "17"},
                   {"ПФО", "ТОКАРЬ"},  {"ПФК1", "19149"},      {"ПФД", "СЛЕСАРЬ"},  {"ПФК2", "18466"},
                   {"ОП", "АСПИРАНТУРА"}, {"ОПК2", "19"},      {"СПД", "5"},        {"СПМ", "4"},
                   {"СПГ", "12"},      {"ДС", "Доп. сведения"}, {"УВЛО", "Соглашение сторон"}};
    card.Tables = {
        {"PanelObrazov1", {{{"ОВУ", "МГТУ"}, {"ОВДд", "30.06.1995"}}}},
        {"PanelObrazov2", {{{"ОПУ", "ИНСТИТУТ"}, {"ОПДд", "30.06.1999"}}}},
        {"PanelFamily", {{{"СЕР", "ДОЧЬ"}, {"СЕФ", "СИДОРОВА"}}}},
        {"PanelPriPere", {{{"ИДД", "09.01.2017"}, {"ИДЛ", "ТОКАРЬ 5 РАЗРЯДА"}}}},
        {"PanelAttestat", {{{"АД", "10.01.2018"}, {"АК", "СООТВЕТСТВУЕТ"}}}},
        {"PanelKvalifik", {{{"КДНо", "01.02.2018"}, {"КНУ", "УЧЕБНЫЙ ЦЕНТР"}}}},
        {"PanelPrPerepodg", {{{"ПДНо", "01.03.2018"}, {"ПС", "ОПЕРАТОР ЧПУ"}}}},
        {"PanelNagr", {{{"НН", "ПОЧЕТНАЯ ГРАМОТА"}}}},
        {"PanelOtp", {{{"ОТВ", "ЕЖЕГОДНЫЙ"}, {"ОТН", "01.07.2018"}}}},
        {"PanelSocLg", {{{"ЛН", "ПРОЕЗД"}}}},
        // The class ranks are not the employee's form's: a line there prints
        // nothing.
        {"PanelZvanie", {{{"ЗН", "СОВЕТНИК 3 КЛАССА"}}}},
    };
    return card;
}

// One document: balanced groups, its last brace closing the first.
TEST(PrintedT2, PartsMakeOneDocument) {
    for (const ShownCard& card : {ShownCard(), employee()}) {
        const std::string rtf = rtfOf(card);
        ASSERT_TRUE(rtfTables(rtf).Balanced);
        ASSERT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1251"));
        int depth = 0;
        std::size_t end = 0;
        for (std::size_t i = 0; i < rtf.size() && !end; ++i) {
            if (rtf[i] == '\\') ++i;
            else if (rtf[i] == '{') ++depth;
            else if (rtf[i] == '}' && --depth == 0) end = i;
        }
        EXPECT_EQ(end, rtf.find_last_of('}'));
    }
}

// The form's name, its OKUD code, sections I to XI in order, and no
// section of class ranks; the later sections' headings are paragraphs of
// their own.
TEST(PrintedT2, SectionsThreeToElevenWithoutClassRanks) {
    const std::string text = textOf(employee());
    EXPECT_EQ(notInOrder(text, {"Унифицированная форма N Т-2\n", "Форма по ОКУД|0301002|", "I. Общие сведения|",
                                "\nII. Сведения о воинском учете\n",
                                "\nIII. Прием на работу и перевод на другую работу\n", "\nIV. Аттестация\n",
                                "\nV. Повышение квалификации\n", "\nVI. Профессиональная переподготовка\n",
                                "\nVII. Награды (поощрения), почетные звания\n",
                                "\nVIII. Отпуск\n", "\nIX. Социальные льготы,\n", "X. Дополнительные сведения|",
                                "XI. Основание прекращения трудового договора (увольнения)|"}),
              "");
    for (const char* absent : {"Т-2ГС", "XII.", "Присвоение", "классного чина", "СОВЕТНИК 3 КЛАССА",
                               "Государственные и ведомственные"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    // Hiring and transfers are followed by one empty paragraph, as every
    // section's table.
    EXPECT_NE(textOf(ShownCard()).find("1|2|3|4|5|6|\n\nIV. Аттестация\n"), std::string::npos);
}

// Each later section's table, empty, prints its headings and its numbers
// row; the class ranks' five columns are gone with their section.
TEST(PrintedT2, EachSectionTableOnce) {
    const std::vector<std::string> empty = rowsOf(ShownCard());
    struct Case {
        std::string numbers;
        int tables;  // of so many columns
    } cases[] = {{"1|2|3|", 1},       {"1|2|3|4|", 2},       {"1|2|3|4|5|", 1},
                 {"1|2|3|4|5|6|", 1}, {"1|2|3|4|5|6|7|", 2}, {"1|2|3|4|5|6|7|8|", 1}};
    for (const Case& k : cases) EXPECT_EQ(std::count(empty.begin(), empty.end(), k.numbers), k.tables) << k.numbers;
    // Seven rows a higher-education line, six a post-graduate one (in place
    // of the blank code row that stands for none), one for each line of the
    // other eight tables.
    EXPECT_EQ(rowsOf(employee()).size(), empty.size() + 7 + 6 - 1 + 8);
}

// Item 7: the main and the other profession on their lines, each code in
// its box beside "по ОКПДТР", the rows continuing the post-graduate table
// at its edges.
TEST(PrintedT2, ProfessionsWithTheirCodesInItemSeven) {
    EXPECT_NE(textOf(employee()).find("|Код по ОКСО||\n"
                                      "7. Профессия|ТОКАРЬ||Код|\n"
                                      "|основная|по ОКПДТР|19149|\n"
                                      "|СЛЕСАРЬ|по ОКПДТР|18466|\n"
                                      "|другая|||\n"),
              std::string::npos);
    const RtfTables t = rtfTables(rtfOf(employee()));
    const std::vector<std::string> rows = rowsOf(employee());
    const std::size_t item = std::size_t(std::find(rows.begin(), rows.end(), "7. Профессия|ТОКАРЬ||Код|") - rows.begin());
    ASSERT_LT(item + 3, rows.size());
    for (std::size_t r = item; r < item + 4; ++r) {
        std::vector<int> rights;
        for (const RtfCell& cell : t.Rows[r]) rights.push_back(cell.Right);
        EXPECT_EQ(rights, (std::vector<int>{1644, 5613, 7881, 9554})) << rows[r];
    }
    EXPECT_EQ(u(t.Rows[item][1].Bold), "ТОКАРЬ");
    EXPECT_EQ(u(t.Rows[item + 2][3].Bold), "18466");
}

// The fields the employee's form reads where the civil servant's reads
// others: the first education document's series and number, the
// post-graduate education and its OKIN code, the allowance's length of
// service; a post-graduate line's number and date of issue, and its own
// code by OKSO closing its block.
TEST(PrintedT2, ReadsTheEmployeeFormsFields) {
    struct Case {
        Texts fields;
        std::vector<Texts> postgraduate;
        std::string row;
        std::string absent;
    } cases[] = {
        {{{"ОД", "ДИПЛОМ"}, {"ОДС", "АВС"}, {"ОДН", "123"}, {"ОДс", "СЛУЖ"}, {"ОДн", "999"}},
         {},
         "|ДИПЛОМ|АВС|123|||",
         "СЛУЖ"},
        {{{"ОП", "АСПИРАНТУРА"}, {"ОПК2", "19"}, {"ОК", "030501"}},
         {},
         "Послевузовское профессиональное\nобразование|АСПИРАНТУРА|Код по ОКИН|19|",
         ""},
        {{{"ОК", "030501"}, {"ОПК2", "19"}},
         {{{"ОПУ", "ИНСТИТУТ"}, {"ОПДн", "123"}, {"ОПДВд", "01.07.2015"}, {"ОПК1", "030502"}}},
         "|123 01.07.2015|||\n|Направление или специальность по документу||\n|||\n|Код по ОКСО|030502|\n7. Профессия|",
         ""},
        {{{"СПД", "7"}, {"СПМ", "8"}, {"СПГ", "9"}, {"НАДД", "61"}, {"ДОПД", "62"}},
         {},
         "Дающий право на надбавку за выслугу лет||7|дней|8|месяцев|9|лет|",
         "61"},
    };
    for (const Case& k : cases) {
        ShownCard card;
        card.Fields = k.fields;
        card.Tables["PanelObrazov2"] = k.postgraduate;
        const std::string text = textOf(card);
        EXPECT_NE(text.find(k.row), std::string::npos) << k.row;
        if (!k.absent.empty()) {
            EXPECT_EQ(text.find(k.absent), std::string::npos) << k.absent;
        }
    }
}

// The length of service is one table, its rows in the form's order: the
// total, the continuous, then the allowance's, which the middle part
// writes; no paragraph parts them.
TEST(PrintedT2, ServiceLengthRowsInOrder) {
    ShownCard card;
    card.Fields = {{"СГ", "01.01.2018"}, {"СОД", "1"}, {"СОМ", "2"}, {"СОГ", "3"}, {"СНД", "4"},
                   {"СНМ", "5"},         {"СНГ", "6"}, {"СПД", "7"}, {"СПМ", "8"}, {"СПГ", "9"}};
    const std::string text = textOf(card);
    const std::size_t table = text.find("8. Стаж работы (по состоянию на  01.01.2018 г.)\n\n"
                                        "Общий||1|дней|2|месяцев|3|лет|\n"
                                        "Непрерывный||4|дней|5|месяцев|6|лет|\n"
                                        "Дающий право на надбавку за выслугу лет||7|дней|8|месяцев|9|лет|\n"
                                        "\n9. Состояние в браке|");
    EXPECT_NE(table, std::string::npos) << text.substr(text.find("8. Стаж"), 300);
    // The last part starts with the allowance's row.
    const auto parts = bena09a::CardPrintParts();
    ASSERT_EQ(parts.size(), 3u);
    ASSERT_TRUE(std::holds_alternative<fw::PrintTable>(parts[1].front()));
    EXPECT_EQ(std::get<fw::PrintTable>(parts[1].front()).Rows.size(), 1u);
}

// The word processor opens the card: as a PDF, and as text that holds the
// sections and the values in print order.
TEST(PrintedT2Office, OpensInLibreOffice) {
    if (!OfficeInstalled()) GTEST_SKIP() << "LibreOffice is not installed";
    TempFolder dir;
    const std::string rtf = dir.path() + "LiKa0017.rtf";
    std::ofstream(rtf, std::ios::binary) << rtfOf(employee());
    for (const char* target : {"pdf", "txt:Text (encoded):UTF8"})
        ASSERT_TRUE(OfficeConvert({rtf}, dir.path(), target)) << target;
    EXPECT_TRUE(FileText(dir.path() + "LiKa0017.pdf").starts_with("%PDF"));
    const std::vector<std::string> inOrder = {
        "Т-2", "0301002", "СИДОРОВ", "СЕМЁН", "МГТУ", "30.06.1995", "АСПИРАНТУРА", "ИНСТИТУТ", "7. Профессия", "ТОКАРЬ",
        "19149", "СЛЕСАРЬ", "18466", "Дающий право на надбавку", "12", "ДОЧЬ", "III. Прием на работу",
        "ТОКАРЬ 5 РАЗРЯДА", "IV. Аттестация", "СООТВЕТСТВУЕТ", "УЧЕБНЫЙ ЦЕНТР", "ОПЕРАТОР ЧПУ",
        "VII. Награды (поощрения)", "ПОЧЕТНАЯ ГРАМОТА", "VIII. Отпуск", "ЕЖЕГОДНЫЙ", "ПРОЕЗД",
        "X. Дополнительные сведения", "Доп. сведения", "XI. Основание прекращения", "Соглашение сторон"};
    EXPECT_EQ(notInOrder(FileText(dir.path() + "LiKa0017.txt"), inOrder), "");
}

// The card with the longest values its fields typically hold, laid out by
// LibreOffice: every word and number of its captions and values stands
// whole on its line, with a surname of nineteen letters and with a double
// one.
TEST(PrintedT2Office, TypicalValuesStayWhole) {
    if (!OfficeInstalled() || !PdfTextInstalled()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    TempFolder dir;
    const auto broken = whole_words::BrokenWords(
        {{"LiKa0001", rtfOf(card_test::TypicalCard("КОНСТАНТИНОПОЛЬСКАЯ"))},
         {"LiKa0002", rtfOf(card_test::TypicalCard("ВЕРХОВСКАЯ-БЕЛЯЕВА"))}},
        dir.path());
    EXPECT_EQ(broken, (std::map<std::string, std::vector<std::string>>{}));
}

// Cards whose hiring and transfers run from one page onto the next, with
// 30 to 41 lines, so that each later section's heading comes near the
// foot of a page in one of them, laid out by LibreOffice: a section's
// heading stands on the page of its table's headings, section II's items
// stay together, and no line's row is parted (the rate over the
// allowance of one cell on one page).
TEST(PrintedT2Office, PagesPartNoRowAndNoHeadingFromItsTable) {
    if (!OfficeInstalled() || !PdfTextInstalled()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    TempFolder dir;
    std::vector<std::string> files;
    for (int lines = 30; lines <= 41; ++lines) {
        ShownCard card = card_test::TypicalCard("КОНСТАНТИНОПОЛЬСКАЯ");
        std::vector<Texts>& transfers = card.Tables["PanelPriPere"];
        const Texts line = transfers.front();
        transfers.clear();
        for (int i = 0; i < lines; ++i) {
            transfers.push_back(line);
            transfers.back()["ИОК"] = std::to_string(10000 + i) + ".00";
            transfers.back()["ИНД"] = std::to_string(20000 + i) + ".00";
        }
        files.push_back(dir.path() + "LiKa00" + std::to_string(lines) + ".rtf");
        std::ofstream(files.back(), std::ios::binary) << rtfOf(card);
    }
    ASSERT_TRUE(OfficeConvert(files, dir.path(), "pdf"));
    // The page of Heading, and of the first Next after it; -1 for none.
    auto pagesOf = [](const std::vector<std::string>& pages, const std::string& heading, const std::string& next) {
        std::pair<int, int> found{-1, -1};
        for (std::size_t p = 0; p < pages.size(); ++p) {
            std::size_t from = 0;
            if (found.first < 0) {
                from = pages[p].find(heading);
                if (from == std::string::npos) continue;
                found.first = int(p);
            }
            if (pages[p].find(next, from) != std::string::npos) {
                found.second = int(p);
                break;
            }
        }
        return found;
    };
    // Each section's heading and a caption of its table's heading rows (the
    // last item of section II), one word so that the cell does not wrap it.
    const std::vector<std::pair<std::string, std::string>> together = {
        {"II. Сведения о воинском учете", "отметка о снятии с воинского учета"},
        {"III. Прием на работу", "Основание"},
        {"IV. Аттестация", "Решение"},
        {"V. Повышение квалификации", "наименование"},
        {"VI. Профессиональная переподготовка", "наименование"},
        {"VII. Награды", "наименование"},
        {"VIII. Отпуск", "Период"},
        {"IX. Социальные льготы", "Основание"},
        {"X. Дополнительные сведения", "Имеет удостоверение ветерана труда"}};
    for (int lines = 30; lines <= 41; ++lines) {
        const std::vector<std::string> pages = PdfPages(dir.path() + "LiKa00" + std::to_string(lines) + ".pdf");
        ASSERT_GT(pages.size(), 2u) << lines;
        for (const auto& [heading, first] : together) {
            const auto [page, next] = pagesOf(pages, heading, first);
            ASSERT_GE(page, 0) << heading;
            EXPECT_EQ(page, next) << lines << " lines: " << heading;
        }
        for (int i = 0; i < lines; ++i) {
            const std::string rate = std::to_string(10000 + i) + ".00";
            EXPECT_EQ(pagesOf(pages, rate, rate), pagesOf(pages, rate, std::to_string(20000 + i) + ".00"))
                << lines << " lines: line " << i + 1;
        }
    }
}

// The heading rows of every table of lines are marked as its heading, to
// be repeated on the pages it goes on to where the word processor does
// (LibreOffice reads no heading rows from RTF).
TEST(PrintedT2, TablesOfLinesHaveTheirHeadingRows) {
    int tables = 0;
    for (const std::vector<fw::PrintBlock>& part : bena09a::CardPrintParts())
        for (std::size_t b = 0; b + 1 < part.size(); ++b) {
            const auto* heads = std::get_if<fw::PrintTable>(&part[b]);
            if (!heads || !std::holds_alternative<fw::PrintLines>(part[b + 1])) continue;
            const std::string& table = std::get<fw::PrintLines>(part[b + 1]).Table;
            if (table == "PanelObrazov1" || table == "PanelObrazov2") continue;  // each line has its own captions
            ++tables;
            EXPECT_EQ(heads->HeadingRows, int(heads->Rows.size())) << table;
        }
    EXPECT_EQ(tables, 8);  // the family and sections III to IX
}

}  // namespace
