// A document module made of the frame alone (the fixture Doku09a), driven
// through the plug-in protocol as the main program and the card index drive
// it, with a fixture card index that knows card 12.
#include <gtest/gtest.h>

#include <filesystem>

#include "AnswerBox.h"
#include "DocumentConformance.h"
#include "FixtureDll.h"
#include "ProgramRun.h"
#include "RtfReader.h"
#include "TempFolder.h"
#include "db/OmBase.h"
#include "host/DllDocum.h"
#include "strings/OmDate.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using om::operator""_cp;

INSTANTIATE_TEST_SUITE_P(Doku09a, DocumentConformance, ::testing::Values(fixturePath("Doku09a")));

namespace {

class DocModuleTest : public ::testing::Test {
protected:
    TempFolder dir;
    fw::TDllDocum doc;

    // Base folder: the fixture folder, whose Tamo/ holds the card index.
    void SetUp() override {
        ui::testing::reset();
        doc.Candidates = {fixturePath("Doku09a")};
        ASSERT_TRUE(doc.LoadQuiet());
        start(OM_FIXTURE_DIR);
    }
    void start(const std::string& base) {
        doc.PathOmBaseSet(base);
        doc.PathBDSet(dir.path());
        doc.PathSysSet(dir.path());
        doc.PathExpSet(dir.path());
        doc.YearSet(2017);
        ASSERT_TRUE(doc.Alarm());
    }
    void TearDown() override {
        doc.Retreat();
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    std::string journal() const { return dir.path() + "Tamo/Data/2017/Sprv.OmB"; }

    // What the journal window showed when it opened.
    struct Seen {
        std::string caption;
        ui::WindowState state = ui::wsNormal;
        std::string addCaption;
        int rows = -1;
    };
    static ui::testing::Answer look(Seen& seen) {
        return [&seen](ui::Form& f) {
            seen.caption = f.caption();
            seen.state = f.windowState();
            if (auto* add = dynamic_cast<ui::MenuItem*>(f.findComponent("MenuEditCardAdd")))
                seen.addCaption = add->caption();
            if (auto* list = dynamic_cast<ui::ListBox*>(f.findComponent("PanelMainOmColLiListBox")))
                seen.rows = list->count();
            return ui::mrCancel;
        };
    }
};

TEST_F(DocModuleTest, ExecuteTitlesTheJournalByItsNouns) {
    Seen seen;
    ui::testing::onModal(look(seen));
    EXPECT_TRUE(doc.Execute("", "", 0));
    EXPECT_EQ(seen.caption, "Справки"_cp);
    EXPECT_EQ(seen.state, ui::wsMaximized);
    EXPECT_EQ(seen.addCaption, "Добавить справку"_cp);
    EXPECT_TRUE(std::filesystem::exists(journal()));
}

TEST_F(DocModuleTest, ExecuteForAnEmployeeAndAYear) {
    Seen seen;
    ui::testing::onModal(look(seen));
    EXPECT_TRUE(doc.Execute("", "\\ \\12", 2017));
    EXPECT_EQ(seen.caption, "Справки (Иванов Пётр Сергеевич) за 2017 год"_cp);
    ui::testing::onModal(look(seen));
    EXPECT_TRUE(doc.Execute("Мои справки"_cp, "", 0));
    EXPECT_EQ(seen.caption, "Мои справки"_cp);
}

// A certificate added in a journal opened for card 12 is that employee's,
// filled from the card index; the card index's later calls find it.
TEST_F(DocModuleTest, DocumentAddedEndToEnd) {
    Seen after;
    ui::testing::onModal([](ui::Form& f) {
        auto* add = dynamic_cast<ui::MenuItem*>(f.findComponent("MenuEditCardAdd"));
        EXPECT_TRUE(add && add->enabled());
        if (add) add->click();
        return ui::mrNone;  // the journal stays open
    });
    ui::testing::onModal([](ui::Form& editor) {  // the certificate's editor
        EXPECT_EQ(editor.caption(), "Добавление справки"_cp);
        auto* number = dynamic_cast<ui::Edit*>(editor.findComponent("EditNum"));
        if (number) number->setText("15");
        auto* date = dynamic_cast<ui::Edit*>(editor.findComponent("EditDocDate"));
        EXPECT_TRUE(date && date->text() == om::YMDToDMY(om::TodayYMD()));  // a new one is of today
        if (date) date->setText("01.03.2017");
        EXPECT_TRUE(ui::testing::press(editor, "Сохранить"_cp));
        return ui::mrNone;
    });
    ui::testing::onModal(look(after));
    EXPECT_TRUE(doc.Execute("", "\\ \\12", 2017));
    EXPECT_EQ(after.rows, 1);

    om::TOmBase base;
    base.FileNameSet(journal());
    ASSERT_TRUE(base.BaseOpen());
    ASSERT_TRUE(base.RecordLast() && base.RecordRead());
    EXPECT_EQ(base.ValueGet("МН"_cp, ""), "15");
    EXPECT_EQ(base.ValueGet("ФК"_cp, ""), "\\ \\12");
    EXPECT_EQ(base.ValueGet("ФН"_cp, ""), "0012");
    EXPECT_EQ(base.ValueGet("ФФ"_cp, ""), "Иванов"_cp);
    EXPECT_EQ(base.ValueGet("МД"_cp, ""), "20170301");
    EXPECT_EQ(base.ValueGet("МГ"_cp, ""), "2017");
    base.BaseClose();

    std::int32_t max = 3;
    EXPECT_TRUE(doc.FindNumMax(max));
    EXPECT_EQ(max, 15);
    EXPECT_EQ(doc.PerformDelete("\\4\\12"), 0);
    ASSERT_TRUE(base.BaseOpen());
    ASSERT_TRUE(base.RecordLast() && base.RecordRead());
    EXPECT_EQ(base.ValueGet("ФК"_cp, "-"), "-");
    base.BaseClose();
}

// Without the card index nothing opens: its missing-module box, and false.
TEST(DocModuleAlone, ExecuteWithoutCardIndex) {
    ui::testing::reset();
    TempFolder dir;
    fw::TDllDocum doc;
    doc.Candidates = {fixturePath("Doku09a")};
    ASSERT_TRUE(doc.LoadQuiet());
    doc.PathOmBaseSet(dir.path());
    doc.PathBDSet(dir.path());
    doc.PathSysSet(dir.path());
    doc.PathExpSet(dir.path());
    ASSERT_TRUE(doc.Alarm());
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(doc.Execute("", "", 0));
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    EXPECT_NE(seen.text.find("Rost16a.so"), std::string::npos) << om::cp1251ToUtf8(seen.text);
    doc.Retreat();
    EXPECT_TRUE(ui::testing::unanswered().empty());
    ui::testing::reset();
}


// A certificate made as the person makes it: the employee picked from the
// card index, a period added in the row dialog with the card of the one who
// confirmed it, printed before it is saved, then saved.
// The program's path along PATH, or empty.
std::string programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    for (std::string_view rest = path ? path : ""; !rest.empty();) {
        const std::string folder(rest.substr(0, rest.find(':')));
        rest = rest.find(':') == std::string_view::npos ? std::string_view() : rest.substr(rest.find(':') + 1);
        if (!folder.empty() && ::access((folder + "/" + name).c_str(), X_OK) == 0) return folder + "/" + name;
    }
    return {};
}

class CertificateMadeTest : public DocModuleTest {
protected:
    std::string printed() const { return dir.path() + "Tamo/Rtf/Sprv0015.rtf"; }

