// The printed T-11 read back by the tests' tokenizer: the texts of the
// form, the cells of every row, which texts are bold, and the sum in words
// beside the sum as typed.
#include <gtest/gtest.h>

#include "PrintedOrder.h"
#include "Tuvo09a/Award.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

using PrintedT11Test = PrintedOrderTest<tuvo09a::Award>;

// An editor with every edit empty still prints the whole form: every
// caption in its cell, the name line with only its blanks, zero roubles
// in words and an empty figures line.
TEST_F(PrintedT11Test, EmptyOrderPrintsTheWholeForm) {
    const std::vector<std::string> body{
        "|Табельный номер|",
        "    ||",
        "фамилия, имя, отчество||",
        "|",
        "структурное подразделение|",
        "|",
        "должность (специальность, профессия)|",
        "|",
        "мотив поощрения|",
        "|",
        "вид поощрения (благодарность, ценный подарок, премия и др. - указать)|",
        "в сумме|Ноль рублей 00 копеек|",
        "|прописью|",
        "||",
        "|цифрами|",
        "|",
    };
    expectForm(tables(), formRows("0301026", "о поощрении работника", body, "дата "),
               "Унифицированная форма N Т-11\nУтверждена Постановлением\nГоскомстата России от 05.01.2004 N 1\n"
               "\n\n\n\n\n\n\n\n\n\n\n\nОснование: представление\n\n\n\n\n\n");
}

// Each value stands bold in its cell as typed, trimmed; the sum in words
// and in figures each on its own line.
TEST_F(PrintedT11Test, ValuesStandBoldInTheirCells) {
    const std::vector<TypedCell> cases{
        {"EditNum", "15", 5, 2, "15"},
        {"EditDocDate", "31.02.2024", 5, 3, "31.02.2024"},
        {"EditTN", "0012", 9, 1, "0012"},
        {"EditDep", "Отдел {кадров}\\1"_cp, 11, 0, "Отдел {кадров}\\1"_cp},
        {"EditJob", "Инженер"_cp, 13, 0, "Инженер"_cp},
        {"EditMotiv", " за успехи "_cp, 15, 0, "за успехи"_cp},
        {"EditVid", "премия"_cp, 17, 0, "премия"_cp},
        {"EditSum", " 1500.5 ", 21, 1, "1500.5"},
        {"EditRukJob", "Директор"_cp, 24, 1, "Директор"_cp},
        {"EditRukFIO", "Петров П. П."_cp, 24, 5, "Петров П. П."_cp},
        {"EditPriDate", "02.04.2024", 26, 3, "02.04.2024"},
    };
    set("EditName0", "Иванов"_cp);
    set("EditName1", "Пётр"_cp);
    const RtfTables t = printedPlaced(cases, 28u);
    ASSERT_EQ(t.Rows.size(), 28u);
    EXPECT_EQ(t.Rows[9][0].Text, "Иванов Пётр   "_cp);
    EXPECT_EQ(t.Rows[19][1].Bold, "Одна тысяча пятьсот рублей 50 копеек"_cp);
}

// Words and figures of one sum: the words of its absolute value, the
// figures as typed; a sum that is no number leaves the words' line empty.
TEST_F(PrintedT11Test, SumInWordsAndFigures) {
    const struct {
        const char *typed, *words, *figures;
    } cases[] = {
        {"2001.01", "Две тысячи один рубль 01 копейка", "2001.01"},
        {"-3.14", "Три рубля 14 копеек", "-3.14"},
        {"1 500,50", "Одна тысяча пятьсот рублей 50 копеек", "1 500,50"},
        {"", "Ноль рублей 00 копеек", ""},
        {"пятьсот", "", "пятьсот"},
    };
    for (const auto& c : cases) {
        set("EditSum", om::utf8ToCp1251(c.typed));
        const RtfTables t = tables();
        ASSERT_EQ(t.Rows.size(), 28u);
        EXPECT_EQ(om::cp1251ToUtf8(t.Rows[19][1].Text), c.words) << c.typed;
        EXPECT_EQ(om::cp1251ToUtf8(t.Rows[21][1].Text), c.figures) << c.typed;
    }
}

// The header of the later forms with the T-11 template's information.
TEST_F(PrintedT11Test, HeaderIsTheTemplates) {
    const std::string text = printed();
    for (const char* word : {"\\adeflang1025\\adeff0", "\\margl1134\\margr1134\\margt567\\margb1134", "\\viewscale117",
                             "{\\creatim\\yr2009\\mo3\\dy4\\hr19\\min23}{\\revtim\\yr2009\\mo3\\dy4\\hr19\\min23}"
                             "{\\version3}{\\edmins4}{\\nofpages1}{\\nofwords126}{\\nofchars722}",
                             "{\\nofcharsws847}", "\\'d2-11}", "{\\*\\xmlnstbl "})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
