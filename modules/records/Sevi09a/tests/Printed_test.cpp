// The printed card T-4 as the editor's values fill it, read back with the
// tests' own RTF readers: the values in their cells, the education table's
// four rows per line and the degree table's one, both by date, and the
// file's name; LibreOffice opens it where it is installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentEditor.h"
#include "RecordCard.h"
#include "RtfCells.h"
#include "RtfReader.h"
#include "Office.h"
#include "TempFolder.h"
#include "TypicalRecordCard.h"
#include "WholeWords.h"
#include "document/DocumentPrint.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

class CardPrintTest : public EditorTestOf<fw::ThisDocument> {
protected:
    RtfTables tables() { return rtfTables(printed()); }
    // The rows' texts (UTF-8, cells joined by "|").
    std::vector<std::string> rows() { return rtfRowTexts(tables()); }
    // Where the row whose text is Text stands; -1 for none.
    static int rowOf(const std::vector<std::string>& Rows, const std::string& Text) {
        const auto it = std::find(Rows.begin(), Rows.end(), Text);
        return it == Rows.end() ? -1 : int(it - Rows.begin());
    }
    // The cell holding exactly Text.
    static const RtfCell* cellOf(const RtfTables& Tables, const std::string& Text) {
        for (const auto& row : Tables.Rows)
            for (const RtfCell& cell : row)
                if (cell.Text == Text) return &cell;
        return nullptr;
    }
};

const DocumentEditorTest::Fields kCard = {
    {"ФН"_cp, "12"},          {"ФФ"_cp, "Иванов"_cp},     {"ФИ"_cp, "Пётр"_cp},        {"ФО"_cp, "Сергеевич"_cp},
    {"ФП"_cp, "1"},           {"ФДр"_cp, "19700315"},      {"ПТел"_cp, "123-45-67"},    {"Абс"_cp, "И"_cp},
    {"ВР"_cp, "1"},           {"ФСП"_cp, "Кафедра физики"_cp}, {"ФД"_cp, "Доцент"_cp}, {"ЗУ"_cp, "Профессор"_cp},
    {"ЗК1"_cp, "11"},         {"ЗА"_cp, "ПР"_cp},          {"ЗНА"_cp, "0042"},          {"ЗДП"_cp, "01.03.2010"},
    {"ЗИО"_cp, "ВАК"_cp},     {"ЗС"_cp, "Физика твердого тела"_cp}, {"ЗК2"_cp, "010704"},
    {"СТО"_cp, "20 лет"_cp},  {"СТП"_cp, "15 лет"_cp},     {"ПНУ"_cp, "МГУ"_cp},         {"ППНУ"_cp, "Аспирантура"_cp},
    {"ППК"_cp, "22"},         {"УСт"_cp, "Доктор наук"_cp}, {"УСК"_cp, "33"},           {"УСО"_cp, "Физ.-мат."_cp},
    {"УСД"_cp, "05.05.2005"}, {"УСС"_cp, "Д 501.002"_cp},  {"УСДН"_cp, "777"},          {"УСДС"_cp, "ДК"_cp},
    {"УСДД"_cp, "06.06.2005"}, {"УСНО"_cp, "ВАК России"_cp}, {"КАР"_cp, "Инспектор"_cp},
    {"КАИ"_cp, "Петрова А.И."_cp},
};

// Each value bold in its cell, trimmed, the names in capitals as the
// editor shows them; the sex and the kind of work as their lists show them.
TEST_F(CardPrintTest, ValuesStandBoldInTheirCells) {
    load(kCard);
    set("EditDep", "  Кафедра физики  "_cp);
    const RtfTables printedTables = tables();
    for (const char* value : {"12", "ИВАНОВ", "ПЁТР", "СЕРГЕЕВИЧ", "15.03.1970", "Кафедра физики", "Доцент", "И",
                              "По совместительству", "Мужской", "Аспирантура", "22", "Доктор наук", "33", "Профессор",
                              "11", "ПР", "0042", "01.03.2010", "ВАК", "Физика твердого тела", "010704", "20 лет",
                              "15 лет", "123-45-67", "Инспектор", "Петрова А.И."}) {
        const RtfCell* cell = cellOf(printedTables, om::utf8ToCp1251(value));
        ASSERT_TRUE(cell) << value;
        EXPECT_EQ(cell->Bold, cell->Text) << value;
    }
    EXPECT_TRUE(cellOf(printedTables, "0301027"));
    EXPECT_TRUE(cellOf(printedTables, "МГУ "_cp));
    EXPECT_TRUE(cellOf(printedTables, "777 ДК 06.06.2005 ВАК России "_cp));
    EXPECT_NE(printedTables.Outside.find("Отрасль науки Физ.-мат."_cp), std::string::npos);
    EXPECT_NE(printedTables.Outside.find("Дата присуждения ученой степени 05.05.2005"_cp), std::string::npos);
    EXPECT_TRUE(printedTables.Balanced);
}

