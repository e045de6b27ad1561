// The vacation schedule's plug-in file driven as the main program and the
// card index drive it (DocumentPlugin.h): what a save stores, a schedule
// made in one employee's journal, and a card deleted from the card index.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LineAnswer.h"
#include "ModuleJournal.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

namespace {

using om::operator""_cp;
using base_records::Props;
using base_records::valuesOf;

class ScheduleJournalTest : public JournalTestOf<"Graf.OmB"> {
protected:
    void SetUp() override {
        JournalTestOf::SetUp();
        logOn();
    }
};

Props withoutLines(Props record) {
    static const std::vector<std::string> lineFields{"ФК"_cp, "ФН"_cp, "ФФ"_cp, "ФИ"_cp, "ФО"_cp, "СП"_cp, "ДН"_cp,
                                                     "ТД"_cp, "ЗД"_cp, "ФД"_cp, "ОП"_cp, "ПД"_cp, "ПР"_cp};
    std::erase_if(record, [](const auto& p) {
        return p.first == "К"_cp || p.first == "П"_cp ||
               std::find(lineFields.begin(), lineFields.end(), p.first) != lineFields.end();
    });
    return record;
}

// The header in the order of the save, the head and the HR worker from the
// card index, dates as YYYYMMDD; a line whose employee was picked from the
// card index (his department typed), its dates stored YYYYMMDD, one that
// names no day stored as a blank.
TEST_F(ScheduleJournalTest, SavedScheduleHoldsItsHeaderAndLines) {
    add([](ui::Form& f) {
        EXPECT_EQ(f.caption(), "Добавление документа"_cp);
        EXPECT_GE(f.constraints().minWidth, 520);
        EXPECT_GE(f.constraints().minHeight, 425);
        EXPECT_TRUE(ui::testing::press(f, "Руководитель"_cp));
        EXPECT_TRUE(ui::testing::press(f, "Работник кадровой службы"_cp));
        set(f, "EditMneDate", "10.12.2016");
        set(f, "EditNum", " 3 ");
        set(f, "EditNumDocDate", "15.12.2016");
        set(f, "EditKomment", "На 2017 год"_cp);
        lineDialogAnswer({{"EditDep", " Бухгалтерия "_cp}, {"EditDay", "28"}, {"EditPlanDate", "01.07.2017"},
                    {"EditOtpDate", "31.02.2017"}},
                   [](ui::Form& d) {
                       EXPECT_EQ(d.caption(), "Данные работника"_cp);
                       EXPECT_TRUE(ui::testing::press(d, "Фамилия, имя, отчество"_cp));
                       EXPECT_EQ(text(d, "EditTN"), "0012");
                       EXPECT_EQ(text(d, "EditJob"), "Инженер"_cp);
                       EXPECT_EQ(text(d, "EditDep"), "");
                   });
        EXPECT_TRUE(ui::testing::press(f, "Добавить"_cp));
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    const std::vector<Props> saved = documents();
    ASSERT_EQ(saved.size(), 1u);
    const Props header{
        {"МГ"_cp, "2016"},
        {"МН"_cp, "3"},
        {"МД"_cp, "20161215"},
        {"КМ"_cp, "На 2017 год"_cp},
        {"МО"_cp, "20161210"},
        {"РК"_cp, "\\ \\12"},
        {"РД"_cp, "Инженер"_cp},
        {"РИ"_cp, "Иванов Пётр Сергеевич"_cp},
        {"КК"_cp, "\\ \\12"},
        {"КД"_cp, "Инженер"_cp},
        {"КИ"_cp, "Иванов Пётр Сергеевич"_cp},
    };
    EXPECT_EQ(withoutLines(saved[0]), header);
    const std::vector<std::pair<std::string, std::string>> line{
        {"ФК"_cp, "\\ \\12"},  {"ФН"_cp, "0012"},        {"ФФ"_cp, "Иванов"_cp}, {"ФИ"_cp, "Пётр"_cp},
        {"ФО"_cp, "Сергеевич"_cp}, {"СП"_cp, "Бухгалтерия"_cp}, {"ДН"_cp, "Инженер"_cp}, {"ТД"_cp, "28"},
        {"ЗД"_cp, "20170701"}, {"ФД"_cp, " "},           {"ОП"_cp, " "},         {"ПД"_cp, " "},
        {"ПР"_cp, " "},
    };
    for (const auto& [code, value] : line) EXPECT_EQ(valuesOf(saved[0], code), std::vector<std::string>{value}) << code;
    EXPECT_TRUE(logged("- Сохранение документа: 3 от 15.12.2016"_cp));
}

// A schedule made in one employee's journal starts with one line for him,
// his other fields empty; it is listed in his journal.
TEST_F(ScheduleJournalTest, NewScheduleInAnEmployeesJournalHasHisLine) {
    ui::testing::onModal([](ui::Form& journal) {
        ui::testing::onModal([](ui::Form& f) {
            set(f, "EditNum", "5");
            EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
            return ui::mrNone;
        });
        dynamic_cast<ui::MenuItem*>(journal.findComponent("MenuEditCardAdd"))->click();
        return ui::mrCancel;
    });
    ASSERT_TRUE(doc.Execute("", "\\ \\12", 2017));
    const std::vector<Props> saved = documents();
    ASSERT_EQ(saved.size(), 1u);
    for (const auto& [code, value] : std::vector<std::pair<std::string, std::string>>{
             {"ФК"_cp, "\\ \\12"}, {"ФН"_cp, "0012"}, {"ФФ"_cp, "Иванов"_cp}, {"ФИ"_cp, "Пётр"_cp},
             {"ФО"_cp, "Сергеевич"_cp}, {"СП"_cp, " "}, {"ЗД"_cp, " "}, {"ПР"_cp, " "}})
        EXPECT_EQ(valuesOf(saved[0], code), std::vector<std::string>{value}) << code;
}

// A deleted card's references go: every line's ФК of the card becomes
// "\ \" (the line and its names stay, a reference of another group path
// too), РК and КК are removed, their names and posts kept; a schedule that
// names the card nowhere is left as it was; the log names each schedule it
// changed by its date, number and comment.
TEST_F(ScheduleJournalTest, PerformDeleteClearsTheCardsReferences) {
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);  // no journal yet
    EXPECT_FALSE(std::filesystem::exists(journal()));
    journalMade();
    const std::vector<Props> before{
        {{"К"_cp, "1"}, {"МН"_cp, "1"}, {"ФК"_cp, "\\ \\12"}, {"ФК"_cp, "\\ \\7"}, {"ФК"_cp, "\\4\\12"},
         {"ФФ"_cp, "Иванов"_cp}, {"ФФ"_cp, "Сидоров"_cp}, {"ФФ"_cp, "Иванов"_cp}},
        {{"К"_cp, "2"}, {"МД"_cp, "20170101"}, {"РК"_cp, "\\ \\12"}, {"РД"_cp, "Директор"_cp},
         {"РИ"_cp, "Иванов"_cp}},
        {{"К"_cp, "3"}, {"КМ"_cp, "кадры"_cp}, {"КК"_cp, "\\3\\12"}, {"КД"_cp, "Инспектор"_cp},
         {"КИ"_cp, "Иванов"_cp}},
        {{"К"_cp, "4"}, {"РК"_cp, "\\ \\120"}, {"КК"_cp, "\\ \\7"}, {"ФК"_cp, "\\ \\1"}},
    };
    append(before);
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);
    const std::vector<Props> after{
        {{"К"_cp, "1"}, {"МН"_cp, "1"}, {"ФК"_cp, "\\ \\"}, {"ФК"_cp, "\\ \\7"}, {"ФК"_cp, "\\ \\"},
         {"ФФ"_cp, "Иванов"_cp}, {"ФФ"_cp, "Сидоров"_cp}, {"ФФ"_cp, "Иванов"_cp}},
        {{"К"_cp, "2"}, {"МД"_cp, "20170101"}, {"РД"_cp, "Директор"_cp}, {"РИ"_cp, "Иванов"_cp}},
        {{"К"_cp, "3"}, {"КМ"_cp, "кадры"_cp}, {"КД"_cp, "Инспектор"_cp}, {"КИ"_cp, "Иванов"_cp}},
        before[3],
    };
    EXPECT_EQ(documents(), after);
    EXPECT_TRUE(logged("): \"\" (1) \"\""));
    EXPECT_TRUE(logged("): \"20170101\" () \"\""));
    EXPECT_TRUE(logged("): \"\" () \"кадры\""_cp));
}

}  // namespace