    // "Печать" offers the certificate and its back in a menu under the
    // button; both are chosen.
    static void printChoices(ui::Form& editor) {
        ui::PopupMenu* menu = ui::testing::lastPopup();
        ASSERT_TRUE(menu);
        const auto* button = dynamic_cast<ui::Control*>(editor.findComponent("BitBtnPrint"));
        EXPECT_EQ(ui::testing::lastPopupPoint(), button->clientToScreen({0, button->height()}));
        std::vector<std::string> captions;
        for (ui::MenuItem* item : menu->items().items()) {
            captions.push_back(item->caption());
            item->click();
            EXPECT_TRUE(item->enabled() && button->enabled());
        }
        EXPECT_EQ(captions, (std::vector<std::string>{"Справка"_cp, "Оборотная сторона"_cp}));
    }

    void make() {
        doc.PrnAppSet("true");  // the print program: started, reads nothing
        ui::testing::onModal([](ui::Form& f) {
            if (auto* add = dynamic_cast<ui::MenuItem*>(f.findComponent("MenuEditCardAdd"))) add->click();
            return ui::mrCancel;
        });
        ui::testing::onModal([](ui::Form& editor) {
            auto edit = [&](const char* name, const std::string& text) {
                auto* e = dynamic_cast<ui::Edit*>(editor.findComponent(name));
                ASSERT_TRUE(e) << name;
                e->setText(text);
            };
            EXPECT_TRUE(ui::testing::press(editor, "2. Фамилия"_cp));
            edit("EditNum", "15");
            edit("EditDocDate", "01.03.2017");
            edit("EditComment", "По месту требования"_cp);
            if (auto* memo = dynamic_cast<ui::Memo*>(editor.findComponent("MemoNote")))
                memo->setText("Первая строка\r\nвторая\tстрока"_cp);
            if (auto* kind = dynamic_cast<ui::ComboBox*>(editor.findComponent("ComboBoxKind"))) kind->setItemIndex(1);
            EXPECT_TRUE(ui::testing::press(editor, "Добавить"_cp));
            EXPECT_TRUE(ui::testing::press(editor, "Печать"_cp));
            printChoices(editor);
            EXPECT_TRUE(ui::testing::press(editor, "Сохранить"_cp));
            return ui::mrNone;
        });
        ui::testing::onModal([](ui::Form& line) {  // the row dialog
            EXPECT_EQ(line.caption(), "Добавление периода"_cp);
            EXPECT_TRUE(ui::testing::press(line, "Работник"_cp));
            for (auto [name, text] : {std::pair{"EditColumn1", "01.02.2017"}, {"EditColumn2", "28.02.2017"},
                                      {"EditColumn3", "Инженер {главный}"}, {"EditColumn4", "1 500"}})
                if (auto* e = dynamic_cast<ui::Edit*>(line.findComponent(name))) e->setText(om::utf8ToCp1251(text));
            EXPECT_TRUE(ui::testing::press(line, "Сохранить"_cp));
            return ui::mrNone;
        });
        EXPECT_TRUE(doc.Execute("", "", 2017));
    }
};

TEST_F(CertificateMadeTest, RecordHoldsTheEmployeeAndTheLine) {
    make();
    om::TOmBase base;
    base.FileNameSet(journal());
    ASSERT_TRUE(base.BaseOpen());
    ASSERT_TRUE(base.RecordLast() && base.RecordRead());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"МГ"_cp, "2017"}, {"МН"_cp, "15"}, {"МД"_cp, "20170301"}, {"ФК"_cp, "\\ \\12"}, {"ФН"_cp, "0012"},
        {"ФФ"_cp, "Иванов"_cp}, {"ФИ"_cp, "Пётр"_cp}, {"ФО"_cp, "Сергеевич"_cp}, {"КМ"_cp, "По месту требования"_cp},
        {"ПР"_cp, "Первая строка\r\nвторая\tстрока"_cp},
        {"ВД"_cp, "2"}, {"Л1"_cp, "20170201"}, {"Л2"_cp, "20170228"}, {"ЛД"_cp, "Инженер {главный}"_cp},
        {"ЛС"_cp, "1500.00"}, {"ЛК"_cp, "\\ \\12"}, {"ЛФ"_cp, "Иванов П. С."_cp}};
    for (const auto& [field, value] : expected) EXPECT_EQ(base.ValueGet(field, "-"), value) << om::cp1251ToUtf8(field);
    base.BaseClose();
}

