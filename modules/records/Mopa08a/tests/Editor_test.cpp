// The note's editor alone: the day buttons of sections А and В, the days
// of Б and В, and the lines of Б with their row dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnswerBox.h"
#include "BaseRecords.h"
#include "DocumentEditor.h"
#include "Mopa08a/LeaveLines.h"
#include "Mopa08a/LeaveNote.h"
#include "db/OmBase.h"
#include "document/LineList.h"
#include "lists/OmColLi.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using fw::operator""_fld;

class LeaveEditorTest : public EditorTestOf<mopa08a::LeaveNote> {
protected:
    int choice() { return control<ui::ComboBox>("ComboBoxB").itemIndex(); }
    fw::TLineList& lines() { return *editor->LinesOf(mopa08a::kLeaveTable); }

    // A line added through the row dialog, its edits typed as given.
    void lineAdd(const char* kind, const char* start, const char* end, const char* days) {
        ui::testing::onModal([=](ui::Form& d) {
            for (auto [edit, value] : {std::pair{"EditVid", kind}, {"EditDate1", start}, {"EditDate2", end},
                                       {"EditDay", days}})
                dynamic_cast<ui::CustomEdit*>(d.findComponent(edit))->setText(om::utf8ToCp1251(value));
            return ui::mrOk;
        });
        lines().Add();
    }
    // The stored first days of the lines, as a save writes them.
    std::vector<std::string> savedStarts() { return base_records::valuesOf(saved(), "Б1"_cp); }
};

// "по" of sections А and В: the last day from the first and the days; no
// first day, the last stays.
TEST_F(LeaveEditorTest, EndFromStartAndDays) {
    const struct {
        const char *start, *days, *end;
    } cases[] = {
        {"01.07.2017", "28", "28.07.2017"}, {"01.07.2017", "1", "01.07.2017"}, {"01.07.2017", "0", "01.07.2017"},
        {"20.12.2017", "14", "02.01.2018"}, {"15.02.2016", "15", "29.02.2016"}, {"31.02.2017", "5", "05.05.2018"},
        {"", "5", "05.05.2018"},
    };
    for (const char* section : {"A", "C"})
        for (const auto& c : cases) {
            const std::string s = section;
            set(("Edit" + s + "Date1").c_str(), c.start);
            set(("Edit" + s + "Day").c_str(), c.days);
            set(("Edit" + s + "Date2").c_str(), "05.05.2018");
            click(("Button" + s + "Date2").c_str());
            EXPECT_EQ(text(("Edit" + s + "Date2").c_str()), c.end) << section << " " << c.start << " + " << c.days;
        }
}

// "на" of section А: the days from first to last, both counted, never
// below 0; no dates, the days stay.
TEST_F(LeaveEditorTest, SectionADaysFromTheDates) {
    const struct {
        const char *start, *end, *days;
    } cases[] = {
        {"01.07.2017", "28.07.2017", "28"},
        {"28.07.2017", "01.07.2017", "0"},
        {"01.07.2017", "01.07.2017", "1"},
        {"01.07.2017", "", "9"},
    };
    for (const auto& c : cases) {
        set("EditADate1", c.start);
        set("EditADate2", c.end);
        set("EditADay", "9");
        click("ButtonADay");
        EXPECT_EQ(text("EditADay"), c.days) << c.start << " - " << c.end;
    }
}

// "на" of section В asks how: "А+Б" adds the days of А and Б, "По датам"
// (also the close box) counts В's dates, and leaves the days without them.
TEST_F(LeaveEditorTest, SectionCDaysAsTheClerkChooses) {
    set("EditADay", "28");
    set("EditBDay", "");
    set("EditCDate1", "01.07.2017");
    set("EditCDate2", "");
    set("EditCDay", "5");
    SeenBox seen;
    answerBox("А+Б"_cp, &seen);
    click("ButtonCDay");
    EXPECT_EQ(text("EditCDay"), "28");
    EXPECT_EQ(seen.caption, "Вопрос"_cp);
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"А+Б"_cp, "По датам"_cp}));
    answerBox("По датам"_cp);
    click("ButtonCDay");
    EXPECT_EQ(text("EditCDay"), "28");
    set("EditCDate2", "14.07.2017");
    answerBox("По датам"_cp);
    click("ButtonCDay");
    EXPECT_EQ(text("EditCDay"), "14");
}

