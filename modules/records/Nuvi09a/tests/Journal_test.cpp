// The assignment's plug-in file driven as the main program and the card
// index drive it (DocumentPlugin.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseRecords.h"
#include "DayLog.h"
#include "DocumentPlugin.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

namespace {

using om::operator""_cp;
using Props = base_records::Props;

class AssignmentJournalTest : public DocumentPluginTest {
protected:
    void SetUp() override { pluginStart(OM_MODULE_FILE, OM_FIXTURE_DIR); }

    std::string journal() const { return dir.path() + "Tamo/Data/2017/KomZ.OmB"; }
    std::vector<Props> assignments() { return base_records::readAfter(journal(), 2); }
};

TEST_F(AssignmentJournalTest, NextNumberFollowsTheJournalsOwn) {
    journalMade();
    base_records::append(journal(), {{{"К"_cp, "1"}, {"МН"_cp, "7"}},
                                     {{"К"_cp, "2"}, {"МН"_cp, "12"}},
                                     {{"К"_cp, "3"}, {"МН"_cp, "9a"}}});
    std::string proposed;
    add([&](ui::Form& f) {
        EXPECT_TRUE(ui::testing::press(f, "Найти следующий"_cp));
        proposed = text(f, "EditNum");
        return ui::mrCancel;
    });
    EXPECT_EQ(proposed, "13");
}

// The employee and both heads, each dropped alone where it names the
// deleted card; a record naming it nowhere is left as it was.
TEST_F(AssignmentJournalTest, PerformDeleteDropsTheEmployeeAndTheHeads) {
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);  // no journal yet
    journalMade();
    const std::vector<Props> before{
        {{"К"_cp, "1"}, {"ФК"_cp, "\\ \\12"}, {"ФФ"_cp, "Иванов"_cp}, {"РоК"_cp, "\\ \\7"}},
        {{"К"_cp, "2"}, {"РоК"_cp, "\\3\\12"}, {"РоИ"_cp, "Иванов Пётр Сергеевич"_cp}},
        {{"К"_cp, "3"}, {"РпК"_cp, "\\ \\12"}, {"РпД"_cp, "Начальник отдела"_cp}},
        {{"К"_cp, "4"}, {"ФК"_cp, "\\ \\121"}, {"РпК"_cp, "\\ \\1"}},
    };
    base_records::append(journal(), before);
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);
    const std::vector<Props> after{
        {{"К"_cp, "1"}, {"ФФ"_cp, "Иванов"_cp}, {"РоК"_cp, "\\ \\7"}},
        {{"К"_cp, "2"}, {"РоИ"_cp, "Иванов Пётр Сергеевич"_cp}},
        {{"К"_cp, "3"}, {"РпД"_cp, "Начальник отдела"_cp}},
        before[3],
    };
    EXPECT_EQ(assignments(), after);
}

// Every field in the order of the save: the employee's names, number and
// post from the card index, the department as typed; both heads by full
// name and post; values trimmed, the day counts as typed, dates YYYYMMDD.
// The save's log line names the conclusion's date.
TEST_F(AssignmentJournalTest, SavedAssignmentHoldsItsFieldsInOrder) {
    const std::string logs = dir.path() + "log/";
    std::filesystem::create_directories(logs);
    doc.LogPathSet(logs);
    doc.LogLevelSet(10);
    doc.LogDefine();
    doc.LogEnable();
    add([](ui::Form& f) {
        set(f, "EditDep", "Отдел кадров"_cp);
        EXPECT_TRUE(ui::testing::press(f, "2. Фамилия"_cp));
        EXPECT_EQ(text(f, "EditDep"), "Отдел кадров"_cp);
        EXPECT_TRUE(ui::testing::press(f, "Руководитель подразделения"_cp));
        EXPECT_TRUE(ui::testing::press(f, "Руководитель организации"_cp));
        set(f, "EditNum", " 5 ");
        set(f, "EditNumDocDate", "05.03.2017");
        set(f, "EditCity", "Тверь"_cp);
        set(f, "EditDocDate1", "06.03.2017");
        set(f, "EditDocDate2", "31.02.2017");
        set(f, "EditVsegoDay", " 12 ");
        set(f, "EditDoroga", "2 дня"_cp);
        set(f, "EditZadanie", "наладка"_cp);
        set(f, "EditRabZakl", "выполнено"_cp);
        set(f, "EditDocDate", "20.03.2017");
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    doc.LogDisable();
    std::vector<Props> saved = assignments();
    ASSERT_EQ(saved.size(), 1u);
    std::erase_if(saved[0], [](const auto& p) { return p.first == "К"_cp || p.first == "П"_cp; });
    const Props expected{
        {"МГ"_cp, "2017"},
        {"МН"_cp, "5"},
        {"МД"_cp, "20170305"},
        {"ФК"_cp, "\\ \\12"},
        {"ФН"_cp, "0012"},
        {"ФФ"_cp, "Иванов"_cp},
        {"ФИ"_cp, "Пётр"_cp},
        {"ФО"_cp, "Сергеевич"_cp},
        {"СП"_cp, "Отдел кадров"_cp},
        {"ДН"_cp, "Инженер"_cp},
        {"МЗ"_cp, "Тверь"_cp},
        {"КН"_cp, "20170306"},
        {"КД"_cp, "12"},
        {"КП"_cp, "2 дня"_cp},
        {"СЗ"_cp, "наладка"_cp},
        {"РпК"_cp, "\\ \\12"},
        {"РпД"_cp, "Инженер"_cp},
        {"РпИ"_cp, "Иванов Пётр Сергеевич"_cp},
        {"РоК"_cp, "\\ \\12"},
        {"РоД"_cp, "Инженер"_cp},
        {"РоИ"_cp, "Иванов Пётр Сергеевич"_cp},
        {"ЛЗ"_cp, "выполнено"_cp},
        {"ДД"_cp, "20170320"},
    };
    EXPECT_EQ(saved[0], expected);
    const std::vector<std::string> lines = dayLogLines(logs);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Nuvi09a: (0) - Сохранение документа: 5 от 20.03.2017 для (0012) Иванов Пётр Сергеевич"_cp),
              lines.end());
}

// A number that a file name cannot hold prints under a safe name.
TEST_F(AssignmentJournalTest, PrintIsNamedByTheNumber) {
    doc.PrnAppSet("true");  // the print program: started, reads nothing
    add([](ui::Form& f) {
        set(f, "EditNum", "17/2");
        EXPECT_TRUE(ui::testing::press(f, "Печать"_cp));
        return ui::mrCancel;
    });
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "Tamo/Rtf/KomZ17_2.rtf"));
}

}  // namespace
