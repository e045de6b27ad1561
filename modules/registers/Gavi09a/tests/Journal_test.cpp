// The act's plug-in file driven as the main program and the card index
// drive it (DocumentPlugin.h): a saved act, the log line of its save, and
// the references a deleted card leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Gavi09a/Act.h"
#include "JournalColumn.h"
#include "ModuleJournal.h"
#include "db/OmBase.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

namespace {

using om::operator""_cp;
using ActJournalTest = JournalTestOf<"ActR.OmB">;

// Every field in the order of the save: the employee and the three
// signatories from the card index (a signatory's full name and post), the
// rest trimmed, dates as YYYYMMDD, the advance as typed; the lines in the
// order of adding, each cell trimmed, an empty one as one blank; neither
// the total nor the amount payable. The log names the act, not the
// employee.
TEST_F(ActJournalTest, SavedActHoldsItsFieldsAndLinesInOrder) {
    logOn();
    add([](ui::Form& f) {
        EXPECT_EQ(f.caption(), "Добавление документа"_cp);
        for (const char* button : {"3. Фамилия", "Работу принял", "Руководитель подразделения", "Главный бухгалтер"})
            EXPECT_TRUE(ui::testing::press(f, om::utf8ToCp1251(button))) << button;
        set(f, "EditNum", " 7 ");
        set(f, "EditNumDocDate", "28.12.2016");
        set(f, "EditDep", " Цех № 2 "_cp);
        set(f, "EditPeriod1", "01.12.2016");
        set(f, "EditPeriod2", "31.02.2016");
        set(f, "EditNumD", "15/2");
        set(f, "EditAvans", " 1 000,50 ");
        set(f, "EditUroven", "в полном объеме"_cp);
        for (const char* line : {"2|Кладка  |700", "1||", "10|Штукатурка|300.5"}) {
            ui::testing::onModal([line](ui::Form& d) {
                std::string cells = om::utf8ToCp1251(line), head;
                for (const char* edit : {"EditNum1", "EditName", "EditSum"}) {
                    om::StrSplitChar(head, cells, '|');
                    set(d, edit, head);
                }
                EXPECT_TRUE(ui::testing::press(d, "Сохранить"_cp));
                return ui::mrNone;
            });
            dynamic_cast<ui::Control*>(f.findComponent("PanelBOmMasterBitBtnAdd"))->click();
        }
        EXPECT_EQ(text(f, "EditVsego"), "0.00");
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    const std::vector<std::string> log = logOff();
    const Props expected = cardDocumentFields("2016", "7", "20161228", {
        {"ПК"_cp, "\\ \\12"},
        {"ПД"_cp, "Инженер"_cp},
        {"ПИ"_cp, "Иванов Пётр Сергеевич"_cp},
        {"РК"_cp, "\\ \\12"},
        {"РД"_cp, "Инженер"_cp},
        {"РИ"_cp, "Иванов Пётр Сергеевич"_cp},
        {"БК"_cp, "\\ \\12"},
        {"БД"_cp, "Инженер"_cp},
        {"БИ"_cp, "Иванов Пётр Сергеевич"_cp},
        {"СП"_cp, "Цех № 2"_cp},
        {"ДН"_cp, "Инженер"_cp},
        {"ОН"_cp, "20161201"},
        {"НД"_cp, "15/2"},
        {"АС"_cp, "1 000,50"},
        {"РО"_cp, "в полном объеме"_cp},
        {"ТН"_cp, "2"},
        {"ТН"_cp, "1"},
        {"ТН"_cp, "10"},
        {"ТР"_cp, "Кладка"_cp},
        {"ТР"_cp, " "},
        {"ТР"_cp, "Штукатурка"_cp},
        {"ТС"_cp, "700"},
        {"ТС"_cp, " "},
        {"ТС"_cp, "300.5"},
    });
    EXPECT_EQ(savedDocument(), expected);
    EXPECT_NE(std::find(log.begin(), log.end(), "Gavi09a: (0) - Сохранение акта: 7 от 28.12.2016"_cp), log.end());
}

// A deleted card's references go, each act's in one rewrite; names and
// posts stay; an act that names the card nowhere is left as it was.
TEST_F(ActJournalTest, PerformDeleteDropsEveryReferenceToTheCard) {
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);  // no journal yet
    EXPECT_FALSE(std::filesystem::exists(journal()));
    journalMade();
    const std::vector<Props> before{
        {{"К"_cp, "1"}, {"ФК"_cp, "\\ \\12"}, {"ФФ"_cp, "Иванов"_cp}, {"БК"_cp, "\\4\\12"}, {"БД"_cp, "Главбух"_cp},
         {"БИ"_cp, "Иванов П. С."_cp}},
        {{"К"_cp, "2"}, {"ПК"_cp, "\\ \\12"}, {"РК"_cp, "\\ \\12"}, {"ПИ"_cp, "Иванов"_cp}},
        {{"К"_cp, "3"}, {"ФК"_cp, "\\ \\13"}, {"БК"_cp, "\\ \\121"}},
    };
    append(before);
    EXPECT_EQ(doc.PerformDelete("\\ \\99"), 0);  // a card named nowhere
    EXPECT_EQ(documents(), before);
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);
    const std::vector<Props> after{
        {{"К"_cp, "1"}, {"ФФ"_cp, "Иванов"_cp}, {"БД"_cp, "Главбух"_cp}, {"БИ"_cp, "Иванов П. С."_cp}},
        {{"К"_cp, "2"}, {"ПИ"_cp, "Иванов"_cp}},
        before[2],
    };
    EXPECT_EQ(documents(), after);
}

// The journal's "Работы": the names of the works, each trimmed, in stored
// order, joined by ", "; nothing for an act without works.
TEST(ActColumns, WorksJoinTheNamesInStoredOrder) {
    const fw::GardColumn& works = journalColumn(gavi09a::Act(), "Работы"_cp);
    om::TOmBase act;
    EXPECT_EQ(works.Read(act), "");
    for (const char* name : {" Кладка ", "Штукатурка"}) act.PropAdd("ТР"_cp, om::utf8ToCp1251(name));
    EXPECT_EQ(works.Read(act), "Кладка, Штукатурка"_cp);
    EXPECT_EQ(journalColumn(gavi09a::Act(), "Таб.N"_cp).Column.DataKind, fw::ColData::Integer);
}

}  // namespace