// "c" of section В takes section А's first day as it stands.
TEST_F(LeaveEditorTest, SectionCStartCopiesSectionA) {
    for (const char* date : {"05.07.2017", "", "05.07"}) {
        set("EditADate1", date);
        click("ButtonCDate1");
        EXPECT_EQ(text("EditCDate1"), date);
    }
}

// "на" of Б adds up the lines' days itself, also right after a note is
// loaded, before any line changed.
TEST_F(LeaveEditorTest, SectionBDaysAddUpTheLoadedLines) {
    om::TOmBase saved;
    for (auto [kind, days] : {std::pair{"Учебный"_cp, "3"}, {"Донорский"_cp, "4"}}) {
        saved.PropAdd("Бв"_cp, kind);
        saved.PropAdd("Бд"_cp, days);
    }
    saved.ValueSet("БД"_cp, "1");
    editor->Load(saved);
    EXPECT_EQ(text("EditBDay"), "1");
    click("ButtonBDay");
    EXPECT_EQ(text("EditBDay"), "7");
}

// Under "Дней" of Б nothing stands while no line was added since the
// window opened, and "на" takes that; once the last line is deleted, 0.
TEST_F(LeaveEditorTest, SectionBDaysWithoutLines) {
    om::TOmBase saved;
    saved.ValueSet("БД"_cp, "5");
    editor->Load(saved);
    fw::TOmColLi& list = lines().Master().list();
    EXPECT_EQ(*lines().TotalShown("Бд"_cp), "");
    click("ButtonBDay");
    EXPECT_EQ(text("EditBDay"), "");
    lineAdd("Учебный", "01.07.2017", "03.07.2017", "3");
    EXPECT_EQ(*lines().TotalShown("Бд"_cp), "3");
    list.PositionSelect(0);
    answerBox("Удалить"_cp);
    lines().Delete();
    EXPECT_EQ(*lines().TotalShown("Бд"_cp), "0");
    click("ButtonBDay");
    EXPECT_EQ(text("EditBDay"), "0");
}

// Section Б's choice follows its lines: "И" once a line is added, "Нет"
// when the last one goes; a changed line leaves it.
TEST_F(LeaveEditorTest, ChoiceFollowsTheLines) {
    EXPECT_EQ(choice(), 0);
    lineAdd("Учебный", "01.07.2017", "03.07.2017", "3");
    EXPECT_EQ(choice(), 1);
    control<ui::ComboBox>("ComboBoxB").setItemIndex(2);
    lineAdd("Донорский", "10.07.2017", "10.07.2017", "1");
    EXPECT_EQ(choice(), 1);
    answerBoxExpect("Внимание!"_cp, "Удалить запись об отпуске?"_cp, "Удалить"_cp);
    lines().Delete();
    EXPECT_EQ(choice(), 1);
    control<ui::ComboBox>("ComboBoxB").setItemIndex(2);
    answerBox("Удалить"_cp);
    lines().Delete();
    EXPECT_EQ(choice(), 0);
}

// Lines are listed and saved by their first day, whatever the order they
// were entered in; a line without dates keeps its place among the others'
// values.
TEST_F(LeaveEditorTest, LinesAreSavedInDateOrder) {
    lineAdd("Третий", "10.08.2017", "", "");
    lineAdd("Первый", "01.07.2017", "", "");
    lineAdd("Второй", "20.07.2017", "", "");
    EXPECT_EQ(savedStarts(), (std::vector<std::string>{"20170701", "20170720", "20170810"}));
}

// "Добавить" on a selected line proposes the leave that continues it.
TEST_F(LeaveEditorTest, AddedLineContinuesTheSelectedOne) {
    const fw::LineTable& table = mopa08a::LeaveLines();
    const fw::Line selected{"Учебный"_cp, "У", "20170701", "20170728", "28", "Справка"_cp};
    EXPECT_EQ(mopa08a::LeaveContinuing(table, &selected),
              (fw::Line{"Учебный"_cp, "У", "20170729", "", "28", "Справка"_cp}));
    const fw::Line noEnd{"Учебный"_cp, "У", "20170701", "", "28", ""};
    EXPECT_EQ(mopa08a::LeaveContinuing(table, &noEnd), (fw::Line{"Учебный"_cp, "У", "", "", "28", ""}));
    EXPECT_EQ(mopa08a::LeaveContinuing(table, nullptr), fw::Line(6));

    lineAdd("Учебный", "01.07.2017", "28.07.2017", "28");
    std::string proposed;
    ui::testing::onModal([&](ui::Form& d) {
        proposed = dynamic_cast<ui::CustomEdit*>(d.findComponent("EditDate1"))->text() + "|" +
                   dynamic_cast<ui::CustomEdit*>(d.findComponent("EditDate2"))->text() + "|" + d.caption();
        return ui::mrCancel;
    });
    lines().Add();
    EXPECT_EQ(proposed, "29.07.2017||Добавление данных об отпуске"_cp);
}

