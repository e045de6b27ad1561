// A table's rules over all its lines: the line "Добавить" starts from, a
// check that may ask, change another line and send the line back to the row
// dialog, the question before a line goes, the row buttons that wait for a
// selection; a cell shown other than stored, and a column kept unshown that
// a module's dialog changes and the list gives back.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "HeadlessTest.h"
#include "document/LineList.h"
#include "lists/ColumnPresets.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;
using fw::operator""_fld;
using Line = fw::Line;

// Lines of a code and a note kept unshown, ordered by the code; the row
// dialog gives back the scripted lines, one a run, and is cancelled when
// there are none.
class LineRulesTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        table.Name = "PanelLines";
        fw::TOmColLiColumn code = fw::ColumnText("Код"_cp, 10);
        code.SortKind = fw::ColSort::On;
        code.SortState = fw::ColSortState::Ascending;
        table.Columns = {{"ЛК"_fld, fw::LineCell::Text, code, [](const std::string& s) { return "<" + s + ">"; }},
                         {"ЛП"_fld}};
        table.DeleteQuestion = "\rУдалить?\r"_cp;
        table.RowDialog = [this](const std::string&, Line& line) {
            given.push_back(line);
            if (script.empty()) return false;
            line = script.front();
            script.pop_front();
            return true;
        };
    }
    fw::TLineList& listMake() {
        list = std::make_unique<fw::TLineList>(*form.add<ui::Panel>("PanelLines"), table, lines, nullptr);
        list->Show();
        return *list;
    }
    void select(int position) { list->Master().list().PositionSelect(position); }

    ui::Form form;
    fw::LineTable table;
    std::vector<Line> lines;
    std::unique_ptr<fw::TLineList> list;
    std::deque<Line> script;
    std::vector<Line> given;
};

TEST_F(LineRulesTest, StartSeesEveryLineAndTheSelected) {
    table.Rules.Start = [](const fw::LineTable&, const std::vector<Line>& all, const Line* selected) {
        return Line{std::to_string(all.size() + 1), selected ? (*selected)[1] : "-"};
    };
    lines = {{"2", "б"_cp}, {"1", "а"_cp}};
    listMake();
    select(0);  // "1", shown first
    script = {{"3", "в"_cp}};
    list->Add();
    EXPECT_EQ(given, (std::vector<Line>{{"3", "а"_cp}}));
    EXPECT_EQ(list->LinesShown(), (std::vector<Line>{{"1", "а"_cp}, {"2", "б"_cp}, {"3", "в"_cp}}));
    std::string cell;
    list->Master().list().CellText(1, 1, {}, cell);  // the line entered second
    EXPECT_EQ(cell, "<1>");
}

// The check asks before it changes another line; sent back, the dialog
// opens again with what was entered, and a line abandoned there leaves the
// others as they were.
TEST_F(LineRulesTest, CheckChangesOtherLinesOnlyWithTheLineTaken) {
    table.Rules.Check = [](fw::LineCheck& check) {
        for (std::size_t entry : check.Shown) {
            if (entry == check.Replacing || check.Lines[entry][1] != check.Fresh[1]) continue;
            if (om::MessageYesNo("Внимание!"_cp, "\rЗаменить?\r"_cp, "Выполнить"_cp, "Вернуться"_cp) != ui::mrYes)
                return false;
            check.Lines[entry][1] = "прежняя"_cp;
        }
        return true;
    };
    lines = {{"1", "а"_cp}, {"2", "б"_cp}};
    listMake();
    script = {{"3", "а"_cp}};
    answerBox("Вернуться"_cp);
    list->Add();  // sent back, then abandoned
    EXPECT_EQ(given, (std::vector<Line>{{"", ""}, {"3", "а"_cp}}));
    EXPECT_EQ(lines, (std::vector<Line>{{"1", "а"_cp}, {"2", "б"_cp}}));

    select(1);  // "2" changed to take the note of "1"
    script = {{"2", "а"_cp}};
    answerBox("Выполнить"_cp);
    list->Edit();
    EXPECT_EQ(lines, (std::vector<Line>{{"1", "прежняя"_cp}, {"2", "а"_cp}}));
}

TEST_F(LineRulesTest, DeleteAsksWithTheLineAndButtonsWaitForASelection) {
    table.Rules.DeleteQuestion = [](const fw::LineTable&, const Line& line) { return "\rУдалить " + line[0] + "?\r"; };
    table.Rules.RowButtons = true;
    lines = {{"1", ""}, {"2", ""}};
    fw::TLineList& l = listMake();
    EXPECT_FALSE(l.Master().bitBtnEdit()->enabled());
    EXPECT_FALSE(l.Master().bitBtnDel()->enabled());
    EXPECT_TRUE(l.Master().bitBtnAdd()->enabled());
    select(1);
    l.Master().list().OnListClick(l.Master().list());
    EXPECT_TRUE(l.Master().bitBtnEdit()->enabled());
    answerBoxExpect("Внимание!"_cp, "\rУдалить 2?\r", "Удалить"_cp);
    l.Delete();
    EXPECT_EQ(lines, (std::vector<Line>{{"1", ""}}));
}

// A column without a look is kept with its line: the list shows it
// nowhere, a module's dialog gets and changes it, and the lines carry it.
TEST_F(LineRulesTest, KeptColumnGoesToTheDialogAndBack) {
    lines = {{"1", "скрытое"_cp}};
    listMake();
    int shownColumns = 0;
    for (const fw::TOmColLiItem* c = list->Master().list().columns(); c; c = c->Next)
        if (c->WidthKind != fw::ColWidth::Hidden && !c->Caption.empty()) ++shownColumns;
    EXPECT_EQ(shownColumns, 1);
    select(0);
    script = {{"1", "другое"_cp}};
    list->Edit();
    EXPECT_EQ(given, (std::vector<Line>{{"1", "скрытое"_cp}}));
    EXPECT_EQ(list->LinesShown(), (std::vector<Line>{{"1", "другое"_cp}}));
}

}  // namespace
