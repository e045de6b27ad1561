// The printed T-5 read back by the tests' tokenizer: the texts of the
// form, the cells of every row, and which texts are bold.
#include <gtest/gtest.h>

#include "Fimo09a/Transfer.h"
#include "PrintedOrder.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

using PrintedT5Test = PrintedOrderTest<fimo09a::Transfer>;

// An editor with every edit empty still prints the whole form: every
// caption in its cell, the name cell with its three blanks, the basis line.
TEST_F(PrintedT5Test, EmptyOrderPrintsTheWholeForm) {
    const std::vector<std::string> body{
        "||Дата ||",
        "Перевести на другую работу|с|||",
        "|по|||",
        "|Табельный номер|",
        "   ||",
        "фамилия, имя, отчество||",
        "|",
        "вид перевода (постоянно, временно) |",
        "Прежнее место работы||",
        "|структурное подразделение|",
        "||",
        "|должность (специальность, профессия), разряд,\nкласс (категория) квалификации|",
        "|",
        "причина перевода|",
        "||",
        "|структурное подразделение|",
        "Новое место работы||",
        "|должность (специальность, профессия), разряд,\nкласс (категория) квалификации|",
        "|тарифная ставка (оклад)||руб.||",
        "||цифрами|||",
        "|надбавка||руб.||",
        "||цифрами|||",
        "другой документ||",
        "|документ (заявление, медицинское заключение и пр.)|",
    };
    expectForm(tables(), formRows("0301004", "о переводе работника на другую работу", body, "", true),
               "Унифицированная форма N Т-5\nУтверждена Постановлением\nГоскомстата России от 05.01.2004 N 1\n"
               "\n\n\n\n\t\t\n\n\n\n\nОснование:\nИзменение к трудовому договору от  г. № ; или\n\n\n\n\n");
}

// Each value stands bold in its cell as typed (trimmed): amounts with a
// comma or a point, dates unconverted, "\", "{" and "}" as they are.
TEST_F(PrintedT5Test, ValuesStandBoldInTheirCells) {
    const std::vector<TypedCell> cases{
        {"EditNum", " 17/2 ", 5, 2, "17/2"},
        {"EditDocDate", "01.03.2024", 5, 3, "01.03.2024"},
        {"EditDocDate1", "04.03.2024", 9, 2, "04.03.2024"},
        {"EditDocDate2", "", 10, 2, ""},
        {"EditTN", "0012", 12, 1, "0012"},
        {"EditVid", "временно"_cp, 14, 0, "временно"_cp},
        {"EditDep", "Отдел {кадров}\\1"_cp, 16, 1, "Отдел {кадров}\\1"_cp},
        {"EditJob", "Инженер"_cp, 18, 1, "Инженер"_cp},
        {"EditPri", "по заявлению"_cp, 20, 0, "по заявлению"_cp},
        {"EditDep1", "Цех 2"_cp, 22, 1, "Цех 2"_cp},
        {"EditJob1", "Мастер"_cp, 24, 1, "Мастер"_cp},
        {"EditOklad", "15 000,50", 26, 2, "15 000,50"},
        {"EditNad", " 1500.5 ", 28, 2, "1500.5"},
        {"EditDoc", "заявление"_cp, 30, 1, "заявление"_cp},
        {"EditRukJob", "Директор"_cp, 32, 1, "Директор"_cp},
        {"EditRukFIO", "Петров П. П."_cp, 32, 5, "Петров П. П."_cp},
        {"EditOzn", "05.03.2024", 34, 3, "05.03.2024"},
    };
    set("EditName0", "Иванов"_cp);
    set("EditName2", "Сергеевич"_cp);
    const RtfTables t = printedPlaced(cases, 36u);
    ASSERT_EQ(t.Rows.size(), 36u);
    // An empty first name leaves two blanks; the cell ends with one more.
    EXPECT_EQ(t.Rows[12][0].Text, "Иванов  Сергеевич "_cp);
    EXPECT_EQ(t.Rows[5][1].Bold, "ПРИКАЗ"_cp);
    EXPECT_EQ(t.Rows[9][0].Bold, "");
}

// The basis is running text: the amendment's date and number bold and
// underlined within the plain words.
TEST_F(PrintedT5Test, BasisLineCarriesTheAmendment) {
    set("EditDogDMY", "02.03.2024");
    set("EditDogNum", "7");
    EXPECT_NE(om::cp1251ToUtf8(tables().Outside).find("Изменение к трудовому договору от 02.03.2024 г. № 7; или"),
              std::string::npos);
}

// The header of the later forms: right-to-left defaults, the template's
// information with its title and statistics, the namespace table.
TEST_F(PrintedT5Test, HeaderIsTheTemplates) {
    const std::string text = printed();
    for (const char* word :
         {"\\deflangfe1049\\adeflang1025\\adeff0", "\\margl1134\\margr1134\\margt567\\margb1134", "\\viewscale117",
          "{\\f179\\froman\\fcharset0", "{\\f177\\froman\\fcharset238\\fprq2 Times New Roman CE;}",
          "{\\*\\generator Microsoft Word 11.0.0000;}",
          "{\\info{\\title \\'d3\\'ed\\'e8\\'f4\\'e8\\'f6\\'e8\\'f0\\'ee\\'e2\\'e0\\'ed\\'ed\\'e0\\'ff "
          "\\'f4\\'ee\\'f0\\'ec\\'e0 N \\'d2-5}{\\author }{\\operator }",
          "{\\creatim\\yr2009\\mo2\\dy2\\hr10\\min22}{\\revtim\\yr2009\\mo3\\dy3\\hr18\\min17}{\\version15}"
          "{\\edmins154}{\\nofpages1}{\\nofwords195}{\\nofchars1118}{\\*\\company }{\\nofcharsws1311}{\\vern24613}"
          "{\\*\\password 00000000}}",
          "{\\*\\xmlnstbl {\\xmlns1 http://schemas.microsoft.com/office/word/2003/wordml}}"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
    EXPECT_TRUE(text.ends_with("\\par }\r\n"));
}

}  // namespace
