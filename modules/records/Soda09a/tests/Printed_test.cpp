// The printed note read back by the tests' tokenizer: the form's code and
// title, the framed dates, the order's row, the advance line and the
// signature block, with the editor's values as they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DocumentEditor.h"
#include "Office.h"
#include "RtfCells.h"
#include "Soda09a/DismissalNote.h"
#include "TempFolder.h"
#include "WholeWords.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

class PrintedNoteTest : public EditorTestOf<soda09a::DismissalNote> {
protected:
    // Whether Row stands among the printed rows, its cells joined by "|".
    bool prints(const std::string& Row) {
        const std::vector<std::string> all = rtfRowTexts(rtfTables(printed()));
        return std::find(all.begin(), all.end(), Row) != all.end();
    }
};

TEST(FramedDate, DayInQuotesOrTheTextAsTyped) {
    EXPECT_EQ(soda09a::FramedDate("05.03.2017"), "\"05\" Марта 2017"_cp);
    EXPECT_EQ(soda09a::FramedDate(""), "");
    EXPECT_EQ(soda09a::FramedDate("31.02.2017"), "31.02.2017");
}

// The date the contract ended, framed, or as typed, always with " г.".
TEST_F(PrintedNoteTest, EndOfContractIsFramed) {
    const std::string label = "Трудовой договор прекращен (работник уволен) ненужное зачеркнуть ";
    for (auto [typed, shown] : {std::pair{"05.03.2017", "\"05\" Марта 2017 г."}, {"", " г."},
                                {" 31.02.2017 ", "31.02.2017 г."}}) {
        set("EditPreDate", typed);
        EXPECT_TRUE(prints(label + shown + "|")) << typed;
    }
}

// The order's row: the framed date, " г.  N " and the number trimmed, all
// on the line.
TEST_F(PrintedNoteTest, OrderRowHasDateAndNumber) {
    set("EditPriDate", "01.03.2017");
    set("EditPriNum", " 12 ");
    EXPECT_TRUE(prints("приказом (распоряжением) от|\"01\" Марта 2017 г.  N 12|"));
}

TEST_F(PrintedNoteTest, AdvanceLineFollowsTheRadioPair) {
    set("EditAvansDni", "14");
    EXPECT_TRUE(prints("Не использованы|14|"));
    control<ui::RadioButton>("RadioButton1").setChecked(true);
    EXPECT_TRUE(prints("Использованы авансом|14|"));
}

// A whole note: the code box, the title with number and date, the
// employee, the post with the grade, the period and the signature; the
// values bold and escaped; the template's title.
TEST_F(PrintedNoteTest, WholeNote) {
    for (auto [control, value] : std::vector<std::pair<const char*, std::string>>{
             {"EditNum", " 7 "},
             {"EditNumDocDate", "15.03.2017"},
             {"EditName0", "Иванов"_cp},
             {"EditName2", "Сергеевич"_cp},
             {"EditTN", "0012"},
             {"EditDep", "Цех {2}"_cp},
             {"EditJob", "Токарь"_cp},
             {"EditRaz", "5 разряд"_cp},
             {"EditOsnPre", "п. 3 ст. 77"_cp},
             {"EditAvansDate1", "01.03.2016"},
             {"EditAvansDate2", "28.02.2017"},
             {"EditKadrJob", "Инспектор"_cp},
             {"EditKadrFIO", "Петрова Анна "_cp},
             {"EditOznDate", "16.03.2017"}})
        set(control, value);
    const std::string rtf = printed();
    const RtfTables t = rtfTables(rtf);
    EXPECT_TRUE(t.Balanced);
    for (const char* row : {"|Форма по ОКУД|0301052|", "|по ОКПО||", "Трудовой договор|номер||", "|дата||",
                            "|ЗАПИСКА-РАСЧЕТ|7|15.03.2017||",
                            "при прекращении (расторжении)\nтрудового договора с работником (увольнении)||",
                            "Иванов  Сергеевич|0012|", "Цех {2}|", "Токарь 5 разряд|", "п. 3 ст. 77|",
                            "За период работы с|\"01\" Марта 2016 г.|по|\"28\" Февраля 2017 г.|",
                            "Работник кадровой службы||Инспектор||||Петрова Анна|",
                            "||должность||личная||расшифровка|", "||||подпись||подписи|",
                            "|\"16\" Марта 2017 г.|"})
        EXPECT_TRUE(prints(row)) << row;
    const auto& rows = t.Rows;
    const auto name = std::find_if(rows.begin(), rows.end(), [](const auto& r) {
        return r.size() == 2 && r[1].Text == "0012";
    });
    ASSERT_NE(name, rows.end());
    EXPECT_EQ((*name)[0].Bold, "Иванов  Сергеевич"_cp);
    EXPECT_NE(om::cp1251ToUtf8(t.Outside).find("Унифицированная форма N Т-61"), std::string::npos);
    EXPECT_NE(rtf.find("{\\title "), std::string::npos);
    EXPECT_NE(rtf.find("Цех \\{2\\}"_cp), std::string::npos);
}

// A note with the longest values its edits typically hold, laid out by
// LibreOffice: every word and number of its captions and values stands
// whole on its line, the HR worker's surname of nineteen letters with his
// initials too.
TEST_F(PrintedNoteTest, TypicalValuesStayWhole) {
    if (!OfficeInstalled() || !PdfTextInstalled()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    for (const auto& [control, value] : std::vector<std::pair<const char*, const char*>>{
             {"EditNum", "1245/ЗП-12"},
             {"EditNumDocDate", "31.12.2019"},
             {"EditName0", "КОНСТАНТИНОПОЛЬСКАЯ"},
             {"EditName1", "АЛЕКСАНДРА"},
             {"EditName2", "КОНСТАНТИНОВНА"},
             {"EditTN", "123456"},
             {"EditDep", "Централизованная бухгалтерия"},
             {"EditJob", "Электромонтажник"},
             {"EditRaz", "5 разряда"},
             {"EditPreDate", "31.12.2019"},
             {"EditOsnPre", "По собственному желанию, пункт 3 части первой статьи 77 Трудового кодекса"},
             {"EditPriNum", "1245/ЗП-12"},
             {"EditPriDate", "30.12.2019"},
             {"EditAvansDni", "28"},
             {"EditAvansDate1", "01.03.2019"},
             {"EditAvansDate2", "29.02.2020"},
             {"EditKadrJob", "Специалист по кадрам"},
             {"EditKadrFIO", "КОНСТАНТИНОПОЛЬСКАЯ Е.В."},
             {"EditOznDate", "31.12.2019"}})
        set(control, om::utf8ToCp1251(value));
    TempFolder dir;
    EXPECT_EQ(whole_words::BrokenWords({{"ZUvl1245", printed()}}, dir.path()),
              (std::map<std::string, std::vector<std::string>>{}));
}

}  // namespace
