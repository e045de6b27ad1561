// The card editor's small dialogs: what goes in and comes out, and the
// boxes of their checks, for cases of start, end and code.
#include <gtest/gtest.h>

#include <functional>

#include "AnswerBox.h"
#include "Rost16a/editor/FormCtgrCard.h"
#include "Rost16a/editor/FormFIOCard.h"
#include "Rost16a/editor/FormInvCard.h"
#include "Rost16a/editor/FormNBFvCard.h"
#include "Rost16a/editor/FormStatus.h"
#include "Rost16a/editor/FormUvedCard.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

namespace t = ui::testing;
using om::operator""_cp;

// One expected message box: its title, its text and the button to press.
struct Box {
    std::string title;
    std::string text;
    std::string button;
};

struct PeriodCase {
    const char* what;
    std::string start;  // as typed
    std::string end;
    std::string code;
    std::vector<Box> boxes;
    // saved is both the entry's result and whether the dialog closed on saving. focus is the
    // active control's name when a refused dialog is cancelled.
    bool saved;
    std::string focus;  // when refused
};

// A period dialog: the names of its date edits and the call of its entry
// with start, end and code.
struct PeriodDialog {
    const char* startEdit;
    const char* endEdit;
    std::function<bool(std::string&, std::string&, std::string&)> edit;
};

// The titles of a period dialog's boxes: errors, the open-end question and
// the reversed period.
struct PeriodTitles {
    std::string error;
    std::string question;
    std::string reversed;
};

class CardDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { t::reset(); }
    void TearDown() override {
        EXPECT_EQ(t::pendingAnswers(), 0);
        EXPECT_TRUE(t::unanswered().empty());
        t::reset();
    }

    // The dialog filled by Fill and saved; each box answered in turn. A
    // dialog still open after them is cancelled, its focused control noted
    // in focus.
    void saveWith(std::function<void(ui::Form&)> Fill, const std::vector<Box>& Boxes) {
        // The first modal handler fills the form and presses save. The boxes are queued next, then
        // a second handler that records the focus and cancels, which only runs if the dialog stays
        // open.
        t::onModal([Fill = std::move(Fill)](ui::Form& f) {
            Fill(f);
            EXPECT_TRUE(t::press(f, "Сохранить"_cp));
            return 0;
        });
        for (const Box& box : Boxes) answerBoxExpect(box.title, box.text, box.button);
        t::onModal([this](ui::Form& f) {
            focus = f.activeControl() ? f.activeControl()->name() : "";
            return int(ui::mrCancel);
        });
    }
    // The last answer was not needed: the dialog closed by itself.
    bool closedBySave() {
        // Exactly one pending answer means the cancelling handler was never used. Resetting drops
        // it so that TearDown's check of pending answers passes.
        const bool saved = t::pendingAnswers() == 1;
        if (saved) t::reset();
        return saved;
    }
    static void typeInto(ui::Form& f, const char* name, const std::string& text) {
        // The named component must be an edit; otherwise the reference cast throws std::bad_cast.
        dynamic_cast<ui::Edit&>(*f.findComponent(name)).setText(text);
    }

    void periodCasesRun(const PeriodDialog& dialog, const std::vector<PeriodCase>& cases);

    std::string focus;
};

const std::string kError = "Ошибка!"_cp;
const std::string kBack = "Вернуться"_cp;
const std::string kLeave = "Оставить так"_cp;

void CardDialogsTest::periodCasesRun(const PeriodDialog& dialog, const std::vector<PeriodCase>& cases) {
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Start is preset to a value no case types, so a refused dialog can be shown to have left
        // it alone.
        std::string start = "20190101", end, code = c.code;
        saveWith(
            [&](ui::Form& f) {
                typeInto(f, dialog.startEdit, c.start);
                typeInto(f, dialog.endEdit, c.end);
            },
            c.boxes);
        EXPECT_EQ(dialog.edit(start, end, code), c.saved);
        EXPECT_EQ(closedBySave(), c.saved);
        if (c.saved) {
            // Every saving case types 01.01.2020, which comes back as YMD. An end typed empty
            // stays empty.
            EXPECT_EQ(start, "20200101");
            EXPECT_EQ(end, c.end.empty() ? "" : "20200101");
            EXPECT_EQ(code, c.code);
        } else {
            EXPECT_EQ(focus, c.focus);
            EXPECT_EQ(start, "20190101");  // a refused dialog changes nothing
        }
    }
}

