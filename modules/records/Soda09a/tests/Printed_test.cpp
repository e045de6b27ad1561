// The printed note read back by the tests' tokenizer: the form's code and
// title, the framed dates, the order's row, the advance line and the
// signature block, with the editor's values as they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RtfCells.h"
#include "Soda09a/DismissalNote.h"
#include "document/FormDocument.h"
#include "document/RtfWriter.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

class PrintedNoteTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(soda09a::DismissalNote(), nullptr)};

    void set(const char* control, const std::string& text) {
        auto* edit = dynamic_cast<ui::CustomEdit*>(editor->findComponent(control));
        ASSERT_TRUE(edit) << control;
        edit->setText(text);
    }
    std::string rtf() {
        editor->Take();
        return fw::RtfDocument(soda09a::PrintedT61(), *editor);
    }
    // Every row's cells joined by "|", in UTF-8.
    std::vector<std::string> rows() {
        std::vector<std::string> texts;
        for (const auto& row : rtfTables(rtf()).Rows) {
            std::string text;
            for (const RtfCell& cell : row) text += cell.Text + "|";
            texts.push_back(om::cp1251ToUtf8(text));
        }
        return texts;
    }
    bool printed(const std::string& row) {
        const std::vector<std::string> all = rows();
        return std::find(all.begin(), all.end(), row) != all.end();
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
        EXPECT_TRUE(printed(label + shown + "|")) << typed;
    }
}

// The order's row: the framed date, " г.  N " and the number trimmed, all
// on the line.
TEST_F(PrintedNoteTest, OrderRowHasDateAndNumber) {
    set("EditPriDate", "01.03.2017");
    set("EditPriNum", " 12 ");
    EXPECT_TRUE(printed("приказом (распоряжением) от|\"01\" Марта 2017 г.  N 12|"));
}

TEST_F(PrintedNoteTest, AdvanceLineFollowsTheRadioPair) {
    set("EditAvansDni", "14");
    EXPECT_TRUE(printed("Не использованы|14|"));
    dynamic_cast<ui::RadioButton*>(editor->findComponent("RadioButton1"))->setChecked(true);
    EXPECT_TRUE(printed("Использованы авансом|14|"));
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
    const std::string text = rtf();
    const RtfTables t = rtfTables(text);
    EXPECT_TRUE(t.Balanced);
    for (const char* row : {"|Форма по ОКУД|0301052|", "|по ОКПО||", "Трудовой договор|номер||", "|дата||",
                            "|ЗАПИСКА-РАСЧЕТ|7|15.03.2017||",
                            "при прекращении (расторжении)\nтрудового договора с работником (увольнении)||",
                            "Иванов  Сергеевич|0012|", "Цех {2}|", "Токарь 5 разряд|", "п. 3 ст. 77|",
                            "За период работы с|\"01\" Марта 2016 г.|по|\"28\" Февраля 2017 г.|",
                            "Работник кадровой службы||Инспектор||||Петрова Анна|",
                            "||должность||личная||расшифровка|", "||||подпись||подписи|",
                            "|\"16\" Марта 2017 г.|"})
        EXPECT_TRUE(printed(row)) << row;
    const auto& rows = t.Rows;
    const auto name = std::find_if(rows.begin(), rows.end(), [](const auto& r) {
        return r.size() == 2 && r[1].Text == "0012";
    });
    ASSERT_NE(name, rows.end());
    EXPECT_EQ((*name)[0].Bold, "Иванов  Сергеевич"_cp);
    EXPECT_NE(om::cp1251ToUtf8(t.Outside).find("Унифицированная форма N Т-61"), std::string::npos);
    EXPECT_NE(text.find("{\\title "), std::string::npos);
    EXPECT_NE(text.find("Цех \\{2\\}"_cp), std::string::npos);
}

}  // namespace
