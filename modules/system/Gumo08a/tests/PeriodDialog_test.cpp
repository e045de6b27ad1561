/*
 * Tests the period dialogs without a code-book module: the date conversions, the date check with
 * its boxes and focus, the weekday labels, the key filters, and PeriodDialogRun's copying of
 * buffers. FakeBooks answers the code buttons so the tests can drive them. Box answers and modal
 * handlers are queued before the action that opens them, and TearDown checks that each was used.
 */
#include "Gumo08a/period/FormMain.h"
#include "Gumo08a/period/PeriodDates.h"
#include "Gumo08a/period/PeriodRun.h"

#include "PeriodBuffersFixture.h"

#include "AnswerBox.h"
#include "text/cp1251.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace gumo;
using om::operator""_cp;
using namespace gumo_test;

namespace {

// Answers the code buttons from a fixed choice and remembers what each
// picker started on.
class FakeBooks : public TCodeBooks {
public:
    // The button and the code the picker starts on are recorded before deciding; an empty choice
    // cancels and leaves Code unchanged.
    bool Pick(CodeButton Button, std::string& Code) override {
        asked.push_back({Button, Code});
        if (choice.empty()) return false;
        Code = choice;
        return true;
    }
    std::string choice;
    std::vector<std::pair<CodeButton, std::string>> asked;
};

class PeriodDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    void TearDown() override {
        expectEveryBoxAnswered();
    }

    // Types the dates into a dialog and runs its check.
    bool check(TFormSimple& f, const std::string& start, const std::string& finish) {
        f.EditStart->setText(start);
        f.EditFinish->setText(finish);
        // The check reads the texts just typed into both edits.
        return f.DatesCheck();
    }

    FakeBooks books;
};

}  // namespace

TEST(PeriodDates, ShownAndStored) {
    // "20201301" is still cut into "01.13.2020"; seven characters give an empty text; "abcdefgh"
    // shows that the cut is a plain rearrangement.
    struct Case {
        const char *stored, *shown;
    } shown[] = {{"20200229", "29.02.2020"}, {"20201301", "01.13.2020"}, {"", ""}, {"2020011", ""}, {"abcdefgh", "gh.ef.abcd"}};
    for (const Case& c : shown) EXPECT_EQ(PeriodDateShown(c.stored), c.shown) << c.stored;
    // " 01/03/2020 " is trimmed to ten characters and its slashes are accepted; "1.2.2020" has
    // eight characters and gives an empty text; "32.01.2020" is no date but has ten characters, so
    // it becomes "20200132".
    struct Back {
        const char *shown, *stored;
    } back[] = {{"29.02.2020", "20200229"}, {" 01/03/2020 ", "20200301"}, {"", ""}, {"1.2.2020", ""},
                {"32.01.2020", "20200132"}};
    for (const Back& c : back) EXPECT_EQ(PeriodDateStored(c.shown), c.stored) << c.shown;
}

TEST_F(PeriodDialogTest, DateCheck) {
    // The start is checked first, so a bad start is refused whatever the end is. An empty end is
    // the only refusal the user may overrule with Оставить так. A start after the end puts the
    // focus back on the start, and equal dates pass.
    struct Case {
        const char *start, *finish;
        const char* box;     // the text the box shows, or null for none
        const char* answer;  // the button pressed
        bool saved;
        const char* focus;  // where the focus goes after a refusal
    } cases[] = {
        {"", "31.12.2020", "Дата начала периода указана неверно!", "Вернуться", false, "EditStart"},
        {"32.01.2020", "", "Дата начала периода указана неверно!", "Вернуться", false, "EditStart"},
        {"01.01.2020", "31.02.2020", "Дата конца периода указана неверно!", "Вернуться", false, "EditFinish"},
        {"01.01.2020", "", "Дата конца периода не указана!", "Вернуться", false, "EditFinish"},
        {"01.01.2020", "", "Дата конца периода не указана!", "Оставить так", true, nullptr},
        {"02.01.2020", "01.01.2020", "Дата начала периода больше даты конца!", "Вернуться", false, "EditStart"},
        {"01.01.2020", "01.01.2020", nullptr, nullptr, true, nullptr},
        {"31.12.2019", "01.01.2020", nullptr, nullptr, true, nullptr},
    };
    for (const Case& c : cases) {
        TFormSimple f;
        f.show();
        // Putting the focus on OK first makes the focus change to an edit prove that the refusal
        // moved it.
        f.BitBtnOK->setFocus();
        SeenBox seen;
        // An answer is queued only when a box is expected; the UTF-8 literals are converted to
        // cp1251, the encoding of the box texts.
        if (c.box) answerBox(om::utf8ToCp1251(c.answer), &seen);
        EXPECT_EQ(check(f, c.start, c.finish), c.saved) << c.start << " - " << c.finish;
        if (c.box) {
            EXPECT_EQ(seen.caption, "Ошибка!"_cp);
            EXPECT_EQ(seen.text, "\r" + om::utf8ToCp1251(c.box) + "\r") << c.start << " - " << c.finish;
        }
        if (c.focus) {
            EXPECT_EQ(f.activeControl()->name(), c.focus) << c.start << " - " << c.finish;
        }
        f.hide();
    }
}

