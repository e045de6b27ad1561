// The note's plug-in file driven as the main program and the card index
// drive it (DocumentPlugin.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "ModuleJournal.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

namespace {

using om::operator""_cp;
using base_records::valueOf;

class LeaveJournalTest : public JournalTestOf<"ZOtp.OmB"> {
protected:
    // A note dated Date saved in the journal of Year; a refused one is
    // left with the focus on its date.
    void saveDated(int Year, const std::string& Date, bool Refused = false) {
        documentAdd(doc, Year, [&](ui::Form& f) {
            set(f, "EditDocDate", Date);
            if (Refused) answerBoxExpect("Внимание!"_cp, "\rГод не может отличаться от 2017!\r"_cp, "Вернуться"_cp);
            EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
            if (!Refused) return ui::mrNone;
            EXPECT_EQ(f.activeControl() ? f.activeControl()->name() : "", "EditDocDate");
            return ui::mrCancel;
        });
    }
};

// A journal of 2017 keeps its notes in 2017; one of all years takes any
// date, none too.
TEST_F(LeaveJournalTest, DateMustLieInTheJournalsYear) {
    saveDated(2017, "30.12.2016", true);
    EXPECT_FALSE(std::filesystem::exists(journal()) && !documents().empty());
    saveDated(0, "30.12.2016");
    saveDated(0, "");
    saveDated(2017, "05.03.2017");
    const std::vector<Props> saved = documents();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(valueOf(saved[0], "МГ"_cp), "2016");
    EXPECT_EQ(valueOf(saved[1], "МД"_cp), "-");
    EXPECT_EQ(valueOf(saved[2], "МД"_cp), "20170305");
}

// The employee and the HR worker from the card index, the choice of
// section Б by its number, the days as typed.
TEST_F(LeaveJournalTest, SavedNoteHoldsThePicksAndTheChoice) {
    add([](ui::Form& f) {
        EXPECT_EQ(f.caption(), "Добавление расчета"_cp);
        EXPECT_TRUE(ui::testing::press(f, "2. Фамилия"_cp));
        EXPECT_TRUE(ui::testing::press(f, "Работник кадровой службы"_cp));
        EXPECT_EQ(text(f, "EditKadrFIO"), "Иванов П. С."_cp);
        dynamic_cast<ui::ComboBox*>(f.findComponent("ComboBoxB"))->setItemIndex(2);
        set(f, "EditNumber", " 7 ");
        set(f, "EditDocDate", "05.03.2017");
        set(f, "EditADay", "28");
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    const std::vector<Props> saved = documents();
    ASSERT_EQ(saved.size(), 1u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"МН"_cp, "7"},     {"МД"_cp, "20170305"}, {"МГ"_cp, "2017"},       {"ФК"_cp, "\\ \\12"},
        {"ФН"_cp, "0012"},  {"КК"_cp, "\\ \\12"}, {"КП"_cp, "Иванов П. С."_cp}, {"КД"_cp, "Инженер"_cp},
        {"ДН"_cp, "Инженер"_cp}, {"АД"_cp, "28"},  {"БИ"_cp, "2"},       {"Бв"_cp, "-"},
    };
    for (const auto& [field, value] : expected) EXPECT_EQ(valueOf(saved[0], field), value) << om::cp1251ToUtf8(field);
}

// A deleted card's references go, the employee's and the HR worker's each
// alone; the names stay; a note naming neither is left as it was.
TEST_F(LeaveJournalTest, PerformDeleteDropsTheEmployeeAndTheHrWorker) {
    EXPECT_EQ(doc.PerformDelete("\\ \\00017"), 0);  // no journal yet
    EXPECT_FALSE(std::filesystem::exists(journal()));
    journalMade();
    const std::vector<Props> before{
        {{"К"_cp, "1"}, {"ФК"_cp, "\\ \\00017"}, {"ФФ"_cp, "Иванов"_cp}, {"КК"_cp, "\\ \\5"}},
        {{"К"_cp, "2"}, {"ФК"_cp, "\\ \\5"}, {"КК"_cp, "\\2\\00017"}, {"КП"_cp, "Петров П."_cp}},
        {{"К"_cp, "3"}, {"ФК"_cp, "\\ \\000170"}, {"КК"_cp, "\\ \\5"}},
    };
    append(before);
    EXPECT_EQ(doc.PerformDelete("\\ \\00017"), 0);
    const std::vector<Props> after{
        {{"К"_cp, "1"}, {"ФФ"_cp, "Иванов"_cp}, {"КК"_cp, "\\ \\5"}},
        {{"К"_cp, "2"}, {"ФК"_cp, "\\ \\5"}, {"КП"_cp, "Петров П."_cp}},
        before[2],
    };
    EXPECT_EQ(documents(), after);
}

// A journal whose chain loops (a note's forward link names itself) ends
// the walk at the read box: the notes behind the loop were never seen, so
// the answer is not "done".
TEST_F(LeaveJournalTest, PerformDeleteOnAChainThatLoopsIsNotDone) {
    std::filesystem::create_directories(std::filesystem::path(journal()).parent_path());
    std::filesystem::copy_file(std::string(OM_TESTDATA_DIR) + "/leave-notes-chain-loop.OmB", journal());
    SeenBox box;
    answerBox("Отмена"_cp, &box);
    EXPECT_NE(doc.PerformDelete("\\ \\12"), 0);
    EXPECT_EQ(box.text, "\rОшибка чтения заголовка записи!\r"_cp + journal() + "\r");
}

// Opened without a caption, the journal window shows the journal's title,
// with the year when one is given.
TEST_F(LeaveJournalTest, WindowShowsTheJournalsTitle) {
    const std::string title = "Записки-расчеты о предоставлении отпуска работнику"_cp;
    EXPECT_EQ(journalCaption(doc, 0), title);
    EXPECT_EQ(journalCaption(doc, 2017), title + " за 2017 год"_cp);
}

}  // namespace
