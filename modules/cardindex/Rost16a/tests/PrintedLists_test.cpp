// The printed card list and the bank list: the dialog's columns, the page
// their widths ask for, and the documents the card-index window's two
// commands write, read back by a tokenizer of the tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "InstanceFixture.h"
#include "RtfCells.h"
#include "Rost16a/print/FormPrnList.h"
#include "Rost16a/print/PrnMIR.h"
#include "Rost16a/window/Gard.h"

using namespace instance_test;

namespace {

using Cells = std::vector<std::string>;

// The texts of a table row.
Cells texts(const std::vector<RtfCell>& row) {
    Cells out;
    for (const RtfCell& cell : row) out.push_back(cell.Text);
    return out;
}

// The right edges of the row's cells, as "\cellx" gives them.
std::vector<int> cellEdges(const std::string& rtf) {
    // Scans every "\cellx" in order, across all rows of the document. atoi reads the digits right
    // after the six-character keyword, including a leading minus, so an edge written as -28 comes
    // back as -28.
    std::vector<int> edges;
    for (std::size_t at = rtf.find("\\cellx"); at != std::string::npos; at = rtf.find("\\cellx", at + 1))
        edges.push_back(std::atoi(rtf.c_str() + at + 6));
    return edges;
}

// Landscape is judged on two marks together: the page line with height written before width and
// the narrower side margins, and the section's landscape flag. Either mark alone fails.
bool landscape(const std::string& rtf) {
    return rtf.find("\\paperh11907\\paperw16840\\margl567\\margr567\\margt1134\\margb1134 ") != std::string::npos &&
           rtf.find("\\sectd \r\n\\lndscpsxn\r\n") != std::string::npos;
}

// Portrait needs the page line with width first and the wider side margins, and no landscape flag
// anywhere in the document.
bool portrait(const std::string& rtf) {
    return rtf.find("\\paperw11907\\paperh16840\\margl1134\\margr1134\\margt567\\margb567 ") != std::string::npos &&
           rtf.find("\\lndscpsxn") == std::string::npos;
}

// ---------------------------------------------------------------------------
// The dialog alone

class PrnListDialogTest : public ::testing::Test {
protected:
    // The test UI state is reset before the form is activated, so each test starts with no column
    // ticked and Print disabled, as the first test checks.
    void SetUp() override {
        ui::testing::reset();
        form->FormActivate();
    }

    // The form is built when the fixture object is constructed, before SetUp runs.
    std::unique_ptr<rost16a::TFormPrnList> form = rost16a::PrnListCreate(-1);

