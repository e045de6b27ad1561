// The staffing table's lines in its editor: the month's total of a line,
// the list's totals, the order lines are kept in, and what the line
// dialog starts from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "DayLog.h"
#include "HeadlessTest.h"
#include "Jeta09a/StaffingTable.h"
#include "TempFolder.h"
#include "db/OmBase.h"
#include "document/FormDocument.h"
#include "document/LineDialog.h"
#include "document/LineList.h"
#include "lists/OmColLi.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using fw::operator""_fld;

// A line's ten values: department, code, post, staff units, salary, three
// allowances, total, note.
fw::Line line(const std::string& Units, const std::string& Salary, const std::string& Total = {},
              const std::string& Note = {}) {
    return {"Отдел"_cp, "01", "Инженер"_cp, Units, Salary, "", "", "", Total, Note};
}

TEST(StaffLineTotal, SalaryAndAllowancesTimesStaffUnits) {
    const struct {
        const char *units, *salary, *a1, *a2, *a3, *total;
    } cases[] = {
        {"1.5", "10000", "2500.5", "", "", "18750.75"},
        {"2", "", "", "", "", "0.00"},
        {"2", "10 000,50", "", "", "", "20001.00"},
        {" 1 ", "100", "0,1", "0.2", "", "100.30"},
        {"0.5", "1000.03", "", "", "", "500.02"},
        {"", "1000", "", "", "", "0.00"},
        {"-1", "0.001", "", "", "", "0.00"},  // no sign on zeros
        {"1", "abc", "", "", "", ""},
        {"1", "100", "", "", "5 %", ""},
        {"1,5 ед.", "100", "", "", "", ""},
    };
    TempFolder dir;
    DayLog log(dir.path(), "Jeta09a: ");
    for (const auto& c : cases) {
        const fw::Line cells{"", "", "", om::utf8ToCp1251(c.units), c.salary, c.a1, c.a2, c.a3, "", ""};
        EXPECT_EQ(jeta09a::LineTotal(fw::LineValues(jeta09a::StaffLines(), cells)), c.total)
            << c.units << " x " << c.salary;
    }
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Jeta09a: (0) - Сумма строки не рассчитана, не является числом: \"abc\""_cp);
}

// Half a kopeck goes away from zero, whichever digit stands before it.
TEST(StaffLineTotal, HalfAKopeckRoundsAwayFromZero) {
    const struct {
        const char *units, *salary, *total;
    } cases[] = {
        {"1", "2.125", "2.13"},   {"1", "0.005", "0.01"},  {"1", "1.005", "1.01"},
        {"-1", "2.125", "-2.13"}, {"0,5", "1000.01", "500.01"}, {"1", "2.1249", "2.12"},
    };
    for (const auto& c : cases) {
        const fw::Line cells{"", "", "", c.units, c.salary, "", "", "", "", ""};
        EXPECT_EQ(jeta09a::LineTotal(fw::LineValues(jeta09a::StaffLines(), cells)), c.total)
            << c.units << " x " << c.salary;
    }
}

class StaffEditorTest : public HeadlessTest {
protected:
    std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(jeta09a::StaffingTable(), nullptr)};
    fw::TLineList& lines = *editor->LinesOf("PanelB");
    fw::TOmColLi& list = lines.Master().list();

    // Answers the line dialog: Texts by edit name, then "Сохранить".
    static void answerLine(std::vector<std::pair<const char*, std::string>> Texts, ui::Form** Seen = nullptr) {
        ui::testing::onModal([=](ui::Form& f) {
            if (Seen) *Seen = &f;
            for (const auto& [name, text] : Texts) {
                auto* edit = dynamic_cast<ui::Edit*>(f.findComponent(name));
                EXPECT_TRUE(edit) << name;
                if (edit) edit->setText(text);
            }
            EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
            return ui::mrNone;
        });
    }
    void addLine(const std::string& Units, const std::string& Salary, const std::string& Allowance = {}) {
        list.RowSelect(-1);
        answerLine({{"EditKolEd", Units}, {"EditOklad", Salary}, {"EditNadbav1", Allowance}});
        lines.Add();
    }
    std::string total(int Key) const { return list.columnOf(Key)->SectionDown->text(); }
    std::vector<std::string> column(std::size_t Index, const std::vector<fw::Line>& Lines) const {
        std::vector<std::string> out;
        for (const fw::Line& l : Lines) out.push_back(l[Index]);
        return out;
    }
};