TEST_F(PeriodDialogTest, ClosingTheOpenEndBoxDoesNotKeepTheOpenEnd) {
    TFormSimple f;
    ui::testing::onModal([](ui::Form& box) {
        // Closing the box without pressing a button counts as not keeping the open end.
        ui::testing::closeBox(box);
        return ui::mrNone;
    });
    EXPECT_FALSE(check(f, "01.01.2020", ""));
}

TEST_F(PeriodDialogTest, WeekdayLabelsFollowTheDates) {
    TFormSimple f;
    EXPECT_EQ(f.LabelStartInfo->caption(), "ДД.ММ.ГГГГ"_cp);
    // A full date shows its weekday; with nine characters the placeholder comes back.
    f.EditStart->setText("01.01.2020");
    EXPECT_EQ(f.LabelStartInfo->caption(), "Среда"_cp);
    f.EditStart->setText("01.01.202");
    EXPECT_EQ(f.LabelStartInfo->caption(), "ДД.ММ.ГГГГ"_cp);
}

TEST_F(PeriodDialogTest, KeyFilters) {
    TFormMain f(nullptr, books);
    f.show();
    // EditStart drops letters and turns a comma into a dot; EditSt_M keeps only digits; in
    // EditVys_St the comma becomes a dot and "1,257" ends as "1.25"; EditVys_Kod keeps digits and
    // the dash.
    struct Case {
        ui::Edit* edit;
        const char* typed;
        const char* kept;
    } cases[] = {{f.EditStart, "1a2,03x", "12.03"}, {f.EditSt_M, "1-2x3", "123"}, {f.EditVys_St, "1,257", "1.25"},
                 {f.EditVys_Kod, "23200000-1754", "23200000-1754"}};
    for (const Case& c : cases) {
        ui::testing::focus(*c.edit);
        ui::testing::type(f, c.typed);
        EXPECT_EQ(c.edit->text(), c.kept) << c.edit->name();
    }
    f.hide();
}

TEST_F(PeriodDialogTest, SavedValuesGoBackIntoEveryBuffer) {
    TFormMain f(nullptr, books);
    ui::testing::onModal([](ui::Form& form) {
        auto& d = static_cast<TFormMain&>(form);
        // "20200110" is shown as "10.01.2020"; the end typed with slashes is stored as "20210201",
        // and EditSt_M writes buffer 5, the only other buffer that changes.
        EXPECT_EQ(d.activeControl(), d.EditStart);
        EXPECT_EQ(d.EditStart->text(), "10.01.2020");
        EXPECT_EQ(d.LabelStartInfo->caption(), "Пятница"_cp);
        EXPECT_EQ(d.EditVys_Kod->text(), "23200000-1754");
        d.EditFinish->setText("01/02/2021");
        d.EditSt_M->setText("7");
        EXPECT_TRUE(ui::testing::press(form, "Сохранить"_cp));
        return ui::mrNone;
    });
    Buffers b(kPeriod);
    ASSERT_TRUE(PeriodDialogRun(f, b.pointers()));
    std::vector<std::string> expected = kPeriod;
    expected[1] = "20210201";
    expected[5] = "7";
    for (std::size_t k = 0; k < kPeriodValues; ++k) EXPECT_EQ(b.at(k), expected[k]) << k;
}

TEST_F(PeriodDialogTest, AnOpenEndIsSavedEmptyAfterOstavitTak) {
    TFormMain f(nullptr, books);
    ui::testing::onModal([](ui::Form& form) {
        EXPECT_EQ(static_cast<TFormMain&>(form).EditFinish->text(), "");
        ui::testing::press(form, "Сохранить"_cp);
        return ui::mrNone;
    });
    answerBoxExpect("Ошибка!"_cp, "\rДата конца периода не указана!\r"_cp, "Оставить так"_cp);
    // Two values are given, so the other buffers start empty; the emptied end is saved as an empty
    // buffer.
    Buffers b({"20200110", ""});
    ASSERT_TRUE(PeriodDialogRun(f, b.pointers()));
    EXPECT_EQ(b.at(0), "20200110");
    EXPECT_EQ(b.at(1), "");
}