// Item 3 prints the year of graduation after the institution, as the
// caption under them reads; without a valid date the institution alone.
TEST_F(CardPrintTest, HigherEducationWithItsYearOfGraduation) {
    struct Case {
        std::string Institution, Date, Printed;
    } cases[] = {{"МГУ"_cp, "30.06.1995", "МГУ, 1995 "_cp},
                 {"МГУ"_cp, "", "МГУ "_cp},
                 {"МГУ"_cp, "31.02.1995", "МГУ "_cp},
                 {"", "30.06.1995", "1995 "}};
    for (const Case& k : cases) {
        load(kCard);
        set("EditNameVuz", k.Institution);
        set("EditDateVuz", k.Date);
        EXPECT_TRUE(cellOf(tables(), k.Printed)) << om::cp1251ToUtf8(k.Printed);
    }
}

// The date of drawing up prints as the editor shows it, under its caption
// beside the card's number; it is not stored.
TEST_F(CardPrintTest, DateOfDrawingUpPrintsAsShown) {
    load(kCard);
    set("EditDateSostav", "02.11.2018");
    const std::vector<std::string> printedRows = rows();
    EXPECT_GE(rowOf(printedRows, "||Номер документа|Дата составления||"), 0);
    EXPECT_GE(rowOf(printedRows, "|УЧЕТНАЯ КАРТОЧКА|12|02.11.2018||"), 0);
}

// Unsaved changes print; "{", "}" and "\" as typed.
TEST_F(CardPrintTest, PrintsWhatStandsInTheEditor) {
    load(kCard);
    set("EditJob", "Зав. {кафедрой} \\ 1"_cp);
    EXPECT_TRUE(cellOf(tables(), "Зав. {кафедрой} \\ 1"_cp));
    EXPECT_NE(printed().find("\\{"_cp + "кафедрой"_cp + "\\}"), std::string::npos);
}

// Three lines print as twelve rows in the order of their end dates: the
// institution and the document, "Специальность", the speciality, the
// OKSO code; an end date that is not valid prints empty.
TEST_F(CardPrintTest, EducationPrintsFourRowsPerLineByDate) {
    load({{"ОНУ"_cp, "Третий"_cp}, {"ОДм"_cp, "Диплом"_cp}, {"ОДС"_cp, "В"_cp}, {"ОДН"_cp, "3"}, {"ОДО"_cp, "20000101"},
          {"ОС"_cp, "Химия"_cp}, {"ОК3"_cp, "03"},
          {"ОНУ"_cp, "Второй"_cp}, {"ОДм"_cp, "Диплом"_cp}, {"ОДС"_cp, "Б"_cp}, {"ОДН"_cp, "2"}, {"ОДО"_cp, "19991231"},
          {"ОС"_cp, "Физика"_cp}, {"ОК3"_cp, "02"},
          {"ОНУ"_cp, "Первый"_cp}, {"ОДм"_cp, "Аттестат"_cp}, {"ОДС"_cp, "А"_cp}, {"ОДН"_cp, "1"}, {"ОДО"_cp, " "},
          {"ОС"_cp, "Нет"_cp}, {"ОК3"_cp, "01"}});
    const std::vector<std::string> r = rows();
    const int head = rowOf(r, "|наименование|серия|номер|||");
    ASSERT_GE(head, 0);
    ASSERT_GT(r.size(), std::size_t(head) + 13);
    const std::vector<std::string> expected = {
        "Первый|Аттестат|А|1|||", "|Специальность||", "|Нет||", "|Код по ОКСО|01|",
        "Второй|Диплом|Б|2|31.12.1999||", "|Специальность||", "|Физика||", "|Код по ОКСО|02|",
        "Третий|Диплом|В|3|01.01.2000||", "|Специальность||", "|Химия||", "|Код по ОКСО|03|",
    };
    EXPECT_EQ(std::vector<std::string>(r.begin() + head + 1, r.begin() + head + 13), expected);
    EXPECT_EQ(r[std::size_t(head) + 13], "5. Ученая степень||Код по ОКИН||");
}