// The steps every period dialog shares, with Subject's texts; the refusals
// of the steps 1 to 3 focus the date concerned.
std::vector<PeriodCase> sharedCases(const std::string& Subject, const PeriodDialog& dialog,
                                    const PeriodTitles& titles) {
    // Each box text begins with the subject between carriage returns.
    const std::string head = "\r" + Subject + "\r";
    const std::string& error = titles.error;
    const std::string& question = titles.question;
    const std::string& reversed = titles.reversed;
    // The refusals of an invalid start and of the reversed period focus the start edit. The
    // refusals of an invalid end and of an open end sent back focus the end edit.
    return {
        {"start no date", "31.02.2020", "", "1",
         {{error, head + "Дата начала указана НЕВЕРНО!\r(31.02.2020)\r"_cp, kBack}}, false, dialog.startEdit},
        {"end no date", "01.01.2020", "32.01.2020", "1",
         {{error, head + "Дата окончания указана НЕВЕРНО!\r(32.01.2020)\r"_cp, kBack}}, false, dialog.endEdit},
        {"open end left", "01.01.2020", "", "1", {{question, head + "Дата окончания НЕ указана!\r"_cp, kLeave}}, true,
         ""},
        {"open end back", "01.01.2020", "", "1", {{question, head + "Дата окончания НЕ указана!\r"_cp, kBack}},
         false, dialog.endEdit},
        {"reversed", "02.01.2020", "01.01.2020", "1",
         {{reversed, head + "Дата начала периода больше даты окончания!\r(02.01.2020) > (01.01.2020)\r"_cp, kBack}},
         false, dialog.startEdit},
        {"one day", "01.01.2020", "01.01.2020", "1", {}, true, ""},
    };
}

TEST_F(CardDialogsTest, CategoryPeriodCheck) {
    // Each entry call builds a fresh dialog, so no state carries over between cases.
    const PeriodDialog category = {"EditInvDate1", "EditInvDate2", [](std::string& s, std::string& e, std::string& c) {
                                       return rost16a::TFormCtgrCard().EditPeriod(s, e, c);
                                   }};
    // The category dialog titles all three kinds of box "Ошибка!", while the status dialog uses
    // "Внимание!" for the question and the reversed period.
    std::vector<PeriodCase> cases = sharedCases("Период действия категории:"_cp, category, {kError, kError, kError});
    cases.push_back({"no category", "01.01.2020", "01.01.2020", "", {{kError, "\rКатегория НЕ указана!\r"_cp, kBack}},
                     false, "ButtonCategory"});
    periodCasesRun(category, cases);
}

TEST_F(CardDialogsTest, StatusPeriodCheck) {
    const PeriodDialog status = {"EditInvDate1", "EditInvDate2", [](std::string& s, std::string& e, std::string& c) {
                                     return rost16a::TFormStatus().EditPeriod(s, e, c);
                                 }};
    const std::string attention = "Внимание!"_cp;
    std::vector<PeriodCase> cases = sharedCases("Период действия статуса:"_cp, status, {kError, attention, attention});
    // A code of no item selects nothing.
    cases.push_back({"no status", "01.01.2020", "01.01.2020", "9", {{kError, "\rСтатус НЕ указан!\r"_cp, kBack}},
                     false, "ComboBoxStatus"});
    // Code "6" selects the last item and passes; "9" above selects nothing and is refused.
    cases.push_back({"last status", "01.01.2020", "01.01.2020", "6", {}, true, ""});
    periodCasesRun(status, cases);
}