    // Finds a column by its check box name, "CheckBox" plus the key. An unknown key throws, so a
    // mistyped key fails the test instead of yielding some other column.
    const rost16a::TFormPrnList::ColumnControls& column(const std::string& key) const {
        for (const auto& c : form->Columns)
            if (c.Box->name() == "CheckBox" + key) return c;
        throw std::invalid_argument(key);
    }
    void tick(const std::string& key, bool on = true) { column(key).Box->setChecked(on); }
    // Returns number, width and font size in that order, the triple the tests compare against.
    Cells edits(const std::string& key) const {
        const auto& c = column(key);
        return {c.Number->text(), c.Width->text(), c.FontSize->text()};
    }
    // The head's two rows of the document the dialog would print.
    std::vector<Cells> head() const {
        // The start and end of the document are joined so the tokenizer sees closed tables, which
        // the test expects it to report as balanced.
        const RtfTables t = rtfTables(rost16a::ListDocumentStart(form->Document()) + rost16a::ListDocumentEnd());
        EXPECT_TRUE(t.Balanced);
        std::vector<Cells> rows;
        for (const auto& row : t.Rows) rows.push_back(texts(row));
        return rows;
    }
};

// Ticks take the lowest number not in use: after Name0 is unticked its number 2 is free again, and
// Job takes it. The width label sums the ticked widths: 1 for Npp, 3 for Name1 and 2 for Job give
// 6. It drops to 0 once nothing is ticked.
TEST_F(PrnListDialogTest, ATickedColumnTakesTheFirstFreeNumberAndItsDefaults) {
    EXPECT_EQ(ui::testing::layoutFaults(*form), std::vector<std::string>{});
    EXPECT_FALSE(form->BitBtnPrint->enabled());
    EXPECT_FALSE(column("Npp").Number->enabled());

    tick("Npp");
    tick("Name0");
    tick("Name1");
    EXPECT_TRUE(form->BitBtnPrint->enabled());
    EXPECT_EQ(edits("Npp"), (Cells{"1", "1", "8"}));
    EXPECT_EQ(edits("Name0"), (Cells{"2", "3", "8"}));
    EXPECT_EQ(edits("Name1"), (Cells{"3", "3", "8"}));
    EXPECT_TRUE(column("Name1").FontSize->enabled());

    // Unticking clears and disables the column's edits and frees its number.
    tick("Name0", false);
    EXPECT_EQ(edits("Name0"), (Cells{"", "", ""}));
    EXPECT_FALSE(column("Name0").Width->enabled());
    tick("Job");
    EXPECT_EQ(edits("Job"), (Cells{"2", "2", "7"}));
    EXPECT_EQ(form->LabelWidth->caption(), "6");

    for (const char* key : {"Npp", "Name1", "Job"}) tick(key, false);
    EXPECT_FALSE(form->BitBtnPrint->enabled());
    EXPECT_EQ(form->LabelWidth->caption(), "0");
}

// The six defaults sum to 17 cm: widths 1, 3, 3, 3, 2 and 5 give edges 539, 2240, 3941, 5642, 6776
// and 9611, each being 567 times the running sum less 28. Widening Npp to 2 makes 18, which turns
// the label red and the page landscape, with the last edge at 18 * 567 - 28.
TEST_F(PrnListDialogTest, SeventeenCentimetresArePortraitEighteenLandscapeAndRed) {
    for (const char* key : {"Npp", "Name0", "Name1", "Name2", "INN", "Doc"}) tick(key);
    EXPECT_EQ(form->LabelWidth->caption(), "17");
    EXPECT_NE(form->LabelWidth->font().color, ui::clRed);
    std::string rtf = rost16a::ListDocumentStart(form->Document());
    EXPECT_TRUE(portrait(rtf));
    EXPECT_EQ(cellEdges(rtf), (std::vector<int>{539, 2240, 3941, 5642, 6776, 9611}));

    column("Npp").Width->setText("2");
    EXPECT_EQ(form->LabelWidth->caption(), "18");
    EXPECT_EQ(form->LabelWidth->font().color, ui::clRed);
    rtf = rost16a::ListDocumentStart(form->Document());
    EXPECT_TRUE(landscape(rtf));
    EXPECT_EQ(cellEdges(rtf).back(), 18 * 567 - 28);
}

// Columns print in number order, not dialog order: TN 1, Name0 2, Npp 12. Numbers are zero-padded
// to the widest, two digits here, so 1 becomes "01". A number of 0 sorts first and prints "00".
TEST_F(PrnListDialogTest, NumbersSortTheColumnsAndArePaddedToTheLargest) {
    for (const char* key : {"Npp", "TN", "Name0"}) tick(key);
    column("Npp").Number->setText("12");
    column("TN").Number->setText("1");
    column("Name0").Number->setText("2");
    EXPECT_EQ(head(), (std::vector<Cells>{{"Таб. номер"_cp, "Фамилия"_cp, "N п/п"_cp}, {"01", "02", "12"}}));

    column("Name0").Number->setText("0");
    column("Name0").Width->setText("");
    EXPECT_EQ(head()[1], (Cells{"00", "01", "12"}));
    // An empty width is a column of no width: its edge is the one before.
    EXPECT_EQ(cellEdges(rost16a::ListDocumentStart(form->Document())), (std::vector<int>{-28, 539, 1106}));
}

// ---------------------------------------------------------------------------
// The card-index window's commands

const std::string kListGroup = "20171";

class PrintedListsTest : public InstanceTest {
protected:
    std::unique_ptr<rost16a::TFormGard> window;

