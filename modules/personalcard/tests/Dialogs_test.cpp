// The row dialogs of the card's tables, headless: each with its caption,
// least size and edits in tab order, the leave's three buttons, and Enter
// and Esc.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeadlessTest.h"
#include "carddialogs/FormInvCard.h"
#include "document/FieldBinding.h"
#include "document/LineDialog.h"
#include "document/LineList.h"
#include "personalcard/CardTables.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using fw::operator""_fld;

// Adds nothing to HeadlessTest; it exists to group these tests under one name.
class CardDialogTest : public HeadlessTest {};

// One row dialog as expected: the factory of its table, its caption, lower bounds for its least
// size and the names of its edits.
struct DialogCase {
    std::function<fw::LineTable()> table;
    std::string caption;
    // Lower bounds only: the test compares them with EXPECT_GE, so a dialog may grow without
    // failing.
    int width, height;
    std::vector<std::string> edits;  // in tab order
};

const std::vector<DialogCase>& dialogs() {
    using namespace personalcard;
    // The higher-education and postgraduate dialogs share this one edit list.
    const std::vector<std::string> education = {"EditDoName",        "EditDoDocName", "EditDoDocSeria",
                                                "EditDoDocNum",      "EditDoDocDate", "EditDoKvalificDoc",
                                                "EditDoNaprDoc",     "EditDoDateVbId", "EditDoKod1"};
    // Static, so the table is built once and the returned reference stays valid after the call.
    static const std::vector<DialogCase> cases = {
        {HigherEducationLines, "Образование"_cp, 507, 250, education},
        {PostgraduateLines, "Образование"_cp, 507, 250, education},
        {FamilyLines, "Состав семьи"_cp, 315, 210,
         {"EditFRod", "EditFName0", "EditFName1", "EditFName2", "EditFDateBorn"}},
        {AttestationLines, "Аттестация"_cp, 370, 220,
         {"EditDateAtt", "EditReshenKom", "EditDateDoc", "EditNumDoc", "EditOsn"}},
        {QualificationLines, "Повышение квалификации"_cp, 381, 325,
         {"EditKDateBegin", "EditKDateEnd", "EditKVid", "EditKInstit", "EditKPlace", "EditKDoc", "EditKSeria",
          "EditKNum", "EditKDate", "EditKOsn"}},
        {RetrainingLines, "Профессиональная переподготовка"_cp, 380, 275,
         {"EditDateBeginPr", "EditDateEndPr", "EditJobPr", "EditDocPr", "EditSeriaPr", "EditNumPr", "EditDatePr",
          "EditOsnPr"}},
        {AwardLines, "Награды (поощрения), почетные звания"_cp, 400, 165,
         {"EditNName", "EditNDoc", "EditNNum", "EditNDate"}},
        {BenefitLines, "Социальные льготы"_cp, 371, 190, {"EditLName", "EditLNum", "EditLDate", "EditLOsn"}},
        {TransferLines, "Прием и переводы на другую работу"_cp, 360, 215,
         {"EditPriDate", "EditPriDep", "EditPriJob", "EditPriOkl", "EditPriNad", "EditPriOsn"}},
        {LeaveLines, "Отпуск"_cp, 395, 260,
         {"EditOVid", "EditOPeriod1", "EditOPeriod2", "EditODateBegin", "EditODateEnd", "EditODays", "EditOOsn"}},
        {RankLines, "Присвоение разряда, чина, ранга, звания"_cp, 350, 180,
         {"EditZDate", "EditZName", "EditZSum", "EditZOsn"}},
    };
    return cases;
}

// Caption, least size, the edits in tab order, a weekday label beside each
// date edit, and a layout a person can read at the least size.
TEST_F(CardDialogTest, EachDialogAsDescribed) {
    for (const DialogCase& c : dialogs()) {
        const fw::LineTable table = c.table();
        fw::TFormLine dialog(table, nullptr);
        const std::string what = om::cp1251ToUtf8(c.caption);
        EXPECT_EQ(dialog.caption(), c.caption) << what;
        EXPECT_GE(dialog.constraints().minWidth, c.width) << what;
        EXPECT_GE(dialog.constraints().minHeight, c.height) << what;
        // Only columns that have an edit are checked: a date column's edit must have a weekday
        // label, and an edit of any other kind must not.
        for (const fw::LineColumn& column : table.Columns)
            if (ui::Edit* edit = dialog.EditOf(column.Code)) {
                const bool weekday = dialog.findComponent(fw::WeekdayLabelOf(edit->name())) != nullptr;
                EXPECT_EQ(weekday, column.Kind == fw::LineCell::Date) << what << " " << edit->name();
            }
        std::vector<std::string> edits;
        // Edits are collected in the order of the dialog's controls, which the case list treats as
        // tab order; only direct children are seen.
        for (const ui::Control* control : dialog.controls())
            if (dynamic_cast<const ui::Edit*>(control)) edits.push_back(control->name());
        EXPECT_EQ(edits, c.edits) << what;
        // The layout is judged at exactly the least size, where cut-off or overlapping controls
        // show first.
        dialog.setBounds(0, 0, dialog.constraints().minWidth, dialog.constraints().minHeight);
        EXPECT_EQ(ui::testing::layoutFaults(dialog), std::vector<std::string>{}) << what;
    }
}

