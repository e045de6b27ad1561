// The schedule lines in the editor: what a save stores of them, "Добавить"
// as a copy of the selected line, the count under "Таб.N", the captions
// of the line dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "DocumentEditor.h"
#include "LineAnswer.h"
#include "Liro09a/VacationSchedule.h"
#include "db/OmBase.h"
#include "document/FormDocument.h"
#include "document/LineDialog.h"
#include "document/LineList.h"
#include "lists/OmColLi.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

constexpr int kTabNumberKey = 2;  // after the icon and the kept card reference

// A line of the schedule in the record's order: card, tab number, names,
// department, post, days, planned and actual date, basis, expected date,
// note.
fw::Line line(const std::string& Card, const std::string& Surname, const std::string& Note = {}) {
    return {Card, "0012", Surname, "Пётр"_cp, "Сергеевич"_cp, "Цех"_cp, "Токарь"_cp, "14", "20170701", "", "", "",
            Note};
}

class ScheduleEditorTest : public EditorTestOf<liro09a::VacationSchedule> {
protected:
    fw::TLineList& lines = *editor->LinesOf("PanelB");
    fw::TOmColLi& list = lines.Master().list();

    std::vector<fw::Line>& data() { return editor->Lines("PanelB"); }
    void linesSet(std::vector<fw::Line> Lines) { DocumentEditorTest::linesSet("PanelB", std::move(Lines)); }
    std::string count() const { return list.columnOf(kTabNumberKey)->SectionDown->text(); }
};

// A line whose fields are all empty is stored as thirteen blanks, so that
// the line fields stay in step; a schedule without lines stores none.
TEST_F(ScheduleEditorTest, EmptyLineIsStoredAsThirteenBlanks) {
    const std::vector<std::string> fields{"ФК"_cp, "ФН"_cp, "ФФ"_cp, "ФИ"_cp, "ФО"_cp, "СП"_cp, "ДН"_cp,
                                          "ТД"_cp, "ЗД"_cp, "ФД"_cp, "ОП"_cp, "ПД"_cp, "ПР"_cp};
    om::TOmBase empty;
    editor->Fill(empty);
    for (const std::string& field : fields) EXPECT_EQ(empty.PropCount(field), 0) << field;
    linesSet({fw::Line(13)});
    om::TOmBase record;
    editor->Take();
    editor->Fill(record);
    for (const std::string& field : fields) {
        EXPECT_EQ(record.PropCount(field), 1) << field;
        EXPECT_EQ(record.ValueGet(field, "?"), " ") << field;
    }
}

// With a line selected "Добавить" starts from a copy of it, its card
// reference included; the copy changed leaves the first as it was.
TEST_F(ScheduleEditorTest, AddCopiesTheSelectedLineIntoAnIndependentOne) {
    linesSet({line("\\ \\12", "Иванов"_cp, "первый"_cp)});
    list.PositionSelect(0);
    std::string caption;
    lineDialogAnswer(caption, {{"EditPrim", "второй"_cp}, {"EditPlanDate", "01.08.2017"}});
    lines.Add();
    EXPECT_EQ(caption, "Данные работника"_cp);
    ASSERT_EQ(data().size(), 2u);
    EXPECT_EQ(data()[0], line("\\ \\12", "Иванов"_cp, "первый"_cp));
    fw::Line copy = line("\\ \\12", "Иванов"_cp, "второй"_cp);
    copy[8] = "20170801";
    EXPECT_EQ(data()[1], copy);
    EXPECT_EQ(count(), "2");
    // With none selected, an empty one.
    list.RowSelect(-1);
    lineDialogAnswer({});
    lines.Add();
    ASSERT_EQ(data().size(), 3u);
    EXPECT_EQ(data()[2], fw::Line(13));
}

// A line changed under its own caption; the only line deleted leaves the
// count under "Таб.N" at 0.
TEST_F(ScheduleEditorTest, EditAndDeleteTheOnlyLine) {
    linesSet({line("\\ \\12", "Иванов"_cp)});
    EXPECT_EQ(count(), "1");
    list.PositionSelect(0);
    std::string caption;
    lineDialogAnswer(caption, {{"EditName0", "Петров"_cp}});
    lines.Edit();
    EXPECT_EQ(caption, "Исправление данных графика отпусков"_cp);
    EXPECT_EQ(data()[0][2], "Петров"_cp);
    EXPECT_EQ(data()[0][0], "\\ \\12");
    answerBoxExpect("Внимание!"_cp, "\rУдалить запись?\r"_cp, "Удалить"_cp);
    lines.Delete();
    EXPECT_TRUE(data().empty());
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(count(), "0");
}

// The dialog, never smaller than 540 x 280, holds its edits; the tab number
// is only filled by a pick.
TEST_F(ScheduleEditorTest, LineDialogAtItsLeastSize) {
    fw::TFormLine dialog(liro09a::ScheduleLines(), nullptr);
    EXPECT_GE(dialog.constraints().minWidth, 540);
    EXPECT_GE(dialog.constraints().minHeight, 280);
    for (const char* name : {"EditName0", "EditName1", "EditName2", "EditTN", "EditDep", "EditJob", "EditDay",
                             "EditPlanDate", "EditFactDate", "EditOsn", "EditOtpDate", "EditPrim"}) {
        auto* edit = dynamic_cast<ui::Edit*>(dialog.findComponent(name));
        ASSERT_TRUE(edit) << name;
        EXPECT_LE(edit->left() + edit->width(), dialog.clientWidth()) << name;
        EXPECT_LE(edit->top() + edit->height(), dialog.PanelDown->top()) << name;
    }
    EXPECT_TRUE(dynamic_cast<ui::Edit*>(dialog.findComponent("EditTN"))->readOnly());
    for (const char* label : {"LabelPlanDateInfo", "LabelFactDateInfo", "LabelOtpDateInfo"})
        EXPECT_TRUE(dialog.findComponent(label)) << label;
}

}  // namespace
