// The printed vacation schedule read back by the tests' tokenizer: the
// page, the form's texts cell by cell, the lines in the order the list
// shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Liro09a/VacationSchedule.h"
#include "DocumentEditor.h"
#include "RtfCells.h"
#include "document/LineList.h"
#include "lists/OmColLi.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

class PrintedScheduleTest : public EditorTestOf<liro09a::VacationSchedule> {
protected:
    fw::TLineList& lines = *editor->LinesOf("PanelB");

    std::vector<std::string> rows() {
        const RtfTables t = rtfTables(printed());
        EXPECT_TRUE(t.Balanced);
        return rtfRowTexts(t);
    }
    // The rows after the numbers row.
    std::vector<std::string> lineRows() {
        const std::vector<std::string> all = rows();
        auto numbers = std::find(all.begin(), all.end(), "1|2|3|4|5|6|7|8|9|10|");
        EXPECT_NE(numbers, all.end());
        return numbers == all.end() ? std::vector<std::string>{} : std::vector<std::string>(numbers + 1, all.end());
    }
};

// A4 landscape at 65 %; the header's values as typed (a union-opinion date
// that names no day too), the table's head, no lines and no total.
TEST_F(PrintedScheduleTest, EmptySchedulePrintsTheWholeForm) {
    set("EditMneDate", "31.02.2016");
    set("EditNum", "7");
    set("EditNumDocDate", "15.12.2016");
    set("EditRukJob", "Директор"_cp);
    set("EditRukFIO", "Сидоров С. С."_cp);
    set("EditKadrJob", "Инспектор"_cp);
    set("EditKadrFIO", "Петрова А."_cp);
    const std::string text = printed();
    EXPECT_NE(text.find("\\paperw16838\\paperh11906"), std::string::npos);
    EXPECT_NE(text.find("\\landscape"), std::string::npos);
    EXPECT_NE(text.find("\\viewscale65"), std::string::npos);
    const RtfTables t = rtfTables(text);
    EXPECT_EQ(om::cp1251ToUtf8(t.Outside).find("Унифицированная форма N Т-7\nУтверждена Постановлением\n"
                                               "Госкомстата России от 05.01.2004 N 1\n"),
              0u);
    const std::vector<std::string> expected{
        "|||||Код|",
        "||||Форма по ОКУД|0301020|",
        "|по ОКПО||",
        "Наименование организации|||",
        "|||",
        "Мнение выборного профсоюзного органа|||||",
        "от|31.02.2016|учтено|||",
        "||Номер документа|Дата составления|||Руководитель||Директор|",
        "|ГРАФИК ОТПУСКОВ|||||||должность|",
        "||7|15.12.2016|||||Сидоров С. С.|",
        "||||||личная подпись||расшифровка подписи|",
        "Структурное подразделение|Должность\n(специальность,\nпрофессия)\nпо штатному рассписанию|"
        "Фамилия,\nимя,\nотчество|Табель-ный номер|ОТПУСК|Примечание|",
        "||||Количество календарных дней|дата|Перенесение отпуска||",
        "|||||запланированная|фактическая|основание (документ)|дата предполагаемого отпуска||",
        "1|2|3|4|5|6|7|8|9|10|",
        "Работник кадровой службы|Инспектор||||Петрова А.|",
        "|Должность||Подпись||Расшифровка подписи|",
    };
    EXPECT_EQ(rtfRowTexts(t), expected);
}

// The lines print in the list's order: as stored at first, by surname once
// that column is sorted; line dates as DD.MM.YYYY, one that names no day
// empty; names each followed by a blank; braces and backslashes as typed.
TEST_F(PrintedScheduleTest, LinesInTheListsOrder) {
    linesSet("PanelB", {{"\\ \\12", "0012", "Яковлев"_cp, "Иван"_cp, "", "Цех"_cp, "Токарь"_cp, "28", "20170701", "20170231",
               "приказ {3}"_cp, "20170801", "a\\b"},
              {"\\ \\70", "0070", "Андреева"_cp, "Анна"_cp, "Ильинична"_cp, "", "", "14", "", "", "", "", ""}});
    const std::vector<std::string> stored{
        "Цех|Токарь|Яковлев Иван  |0012|28|01.07.2017||приказ {3}|01.08.2017|a\\b|",
        "||Андреева Анна Ильинична |0070|14||||||",
    };
    std::vector<std::string> printed = lineRows();
    ASSERT_GE(printed.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.begin() + 2), stored);
    auto& list = lines.Master().list();
    list.SectionClick(list.headerTop()->section(3));  // "Фамилия"
    printed = lineRows();
    ASSERT_GE(printed.size(), 2u);
    EXPECT_EQ(printed[0], stored[1]);
    EXPECT_EQ(printed[1], stored[0]);
}

}  // namespace
