// The staffing table's plug-in file driven as the main program and the
// card index drive it (DocumentPlugin.h).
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

class StaffingJournalTest : public JournalTestOf<"Stat.OmB"> {
protected:
    void SetUp() override {
        JournalTestOf::SetUp();
        logOn();
    }
    // Adds a line through "Добавить" of the editor's list: Texts by edit name.
    static void lineAdd(ui::Form& f, EditTexts Texts) {
        lineDialogAnswer(std::move(Texts));
        EXPECT_TRUE(ui::testing::press(f, "Добавить"_cp));
    }
};

// The header in the order of the save, signatories from the card index,
// dates as YYYYMMDD; the lines as typed and trimmed, an empty value one
// blank, a total typed by hand kept; the second line added while the first
// was selected started as its copy.
TEST_F(StaffingJournalTest, SavedTableHoldsItsHeaderAndLines) {
    add([](ui::Form& f) {
            EXPECT_EQ(f.caption(), "Добавление документа"_cp);
            EXPECT_EQ(f.windowState(), ui::wsMaximized);
            EXPECT_TRUE(ui::testing::press(f, "Руководитель кадровой службы"_cp));
            EXPECT_TRUE(ui::testing::press(f, "Главный бухгалтер"_cp));
            set(f, "EditNum", " 7 ");
            set(f, "EditDateSostav", "01.03.2017");
            set(f, "EditPeriod", "1 год"_cp);
            set(f, "EditPeriod1", "01.04.2017");
            set(f, "EditDatePrik", "31.02.2017");
            set(f, "EditNumPrik", "15-к"_cp);
            set(f, "EditEd", " 12 ");
            set(f, "EditKomment", "Основное"_cp);
            set(f, "EditBuhJob", "Главный бухгалтер"_cp);
            lineAdd(f, {{"EditDepName", " Бухгалтерия "_cp}, {"EditKolEd", "1,5"}, {"EditOklad", "10 000"}});
            lineAdd(f, {{"EditJob", "Кассир"_cp}, {"EditKolEd", "1"}, {"EditOklad", "100"}, {"EditVsego", "99"}});
            EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
            return ui::mrNone;
        });
    std::vector<Props> saved = documents();
    ASSERT_EQ(saved.size(), 1u);
    const Props record = saved[0];
    std::erase_if(saved[0], [](const auto& p) { return p.first == "К"_cp || p.first == "П"_cp || p.first[0] == "Т"_cp[0]; });
    const Props header{
        {"МГ"_cp, "2017"},
        {"МН"_cp, "7"},
        {"МД"_cp, "20170301"},
        {"ШП"_cp, "1 год"_cp},
        {"ШО"_cp, "20170401"},
        {"ШН"_cp, "15-к"_cp},
        {"ШЕ"_cp, "12"},
        {"КМ"_cp, "Основное"_cp},
        {"КК"_cp, "\\ \\12"},
        {"КД"_cp, "Инженер"_cp},
        {"КИ"_cp, "Иванов Пётр Сергеевич"_cp},
        {"БК"_cp, "\\ \\12"},
        {"БД"_cp, "Главный бухгалтер"_cp},
        {"БИ"_cp, "Иванов Пётр Сергеевич"_cp},
    };
    EXPECT_EQ(saved[0], header);
    EXPECT_EQ(valuesOf(record, "ТПН"_cp), (std::vector<std::string>{"Бухгалтерия"_cp, "Бухгалтерия"_cp}));
    EXPECT_EQ(valuesOf(record, "ТД"_cp), (std::vector<std::string>{" ", "Кассир"_cp}));
    EXPECT_EQ(valuesOf(record, "ТШЕ"_cp), (std::vector<std::string>{"1,5", "1"}));
    EXPECT_EQ(valuesOf(record, "ТО"_cp), (std::vector<std::string>{"10 000", "100"}));
    EXPECT_EQ(valuesOf(record, "ТВ"_cp), (std::vector<std::string>{"15000.00", "99"}));
    EXPECT_EQ(valuesOf(record, "ТП"_cp), (std::vector<std::string>{" ", " "}));
    EXPECT_TRUE(logged("- Сохранение документа: "_cp));
    EXPECT_TRUE(logged("7 от 01.03.2017"_cp));
}

// A deleted card's links go, both of one table in one rewrite, also one
// stored with an older group path; names and posts stay.
TEST_F(StaffingJournalTest, PerformDeleteDropsBothSignatoriesLinks) {
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);  // no journal yet
    EXPECT_FALSE(std::filesystem::exists(journal()));
    journalMade();
    const std::vector<Props> before{
        {{"К"_cp, "1"}, {"КК"_cp, "\\ \\12"}, {"КИ"_cp, "Иванов"_cp}, {"БК"_cp, "\\3\\12"}},
        {{"К"_cp, "2"}, {"БК"_cp, "\\ \\120"}, {"КК"_cp, "\\ \\7"}},
        {{"К"_cp, "3"}, {"МН"_cp, "4"}, {"БК"_cp, "\\5\\6\\12"}, {"БД"_cp, "Главный бухгалтер"_cp}},
    };
    append(before);
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);
    const std::vector<Props> after{
        {{"К"_cp, "1"}, {"КИ"_cp, "Иванов"_cp}},
        before[1],
        {{"К"_cp, "3"}, {"МН"_cp, "4"}, {"БД"_cp, "Главный бухгалтер"_cp}},
    };
    EXPECT_EQ(documents(), after);
    EXPECT_TRUE(logged("): \"\" () \"\""));
    EXPECT_TRUE(logged("): \"\" (4) \"\""));
}

}  // namespace