    // A group and two cards; the first with braces and a backslash in its
    // name and no sex, the second without any document field.
    void open() {
        // The first card carries birth, document and address fields that the bank list spreads
        // over its own columns. The second has only three fields, so most of its cells print
        // empty.
        start({group(kListGroup, "Отдел"_cp),
               card("20172", "7", "Ив{ан}\\ов"_cp, {" "},
                    {{"ФО"_cp, "Петрович"_cp}, {"ФДр"_cp, "19800215"}, {"ФМ"_cp, "21"}, {"ФМс"_cp, "45 01"},
                     {"ФМн"_cp, "123456"}, {"ФМв"_cp, "ОВД {Центр}"_cp}, {"ФМд"_cp, "20010310"}, {"ПКат"_cp, "1"},
                     {"ФГ"_cp, "643"}, {"ПМСН"_cp, "РОССИЯ"_cp}, {"ПМПН"_cp, "Тверь"_cp}, {"РИ"_cp, "170000"},
                     {"РРН"_cp, "Тверская"_cp}, {"РРС"_cp, "обл"_cp}, {"РГН"_cp, "Тверь"_cp}, {"РГС"_cp, "г"_cp},
                     {"РУН"_cp, "Ленина"_cp}, {"РУС"_cp, "ул"_cp}, {"РД"_cp, "12"}, {"РО"_cp, "3"},
                     {"РК"_cp, "5"}}),
               card("20173", "8", "Яковлева"_cp, {" "}, {{"ФП"_cp, "2"}, {"ФДр"_cp, "1990"}, {"ПКат"_cp, "9"}})});
        markersPlace();
        // The window is created only after the instance is started and its markers placed. The
        // chooser path is set before run shows the window.
        window = rost16a::GardFormCreate(id);
        window->Chooser().Path = "\\ ";
        // /bin/true exits at once with success, so whatever the window launches after writing the
        // list returns without delay.
        item.PrnApp = "/bin/true";
    }
    // Runs the window; Body works in it while it is shown.
    void run(const std::function<void(rost16a::TFormGard&)>& body) {
        // onModal answers the next modal form. Body runs while the window is shown, then mrCancel
        // closes it so RunMaximized returns.
        ui::testing::onModal([&](ui::Form&) {
            body(*window);
            return ui::mrCancel;
        });
        window->RunMaximized(true, true, true);
    }
    std::string printed() const { return fileBytes(item.RtfFolder + "PrnList.rtf"); }
    // The texts of the card rows after the head's two rows.
    std::vector<Cells> cardRows(const std::string& rtf) const {
        const RtfTables t = rtfTables(rtf);
        EXPECT_TRUE(t.Balanced);
        std::vector<Cells> rows;
        // Index 2 skips the head's caption row and number row.
        for (std::size_t i = 2; i < t.Rows.size(); ++i) rows.push_back(texts(t.Rows[i]));
        return rows;
    }
};

TEST_F(PrintedListsTest, TheListHoldsTheWindowsCardsInOrderWithTheTickedColumns) {
    open();
    rost16a::TFormPrnList* dialog = nullptr;
    std::vector<std::string> progress;
    run([&](rost16a::TFormGard& w) {
        ui::testing::onModal([&](ui::Form& f) {
            dialog = dynamic_cast<rost16a::TFormPrnList*>(&f);
            EXPECT_TRUE(dialog);
            if (!dialog) return ui::mrCancel;
            // Every column but TN and Job is ticked. Their widths add up to 24 cm, which puts the
            // page in landscape.
            for (const auto& c : dialog->Columns)
                if (c.Box->name() != "CheckBoxTN" && c.Box->name() != "CheckBoxJob") c.Box->setChecked(true);
            // The progress as each turn of the message loop finds it.
            ui::Timer watch(nullptr);
            watch.setInterval(1);
            // The timer fires on turns of the message loop while printing runs. Only a non-empty
            // caption that differs from the last one recorded is kept, so repeats and the caption
            // cleared at the end are left out.
            watch.onTimer = [&] {
                const std::string& shown = dialog->LabelProgress->caption();
                if (!shown.empty() && (progress.empty() || progress.back() != shown)) progress.push_back(shown);
            };
            // Pressing Print returns only after the document is written. By then the caption is
            // cleared and Print is enabled again.
            EXPECT_TRUE(ui::testing::press(f, "Печать"_cp));
            EXPECT_EQ(dialog->LabelProgress->caption(), "");
            EXPECT_TRUE(dialog->BitBtnPrint->enabled());
            return ui::mrCancel;
        });
        w.MenuServPrnList->click();
    });
    ASSERT_TRUE(dialog);
    // The group's row counts too.
    EXPECT_EQ(progress, (std::vector<std::string>{"1 / 3", "2 / 3", "3 / 3"}));
    const std::string rtf = printed();
    EXPECT_TRUE(landscape(rtf));  // 24 cm
    const RtfTables t = rtfTables(rtf);
    // Four rows: the two head rows and one per card.
    ASSERT_EQ(t.Rows.size(), 4u);
    EXPECT_EQ(texts(t.Rows[0]), (Cells{"N п/п"_cp, "Фамилия"_cp, "Имя"_cp, "Отчество"_cp, "Пол"_cp, "ИНН"_cp,
                                       "N ПФР"_cp, "Дата рождения"_cp, "Документ"_cp, "Категория"_cp}));
    EXPECT_EQ(texts(t.Rows[1]), (Cells{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}));
    EXPECT_EQ(cardRows(rtf),
              (std::vector<Cells>{
                  {"1", "Ив{ан}\\ов"_cp, "Иван"_cp, "Петрович"_cp, "Муж."_cp, "", "", "15.02.1980",
                   "(21) 45 01 123456 Выдан: ОВД {Центр} 10.03.2001"_cp, "Наемные работники"_cp},
                  {"2", "Яковлева"_cp, "Иван"_cp, "", "Жен."_cp, "", "", "", "()   Выдан:  "_cp, "9"},
              }));
    // Cyrillic stays raw code-page-1251 bytes; the name's braces are escaped.
    EXPECT_NE(rtf.find("\\f0\\fs16 \r\n" + "Ив\\{ан\\}\\\\ов"_cp + "\\cell }\r\n"), std::string::npos);
}

TEST_F(PrintedListsTest, AFileThatCannotBeWrittenIsReportedAndTheColumnsStayAsTheUserLeftThem) {
    open();
    // A file stands where the print folder should be.
    const std::string rtfFolder = dir.path() + "Rtf/";
    // The temporary stream creates an empty file named Rtf and closes it at the end of the
    // statement. Because of it, the folder Rtf/ cannot exist and PrnList.rtf inside it cannot be
    // written.
    std::ofstream(dir.path() + "Rtf") << "";
    item.RtfFolder = rtfFolder;
    run([&](rost16a::TFormGard& w) {
        ui::testing::onModal([&](ui::Form& f) {
            auto& dialog = dynamic_cast<rost16a::TFormPrnList&>(f);
            // Ticking in this order gives column 0 number 1, which is then typed over with 5, and
            // gives column 2 number 2.
            dialog.Columns[0].Box->setChecked(true);
            dialog.Columns[2].Box->setChecked(true);
            dialog.Columns[0].Number->setText("5");
            dialog.Columns[2].Width->setText("4");
            // The error box must appear with this caption and text, and it is answered with
            // Отмена.
            answerBoxExpect("Внимание!"_cp, "\rОшибка создания файла:\r"_cp + rtfFolder + "PrnList.rtf\r", "Отмена"_cp);
            EXPECT_TRUE(ui::testing::press(f, "Печать"_cp));
            EXPECT_EQ(dialog.Columns[0].Number->text(), "5");
            EXPECT_EQ(dialog.Columns[2].Number->text(), "2");
            EXPECT_EQ(dialog.Columns[2].Width->text(), "4");
            // After the failure the typed values stay as they were. The label holds 5: column 0's
            // width of 1 plus the 4 typed for column 2.
            EXPECT_EQ(dialog.LabelWidth->caption(), "5");
            EXPECT_TRUE(dialog.BitBtnPrint->enabled());
            return ui::mrCancel;
        });
        w.MenuServPrnList->click();
    });
}

TEST_F(PrintedListsTest, TheBankListHasItsSeventeenColumnsOnALandscapePage) {
    open();
    run([&](rost16a::TFormGard& w) {
        // An older file of the same name is written first. The checks after the run find the bank
        // list in its place, so the command replaces the file.
        std::ofstream(item.RtfFolder + "PrnList.rtf") << "an older list";
        w.MenuServPrnSBMIR->click();
        // Once the command returns, the window's progress label is hidden and empty.
        EXPECT_FALSE(w.LabelProgress->visible());
        EXPECT_EQ(w.LabelProgress->caption(), "");
    });
    const std::string rtf = printed();
    EXPECT_TRUE(landscape(rtf));
    const std::vector<int> edges = cellEdges(rtf);
    ASSERT_EQ(edges.size(), 17u);
    EXPECT_EQ(edges[0], 539);
    // Edge differences give single column widths. Only the first edge and the last are absolute
    // positions.
    EXPECT_EQ(edges[4] - edges[3], 851);   // 1.5 cm
    EXPECT_EQ(edges[5] - edges[4], 1418);  // 2.5 cm
    EXPECT_EQ(edges.back(), 15567);        // 27.5 cm
    const RtfTables t = rtfTables(rtf);
    ASSERT_EQ(t.Rows.size(), 4u);
    EXPECT_EQ(texts(t.Rows[1]), (Cells{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13",
                                       "14", "15", "16", "17"}));
    // The address module of the run names no country.
    EXPECT_EQ(cardRows(rtf),
              (std::vector<Cells>{
                  {"1", "Ив{ан}\\ов"_cp, "Иван"_cp, "Петрович"_cp, "15.02.1980", "РОССИЯ, Тверь"_cp, "", "170000",
                   "Тверская обл"_cp, "Тверь г"_cp, "Ленина ул"_cp, "12, Корп. 3"_cp, "5", "45 01", "123456",
                   "10.03.2001", "ОВД {Центр}"_cp},
                  {"2", "Яковлева"_cp, "Иван"_cp, "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
              }));
}

}  // namespace
