// Both sides of the printed certificate read back by the tests' tokenizer:
// the texts of the form, the cells of every row, and which texts are bold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Dalu09a/Certificate.h"
#include "RtfCells.h"
#include "document/FormDocument.h"
#include "document/RtfOffice.h"
#include "document/RtfWriter.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

class PrintedCertificateTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(dalu09a::Certificate(), nullptr)};

    void set(const char* control, const std::string& text) {
        auto* edit = dynamic_cast<ui::CustomEdit*>(editor->findComponent(control));
        ASSERT_TRUE(edit) << control;
        edit->setText(text);
    }
    // The side of the print menu's item MenuItem, as that item prints it.
    std::string rtf(const char* MenuItem) {
        editor->Take();
        for (const fw::PrintChoice& choice : dalu09a::Certificate().Prints)
            if (choice.MenuItem == MenuItem) return fw::RtfDocument(choice.Form, *editor);
        ADD_FAILURE() << MenuItem;
        return {};
    }
};

// An empty editor still prints the whole front: the form's name lines,
// every caption in its cell, the name line with only its blanks.
TEST_F(PrintedCertificateTest, EmptyFrontPrintsTheWholeForm) {
    const RtfTables t = rtfTables(rtf("MenuPrintTitul"));
    EXPECT_TRUE(t.Balanced);
    const std::vector<std::string> rows{
        "||Код|",
        "|Форма по ОКУД|0301024|",
        "|по ОКПО||",
        "наименование организации|||",
        "||Номер документа|Дата составления||",
        "|КОМАНДИРОВОЧНОЕ||||",
        "|УДОСТОВЕРЕНИЕ||||",
        "||Табельный номер|",
        "Работник|   ||",
        "|фамилия, имя, отчество||",
        "|||",
        "|структурное подразделение||",
        "|||",
        "|должность (специальность, профессия)||",
        "командируется в|||",
        "|место назначения (страна, город, организация)||",
        "для|||",
        "|цель командировки||",
        "на||календарных дней (не считая времени нахождения в пути)|",
        "с||по|||",
        "Действительно по предъявлении паспорта или заменяющего его документа|",
        "|",
        "наименвание, номер|",
        "Руководитель организации||||||",
        "|должность||личная подпись||расшифровка подписи|",
    };
    EXPECT_EQ(rtfRowTexts(t), rows);
    EXPECT_EQ(t.Outside.substr(0, t.Outside.find("\n\n")),
              "Унифицированная форма N Т-10\nУтверждена Постановлением\nГоскомстата России от 05.01.2004 N 1"_cp);
}

// Each value stands bold in its cell as typed, trimmed: the number
// unpadded, a day count and dates that disagree, "\", "{" and "}" as
// they are; an empty name leaves only its blank.
TEST_F(PrintedCertificateTest, ValuesStandBoldInTheirCells) {
    const struct {
        const char* control;
        std::string typed;
        std::size_t row, cell;
        std::string printed;
    } cases[] = {
        {"EditNum", " 17/2 ", 6, 2, "17/2"},
        {"EditNumDocDate", "28.12.2016", 6, 3, "28.12.2016"},
        {"EditTN", "0012", 8, 2, "0012"},
        {"EditDep", "Отдел {кадров}\\1"_cp, 10, 1, "Отдел {кадров}\\1"_cp},
        {"EditJob", " Инженер "_cp, 12, 1, "Инженер"_cp},
        {"EditVid", "Россия, Тверь"_cp, 14, 1, "Россия, Тверь"_cp},
        {"EditCel", "наладка"_cp, 16, 1, "наладка"_cp},
        {"EditKol_vo", "120 дней"_cp, 18, 1, "120 дней"_cp},
        {"EditDate1", "29.12.2016", 19, 1, "29.12.2016"},
        {"EditDate2", "после праздника"_cp, 19, 3, "после праздника"_cp},
        {"EditDoc", "паспорт 28 00 123456"_cp, 21, 0, "паспорт 28 00 123456"_cp},
        {"EditRukJob", "Директор"_cp, 23, 1, "Директор"_cp},
        {"EditRukFIO", "Петров Павел Петрович"_cp, 23, 5, "Петров Павел Петрович"_cp},
        {"EditName0", " Иванов "_cp, 8, 1, "Иванов  Сергеевич "_cp},
        {"EditName2", "Сергеевич"_cp, 8, 1, "Иванов  Сергеевич "_cp},
    };
    for (const auto& c : cases) set(c.control, c.typed);
    const RtfTables t = rtfTables(rtf("MenuPrintTitul"));
    ASSERT_EQ(t.Rows.size(), 25u);
    for (const auto& c : cases) {
        const RtfCell& cell = t.Rows[c.row][c.cell];
        EXPECT_EQ(cell.Text, c.printed) << c.control;
        EXPECT_EQ(cell.Bold, c.printed) << c.control;
    }
    EXPECT_EQ(t.Rows[5][1].Bold, "КОМАНДИРОВОЧНОЕ"_cp);
    EXPECT_EQ(t.Rows[8][0].Bold, "");
}

// The back: a heading, then four stages of seven rows alike, the same
// whatever the editor holds.
TEST_F(PrintedCertificateTest, BackIsTheSameFourStages) {
    const std::string empty = rtf("MenuPrintBack");
    set("EditNum", "17");
    set("EditName0", "Иванов"_cp);
    EXPECT_EQ(rtf("MenuPrintBack"), empty);
    const std::vector<std::string> stage{
        "Выбыл из||||Прибыл в|||",
        "||\"___\" ______________ 20___ г.||||\"___\"______________ 20___ г.|",
        "|||||||",
        "должность||личная подпись||должность||личная подпись|",
        "|||",
        "расшифровка подписи||расшифровка подписи|",
        "М. П.||М. П.|",
    };
    std::vector<std::string> rows{"Отметки о выбытии в командировку, прибытии в пункты назначения, выбытии их них и "
                                  "прибытии на место постоянной работы:|"};
    for (int i = 0; i < 4; ++i) rows.insert(rows.end(), stage.begin(), stage.end());
    const RtfTables t = rtfTables(empty);
    EXPECT_EQ(rtfRowTexts(t), rows);
    EXPECT_EQ(t.Rows[1][0].Bold, "Выбыл из"_cp);
    EXPECT_EQ(t.Rows[1][4].Bold, "Прибыл в"_cp);
}

// Both sides: code page 1251, A4 with the form's margins, Arial of the
// Cyrillic charset, the form's name as the title, 8-point text on the back.
TEST_F(PrintedCertificateTest, DocumentSettings) {
    for (const char* side : {"MenuPrintTitul", "MenuPrintBack"}) {
        const std::string text = rtf(side);
        for (const std::string& word : {std::string("\\ansicpg1251"), std::string("\\paperw11906\\paperh16838"),
                                        std::string("\\margl1134\\margr1134\\margt567\\margb1134"),
                                        std::string("Arial"), std::string("\\fcharset204"),
                                        "{\\title " + fw::RtfFixedText("Унифицированная форма N Т-10"_cp) + "}"})
            EXPECT_NE(text.find(word), std::string::npos) << side << " " << om::cp1251ToUtf8(word);
    }
    EXPECT_NE(rtf("MenuPrintBack").find("\\fs16"), std::string::npos);
    EXPECT_NE(rtf("MenuPrintTitul").find("\\fs12"), std::string::npos);
}

}  // namespace
