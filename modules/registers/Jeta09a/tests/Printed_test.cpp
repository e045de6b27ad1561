// The printed staffing table read back by the tests' tokenizer: the
// form's texts cell by cell, the lines in the order the list shows them,
// the totals row as the list shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Jeta09a/StaffingTable.h"
#include "AnswerBox.h"
#include "DocumentEditor.h"
#include "RtfCells.h"
#include "RtfFit.h"
#include "document/LineList.h"
#include "lists/OmColLi.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

class PrintedStaffingTest : public EditorTestOf<jeta09a::StaffingTable> {
protected:
    fw::TLineList& lines = *editor->LinesOf("PanelB");

    RtfTables tables() {
        const std::string rtf = printed();
        // Landscape: the table's columns need its width.
        EXPECT_NE(rtf.find("\\paperw16838\\paperh11906"), std::string::npos);
        RtfTables t = rtfTables(rtf);
        EXPECT_TRUE(t.Balanced);
        return t;
    }
};

// The header of the form with the editor's values, the heading rows and
// the signatures; no lines: the totals row follows the numbers at once,
// empty.
TEST_F(PrintedStaffingTest, EmptyTablePrintsTheWholeForm) {
    set("EditNum", "7");
    set("EditDateSostav", "01.03.2017");
    set("EditPeriod", "1 год"_cp);
    set("EditPeriod1", "01.04.2017");
    set("EditDatePrik", "02.03.2017");
    set("EditNumPrik", "15{к}"_cp);
    set("EditEd", "12");
    set("EditKadrJob", "Начальник отдела кадров"_cp);
    set("EditKadrFIO", "Петрова А. И."_cp);
    const RtfTables t = tables();
    EXPECT_EQ(om::cp1251ToUtf8(t.Outside).find("Унифицированная форма N Т-3\nУтверждена Постановлением\n"
                                               "Госкомстата России от 05.01.2004 N 1\n"),
              0u);
    const std::vector<std::string> rows{
        "||Код|",
        "|Форма по ОКУД|0301017|",
        "|по ОКПО||",
        "наименование организации|||",
        "||Номер документа|Дата составления|УТВЕРЖДЕНО|",
        "|ШТАТНОЕ РАСПИСАНИЕ|7|01.03.2017|Приказом организации|",
        "|на период 1 год с 01.04.2017|||от 02.03.2017 № 15{к}|",
        "||||Штат в количестве 12 единиц|",
        "Структурное\nподразделение|Должность\n(специальность, профессия), разряд, класс (категория) квалификации|"
        "Кол-во\nштатных\nединиц|Тарифная\nставка\n(оклад) и пр., руб|Надбавки, руб|"
        "Всего в месяц, руб. (гр. 5 + гр. 6 + гр. 7 + гр. 8) * гр. 4|Примечание|",
        "наименование|код|||||||||",
        "1|2|3|4|5|6|7|8|9|10|",
        "||Итого||||||||",
        "\nРуководитель кадровой службы|Начальник отдела кадров||||Петрова А. И.|",
        "|должность||личная подпись||расшифровка подписи|",
        "\nГлавный бухгалтер||||||",
        "|должность||личная подпись||расшифровка подписи|",
    };
    EXPECT_EQ(rtfRowTexts(t), rows);
}

// Lines in the order the list shows them, ten cells each with the note,
// values as typed; the totals those the list shows.
TEST_F(PrintedStaffingTest, LinesInTheListsOrderAndItsTotals) {
    linesSet("PanelB", {{"Цех"_cp, "02", "Токарь"_cp, "0.5", "1000", "", "", "", "500.00", "совместитель"_cp},
              {"Бухгалтерия"_cp, "01", "Кассир"_cp, "0,5", "250.5", "10", "", "", "130.25", ""}});
    auto& list = lines.Master().list();
    list.SectionClick(list.headerTop()->section(1));  // by department
    const std::vector<std::string> body{
        "Бухгалтерия|01|Кассир|0,5|250.5|10|||130.25||",
        "Цех|02|Токарь|0.5|1000||||500.00|совместитель|",
        "||Итого|0|1250.5|10|0|0|630.25||",  // halves count no unit; empty amounts add up to 0
    };
    const std::vector<std::string> rows = rtfRowTexts(tables());
    auto numbers = std::find(rows.begin(), rows.end(), "1|2|3|4|5|6|7|8|9|10|");
    ASSERT_NE(numbers, rows.end());
    EXPECT_EQ(std::vector<std::string>(numbers + 1, numbers + 4), body);
    EXPECT_EQ(list.columnOf(4)->SectionDown->text(), "0");
    EXPECT_EQ(list.columnOf(9)->SectionDown->text(), "630.25");
}

// Lines added and all deleted again: the totals row shows what the list
// shows then, 0 staff units and no amounts.
TEST_F(PrintedStaffingTest, TotalsAfterTheLastLineWent) {
    ui::testing::onModal([](ui::Form& f) {
        dynamic_cast<ui::Edit*>(f.findComponent("EditKolEd"))->setText("1");
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    lines.Add();
    lines.Master().list().PositionSelect(0);
    answerBoxExpect("Внимание!"_cp, "\rУдалить запись?\r"_cp, "Удалить"_cp);
    lines.Delete();
    const std::vector<std::string> rows = rtfRowTexts(tables());
    auto numbers = std::find(rows.begin(), rows.end(), "1|2|3|4|5|6|7|8|9|10|");
    ASSERT_NE(numbers, rows.end());
    ASSERT_NE(numbers + 1, rows.end());
    EXPECT_EQ(numbers[1], "||Итого|0|||||||");
}

// The values are bold; a brace or backslash in a value prints literally.
TEST_F(PrintedStaffingTest, ValuesAreBoldAndEscaped) {
    linesSet("PanelB", {{"Отдел \\ {1}"_cp, "", "", "1", "", "", "", "", "", ""}});
    const RtfTables t = tables();
    bool found = false;
    for (const auto& row : t.Rows)
        for (const RtfCell& cell : row)
            if (cell.Text == "Отдел \\ {1}"_cp) found = cell.Bold == cell.Text;
    EXPECT_TRUE(found);
}

// Amounts up to 9 999 999.99 keep their lines in every column that holds
// one, in the lines and in their totals; so do the header's dates.
TEST_F(PrintedStaffingTest, WidestAmountsStayOnTheirLines) {
    linesSet("PanelB", {{"Цех"_cp, "0101", "Токарь"_cp, "0.25", "9999999.99", "9999999.99", "9999999.99",
                         "9999999.99", "9999999.99", ""}});
    set("EditDateSostav", "02.11.2018");
    set("EditDatePrik", "02.11.2018");
    EXPECT_EQ(rtfBrokenValues(printed()), std::vector<std::string>{});
}

}  // namespace