TEST_F(CardPrintTest, NoEducationNoRows) {
    load({});
    const std::vector<std::string> r = rows();
    const int head = rowOf(r, "|наименование|серия|номер|||");
    ASSERT_GE(head, 0);
    EXPECT_EQ(r[std::size_t(head) + 1], "5. Ученая степень||Код по ОКИН||");
}

// The series and the number with a blank between them; lines by date.
TEST_F(CardPrintTest, DegreeRowsJoinSeriesAndNumber) {
    load({{"УТД"_cp, "20050101"}, {"УТСД"_cp, "ДК"_cp}, {"УТНД"_cp, "9"}, {"УТО"_cp, "ВАК"_cp}, {"УТС"_cp, "Доктор"_cp},
          {"УТД"_cp, "20010101"}, {"УТСД"_cp, "АБ"_cp}, {"УТНД"_cp, "123"}, {"УТО"_cp, "ВАК"_cp},
          {"УТС"_cp, "Кандидат"_cp}});
    const std::vector<std::string> r = rows();
    const int numbers = rowOf(r, "1|2|3|4|");
    ASSERT_GE(numbers, 0);
    ASSERT_EQ(r.size(), std::size_t(numbers) + 3);
    EXPECT_EQ(r[std::size_t(numbers) + 1], "01.01.2001|АБ 123|ВАК|Кандидат|");
    EXPECT_EQ(r[std::size_t(numbers) + 2], "01.01.2005|ДК 9|ВАК|Доктор|");
}

// The file is named by the card's number as the card index stored it.
TEST_F(CardPrintTest, FileIsNamedByTheCardNumber) {
    const struct {
        const char *number, *file;
    } cases[] = {{"7", "Nauc0007.rtf"}, {"12345", "Nauc2345.rtf"}, {"0012", "Nauc0012.rtf"}};
    for (const auto& c : cases) {
        load({{"ФН"_cp, c.number}});
        editor->Take();
        EXPECT_EQ(fw::PrintFileName("/r/", module.FilePrefix, editor->Value("ФН"_cp)), std::string("/r/") + c.file);
    }
}

// The word processor reads the card: its text holds the form's code and
// the values.
TEST_F(CardPrintTest, OpensInLibreOffice) {
    if (!OfficeInstalled()) GTEST_SKIP() << "LibreOffice is not installed";
    load(kCard);
    TempFolder dir;
    const std::string file = dir.path() + "Nauc0012.rtf";
    std::ofstream(file, std::ios::binary) << printed();
    ASSERT_TRUE(OfficeConvert({file}, dir.path(), "txt:Text"));
    const std::string shown = FileText(dir.path() + "Nauc0012.txt");
    EXPECT_NE(shown.find("0301027"), std::string::npos);
    EXPECT_NE(shown.find("УЧЕТНАЯ КАРТОЧКА"), std::string::npos);
    EXPECT_NE(shown.find("Физика твердого тела"), std::string::npos);
}

// Laid out by LibreOffice, every word and number of the card's captions and
// typical values stands whole on its line; the degree document's series
// and number are parted by a blank.
TEST(PrintedRecordCardOffice, TypicalValuesStayWhole) {
    if (!OfficeInstalled() || !PdfTextInstalled()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    TempFolder dir;
    const std::string rtf = fw::RtfDocument(sevi09a::CardPrint(), card_test::TypicalRecordCard());
    EXPECT_NE(om::cp1251ToUtf8(rtfPlainText(rtf)).find("|ДК 180000123460|"), std::string::npos);
    EXPECT_EQ(whole_words::BrokenWords({{"Nauc3456", rtf}}, dir.path()),
              (std::map<std::string, std::vector<std::string>>{}));
}

}  // namespace