// The row dialog: "Окончание отпуска" between the two dates and "Количество
// дней" after the last one in the tab order; both weekdays shown once it is
// active, dates or none.
TEST_F(LeaveEditorTest, RowDialogTabOrderAndWeekdays) {
    std::vector<std::string> order;
    std::string weekdays;
    ui::testing::onModal([&](ui::Form& d) {
        for (ui::WinControl* c : d.tabOrderList())
            if (c->name().starts_with("Edit") || c->name().starts_with("Button")) order.push_back(c->name());
        weekdays = dynamic_cast<ui::Label*>(d.findComponent("LabelDate1Info"))->caption() + "|" +
                   dynamic_cast<ui::Label*>(d.findComponent("LabelDate2Info"))->caption();
        return ui::mrCancel;
    });
    lines().Add();
    EXPECT_EQ(order, (std::vector<std::string>{"EditVid", "EditKod", "EditDay", "EditDate1", "ButtonDate2",
                                               "EditDate2", "ButtonDay", "EditOrder"}));
    EXPECT_EQ(weekdays, "ДД.ММ.ГГГГ|ДД.ММ.ГГГГ"_cp);

    lineAdd("Учебный", "01.07.2017", "03.07.2017", "3");
    lines().Master().list().PositionSelect(0);
    ui::testing::onModal([&](ui::Form& d) {
        weekdays = dynamic_cast<ui::Label*>(d.findComponent("LabelDate1Info"))->caption() + "|" +
                   dynamic_cast<ui::Label*>(d.findComponent("LabelDate2Info"))->caption();
        return ui::mrCancel;
    });
    lines().Edit();
    EXPECT_EQ(weekdays, "Суббота|Понедельник"_cp);
}

// The row dialog's own buttons: the days from its dates, the last day from
// the first and the days.
TEST_F(LeaveEditorTest, RowDialogComputesDaysAndEnd) {
    ui::testing::onModal([](ui::Form& d) {
        auto edit = [&](const char* name) { return dynamic_cast<ui::CustomEdit*>(d.findComponent(name)); };
        edit("EditDate1")->setText("20.12.2017");
        edit("EditDate2")->setText("02.01.2018");
        EXPECT_TRUE(ui::testing::press(d, "Количество дней"_cp));
        EXPECT_EQ(edit("EditDay")->text(), "14");
        edit("EditDay")->setText("15");
        edit("EditDate1")->setText("15.02.2016");
        EXPECT_TRUE(ui::testing::press(d, "Окончание отпуска"_cp));
        EXPECT_EQ(edit("EditDate2")->text(), "29.02.2016");
        return ui::mrOk;
    });
    lines().Add();
    EXPECT_EQ(savedStarts(), std::vector<std::string>{"20160215"});
}

// The lines of Б widen with the window, section Б's group with them; the
// controls of its first row and the other sections keep their place.
TEST_F(LeaveEditorTest, LinesWidenWithTheWindow) {
    const ui::Rect group = control<ui::Control>("PanelB").boundsRect();
    const ui::Rect table = control<ui::Control>("PanelBTable").boundsRect();
    const ui::Rect combo = control<ui::Control>("ComboBoxB").boundsRect();
    const int sectionA = control<ui::Control>("PanelA").width();
    const ui::Rect bounds = editor->boundsRect();
    editor->setBounds(bounds.left, bounds.top, bounds.width() + 100, bounds.height());
    EXPECT_EQ(control<ui::Control>("PanelB").width(), group.width() + 100);
    EXPECT_EQ(control<ui::Control>("PanelBTable").width(), table.width() + 100);
    EXPECT_EQ(control<ui::Control>("PanelBTable").left(), table.left);
    EXPECT_EQ(control<ui::Control>("ComboBoxB").boundsRect().right, combo.right);
    EXPECT_EQ(control<ui::Control>("PanelA").width(), sectionA);
}

}  // namespace
