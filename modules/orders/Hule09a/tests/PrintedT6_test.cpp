// The printed T-6 read back by the tests' tokenizer: the texts of the
// form, the cells of every row, and which texts are bold.
#include <gtest/gtest.h>

#include "Hule09a/Leave.h"
#include "PrintedOrder.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

using PrintedT6Test = PrintedOrderTest<hule09a::Leave>;

// An editor with every edit empty still prints the whole form; the working
// period then reads "г. г.".
TEST_F(PrintedT6Test, EmptyOrderPrintsTheWholeForm) {
    // Each string is one table row as the tokenizer reads it, each cell ended by "|". "  ||" is
    // the name cell: three empty names joined by two spaces.
    const std::vector<std::string> body{
        "Предоставить отпуск|Табельный номер|",
        "  ||",
        "фамилия, имя, отчество||",
        "|",
        "структурное подразделение|",
        "|",
        "должность (специальность, профессия)|",
        "А. Ежегодный основной оплачиваемый отпуск на||календарных дней|",
        "с||по||",
        "Б. |",
        "ежегодный дополнительный оплачиваемый отпуск, учебный,|",
        "без сохранения заработной платы и другие (указать)|",
        "на||календарных дней|",
        "с||по||",
        "В. Всего отпуск на||календарных дней|",
        "с||по||",
    };
    // The text outside the tables: the form's heading lines, blank lines for the gap paragraphs,
    // the working period with both dates empty, and "и/или".
    expectForm(tables(), formRows("0301005", "о предоставлении отпуска работнику", body, "дата "),
               "Унифицированная форма N Т-6\nУтверждена Постановлением\nГоскомстата России от 05.01.2004 N 1\n"
               "\n\n\n\n\n\n\n\nза период работы г. г.\n\n\n\nи/или\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
}

// Each value bold in its cell as typed, trimmed; day counts and leave dates
// unchecked; the working period bold in words.
TEST_F(PrintedT6Test, ValuesStandBoldInTheirCells) {
    // A padded date comes out trimmed and "1.8.2024" comes out as typed. Braces and a backslash
    // are special in RTF, yet come back as typed, so printing must escape them.
    const std::vector<TypedCell> cases{
        {"EditNum", "15", 5, 2, "15"},
        {"EditDocDate", "20.06.2024", 5, 3, "20.06.2024"},
        {"EditTN", "0012", 9, 1, "0012"},
        {"EditDep", "Отдел {кадров}\\1"_cp, 11, 0, "Отдел {кадров}\\1"_cp},
        {"EditJob", "Инженер"_cp, 13, 0, "Инженер"_cp},
        {"EditOsnDoc", "28", 15, 1, "28"},
        {"EditOsnDocDate1", "01.07.2024", 16, 1, "01.07.2024"},
        {"EditOsnDocDate2", " 30.07.2024 ", 16, 3, "30.07.2024"},
        {"EditDopDoc", "3", 20, 1, "3"},
        {"EditDopDocDate1", "1.8.2024", 21, 1, "1.8.2024"},
        {"EditVsego", "99", 22, 1, "99"},
        {"EditVsegoDocDate2", "02.08.2024", 23, 3, "02.08.2024"},
        {"EditRukJob", "Директор"_cp, 24, 1, "Директор"_cp},
        {"EditRukFIO", "Петров П. П."_cp, 24, 5, "Петров П. П."_cp},
        {"EditOznDocDate1", "21.06.2024", 26, 3, "21.06.2024"},
    };
    set("EditName0", "Иванов"_cp);
    set("EditName2", "Сергеевич"_cp);
    set("EditDop1", "учебный"_cp);
    set("EditPriDocDate1", "01.07.2023");
    set("EditPriDocDate2", "30.06.2024");
    const RtfTables t = printedPlaced(cases, 28u);
    // Stops here on a wrong row count, since the fixed indexes below would otherwise read other
    // rows or run past the end.
    ASSERT_EQ(t.Rows.size(), 28u);
    // EditName1 is left empty but keeps its place, so two spaces separate the surname and the
    // patronymic.
    EXPECT_EQ(t.Rows[9][0].Text, "Иванов  Сергеевич"_cp);
    // The cell's bold runs are joined: "Б." and the typed kind, without the plain space printed
    // between them.
    EXPECT_EQ(t.Rows[17][0].Bold, "Б.учебный"_cp);
    // Only the letter is bold in the main leave's days row; its words are plain.
    EXPECT_EQ(t.Rows[15][0].Bold, "А."_cp);
    const std::string period = "с \"01\" Июля 2023 г.  по \"30\" Июня 2024 г."_cp;
    // The period in words must follow "за период работы " in the text outside the tables.
    EXPECT_NE(om::cp1251ToUtf8(t.Outside).find(om::cp1251ToUtf8("за период работы "_cp + period)), std::string::npos);
    // In the raw RTF the period stands on its own line, after the bold and underline control
    // words.
    EXPECT_NE(printed().find("\\b\\ul \r\n" + period + "\r\n"), std::string::npos);
}

TEST_F(PrintedT6Test, HeaderIsTheTemplates) {
    const std::string text = printed();
    // Control words from the form's template, and the info group built from the FormInfo numbers
    // in PrintedT6.
    for (const char* word : {"\\adeflang1025\\adeff0", "\\viewscale117", "{\\f39\\froman\\fcharset0",
                             "{\\creatim\\yr2009\\mo3\\dy4\\hr19\\min9}{\\revtim\\yr2009\\mo3\\dy4\\hr19\\min19}"
                             "{\\version4}{\\edmins5}{\\nofpages1}{\\nofwords179}{\\nofchars1025}",
                             "\\'d2-6}", "{\\*\\xmlnstbl "})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
