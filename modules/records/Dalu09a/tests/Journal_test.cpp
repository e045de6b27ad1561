// The certificate's plug-in file driven as the main program and the card
// index drive it (DocumentPlugin.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "FileBytes.h"
#include "ModuleJournal.h"
#include "db/OmBase.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

namespace {

using om::operator""_cp;

using CertificateJournalTest = JournalTestOf<"KomU.OmB">;

// The journal's own numbers, not the orders' (41): the largest leading
// integer plus one, over a number typed before; a number without
// successor leaves the typed one.
TEST_F(CertificateJournalTest, NextNumberFollowsTheJournalsOwn) {
    journalMade();
    EXPECT_EQ(nextNumber("5"), "1");
    append({{{"К"_cp, "1"}, {"МН"_cp, "7"}}, {{"К"_cp, "2"}, {"МН"_cp, "12а"_cp}}, {{"К"_cp, "3"}, {"МН"_cp, "3"}}});
    EXPECT_EQ(nextNumber("5"), "13");
    append({{{"К"_cp, "4"}, {"МН"_cp, "2147483647"}}});
    EXPECT_EQ(nextNumber("5"), "5");
}

// A deleted card's references go, each record's in one rewrite; names
// and posts stay. A card picked inside a sub-group is the same card; a
// certificate held in an editor is left, and the answer says so.
TEST_F(CertificateJournalTest, PerformDeleteDropsTheEmployeeAndTheHead) {
    journalMade();
    const std::vector<Props> before{
        {{"К"_cp, "1"}, {"ФК"_cp, "\\ \\12"}, {"ФФ"_cp, "Иванов"_cp}},
        {{"К"_cp, "2"}, {"РК"_cp, "\\ \\12"}, {"РИ"_cp, "Иванов Пётр Сергеевич"_cp}},
        {{"К"_cp, "3"}, {"ФК"_cp, "\\ \\12"}, {"РК"_cp, "\\4\\12"}, {"РД"_cp, "Директор"_cp}},
        {{"К"_cp, "4"}, {"ФК"_cp, "\\ \\13"}, {"РК"_cp, "\\ \\121"}},
        {{"К"_cp, "5"}, {"ФК"_cp, "\\4\\7\\12"}},
        {{"К"_cp, "6"}, {"И"_cp, "1"}, {"ФК"_cp, "\\ \\12"}},
    };
    append(before);
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), -1);
    const std::vector<Props> after{
        {{"К"_cp, "1"}, {"ФФ"_cp, "Иванов"_cp}},
        {{"К"_cp, "2"}, {"РИ"_cp, "Иванов Пётр Сергеевич"_cp}},
        {{"К"_cp, "3"}, {"РД"_cp, "Директор"_cp}},
        before[3],
        {{"К"_cp, "5"}},
        before[5],
    };
    EXPECT_EQ(documents(), after);
}

TEST_F(CertificateJournalTest, PerformDeleteWithNothingHeldIsDone) {
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);  // no journal yet
    EXPECT_FALSE(std::filesystem::exists(journal()));
    journalMade();
    append({{{"К"_cp, "1"}, {"ФК"_cp, "\\ \\12"}, {"РК"_cp, "\\ \\12"}}});
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);
    EXPECT_EQ(documents(), (std::vector<Props>{{{"К"_cp, "1"}}}));
}

// A journal whose hold byte a crash left set, kept so at the user's word,
// was not cleared: the answer is not "done", and the file is as it was.
TEST_F(CertificateJournalTest, PerformDeleteOnAJournalWhoseHoldIsKeptIsNotDone) {
    const std::string source = std::string(OM_TESTDATA_DIR) + "/travel-journal-hold-left.OmB";
    std::filesystem::create_directories(std::filesystem::path(journal()).parent_path());
    std::filesystem::copy_file(source, journal());
    SeenBox box;
    answerBox("Отменить"_cp, &box);
    EXPECT_NE(doc.PerformDelete("\\ \\12"), 0);
    EXPECT_EQ(box.text, om::TOmBase::HoldLeftText());
    EXPECT_EQ(fileBytes(journal()), fileBytes(source));
}

// Every field as the editor holds it, in the order of the save: the
// employee and the head from the card index, the rest as typed and
// trimmed, dates as YYYYMMDD, the day count as typed, empty edits nothing.
// A certificate dated in another year is kept in this year's journal.
TEST_F(CertificateJournalTest, SavedCertificateHoldsItsFieldsInOrder) {
    add([](ui::Form& f) {
        EXPECT_EQ(f.caption(), "Добавление документа"_cp);
        EXPECT_TRUE(ui::testing::press(f, "2. Фамилия"_cp));
        EXPECT_TRUE(ui::testing::press(f, "Руководитель"_cp));
        EXPECT_EQ(text(f, "EditRukFIO"), "Иванов Пётр Сергеевич"_cp);
        set(f, "EditNum", " 17/2 ");
        set(f, "EditNumDocDate", "28.12.2016");
        set(f, "EditDep", " Отдел кадров "_cp);
        set(f, "EditVid", "Россия, Тверь"_cp);
        set(f, "EditCel", "");
        set(f, "EditKol_vo", "120 дней"_cp);
        set(f, "EditDate1", "29.12.2016");
        set(f, "EditDate2", "31.02.2017");
        set(f, "EditDoc", "паспорт 28 00 123456"_cp);
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    const Props expected = cardDocumentFields("2016", "17/2", "20161228", {
        {"СП"_cp, "Отдел кадров"_cp},
        {"ДР"_cp, "Инженер"_cp},
        {"РК"_cp, "\\ \\12"},
        {"РД"_cp, "Инженер"_cp},
        {"РИ"_cp, "Иванов Пётр Сергеевич"_cp},
        {"МЗ"_cp, "Россия, Тверь"_cp},
        {"ЧД"_cp, "120 дней"_cp},
        {"КН"_cp, "20161229"},
        {"КД"_cp, "паспорт 28 00 123456"_cp},
    });
    EXPECT_EQ(savedDocument(), expected);
}

// Both sides from the print menu, each a file named by the number with
// only safe characters.
TEST_F(CertificateJournalTest, BothSidesPrintFromTheMenu) {
    doc.PrnAppSet("true");  // the print program: started, reads nothing
    add([](ui::Form& f) {
        set(f, "EditNum", "17/2");
        EXPECT_TRUE(ui::testing::press(f, "Печать"_cp));
        ui::PopupMenu* menu = ui::testing::lastPopup();
        EXPECT_TRUE(menu && menu->name() == "PopupMenuPrint");
        const auto* button = dynamic_cast<ui::Control*>(f.findComponent("BitBtnPrint"));
        EXPECT_EQ(ui::testing::lastPopupPoint(), button->clientToScreen({0, button->height()}));
        std::vector<std::string> captions;
        if (menu)
            for (ui::MenuItem* item : menu->items().items()) {
                captions.push_back(item->name() + " " + item->caption());
                item->click();
            }
        EXPECT_EQ(captions, (std::vector<std::string>{"MenuPrintTitul Титульная сторона"_cp,
                                                      "MenuPrintBack Оборотная сторона"_cp}));
        return ui::mrCancel;
    });
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "Tamo/Rtf/KomU17_2.rtf"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "Tamo/Rtf/KomU17_2_Back.rtf"));
}

}  // namespace