// The printed certificate: the values in their cells, in the form's order.
TEST_F(CertificateMadeTest, PrintedCertificateShowsTheValuesInOrder) {
    make();
    EXPECT_EQ(rtfPlainText(readFile(printed())),
              "Форма N С-1\n"
              "|Номер документа|Дата составления|\n"
              "СПРАВКА|15|01.03.2017|\n"
              "\n"
              "Выдана|Иванов||0012|\n"
              "|фамилия||табельный номер|\n"
              "Имя, отчество: Пётр Сергеевич\n"
              "Периоды работы:\n"
              "N|Начало|Конец|Должность|Сумма|\n"
              "1|01.02.2017|28.02.2017|Инженер {главный}|1500.00|\n"
              "|Подтвердил: Иванов П. С.|\n"
              "Комментарий: По месту требования\n"
              "Примечание: Первая строка\nвторая\tстрока\n"
              "Выдана для представления: 2 - В банк\n"_cp);
}

// After a pick the focus goes on from the pick button, whatever control the
// editor opened on; a dialog of the editor's own closing leaves the page the
// user is on.
TEST_F(DocModuleTest, PickMovesTheFocusOnAndDialogsKeepThePage) {
    ui::testing::onModal([](ui::Form& f) {
        if (auto* add = dynamic_cast<ui::MenuItem*>(f.findComponent("MenuEditCardAdd"))) add->click();
        return ui::mrCancel;
    });
    ui::testing::onModal([](ui::Form& editor) {
        auto* pages = dynamic_cast<ui::PageControl*>(editor.findComponent("PageControl"));
        EXPECT_TRUE(ui::testing::press(editor, "2. Фамилия"_cp));
        EXPECT_EQ(editor.activeControl() ? editor.activeControl()->name() : "", "EditName0");
        pages->setActivePage(dynamic_cast<ui::TabSheet*>(editor.findComponent("TabSheetGroup")));
        if (auto* add = dynamic_cast<ui::Control*>(editor.findComponent("PanelLinesOmMasterBitBtnAdd"))) add->click();
        EXPECT_EQ(pages->activePage()->name(), "TabSheetGroup");
        return ui::mrCancel;
    });
    ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });  // the row dialog
    EXPECT_TRUE(doc.Execute("", "", 2017));
    ui::testing::reset();
}