TEST_F(CardDialogsTest, ContributionPeriodCheck) {
    std::string ops = "1", oms = "2", oss = "1";
    // The three signs are passed by reference and checked after the runs: saving with them set
    // leaves "1", "2", "1".
    const PeriodDialog contribution = {"EditDate1", "EditDate2", [&](std::string& s, std::string& e, std::string& c) {
                                           return rost16a::TFormNBFvCard().EditPeriod(s, e, c, ops, oms, oss);
                                       }};
    std::vector<PeriodCase> cases =
        sharedCases("Период действия \"Кода взносов\":"_cp, contribution, {kError, kError, kError});
    cases.push_back({"no code", "01.01.2020", "01.01.2020", "", {{kError, "\r\"Кода взносов\" НЕ указан!\r"_cp, kBack}},
                     false, "ButtonNBFvKod"});
    periodCasesRun(contribution, cases);
    EXPECT_EQ(ops + oms + oss, "121");

    // A sign never chosen is refused even when code and dates are right.
    oss = "";
    periodCasesRun(contribution, {{"no social sign", "01.01.2020", "01.01.2020", "01",
                                   {{kError,
                                     "\rНе заполнен реквизит\r\"Признак застрахованного лица в системе\r"
                                     "обязательного социального страхования\"!\r"_cp,
                                     kBack}},
                                   false, "ComboBoxOSS"}});
}

// Dates that are no valid dates come in empty; texts come out trimmed.
TEST_F(CardDialogsTest, CertificateValuesAndItsRequiredDates) {
    // The issue date "20200231" is no valid date, so its edit comes up empty and saving is
    // refused. The refused dialog leaves issued as passed in.
    std::string number = " 12 ", issued = "20200231", group = "II", start = "20200301", end = "20210228";
    saveWith([](ui::Form& f) { EXPECT_EQ(dynamic_cast<ui::Edit&>(*f.findComponent("EditInvDate")).text(), ""); },
             {{kError, "\rДата выдачи указана неверно!\r"_cp, kBack}});
    EXPECT_FALSE(rost16a::TFormInvCard().EditInvalid(number, issued, group, start, end));
    EXPECT_EQ(focus, "EditInvDate");
    EXPECT_EQ(issued, "20200231");

    // No number is needed; an open end is a question.
    saveWith(
        [](ui::Form& f) {
            typeInto(f, "EditInvNum", "");
            typeInto(f, "EditInvDate", "15.02.2020");
            typeInto(f, "EditInvDate2", "");
        },
        {{kError, "\rДата окончания срока инвалидности не указана!\r"_cp, kLeave}});
    EXPECT_TRUE(rost16a::TFormInvCard().EditInvalid(number, issued, group, start, end));
    EXPECT_TRUE(closedBySave());
    // The empty number is accepted and the typed issue date comes back as YMD. The cleared end
    // stays open once the question is answered "Оставить так"; group and start come back
    // unchanged.
    EXPECT_EQ(number + "|" + issued + "|" + group + "|" + start + "|" + end, "|20200215|II|20200301|");
}

