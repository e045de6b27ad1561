// The printed assignment read back by the tests' tokenizer: the page, the
// texts of the form, the cells of every row with their right edges and
// merges, and the values in their places.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DocumentEditor.h"
#include "Nuvi09a/Assignment.h"
#include "RtfCells.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

using PrintedAssignmentTest = EditorTestOf<nuvi09a::Assignment>;

// One landscape A4 page at 65 %, margins of 2 cm.
TEST_F(PrintedAssignmentTest, PageIsLandscapeA4) {
    const std::string rtf = printed();
    for (const char* word : {"\\paperw16838\\paperh11906\\margl1134\\margr1134\\margt1134\\margb1134", "\\landscape",
                             "\\lndscpsxn", "\\viewkind1\\viewscale65"})
        EXPECT_NE(rtf.find(word), std::string::npos) << word;
    EXPECT_EQ(rtf.find("\\page"), std::string::npos);
}

// An empty editor still prints the whole form, every cell at the form's
// edge; the trip table's head merged down where the form has it.
TEST_F(PrintedAssignmentTest, EmptyFormHasEveryTextAndEdge) {
    const RtfTables t = rtfTables(printed());
    EXPECT_TRUE(t.Balanced);
    const std::vector<std::string> rows{
        "||Код|",
        "|Форма по ОКУД|0301025|",
        "|по ОКПО||",
        "наименование организации|||",
        "||Номер документа|Дата составления||",
        "|СЛУЖЕБНОЕ||||",
        "|ЗАДАНИЕ||||",
        "для направления в командировку и отчет о его выполнении||",
        "|Табельный номер|",
        "   ||",
        "фамилия, имя, отчество||",
        "Струкурное подразделение|Должность (специальность, профессия)|командировка|основание|",
        "||место назначения|дата|срок (календарные дни)|организация-плательщик||",
        "||страна, город,\nорганизация|начала|окончания|всего|не считая времени нахождения в пути|||",
        "1|2|3|4|5|6|7|8|9|",
        "||||| ||||",
        "Содержание задания (цель)|Краткий отчет о выполнении задания|",
        "11|12|",
        "||",
        "Руководитель структурного подразделения|||||||Работник||",
        "|должность||личная подпись||расшифровка подписи|||личная подпись|",
        "Заключение о выполнении задания||",
        "Руководитель структурного подразделения|||||||",
        "Руководитель организации|||||||",
        "|должность||личная подпись||расшифровка подписи||",
        "Дата||",
    };
    EXPECT_EQ(rtfRowTexts(t), rows);
    EXPECT_EQ(t.Outside.substr(0, t.Outside.find("\n\n")),
              "Унифицированная форма N Т-10а\nУтверждена Постановлением\nГоскомстата России от 05.01.2004 N 1"_cp);

    // Right edges of the rows that start each table, and of the trip
    // table's rows with their merges ("F" first, "C" continued); the
    // department and the post wide enough for their longest words.
    auto edges = [&](std::size_t row) {
        std::string out;
        for (const RtfCell& cell : t.Rows[row]) out += std::to_string(cell.Right) + cell.Merge;
        return out;
    };
    const std::vector<std::pair<std::size_t, std::string>> expected{
        {0, "11737 13381 14515 "},
        {4, "4479 7031 8449 9867 14516 "},
        {7, "9867 14516 "},
        {8, "12701 14515 "},
        {11, "1993F4043F12803 14504F"},
        {12, "1993C4043C6531 8899 11102 12803F14504C"},
        {13, "1993C4043C6531 7715 8899 9628 11102 12803C14504C"},
        {14, "1993 4043 6531 7715 8899 9628 11102 12803 14504 "},
        {15, "1993 4043 6531 7715 8899 9628 11102 12803 14504 "},
        {16, "7257 14515 "},
        {19, "4309 7144 7278 8412 8546 11948 12082 13209 14343 "},
        {21, "3345 14515 "},
        {22, "2778 5613 5747 6881 7022 10424 14506 "},
        {25, "12247 14515 "},
    };
    for (const auto& [row, edge] : expected) EXPECT_EQ(edges(row), edge) << "row " << row;
}

// Each value bold in its place, trimmed, "\", "{" and "}" as typed; the
// department head's post and name stand twice.
TEST_F(PrintedAssignmentTest, ValuesStandBoldInTheirPlaces) {
    const std::vector<TypedCell> cases{
        {"EditNum", " 17/2 ", 6, 2, "17/2"},
        {"EditNumDocDate", "05.03.2017", 6, 3, "05.03.2017"},
        {"EditName0", " Иванов "_cp, 9, 0, "Иванов Пётр Сергеевич "_cp},
        {"EditName1", "Пётр"_cp, 9, 0, "Иванов Пётр Сергеевич "_cp},
        {"EditName2", "Сергеевич"_cp, 9, 0, "Иванов Пётр Сергеевич "_cp},
        {"EditTN", "0012", 9, 1, "0012"},
        {"EditDep", "Отдел {кадров}\\1"_cp, 15, 0, "Отдел {кадров}\\1"_cp},
        {"EditJob", "Инженер"_cp, 15, 1, "Инженер"_cp},
        {"EditCity", "Россия, Тверь"_cp, 15, 2, "Россия, Тверь"_cp},
        {"EditDocDate1", "06.03.2017", 15, 3, "06.03.2017"},
        {"EditDocDate2", "17.03.2017", 15, 4, "17.03.2017"},
        {"EditVsegoDay", " 12 ", 15, 5, "12 "},
        {"EditDoroga", "2", 15, 6, "2"},
        {"EditOrgPlat", "ООО Ромашка"_cp, 15, 7, "ООО Ромашка"_cp},
        {"EditOsn", "приказ 5"_cp, 15, 8, "приказ 5"_cp},
        {"EditZadanie", "наладка"_cp, 18, 0, "наладка"_cp},
        {"EditOtchet", "выполнено"_cp, 18, 1, "выполнено"_cp},
        {"EditRukDepJob", "Начальник"_cp, 19, 1, "Начальник"_cp},
        {"EditRukDepFIO", "Петров П. П."_cp, 19, 5, "Петров П. П."_cp},
        {"EditRabZakl", "задание выполнено"_cp, 21, 1, "задание выполнено"_cp},
        {"EditRukOrgJob", "Директор"_cp, 23, 1, "Директор"_cp},
        {"EditRukOrgFIO", "Сидоров С. С."_cp, 23, 5, "Сидоров С. С."_cp},
        {"EditDocDate", "20.03.2017", 25, 1, "20.03.2017"},
    };
    type(cases);
    const RtfTables t = rtfTables(printed());
    ASSERT_EQ(t.Rows.size(), 26u);
    expectBoldInCells(t, cases);
    EXPECT_EQ(t.Rows[22][1].Text, "Начальник"_cp);
    EXPECT_EQ(t.Rows[22][5].Text, "Петров П. П."_cp);
}

}  // namespace