// The dialog computes as its inputs change; a total typed by hand stays
// until an input changes again.
TEST_F(StaffEditorTest, DialogComputesTheTotalUntilItIsTyped) {
    ui::testing::onModal([](ui::Form& f) {
        EXPECT_EQ(f.caption(), "Заполнение данных"_cp);
        auto edit = [&](const char* name) { return dynamic_cast<ui::Edit*>(f.findComponent(name)); };
        EXPECT_EQ(edit("EditVsego")->text(), "");
        edit("EditKolEd")->setText("2");
        EXPECT_EQ(edit("EditVsego")->text(), "0.00");
        edit("EditOklad")->setText("10000");
        edit("EditNadbav1")->setText("2500.5");
        edit("EditKolEd")->setText("1.5");
        EXPECT_EQ(edit("EditVsego")->text(), "18750.75");
        edit("EditVsego")->setText("18000");
        edit("EditPrim")->setText("вакансия"_cp);
        EXPECT_EQ(edit("EditVsego")->text(), "18000");
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    lines.Add();
    ASSERT_EQ(editor->Lines("PanelB").size(), 1u);
    EXPECT_EQ(editor->Lines("PanelB")[0][8], "18000");
    EXPECT_EQ(editor->Lines("PanelB")[0][9], "вакансия"_cp);
}

// Amounts add up exactly, "," and blanks read as typed, what is no number
// counting 0.
TEST_F(StaffEditorTest, AmountTotalsAreDecimalSums) {
    addLine("0.5", "1000");
    addLine(" 0,5", "250.5");
    EXPECT_EQ(total(5), "1250.5");
    EXPECT_EQ(total(9), "625.25");  // 500.00 + 125.25
    addLine("1", "abc", "1 000");
    EXPECT_EQ(total(5), "1250.5");
    EXPECT_EQ(total(6), "1000");
    EXPECT_EQ(total(9), "625.25");  // the third line's total is empty
}

// "Кол-во" counts whole staff units: a half counts nothing, also twice.
TEST_F(StaffEditorTest, StaffUnitsCountAsWholeUnits) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"0.5"}, "0"}, {{"1.5"}, "1"}, {{"0.5", "0.5"}, "0"}, {{"1.5", "2,5", "3"}, "6"}};
    for (const auto& [units, expected] : cases) {
        editor->Lines("PanelB").clear();
        lines.Show();
        for (const std::string& u : units) addLine(u, "1000");
        EXPECT_EQ(total(4), expected) << units.size() << " " << units[0];
    }
}

// Opened without lines the totals are empty; once the last line is
// deleted the staff units show 0 and the amounts nothing.
TEST_F(StaffEditorTest, TotalsOfNoLines) {
    editor->Lines("PanelB").clear();
    lines.Show();
    for (int key = 4; key <= 9; ++key) EXPECT_EQ(total(key), "") << key;
    addLine("1", "100");
    list.PositionSelect(0);
    answerBoxExpect("Внимание!"_cp, "\rУдалить запись?\r"_cp, "Удалить"_cp);
    lines.Delete();
    EXPECT_EQ(total(4), "0");
    for (int key = 5; key <= 9; ++key) EXPECT_EQ(total(key), "") << key;
}

// Lines sorted on screen keep the order they were entered in, in the data
// and in the record; the second of three deleted leaves the other two.
TEST_F(StaffEditorTest, SortedOnScreenSavedInTheOrderEntered) {
    addLine("1", "300");
    addLine("1", "100");
    addLine("1", "200");
    list.SectionClick(list.headerTop()->section(5));  // "Ставка": sorted as text
    EXPECT_EQ(column(4, editor->LinesShown("PanelB")), (std::vector<std::string>{"100", "200", "300"}));
    list.PositionSelect(1);  // "200", entered third
    answerBoxExpect("Внимание!"_cp, "\rУдалить запись?\r"_cp, "Удалить"_cp);
    lines.Delete();
    EXPECT_EQ(column(4, editor->Lines("PanelB")), (std::vector<std::string>{"300", "100"}));
    EXPECT_EQ(total(5), "400");
    om::TOmBase record;
    editor->Fill(record);
    EXPECT_EQ(record.PropCount("ТО"_cp), 2);
    EXPECT_EQ(record.ValueGet("ТО"_cp, ""), "300");
    EXPECT_EQ(record.PropCount("ТП"_cp), 2);  // the empty note kept in its place
}

// "Добавить" with a line selected starts from a copy of it, its own total
// and note included; with none selected, from an empty line.
TEST_F(StaffEditorTest, AddStartsFromTheSelectedLine) {
    editor->Lines("PanelB") = {line("1", "100", "150.00", "совмещение"_cp)};
    lines.Show();
    list.PositionSelect(0);
    std::string total, note;
    ui::testing::onModal([&](ui::Form& f) {
        total = dynamic_cast<ui::Edit*>(f.findComponent("EditVsego"))->text();
        note = dynamic_cast<ui::Edit*>(f.findComponent("EditPrim"))->text();
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    lines.Add();
    EXPECT_EQ(total, "150.00");
    EXPECT_EQ(note, "совмещение"_cp);
    ASSERT_EQ(editor->Lines("PanelB").size(), 2u);
    EXPECT_EQ(editor->Lines("PanelB")[1], line("1", "100", "150.00", "совмещение"_cp));
}

// The dialog at its least size shows every edit with its label.
TEST_F(StaffEditorTest, LineDialogHoldsItsControlsAtItsLeastSize) {
    fw::TFormLine dialog(jeta09a::StaffLines(), nullptr);
    EXPECT_GE(dialog.constraints().minWidth, 460);
    EXPECT_GE(dialog.constraints().minHeight, 240);
    for (const char* name : {"EditDepName", "EditKod", "EditJob", "EditKolEd", "EditOklad", "EditNadbav1",
                             "EditNadbav2", "EditNadbav3", "EditVsego", "EditPrim"}) {
        auto* edit = dynamic_cast<ui::Edit*>(dialog.findComponent(name));
        ASSERT_TRUE(edit) << name;
        EXPECT_LE(edit->left() + edit->width(), dialog.clientWidth()) << name;
        EXPECT_LE(edit->top() + edit->height(), dialog.PanelDown->top()) << name;
    }
    EXPECT_EQ(dynamic_cast<ui::Label*>(dialog.findComponent("LabelDepNameHeading"))->caption(),
              "Структурное подразделение"_cp);
    EXPECT_NE(dynamic_cast<ui::Edit*>(dialog.findComponent("EditVsego"))->color(),
              dynamic_cast<ui::Edit*>(dialog.findComponent("EditPrim"))->color());
}

}  // namespace
