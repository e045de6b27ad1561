// The printed act read back by the tests' tokenizer: the texts of the
// form, the cells of every row, which texts are bold, and the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

#include "DocumentEditor.h"
#include "Gavi09a/Act.h"
#include "RtfCells.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

class PrintedActTest : public EditorTestOf<gavi09a::Act> {
protected:
    void works(std::vector<fw::Line> Lines) { linesSet(gavi09a::kWorks, std::move(Lines)); }
};

// Every block of the form with the editor's values, trimmed: the works in
// the order the list shows them (by number as text), the total, the
// advance as typed and the amount payable as the editor shows it, the
// total in words, four signature rows.
TEST_F(PrintedActTest, FilledActPrintsEveryBlock) {
    const struct {
        const char *control, *text;
    } values[] = {
        {"EditNum", " 7 "},          {"EditNumDocDate", "28.12.2016"}, {"EditName0", "Иванов"},
        {"EditName1", "Пётр"},       {"EditName2", "Сергеевич"},      {"EditJob", "Каменщик 4 разряда"},
        {"EditDep", " Цех № 2 "},    {"EditPeriod1", "01.12.2016"},   {"EditPeriod2", "31.12.2016"},
        {"EditNumD", "15/2"},        {"EditDateD", "01.12.2016"},     {"EditAvans", "50"},
        {"EditUroven", "в срок"},    {"EditPredRabJob", "Директор"},  {"EditPredRabFIO", "Петров П. П."},
        {"EditRukJob", "Начальник"}, {"EditRukFIO", "Сидоров С. С."}, {"EditBuhJob", "Главбух"},
        {"EditBuhFIO", "Кузина К. К."},
    };
    for (const auto& v : values) set(v.control, om::utf8ToCp1251(v.text));
    works({{"2", "Б"_cp, "50.5"}, {"10", " В {\\} "_cp, "0.25"}, {"1", "А"_cp, "100"}});
    const RtfTables t = rtfTables(printed());
    EXPECT_TRUE(t.Balanced);
    const std::vector<std::string> rows{
        "||Код|",
        "|Форма по ОКУД|0301053|",
        "Цех № 2|по ОКПО||",
        "стуктурное подразделение|||",
        "Каменщик 4 разряда|||",
        "должность (специальность, профессия), класс квалификации|||",
        "Вид деятельности по ОКВЭД|||",
        "Трудовой договор|номер||",
        "|дата||",
        "Срок действия договора|с||",
        "|по||",
        "|Номер|Дата||Отчетный|УТВЕРЖДАЮ||",
        "|документа|составления||период|Руководитель|Начальник|",
        "||||с|по||должность|",
        "АКТ|7|28.12.2016||01.12.2016|31.12.2016||Сидоров С. С.|",
        "о приеме работ, выполненных||личная||расшифровка|",
        "по срочному трудовому договору,||подпись||подписи|",
        "заключенному на время выполнения определенной работы|||",
        "В соответствии с трудовым договором №|15/2|от|01.12.2016||",
        "Работник|Иванов Пётр Сергеевич ||",
        "|фамилия, имя, отчество||",
        "Номер по порядку|Наименование работы|Сумма, руб|",
        "1|2|3|",
        "1|А|100|",
        "10|В {\\}|0.25|",
        "2|Б|50.5|",
        "|Итого|150.75|",
        "|Сумма аванса, предоплаты|50|",
        "|Всего к выплате (с учетом аванса, предоплаты)|100.75|",
        "Работа (ы) выполнена (ы)|в срок|",
        "|указать качество, объем, уровень выполнения работ|",
        "на сумму|Сто пятьдесят рублей 75 копеек|",
        "|прописью|",
        "Работу сдал работник|Каменщик 4 разряда||||Иванов Пётр Сергеевич|",
        "Работу принял представитель работодателя (руководителя организации)|Директор||||Петров П. П.|",
        "Руководитель структурного подразделения|Начальник||||Сидоров С. С.|",
        "Главный (старший) бухгалтер|Главбух||||Кузина К. К.|",
        "|Должность||Подпись||Расшифровка подписи|",
    };
    EXPECT_EQ(rtfRowTexts(t), rows);
    EXPECT_EQ(om::cp1251ToUtf8(t.Outside),
              "Унифицированная форма N Т-73\nУтверждена Постановлением Госкомстата России от 05.01.2004 N 1\n\n"
              "Выполнил за отчетный период следующие работы:\n\n");
    // The values bold, the names of the works and their sums not.
    EXPECT_EQ(t.Rows[14][1].Bold, "7");
    EXPECT_EQ(t.Rows[23][1].Bold, "");
    EXPECT_EQ(t.Rows[26][2].Bold, "150.75");
    EXPECT_EQ(om::cp1251ToUtf8(t.Rows[31][1].Bold), "Сто пятьдесят рублей 75 копеек");
}

// No works: the heading rows, then "Итого" with an empty total, and zero
// in words; a sum that is no number counts nothing, and gives neither an
// amount payable nor words.
TEST_F(PrintedActTest, TotalsOfNoWorksAndOfASumThatIsNoNumber) {
    const struct {
        std::vector<fw::Line> works;
        const char *total, *payable, *words;
    } cases[] = {
        {{}, "|Итого||", "|Всего к выплате (с учетом аванса, предоплаты)|0|", "на сумму|Ноль рублей 00 копеек|"},
        {{{"1", "А"_cp, "сто"_cp}, {"2", "Б"_cp, "1 500,50"}},
         "|Итого|1500.50|",
         "|Всего к выплате (с учетом аванса, предоплаты)||",
         "на сумму||"},
    };
    for (const auto& c : cases) {
        works(c.works);
        const std::vector<std::string> rows = rtfRowTexts(rtfTables(printed()));
        const auto total = std::find(rows.begin(), rows.end(), c.total);
        ASSERT_NE(total, rows.end()) << c.total;
        EXPECT_EQ(*(total - 1 - c.works.size()), "1|2|3|");
        EXPECT_EQ(*(total + 2), c.payable);
        EXPECT_NE(std::find(rows.begin(), rows.end(), c.words), rows.end()) << c.words;
    }
}

// A4 landscape with 2 cm margins all round, shown at 65 %, with the
// version alone in the document's information.
TEST_F(PrintedActTest, PageIsLandscapeA4) {
    const std::string text = printed();
    for (const char* word : {"\\paperw16838\\paperh11906\\margl1134\\margr1134\\margt1134\\margb1134\\landscape",
                             "\\lndscpsxn\\psz9", "\\headery397\\footery397", "\\viewscale65", "\\ansicpg1251",
                             "{\\info{\\vern"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
    EXPECT_EQ(text.find("\\title"), std::string::npos);
}

}  // namespace
