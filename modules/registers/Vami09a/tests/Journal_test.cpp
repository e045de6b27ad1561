// The register's plug-in file driven as the main program and the card
// index drive it (DocumentPlugin.h): what a save stores, the line dialog's
// two picks, and a card deleted from the card index.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ModuleJournal.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

namespace {

using om::operator""_cp;
using base_records::Props;
using base_records::valuesOf;

class RegisterJournalTest : public JournalTestOf<"RegV.OmB"> {
protected:
    void SetUp() override {
        JournalTestOf::SetUp();
        logOn();
    }
    static void click(ui::Form& f, const char* button) {
        auto* b = dynamic_cast<ui::Button*>(f.findComponent(button));
        ASSERT_TRUE(b) << button;
        b->click();
    }
};

// The header in the order of the save, the responsible person from the
// card index; a line whose sum is stored as typed, the sheet's date as
// YYYYMMDD; the first pick fills the three names of who handed the sheet
// over and nothing else, the second those of who accepted it.
TEST_F(RegisterJournalTest, SavedRegisterHoldsItsHeaderAndLines) {
    add([](ui::Form& f) {
        EXPECT_GE(f.constraints().minWidth, 520);
        EXPECT_GE(f.constraints().minHeight, 500);
        EXPECT_TRUE(ui::testing::press(f, "Лицо, ответственное за журнал"_cp));
        set(f, "EditNum", "2");
        set(f, "EditNumDocDate", "09.01.2017");
        set(f, "EditJob", "ООО \"Ромашка\""_cp);
        set(f, "EditDep", "Бухгалтерия"_cp);
        set(f, "EditPeriod1", "01.01.2017");
        set(f, "EditPeriod2", "31.01.2017");
        set(f, "EditNumPr1", "первый"_cp);
        set(f, "EditNumPr2", "десятый"_cp);
        ui::testing::onModal([](ui::Form& d) {
            EXPECT_EQ(d.caption(), "Данные о ведомости"_cp);
            set(d, "EditNum2", "1");
            set(d, "EditDateVed", "05.01.2017");
            set(d, "EditNumVed", "17");
            set(d, "EditPay", "Зарплата"_cp);
            set(d, "EditSum", "1 234,50 руб"_cp);
            click(d, "BitBtnName1");
            EXPECT_EQ(text(d, "EditNameS0"), "Иванов"_cp);
            EXPECT_EQ(text(d, "EditNameS1"), "Пётр"_cp);
            EXPECT_EQ(text(d, "EditNameS2"), "Сергеевич"_cp);
            for (const char* other : {"EditNameP0", "EditNameP1", "EditNameP2", "EditDep1"})
                EXPECT_EQ(text(d, other), "") << other;
            EXPECT_EQ(text(d, "EditSum"), "1 234,50 руб"_cp);
            click(d, "BitBtnName2");
            EXPECT_EQ(text(d, "EditNameP0"), "Иванов"_cp);
            EXPECT_TRUE(ui::testing::press(d, "Сохранить"_cp));
            return ui::mrNone;
        });
        EXPECT_TRUE(ui::testing::press(f, "Добавить"_cp));
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    const std::vector<Props> saved = documents();
    ASSERT_EQ(saved.size(), 1u);
    Props header = saved[0];
    static const std::vector<std::string> lineFields{"Пп"_cp, "ДВ"_cp, "НВ"_cp, "НП"_cp, "СПв"_cp,
                                                     "СВ"_cp, "ФК1"_cp, "ФС"_cp, "ИС"_cp, "ОС"_cp,
                                                     "ФК2"_cp, "ФП"_cp, "ИП"_cp, "ОП"_cp};
    std::erase_if(header, [](const auto& p) {
        return p.first == "К"_cp || p.first == "П"_cp ||
               std::find(lineFields.begin(), lineFields.end(), p.first) != lineFields.end();
    });
    const Props expected{
        {"МГ"_cp, "2017"},
        {"МН"_cp, "2"},
        {"МД"_cp, "20170109"},
        {"СП"_cp, "Бухгалтерия"_cp},
        {"ДН"_cp, "ООО \"Ромашка\""_cp},
        {"ПН"_cp, "20170101"},
        {"ПК"_cp, "20170131"},
        {"ЛК"_cp, "\\ \\12"},
        {"ЛД"_cp, "Инженер"_cp},
        {"ЛИ"_cp, "Иванов Пётр Сергеевич"_cp},
        {"СН"_cp, "первый"_cp},
        {"СК"_cp, "десятый"_cp},
    };
    EXPECT_EQ(header, expected);
    const std::vector<std::pair<std::string, std::string>> line{
        {"Пп"_cp, "1"},           {"ДВ"_cp, "20170105"},     {"НВ"_cp, "17"},         {"НП"_cp, "Зарплата"_cp},
        {"СПв"_cp, " "},          {"СВ"_cp, "1 234,50 руб"_cp}, {"ФК1"_cp, "\\ \\12"}, {"ФС"_cp, "Иванов"_cp},
        {"ИС"_cp, "Пётр"_cp},     {"ОС"_cp, "Сергеевич"_cp}, {"ФК2"_cp, "\\ \\12"},   {"ФП"_cp, "Иванов"_cp},
        {"ИП"_cp, "Пётр"_cp},     {"ОП"_cp, "Сергеевич"_cp},
    };
    for (const auto& [code, value] : line) EXPECT_EQ(valuesOf(saved[0], code), std::vector<std::string>{value}) << code;
    EXPECT_TRUE(logged("- Сохранение документа: 2 от 09.01.2017"_cp));
}

// A deleted card's references go: a card that handed over one sheet and
// accepted another of one register loses both (the lines and their names
// stay), the responsible person's ЛК is removed, ЛД and ЛИ kept; a register
// that names the card nowhere is left as it was.
TEST_F(RegisterJournalTest, PerformDeleteClearsTheCardsReferences) {
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);  // no journal yet
    EXPECT_FALSE(std::filesystem::exists(journal()));
    journalMade();
    const std::vector<Props> before{
        {{"К"_cp, "1"}, {"МН"_cp, "1"}, {"ФК1"_cp, "\\ \\12"}, {"ФК1"_cp, "\\ \\7"}, {"ФС"_cp, "Иванов"_cp},
         {"ФС"_cp, "Сидоров"_cp}, {"ФК2"_cp, "\\ \\7"}, {"ФК2"_cp, "\\2\\12"}},
        {{"К"_cp, "2"}, {"ЛК"_cp, "\\ \\12"}, {"ЛД"_cp, "Кассир"_cp}, {"ЛИ"_cp, "Иванов"_cp}},
        {{"К"_cp, "3"}, {"ЛК"_cp, "\\ \\120"}, {"ФК1"_cp, "\\ \\1"}, {"ФК2"_cp, "\\ \\7"}},
    };
    append(before);
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);
    const std::vector<Props> after{
        {{"К"_cp, "1"}, {"МН"_cp, "1"}, {"ФК1"_cp, "\\ \\"}, {"ФК1"_cp, "\\ \\7"}, {"ФС"_cp, "Иванов"_cp},
         {"ФС"_cp, "Сидоров"_cp}, {"ФК2"_cp, "\\ \\7"}, {"ФК2"_cp, "\\ \\"}},
        {{"К"_cp, "2"}, {"ЛД"_cp, "Кассир"_cp}, {"ЛИ"_cp, "Иванов"_cp}},
        before[2],
    };
    EXPECT_EQ(documents(), after);
    EXPECT_TRUE(logged("): \"\" (1) \"\""));
}

}  // namespace
