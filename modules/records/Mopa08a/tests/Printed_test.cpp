// The printed note read back by the tests' tokenizer: the texts of the
// form, the cells of its rows, which texts are bold, and the leaves in the
// order the editor lists them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DocumentEditor.h"
#include "Mopa08a/LeaveNote.h"
#include "RtfCells.h"
#include "db/OmBase.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

class PrintedNoteTest : public EditorTestOf<mopa08a::LeaveNote> {
protected:
    RtfTables tables() { return rtfTables(printed(mopa08a::PrintedT60())); }
    // Every row's cells joined by "|", in UTF-8.
    static bool hasRow(const RtfTables& t, const std::string& row) {
        const std::vector<std::string> rows = rtfRowTexts(t);
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
};

TEST(PeriodText, QuotedDaysOrEmpty) {
    EXPECT_EQ(mopa08a::PeriodText("05.07.2017", "01.08.2017"),
              "с \"05\" Июля 2017 года  по \"01\" Августа 2017 года"_cp);
    EXPECT_EQ(mopa08a::PeriodText("", "31.02.2017"), "с  года  по  года"_cp);
}

// The note as the editor holds it: the form's code, the organisation, the
// number and date, the employee, the sections with their periods, the
// leaves in date order and the HR worker.
TEST_F(PrintedNoteTest, NoteWithItsLeaves) {
    om::TOmBase saved;
    for (auto [field, value] : std::vector<std::pair<std::string, std::string>>{
             {"ОН"_cp, "ООО {Заря}"_cp},
             {"ОКПО"_cp, "12345678"},
             {"МН"_cp, "7"},
             {"МД"_cp, "20170620"},
             {"ФФ"_cp, "Иванов"_cp},
             {"ФО"_cp, "Сергеевич"_cp},
             {"ФН"_cp, "0012"},
             {"АН"_cp, "20160701"},
             {"АК"_cp, "20170630"},
             {"АД"_cp, "28"},
             {"А1"_cp, "20170705"},
             {"А2"_cp, "20170801"},
             {"БИ"_cp, "1"},
             {"БД"_cp, "7"},
             {"ВД"_cp, "35"},
             {"КП"_cp, "Петрова А. Б."_cp},
             {"КД"_cp, "Инспектор"_cp}})
        saved.ValueSet(field, value);
    for (auto [kind, start, days] : {std::tuple{"Донорский"_cp, "20170810", "4"}, {"Учебный"_cp, "20170802", "3"}}) {
        saved.PropAdd("Бв"_cp, kind);
        saved.PropAdd("Бк"_cp, " ");
        saved.PropAdd("Б1"_cp, start);
        saved.PropAdd("Б2"_cp, "20170899");
        saved.PropAdd("Бд"_cp, days);
        saved.PropAdd("Бо"_cp, "Справка"_cp);
    }
    editor->Load(saved);
    const RtfTables t = tables();
    EXPECT_TRUE(t.Balanced);
    for (const char* row : {"|Форма по ОКУД|0301051|", "ООО {Заря}|по ОКПО|12345678|", "|ЗАПИСКА-РАСЧЕТ|7|20.06.2017||",
                            "Иванов  Сергеевич|0012|",
                            "на|28|календарных дней с \"05\" Июля 2017 года  по \"01\" Августа 2017 года|",
                            "Б. И ежегодный дополнительный (другой) отпуск на|7|календарных дней|",
                            "1|2|3|4|5|6|", "Учебный||3|02.08.2017||Справка|", "Донорский||4|10.08.2017||Справка|",
                            "В. Всего отпуск на|35|календарных дней с  года  по  года|",
                            "Работник кадровой службы|Инспектор||||Петрова А. Б.|"})
        EXPECT_TRUE(hasRow(t, row)) << row;
    const std::vector<std::string> rows = rtfRowTexts(t);
    const auto first = std::find(rows.begin(), rows.end(), "Учебный||3|02.08.2017||Справка|");
    EXPECT_TRUE(first < std::find(rows.begin(), rows.end(), "Донорский||4|10.08.2017||Справка|"));
    const std::string outside = om::cp1251ToUtf8(t.Outside);
    EXPECT_NE(outside.find("Унифицированная форма N Т-60"), std::string::npos);
    EXPECT_NE(outside.find("за период работы с \"01\" Июля 2016 года  по \"30\" Июня 2017 года"), std::string::npos);
}

// A new note: "Нет", no leaves but the head of the table.
TEST_F(PrintedNoteTest, EmptyNotePrintsTheHeadOfTheTable) {
    const RtfTables t = tables();
    EXPECT_TRUE(hasRow(t, "Б. Нет ежегодный дополнительный (другой) отпуск на||календарных дней|"));
    const std::vector<std::string> rows = rtfRowTexts(t);
    const auto numbers = std::find(rows.begin(), rows.end(), "1|2|3|4|5|6|");
    ASSERT_NE(numbers, rows.end());
    EXPECT_EQ(*(numbers + 1), "В. Всего отпуск на||календарных дней с  года  по  года|");
}

}  // namespace