TEST_F(PeriodDialogTest, ANonDateIsShownCutAndRefused) {
    TFormMain f(nullptr, books);
    ui::testing::onModal([](ui::Form& form) {
        // The non-date is shown cut. Saving is refused and the modal result stays mrNone; Отменить
        // then closes the dialog, so the run answers false.
        EXPECT_EQ(static_cast<TFormMain&>(form).EditStart->text(), "01.13.2020");
        ui::testing::press(form, "Сохранить"_cp);
        EXPECT_EQ(form.modalResult(), ui::mrNone);
        ui::testing::press(form, "Отменить"_cp);
        return ui::mrNone;
    });
    answerBoxExpect("Ошибка!"_cp, "\rДата начала периода указана неверно!\r"_cp, "Вернуться"_cp);
    Buffers b({"20201301", "20201231"});
    EXPECT_FALSE(PeriodDialogRun(f, b.pointers()));
}

TEST_F(PeriodDialogTest, CancelLeavesEveryBufferAsItWas) {
    TFormMain f(nullptr, books);
    ui::testing::onModal([](ui::Form& form) {
        static_cast<TFormMain&>(form).EditVys_Kod->setText("changed");
        // Escape cancels; the whole byte blocks are compared, the '#' fill included, after
        // "changed" was typed.
        ui::testing::key(form, ui::VK_ESCAPE);
        return ui::mrNone;
    });
    Buffers b(kPeriod);
    Buffers before(kPeriod);
    EXPECT_FALSE(PeriodDialogRun(f, b.pointers()));
    EXPECT_EQ(std::memcmp(b.bytes, before.bytes, sizeof b.bytes), 0);
}

TEST_F(PeriodDialogTest, DatesOnlyDialogWritesOnlyTheDates) {
    TFormSimple f;
    ui::testing::onModal([](ui::Form& form) {
        static_cast<TFormSimple&>(form).EditStart->setText("05.05.2020");
        // Return presses OK; only buffers 0 and 1 may change, and the end keeps kPeriod's value.
        ui::testing::key(form, ui::VK_RETURN);  // the default button
        return ui::mrNone;
    });
    Buffers b(kPeriod);
    Buffers before(kPeriod);
    ASSERT_TRUE(PeriodDialogRun(f, b.pointers()));
    EXPECT_EQ(b.at(0), "20200505");
    EXPECT_EQ(b.at(1), "20201231");
    EXPECT_EQ(std::memcmp(b.bytes[2], before.bytes[2], sizeof b.bytes - 2 * sizeof b.bytes[0]), 0);
}

TEST_F(PeriodDialogTest, CodeButtonsStartOnTheCodeAndWriteTheChoiceBack) {
    TFormMain f(nullptr, books);
    f.show();
    // The nine values given leave the remaining entries of the array empty; buffers 2 and 8 fill
    // EditTer and EditVys.
    f.ValuesSet({"20200110", "", "РКС"_cp, "", "", "", "", "", "27-ПД"_cp});
    struct Case {
        CodeButton button;
        ui::Button* control;
        ui::Edit* edit;
        ui::WinControl* next;
    } cases[] = {{CodeButton::Ter, f.ButtonTer, f.EditTer, f.ButtonWork},
                 {CodeButton::Work, f.ButtonWork, f.EditWork, f.ButtonStav},
                 {CodeButton::Stav, f.ButtonStav, f.EditStav, f.EditSt_M},
                 {CodeButton::StPr, f.ButtonSt_Pr, f.EditSt_Pr, f.ButtonVys},
                 {CodeButton::Vys, f.ButtonVys, f.EditVys, f.EditVys_M}};
    // For each button, a cancelled pick keeps the text and the focus; a chosen pick writes NEW and
    // moves the focus on; the clear button indexed by the CodeButton value empties the edit.
    for (const Case& c : cases) {
        const std::string before = c.edit->text();
        books.asked.clear();
        books.choice = "";
        ui::testing::focus(*c.control);
        ASSERT_TRUE(ui::testing::click(*c.control));
        ASSERT_EQ(books.asked.size(), 1u);
        EXPECT_EQ(books.asked[0].first, c.button);
        EXPECT_EQ(books.asked[0].second, before);
        EXPECT_EQ(c.edit->text(), before);  // nothing chosen
        EXPECT_EQ(f.activeControl(), c.control);

        books.choice = "NEW";
        ASSERT_TRUE(ui::testing::click(*c.control));
        EXPECT_EQ(c.edit->text(), "NEW");
        EXPECT_EQ(f.activeControl(), c.next);
        ASSERT_TRUE(ui::testing::click(*f.ClearButtons[static_cast<std::size_t>(c.button)]));
        EXPECT_EQ(c.edit->text(), "");
    }
    f.hide();
}
