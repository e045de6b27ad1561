// The printed register of payroll sheets read back by the tests'
// tokenizer: the page, the form's texts cell by cell, the lines in the
// order the list shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DocumentEditor.h"
#include "RtfCells.h"
#include "RtfFit.h"
#include "Vami09a/PayrollRegister.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

const std::vector<std::string> kHead{
    "Номер|Ведо|мость|Наимено|Структурное|Сумма по|Ведомость|",
    "по|дата|номер|вание|подразделе|ведомости,|сдал|принял|",
    "порядку|||платежа|ние|руб.|личная подпись|фамилия, имя, отчество|личная подпись|фамилия, имя, отчество|",
    "1|2|3|4|5|6|7|8|9|10|",
};

class PrintedRegisterTest : public EditorTestOf<vami09a::PayrollRegister> {
protected:
    RtfTables tables() {
        const RtfTables t = rtfTables(printed());
        EXPECT_TRUE(t.Balanced);
        return t;
    }
};

// A4 landscape at 75 % (the register's columns need its width); the
// header's values as typed; no lines: the head
// and the numbers row only, the page numbers' cells empty above "прописью".
TEST_F(PrintedRegisterTest, EmptyRegisterPrintsTheHeadAndNumbersOnly) {
    set("EditJob", "ООО {Ромашка}"_cp);
    set("EditDep", "Бухгалтерия"_cp);
    set("EditPeriod1", "01.01.2017");
    set("EditPeriod2", "31.02.2017");
    set("EditFaceJob", "Кассир"_cp);
    set("EditFaceFIO", "Петрова Анна"_cp);
    const std::string text = printed();
    EXPECT_NE(text.find("\\paperw16838\\paperh11906"), std::string::npos);
    EXPECT_NE(text.find("\\landscape"), std::string::npos);
    EXPECT_NE(text.find("\\viewscale75"), std::string::npos);
    const RtfTables t = rtfTables(text);
    EXPECT_EQ(om::cp1251ToUtf8(t.Outside).find("Унифицированная форма N Т-53а\nУтверждена Постановлением\n"
                                               "Госкомстата России от 05.01.2004 N 1\n"),
              0u);
    std::vector<std::string> expected{
        "||Код|",
        "|Форма по ОКУД|0301050|",
        "ООО {Ромашка}|по ОКПО||",
        "наименование организации|||",
        "Бухгалтерия|||",
        "наименование структурного подразделения|||",
        "ЖУРНАЛ|",
        "регистрации платежных ведомостей|",
        "за период  с|01.01.2017|по|31.02.2017||",
        "Лицо, ответственное за ведение журнала|",
        "Кассир||Петрова Анна|",
        "должность||фамилия, имя, отчество|",
    };
    expected.insert(expected.end(), kHead.begin(), kHead.end());
    for (const char* row : {"Порядковый номер, помещенный на данной странице с||", "|прописью|", "по||", "|прописью|"})
        expected.push_back(row);
    EXPECT_EQ(rtfRowTexts(t), expected);
}

// The lines by sheet date as the list first shows them (an empty date
// first), ten cells each: the sum as typed, the signature cells empty, a
// date stored empty printed empty with the sheet's other cells.
TEST_F(PrintedRegisterTest, LinesByTheirSheetDates) {
    linesSet("PanelB", {
        {"2", "20170110", "17", "Аванс"_cp, "Цех"_cp, "1 234,50 руб"_cp, "\\ \\12", "Иванов"_cp, "Пётр"_cp,
         "Сергеевич"_cp, "\\ \\70", "Петрова"_cp, "Анна"_cp, ""},
        {"1", "20161231", "16", "Зарплата"_cp, "", "99", "", "", "", "", "", "", "", ""},
        {"3", "", "18", "Премия"_cp, "", "", "", "", "", "", "", "", "", ""},
    });
    set("EditNumPr1", "первый"_cp);
    const std::vector<std::string> rows = rtfRowTexts(tables());
    auto numbers = std::find(rows.begin(), rows.end(), kHead.back());
    ASSERT_NE(numbers, rows.end());
    const std::vector<std::string> body{
        "3||18|Премия||||   ||   |",  // each empty name still followed by its blank
        "1|31.12.2016|16|Зарплата||99||   ||   |",
        "2|10.01.2017|17|Аванс|Цех|1 234,50 руб||Иванов Пётр Сергеевич ||Петрова Анна  |",
        "Порядковый номер, помещенный на данной странице с|первый|",
    };
    EXPECT_EQ(std::vector<std::string>(numbers + 1, numbers + 5), body);
}

// The widest values a clerk gives keep their lines: a sheet's date, a sum
// of 9 999 999.99, a sheet number of four digits and surnames and
// patronymics of fifteen letters.
TEST_F(PrintedRegisterTest, WidestValuesStayOnTheirLines) {
    linesSet("PanelB", {{"999", "20181102", "1234", "Аванс"_cp, "Цех"_cp, "9999999.99", "\\ \\12",
                         "АЛЕКСАНДРОВСКИЙ"_cp, "КОНСТАНТИН"_cp, "МАКСИМИЛИАНОВИЧ"_cp, "\\ \\70",
                         "ВОСКРЕСЕНСКАЯ"_cp, "ЕКАТЕРИНА"_cp, "МАКСИМИЛИАНОВНА"_cp}});
    set("EditPeriod1", "01.11.2018");
    set("EditPeriod2", "30.11.2018");
    EXPECT_EQ(rtfBrokenValues(printed()), std::vector<std::string>{});
}

}  // namespace
