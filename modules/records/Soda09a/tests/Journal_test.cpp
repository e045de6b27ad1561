// The note's plug-in file driven as the main program and the card index
// drive it (DocumentPlugin.h): a saved note with the HR worker picked by
// full name, its log line, and the references a deleted card leaves
// behind.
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

using NoteJournalTest = JournalTestOf<"ZUvl.OmB">;

// A new note has the advance days "Не использованы". A note dated in
// another year than the journal's is saved without a question; every
// field in the order of the save, the employee from the card index, the
// HR worker by full name and post; the log line names the note's number
// and date, not the employee.
TEST_F(NoteJournalTest, NoteOfAnotherYearIsSavedAsItStands) {
    logOn();
    add([](ui::Form& f) {
        EXPECT_EQ(f.caption(), "Добавление документа"_cp);
        EXPECT_TRUE(dynamic_cast<ui::RadioButton*>(f.findComponent("RadioButton2"))->checked());
        EXPECT_TRUE(ui::testing::press(f, "2. Фамилия"_cp));
        EXPECT_TRUE(ui::testing::press(f, "Работник кадровой службы"_cp));
        set(f, "EditNum", " 7 ");
        set(f, "EditNumDocDate", "28.12.2016");
        set(f, "EditRaz", " 5 разряд "_cp);
        set(f, "EditPreDate", "31.06.2017");
        set(f, "EditOsnPre", "п. 3 ст. 77 ТК РФ"_cp);
        set(f, "EditAvansDni", "14 дн."_cp);
        set(f, "EditAvansDate1", "01.03.2016");
        EXPECT_TRUE(ui::testing::press(f, "по"_cp));
        EXPECT_TRUE(ui::testing::press(f, "Дата"_cp));
        dynamic_cast<ui::RadioButton*>(f.findComponent("RadioButton1"))->setChecked(true);
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    const std::vector<std::string> lines = logOff();
    const Props expected = cardDocumentFields("2016", "7", "20161228", {
        {"ДН"_cp, "Инженер"_cp},
        {"РЗ"_cp, "5 разряд"_cp},
        {"ОП"_cp, "п. 3 ст. 77 ТК РФ"_cp},
        {"ОЪ"_cp, "1"},
        {"ВД"_cp, "14 дн."_cp},
        {"НА"_cp, "20160301"},
        {"КА"_cp, "20160314"},
        {"КК"_cp, "\\ \\12"},
        {"КД"_cp, "Инженер"_cp},
        {"КИ"_cp, "Иванов Пётр Сергеевич"_cp},
        {"ДО"_cp, "20161228"},
    });
    EXPECT_EQ(savedDocument(), expected);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Soda09a: (0) - Сохранение расчета: 7 от 28.12.2016"_cp),
              lines.end());
}

// A deleted card's references go, the employee's and the HR worker's each
// alone; the names stay. A note held in an editor is left and the answer
// is -1.
TEST_F(NoteJournalTest, PerformDeleteDropsTheEmployeeAndTheHrWorker) {
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);  // no journal yet
    EXPECT_FALSE(std::filesystem::exists(journal()));
    journalMade();
    const std::vector<Props> before{
        {{"К"_cp, "1"}, {"ФК"_cp, "\\ \\12"}, {"ФФ"_cp, "Иванов"_cp}, {"КК"_cp, "\\ \\5"}},
        {{"К"_cp, "2"}, {"ФК"_cp, "\\ \\5"}, {"КК"_cp, "\\3\\12"}, {"КИ"_cp, "Иванов Пётр Сергеевич"_cp}},
        {{"К"_cp, "3"}, {"ФК"_cp, "\\ \\120"}},
    };
    append(before);
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);
    const std::vector<Props> after{
        {{"К"_cp, "1"}, {"ФФ"_cp, "Иванов"_cp}, {"КК"_cp, "\\ \\5"}},
        {{"К"_cp, "2"}, {"ФК"_cp, "\\ \\5"}, {"КИ"_cp, "Иванов Пётр Сергеевич"_cp}},
        before[2],
    };
    EXPECT_EQ(documents(), after);

    append({{{"К"_cp, "4"}, {"И"_cp, "1"}, {"ФК"_cp, "\\ \\5"}}});
    EXPECT_EQ(doc.PerformDelete("\\ \\5"), -1);
    EXPECT_EQ(documents().back(), (Props{{"К"_cp, "4"}, {"И"_cp, "1"}, {"ФК"_cp, "\\ \\5"}}));
}

// Opened without a caption, the journal window shows the journal's title,
// with the year when one is given.
TEST_F(NoteJournalTest, WindowShowsTheJournalsTitle) {
    const std::string title = "Записки-расчеты при прекращении трудового договора с работником"_cp;
    EXPECT_EQ(journalCaption(doc, 0), title);
    EXPECT_EQ(journalCaption(doc, 2017), title + " за 2017 год"_cp);
}

}  // namespace