// The works of a certificate: each line's two picks fill their columns, the
// sum follows hours and rate unless typed, "Добавить" starts from the
// selected work, the list sorts by name and totals the sums, and the record
// keeps the works in the order they were entered.
TEST_F(DocModuleTest, WorksKeptInEntryOrderWithTwoPicksAndTotals) {
    ui::testing::onModal([](ui::Form& f) {
        if (auto* add = dynamic_cast<ui::MenuItem*>(f.findComponent("MenuEditCardAdd"))) add->click();
        return ui::mrCancel;
    });
    std::vector<std::string> totals;
    ui::testing::onModal([&](ui::Form& editor) {
        dynamic_cast<ui::Edit*>(editor.findComponent("EditNum"))->setText("16");
        dynamic_cast<ui::Edit*>(editor.findComponent("EditDocDate"))->setText("01.03.2017");
        auto* add = dynamic_cast<ui::Control*>(editor.findComponent("PanelWorksOmMasterBitBtnAdd"));
        add->click();
        add->click();
        auto* header = dynamic_cast<ui::HeaderControl*>(editor.findComponent("PanelWorksOmMasterPanelMainOmColLiHeaderDown"));
        EXPECT_TRUE(header && header->visible());
        for (int i = 0; header && i < header->sectionCount(); ++i) totals.push_back(header->section(i).text());
        EXPECT_TRUE(ui::testing::press(editor, "Сохранить"_cp));
        return ui::mrNone;
    });
    auto edit = [](ui::Form& f, const char* name) { return dynamic_cast<ui::Edit*>(f.findComponent(name)); };
    ui::testing::onModal([&](ui::Form& line) {
        EXPECT_EQ(line.caption(), "Добавление работы"_cp);
        EXPECT_TRUE(ui::testing::press(line, "Исполнил"_cp));
        EXPECT_TRUE(ui::testing::press(line, "Принял"_cp));
        edit(line, "EditWork")->setText("Б-работа"_cp);
        edit(line, "EditHours")->setText("3");
        edit(line, "EditRate")->setText("100");
        EXPECT_EQ(edit(line, "EditSum")->text(), "300.00");
        EXPECT_TRUE(ui::testing::press(line, "Сохранить"_cp));
        return ui::mrNone;
    });
    ui::testing::onModal([&](ui::Form& line) {
        EXPECT_EQ(edit(line, "EditWork")->text(), "Б-работа"_cp);  // from the selected work
        edit(line, "EditWork")->setText("А-работа"_cp);
        edit(line, "EditHours")->setText("2");
        EXPECT_EQ(edit(line, "EditSum")->text(), "200.00");
        edit(line, "EditSum")->setText("250");  // typed by hand: kept
        EXPECT_TRUE(ui::testing::press(line, "Сохранить"_cp));
        return ui::mrNone;
    });
    EXPECT_TRUE(doc.Execute("", "", 2017));
    EXPECT_NE(std::find(totals.begin(), totals.end(), "550.00"), totals.end());

    om::TOmBase base;
    base.FileNameSet(journal());
    ASSERT_TRUE(base.BaseOpen());
    ASSERT_TRUE(base.RecordLast() && base.RecordRead());
    auto values = [&](const std::string& field) {
        std::vector<std::string> out;
        for (const om::Prop& p : base.props())
            if (p.name == field) out.emplace_back(p.value);
        return out;
    };
    using Values = std::vector<std::string>;
    EXPECT_EQ(values("РН"_cp), (Values{"Б-работа"_cp, "А-работа"_cp}));
    EXPECT_EQ(values("РС"_cp), (Values{"300.00", "250.00"}));
    EXPECT_EQ(values("ИК"_cp), (Values{"\\ \\12", "\\ \\12"}));
    EXPECT_EQ(values("ИФ"_cp), (Values{"Иванов П. С."_cp, "Иванов П. С."_cp}));
    EXPECT_EQ(values("ПФ"_cp), (Values{"Иванов Пётр Сергеевич"_cp, "Иванов Пётр Сергеевич"_cp}));
    base.BaseClose();
}

