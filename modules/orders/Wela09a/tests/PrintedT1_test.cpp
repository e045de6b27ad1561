// The printed T-1 read back by the tests' tokenizer: the texts of the
// form, the cells of every row, and which texts are bold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrintedOrder.h"
#include "Wela09a/Hiring.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

class PrintedT1Test : public PrintedOrderTest<wela09a::Hiring> {
protected:
    // Cells per row, in row order, so a single comparison checks the layout of every row.
    static std::vector<std::size_t> cellsPerRow(const RtfTables& t) {
        std::vector<std::size_t> counts;
        for (const auto& row : t.Rows) counts.push_back(row.size());
        return counts;
    }
};

// An editor with every edit empty still prints the whole form: every
// caption in its cell, the name line with two blanks.
TEST_F(PrintedT1Test, EmptyOrderPrintsTheWholeForm) {
    const RtfTables t = tables();
    // ASSERT rather than EXPECT, so the test stops here if the read-back is not Balanced, before
    // any row is compared.
    ASSERT_TRUE(t.Balanced);
    // One entry per row, 33 in all. The employee block is three rows, then two one-cell rows per
    // field: the value and its caption.
    const std::vector<std::size_t> cells{3, 3, 3, 3,                    // code box
                                         5, 5, 5, 2,                    // number box and title
                                         4, 4, 4,                       // dates
                                         3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1,  // employee
                                         7, 7, 7, 7,                    // pay
                                         3,                             // trial
                                         6, 6,                          // basis
                                         6, 6,                          // signature
                                         5, 5};                         // acquaintance
    EXPECT_EQ(cellsPerRow(t), cells);
    // Each cell's text is followed by "|". So "Принять на работу|с|||" is four cells, the last two
    // empty, and "  |||" opens with a name cell holding only the two blanks between three empty
    // name parts.
    const std::vector<std::string> rows{
        "||Код|",
        "|Форма по ОКУД|0301001|",
        "|по ОКПО||",
        "наименование организации|||",
        "||Номер документа|Дата составления||",
        "|ПРИКАЗ||||",
        "|(распоряжение)||||",
        "о приеме работника на работу||",
        "||Дата ||",
        "Принять на работу|с|||",
        "|по|||",
        "|Табельный номер||",
        "  |||",
        "Фамилия, имя, отчество|||",
        "|",
        "структурное подразделение|",
        "|",
        "должность (специальность, профессия), разряд, класс (категория)|",
        "|",
        "квалификация|",
        "|",
        "условия приема на работу, характер работы|",
        "с тарифной ставкой|(окладом)||руб.||||",
        "||цифрами|||||",
        "|надбавкой||руб.||||",
        "||цифрами|||||",
        "с испытанием на срок||месяца(ев)|",
        "Основание:||||||",
        "Трудовой договор от||||||",
        "Руководитель организации||||||",
        "|должность||личная подпись||расшифровка подписи|",
        "С приказом (распоряжением) |||||",
        "работник ознакомлен|личная подпись||||",
    };
    // The second text is what lies outside the tables, beginning with the form's approval lines.
    expectForm(t, rows,
               "Унифицированная форма N Т-1\nУтверждена Постановлением\nГоскомстата России от 05.01.2004 N 1\n"
               "\n\n\n\n\n\n\n\n\n\n\n");
}

// Each value stands bold in its cell, as typed (trimmed), with "\", "{"
// and "}" printed as they are; captions are not bold.
TEST_F(PrintedT1Test, ValuesStandBoldInTheirCells) {
    set("EditNum", " 17/2 ");
    set("EditDocDate", "01.03.2024");
    set("EditDate1", "04.03.2024");
    set("EditName0", "Иванов"_cp);
    set("EditName1", "");
    set("EditName2", "Сергеевич"_cp);
    set("EditTN", "0012");
    set("EditDep", "Отдел {кадров}\\1"_cp);
    set("EditJob", "Инженер"_cp);
    set("EditKvalific", "II класс"_cp);
    set("EditUsl", "основная работа"_cp);
    set("EditOkl", "15 000,50");
    set("EditNad", "3000");
    set("EditSrok", "3");
    set("EditNumDoc", "25");
    set("EditNumDocDate", "02.03.2024");
    set("EditRukJob", "Директор"_cp);
    set("EditRukFIO", "Петров П. П."_cp);
    set("EditDate", "05.03.2024");
    // Filled edits give the same 33 rows as the empty form.
    const RtfTables t = tables();
    ASSERT_EQ(t.Rows.size(), 33u);
    // A zero-based row and cell in t.Rows, and the text expected there.
    struct Case {
        std::size_t row, cell;
        std::string value;
    } cases[] = {
        {6, 2, "17/2"},           {6, 3, "01.03.2024"},       {9, 2, "04.03.2024"},
        {10, 2, ""},              {12, 0, "Иванов  Сергеевич"_cp}, {12, 1, "0012"},
        {14, 0, "Отдел {кадров}\\1"_cp}, {16, 0, "Инженер"_cp},      {18, 0, "II класс"_cp},
        {20, 0, "основная работа"_cp},  {22, 2, "15 000,50"},       {24, 2, "3000"},
        {26, 1, "3"},             {28, 2, "02.03.2024"},       {29, 1, "Директор"_cp},
        {29, 5, "Петров П. П."_cp},     {31, 3, "05.03.2024"},
    };
    // Text and Bold must both equal the value, so the whole cell is bold and nothing else in it
    // is. Row 12 reads "Иванов  Сергеевич", with two blanks for the empty middle name; row 6 reads
    // "17/2", trimmed from " 17/2 "; row 10 stays empty because EditDate2 is never set.
    for (const Case& c : cases) {
        const RtfCell& cell = t.Rows[c.row][c.cell];
        EXPECT_EQ(cell.Text, c.value) << c.row << "/" << c.cell;
        EXPECT_EQ(cell.Bold, c.value) << c.row << "/" << c.cell;
    }
    // Fixed texts: ПРИКАЗ and the title row are bold, while the captions in rows 9 and 15 carry no
    // bold text.
    EXPECT_EQ(t.Rows[5][1].Bold, "ПРИКАЗ"_cp);
    EXPECT_EQ(t.Rows[7][0].Bold, "о приеме работника на работу"_cp);
    EXPECT_EQ(t.Rows[9][0].Bold, "");
    EXPECT_EQ(t.Rows[15][0].Bold, "");
    // The contract's number is kept by the editor, not printed.
    EXPECT_EQ(rtfRowTexts(t)[28], "Трудовой договор от||02.03.2024||||");
}

// The header of the word processor's form: page, margins, zoom, fonts.
TEST_F(PrintedT1Test, PageIsTheFormsPage) {
    // Each control word is looked for anywhere in the raw RTF, so the order in which they appear
    // is not checked.
    const std::string rtf = printed();
    for (const char* word : {"\\paperw11906\\paperh16838", "\\margl1134\\margr1134\\margt567\\margb1134",
                             "\\viewscale148", "{\\f1\\fswiss\\fcharset204", "Arial;}", "{\\f38\\froman\\fcharset0",
                             "{\\f36\\froman\\fcharset238\\fprq2 Times New Roman CE;}", "{\\f48\\fswiss\\fcharset0",
                             "ConsPlusNormal;}", "{\\*\\generator Microsoft Word 11.0.5604;}", "{\\info{\\vern24689}}"})
        EXPECT_NE(rtf.find(word), std::string::npos) << word;
    // The document closes right after a final paragraph mark, followed by CR LF.
    EXPECT_TRUE(rtf.ends_with("\\par }\r\n"));
}

}  // namespace