// A date edit takes digits and its dots only, and names the weekday.
TEST_F(CardDialogTest, DateEditsFilterKeysAndNameTheWeekday) {
    const fw::LineTable table = personalcard::AwardLines();
    fw::TFormLine dialog(table, nullptr);
    ui::Edit* date = dialog.EditOf("НДД"_fld);
    ASSERT_TRUE(date);
    ui::testing::focus(*date);
    // The letters a and x are dropped as they are typed, so "1a2.05x.2012" leaves "12.05.2012".
    ui::testing::type(dialog, "1a2.05x.2012");
    EXPECT_EQ(date->text(), "12.05.2012");
    auto* weekday = dynamic_cast<ui::Label*>(dialog.findComponent("LabelNDateInfo"));
    ASSERT_TRUE(weekday);
    EXPECT_EQ(weekday->caption(), "Суббота"_cp);
    date->setText("31.02.2012");
    // A day that does not exist, 31 February, shows the format hint in place of a weekday.
    EXPECT_EQ(weekday->caption(), "ДД.ММ.ГГГГ"_cp);
}

// The leave's buttons: "с" copies the work period's start, "по" counts the
// days from the start (an invalid start empties the end), "Количество
// календарных дней" counts both ends (an invalid date keeps the days).
TEST_F(CardDialogTest, LeaveButtons) {
    // One press of button: the four leave edits are preset, then edit must show shown.
    struct Case {
        const char* button;
        const char *period, *start, *end, *days;
        const char* edit;
        const char* shown;
    } cases[] = {
        {"ButtonODateEnd", "", "28.02.2012", "", "2", "EditODateEnd", "29.02.2012"},
        {"ButtonODateEnd", "", "31.12.2010", "", "3", "EditODateEnd", "02.01.2011"},
        {"ButtonODateEnd", "", "01.07.2010", "", "14", "EditODateEnd", "14.07.2010"},
        {"ButtonODateEnd", "", "01.07.2010", "", "14abc", "EditODateEnd", "14.07.2010"},
        {"ButtonODateEnd", "", "01.07.2010", "", "abc", "EditODateEnd", "01.07.2010"},
        {"ButtonODateEnd", "", "01.07.2010", "", "0", "EditODateEnd", "01.07.2010"},
        {"ButtonODateEnd", "", "32.07.2010", "05.08.2010", "3", "EditODateEnd", ""},
        {"ButtonODays", "", "10.03.2011", "09.03.2011", "5", "EditODays", "0"},
        {"ButtonODays", "", "10.03.2011", "10.03.2011", "5", "EditODays", "1"},
        {"ButtonODays", "", "28.02.2012", "01.03.2012", "", "EditODays", "3"},
        {"ButtonODays", "", "10.03.2011", "31.02.2011", "5", "EditODays", "5"},
        {"ButtonODateBegin", "15.01.2010", "01.07.2010", "", "", "EditODateBegin", "15.01.2010"},
        {"ButtonODateBegin", "", "01.07.2010", "", "", "EditODateBegin", ""},
    };
    const fw::LineTable table = personalcard::LeaveLines();
    for (const Case& c : cases) {
        // A fresh dialog for each case, so no value from an earlier case carries over.
        fw::TFormLine dialog(table, nullptr);
        auto text = [&](const char* name) -> ui::Edit& { return *dynamic_cast<ui::Edit*>(dialog.findComponent(name)); };
        text("EditOPeriod1").setText(c.period);
        text("EditODateBegin").setText(c.start);
        text("EditODateEnd").setText(c.end);
        text("EditODays").setText(c.days);
        auto* button = dynamic_cast<ui::Button*>(dialog.findComponent(c.button));
        ASSERT_TRUE(button) << c.button;
        EXPECT_TRUE(ui::testing::click(*button));
        // The end is start + days − 1: 28.02.2012 + 2 gives 29.02.2012 in a leap year, and
        // 31.12.2010 + 3 crosses into 02.01.2011. Days are counted end − start + 1: 28.02.2012 to
        // 01.03.2012 gives 3, and an end before the start gives 0.
        EXPECT_EQ(text(c.edit).text(), c.shown) << c.button << " " << c.start << " " << c.end << " " << c.days;
    }
}

