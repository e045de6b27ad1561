// The printed T-9 read back by the tests' tokenizer: the texts of the
// form, the cells of every row, and which texts are bold.
#include <gtest/gtest.h>

#include "PrintedOrder.h"
#include "Ravi09a/Trip.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

using PrintedT9Test = PrintedOrderTest<ravi09a::Trip>;

// An editor with every edit empty still prints the whole form: every
// caption in its cell, the name line with only its blanks, ten closing
// paragraphs.
TEST_F(PrintedT9Test, EmptyOrderPrintsTheWholeForm) {
    const std::vector<std::string> body{
        "Направить в командировку|Табельный номер|",
        "    ||",
        "фамилия, имя, отчество||",
        "|",
        "структурное подразделение|",
        "|",
        "должность (специальность, профессия)|",
        "|",
        "место назначения (страна, город, организация)|",
        "сроком на||календарных дней|",
        "с||по||",
        "с целью||",
        "Командировка за счет средств||",
        "|указать источник финансирования|",
        "Основание (документ, номер, дата)||",
        "|служебное задание, другое основание (указать)|",
    };
    expectForm(tables(), formRows("0301022", "о направлении работника в командировку", body, ""),
               "Унифицированная форма N Т-9\nУтверждена Постановлением\nГоскомстата России от 05.01.2004 N 1\n"
               "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
}

// Each value stands bold in its cell as typed, trimmed: a day count that
// disagrees with the dates, a text that is no date, "\", "{" and "}" as
// they are.
TEST_F(PrintedT9Test, ValuesStandBoldInTheirCells) {
    const std::vector<TypedCell> cases{
        {"EditNum", " 15 ", 5, 2, "15"},
        {"EditNDocDate", "01.04.2024", 5, 3, "01.04.2024"},
        {"EditTN", "0012", 9, 1, "0012"},
        {"EditDep", "Отдел {кадров}\\1"_cp, 11, 0, "Отдел {кадров}\\1"_cp},
        {"EditJob", "Инженер"_cp, 13, 0, "Инженер"_cp},
        {"EditCity", "Россия, Тверь"_cp, 15, 0, "Россия, Тверь"_cp},
        {"EditSrok", "7", 17, 1, "7"},
        {"EditSroki0", "10.04.2024", 18, 1, "10.04.2024"},
        {"EditSroki1", "после праздника"_cp, 18, 3, "после праздника"_cp},
        {"EditCel", "наладка"_cp, 19, 1, "наладка"_cp},
        {"EditFinans", " бюджет "_cp, 20, 1, "бюджет"_cp},
        {"EditOsn", "задание N 3"_cp, 22, 1, "задание N 3"_cp},
        {"EditRukJob", "Директор"_cp, 24, 1, "Директор"_cp},
        {"EditRukFIO", "Петров П. П."_cp, 24, 5, "Петров П. П."_cp},
        {"EditOznDate", "02.04.2024", 26, 3, "02.04.2024"},
    };
    const RtfTables t = printedPlaced(cases, 28u);
    ASSERT_EQ(t.Rows.size(), 28u);
    EXPECT_EQ(t.Rows[5][1].Bold, "ПРИКАЗ"_cp);
    EXPECT_EQ(t.Rows[8][0].Bold, "");
}

// The name line: two blanks, then the surname, first name and patronymic
// with one blank each; an empty part keeps its blanks.
TEST_F(PrintedT9Test, NameLineBeginsWithTwoBlanks) {
    const struct {
        const char *surname, *name, *patronymic;
        std::string line;
    } cases[] = {
        {"Иванов", "Пётр", "Сергеевич", "  Иванов Пётр Сергеевич"_cp},
        {"Иванов", "Пётр", "", "  Иванов Пётр "_cp},
        {" Иванов ", "", "Сергеевич", "  Иванов  Сергеевич"_cp},
    };
    for (const auto& c : cases) {
        set("EditName0", om::utf8ToCp1251(c.surname));
        set("EditName1", om::utf8ToCp1251(c.name));
        set("EditName2", om::utf8ToCp1251(c.patronymic));
        const RtfCell name = tables().Rows[9][0];
        EXPECT_EQ(name.Text, c.line) << c.surname << c.name << c.patronymic;
        EXPECT_EQ(name.Bold, c.line);
    }
}

// The header of the later forms with the T-9 template's information.
TEST_F(PrintedT9Test, HeaderIsTheTemplates) {
    const std::string text = printed();
    for (const char* word : {"\\adeflang1025\\adeff0", "\\margl1134\\margr1134\\margt567\\margb1134", "\\viewscale117",
                             "{\\f39\\froman\\fcharset0",
                             "{\\creatim\\yr2009\\mo3\\dy4\\hr19\\min16}{\\revtim\\yr2009\\mo3\\dy4\\hr19\\min17}"
                             "{\\version4}{\\edmins3}{\\nofpages1}{\\nofwords153}{\\nofchars878}",
                             "{\\nofcharsws1029}", "\\'d2-9}", "{\\*\\xmlnstbl "})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