TEST_F(CardDialogsTest, NoticeFieldsMayBeLeftEmptyButItsDateMustBeValid) {
    const std::string attention = "Внимание"_cp;
    auto empty = [&](const char* field, const std::string& button) {
        // The field name is written in UTF-8 and converted, so it matches the box text.
        return Box{attention, "\rПоле \""_cp + om::utf8ToCp1251(field) + "\" не заполнено!\r"_cp, button};
    };
    // With all four fields left empty and each box answered "Оставить так", the notice saves.
    saveWith([](ui::Form&) {}, {empty("Тип уведомления", kLeave), empty("Код ИФНС", kLeave),
                                empty("Номер уведомления", kLeave), empty("Дата уведомления", kLeave)});
    EXPECT_TRUE(rost16a::TFormUvedCard().Execute());
    EXPECT_TRUE(closedBySave());

    // Sending the user back at the second field refuses the save and focuses EditFNS; the later
    // boxes are never shown.
    saveWith([](ui::Form&) {}, {empty("Тип уведомления", kLeave), empty("Код ИФНС", kBack)});
    EXPECT_FALSE(rost16a::TFormUvedCard().Execute());
    EXPECT_EQ(focus, "EditFNS");

    rost16a::TFormUvedCard notice;
    // Item 1 sets the memo's text, and the surrounding spaces of the FNS code are trimmed even
    // though the invalid date refuses the save.
    notice.ComboBox1->setItemIndex(1);
    notice.EditFNS->setText(" 7701 ");
    notice.EditNum->setText("15");
    saveWith([](ui::Form& f) { typeInto(f, "EditDate", "31.02.2020"); },
             {{attention, "\rОшибка в поле \"Дата уведомления\"!\r"_cp, kBack}});
    EXPECT_FALSE(notice.Execute());
    EXPECT_EQ(focus, "EditDate");
    EXPECT_EQ(notice.EditFNS->text(), "7701");
    EXPECT_EQ(notice.Memo1->text(), "О праве на социальный налоговый вычет"_cp);
}

TEST_F(CardDialogsTest, NameVariantComesBackTrimmedOnlyWhenSaved) {
    std::string surname = "ИВАНОВ"_cp, name = "ПЁТР"_cp, patronymic;
    // Cancelling returns false and leaves patronymic as it was, although text was typed.
    t::onModal([](ui::Form& f) {
        EXPECT_EQ(f.caption(), "ФИО для ПФР..."_cp);
        typeInto(f, "EditName2", " СЕРГЕЕВИЧ "_cp);
        return int(ui::mrCancel);
    });
    EXPECT_FALSE(rost16a::TFormFIOCard().EditNames("ФИО для ПФР..."_cp, "заметка"_cp, surname, name, patronymic));
    EXPECT_EQ(patronymic, "");
    saveWith([](ui::Form& f) { typeInto(f, "EditName2", " СЕРГЕЕВИЧ "_cp); }, {});
    // Saved, only the patronymic is changed, trimmed of its spaces. Surname and name come back as
    // given.
    EXPECT_TRUE(rost16a::TFormFIOCard().EditNames("ФИО для ПФР..."_cp, "заметка"_cp, surname, name, patronymic));
    EXPECT_TRUE(closedBySave());
    EXPECT_EQ(surname + "|" + name + "|" + patronymic, "ИВАНОВ|ПЁТР|СЕРГЕЕВИЧ"_cp);
}

// The dialogs that are not titled by their callers name what they edit.
TEST_F(CardDialogsTest, DialogsTitleThemselves) {
    rost16a::TFormCtgrCard category;
    rost16a::TFormStatus status;
    rost16a::TFormNBFvCard contribution;
    rost16a::TFormUvedCard notice;
    const std::pair<ui::Form*, const char*> titles[] = {
        {&category, "Период действия категории..."},
        {&status, "Период действия статуса..."},
        {&contribution, "Период действия \"Кода взносов\"..."},
        {&notice, "Уведомление, полученное от ФНС..."},
    };
    // The captions are written in UTF-8 and converted before comparing.
    for (const auto& [form, title] : titles) EXPECT_EQ(form->caption(), om::utf8ToCp1251(title)) << form->name();
}

TEST_F(CardDialogsTest, LayoutsAreSound) {
    rost16a::TFormCtgrCard category;
    rost16a::TFormStatus status;
    rost16a::TFormNBFvCard contribution;
    rost16a::TFormInvCard certificate;
    rost16a::TFormUvedCard notice;
    rost16a::TFormFIOCard names;
    for (ui::Form* form : std::initializer_list<ui::Form*>{&category, &status, &contribution, &certificate, &notice,
                                                          &names}) {
        SCOPED_TRACE(form->name());
        // layoutFaults must find nothing on any of the six dialogs.
        EXPECT_EQ(t::layoutFaults(*form), std::vector<std::string>{});
    }
}

}  // namespace