// The back, chosen from the same menu, is a file of its own: the receipt
// with the number and the employee's surname.
TEST_F(CertificateMadeTest, BackIsAFileOfItsOwn) {
    make();
    EXPECT_EQ(rtfPlainText(readFile(dir.path() + "Tamo/Rtf/Sprv0015_Back.rtf")),
              "Справку N 15 получил(а)\n"
              "Работник|||||Иванов|\n"
              "|должность||личная подпись||расшифровка подписи|\n"
              "\n"_cp);
}

// The word processor opens it: converted to text and to PDF without error,
// the cells in order. Needs LibreOffice (soffice); skipped without it.
TEST_F(CertificateMadeTest, PrintedCertificateOpensInLibreOffice) {
    const std::string soffice = programOnPath("soffice");
    if (soffice.empty()) GTEST_SKIP() << "no LibreOffice";
    make();
    TempFolder out, profile;
    for (const char* target : {"txt:Text (encoded):UTF8", "pdf"}) {
        const std::optional<ProgramResult> result =
            programRun({soffice, "-env:UserInstallation=file://" + profile.path(), "--headless", "--convert-to", target,
                        "--outdir", out.path(), printed()});
        ASSERT_TRUE(result);
        EXPECT_EQ(result->exitCode, 0) << result->output;
    }
    EXPECT_TRUE(std::filesystem::exists(out.path() + "Sprv0015.pdf"));
    const std::string text = om::utf8ToCp1251(readFile(out.path() + "Sprv0015.txt"));
    std::size_t at = 0;
    for (const std::string& cell : std::vector<std::string>{"СПРАВКА"_cp, "15", "01.03.2017", "Иванов"_cp, "0012", "Пётр Сергеевич"_cp,
                                    "01.02.2017", "28.02.2017", "Инженер {главный}"_cp, "Иванов П. С."_cp,
                                    "По месту требования"_cp, "Первая строка"_cp, "вторая"_cp, "2 - В банк"_cp}) {
        const std::size_t found = text.find(cell, at);
        ASSERT_NE(found, std::string::npos) << om::cp1251ToUtf8(cell) << " after " << at << " in\n"
                                            << om::cp1251ToUtf8(text);
        at = found + cell.size();
    }
}

}  // namespace