// The buttons compute only when pressed.
TEST_F(CardDialogTest, LeaveDatesDoNotRecomputeByThemselves) {
    const fw::LineTable table = personalcard::LeaveLines();
    fw::TFormLine dialog(table, nullptr);
    // The line is stored with dates as YYYYMMDD: the start is at index 3, the end at index 4 and
    // the days at index 5.
    dialog.LineSet({"", "", "", "20100701", "20100714", "14", ""});
    dynamic_cast<ui::Edit*>(dialog.findComponent("EditODays"))->setText("3");
    // Index 4 is the end date, which stays as loaded although the days changed from 14 to 3.
    EXPECT_EQ(dialog.LineGet()[4], "20100714");
}

// Enter in any edit saves, Esc cancels.
TEST_F(CardDialogTest, EnterSavesEscCancels) {
    const fw::LineTable table = personalcard::FamilyLines();
    // Each key is paired with the modal result it must produce.
    for (const auto& [key, result] : {std::pair{ui::VK_RETURN, ui::mrOk}, std::pair{ui::VK_ESCAPE, ui::mrCancel}}) {
        fw::TFormLine dialog(table, nullptr);
        // Copies key into the lambda, since a structured binding cannot be captured before C++20.
        // The handler returns mrNone, so the result comes from the key alone.
        ui::testing::onModal([key = key](ui::Form& f) {
            ui::testing::focus(*dynamic_cast<ui::WinControl*>(f.findComponent("EditFName1")));
            ui::testing::key(f, key);
            return ui::mrNone;
        });
        EXPECT_EQ(dialog.showModal(), result);
    }
}

// The disability history's rows go through the card index's certificate
// dialog: the list's captions, the stored row shown for a change, the dates
// typed DD.MM.YYYY stored YYYYMMDD, and a cancel that changes nothing.
TEST_F(CardDialogTest, DisabilityHistoryThroughTheCertificateDialog) {
    const fw::LineTable table = personalcard::DisabilityLines();
    ui::Form form;
    std::vector<fw::Line> lines;
    // The list edits the local lines vector directly, so its contents show what Add and Edit
    // stored.
    fw::TLineList list(*form.add<ui::Panel>("PanelInv"), table, lines, nullptr);
    struct Seen {
        std::string caption, number, start;
    };
    // Queues a handler for the next modal window: it records the caption and the number and start
    // edits as first shown, types the given texts and presses the button with the given caption.
    // seen is captured by reference, so it is read after the call returns.
    auto answer = [](Seen& seen, std::vector<std::pair<std::string, std::string>> typed, std::string button) {
        ui::testing::onModal([&seen, typed, button](ui::Form& f) {
            auto edit = [&](const std::string& name) -> ui::Edit& {
                return dynamic_cast<ui::Edit&>(*f.findComponent(name));
            };
            EXPECT_TRUE(dynamic_cast<fw::TFormInvCard*>(&f));
            seen = {f.caption(), edit("EditInvNum").text(), edit("EditInvDate1").text()};
            for (const auto& [name, text] : typed) edit(name).setText(text);
            EXPECT_TRUE(ui::testing::press(f, button));
            return ui::mrNone;
        });
    };
    Seen seen;
    answer(seen,
           {{"EditInvNum", "МСЭ-1"_cp},
            {"EditInvDate", "15.02.2020"},
            {"EditInvGrp", "II"},
            {"EditInvDate1", "01.03.2020"},
            {"EditInvDate2", "28.02.2021"}},
           "Сохранить"_cp);
    list.Add();
    EXPECT_EQ(seen.caption, "Добавление справки об инвалидности..."_cp);
    // The dates typed as DD.MM.YYYY are stored as YYYYMMDD, so 15.02.2020 becomes 20200215.
    EXPECT_EQ(lines, (std::vector<fw::Line>{{"МСЭ-1"_cp, "20200215", "II", "20200301", "20210228"}}));

    // Row 0 is selected before Edit, so it is that row the dialog opens.
    list.Master().list().PositionSelect(0);
    answer(seen, {{"EditInvGrp", "III"}}, "Сохранить"_cp);
    list.Edit();
    EXPECT_EQ(seen.caption, "Исправление справки об инвалидности..."_cp);
    EXPECT_EQ(seen.number, "МСЭ-1"_cp);
    // The stored 20200301 is shown back as 01.03.2020.
    EXPECT_EQ(seen.start, "01.03.2020");
    EXPECT_EQ(lines, (std::vector<fw::Line>{{"МСЭ-1"_cp, "20200215", "III", "20200301", "20210228"}}));

    list.Master().list().PositionSelect(0);
    answer(seen, {{"EditInvGrp", "I"}}, "Отменить"_cp);
    list.Edit();
    // Cancel leaves the group as the previous save left it.
    EXPECT_EQ(lines[0][2], "III");
}

}  // namespace
