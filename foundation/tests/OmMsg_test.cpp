/*
 * Tests the modal message routines, including the timed retry/abort box, the InfoShow and InfoAsk
 * list windows, and TextWrap, all run on a headless UI with a virtual clock. A test either
 * installs an onModal handler, which runs inside the modal loop to inspect and drive the form, or
 * queues an answerBox answer that presses a button by caption. The fixture resets these hooks
 * before and after each test and fails if a queued answer was left over or a box opened with
 * nothing to answer it. Each BoxCase pairs a routine with its visible buttons and the results it
 * must return.
 */
#include "prompt/OmMsg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "dialogs/FormOmInfo.h"
#include "dialogs/FormOmMsg.h"
#include "text/cp1251.h"

using namespace om;

namespace {

const std::string kCaption = "Ошибка открытия"_cp;
const std::string kText = "Файл занят другим пользователем"_cp;
// The '&' marks an accelerator; it is stripped before a button is answered by its caption.
const std::string kFirst = "&Повтор"_cp;
const std::string kSecond = "Отмена"_cp;

class OmMsgTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    void TearDown() override {
        // A queued answer that no box consumed means a routine showed fewer boxes than expected.
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }
};

// Casts the modal form to the message box; if the form is another kind, the failure names its
// class.
TFormOmMsg& box(ui::Form& f) {
    auto* b = dynamic_cast<TFormOmMsg*>(&f);
    EXPECT_NE(b, nullptr) << f.className();
    return *b;
}

// The names of the box's visible buttons, left to right.
std::vector<std::string> shownButtons(const TFormOmMsg& b) {
    std::vector<std::string> out;
    for (const std::string& caption : seeBox(b).buttons)
        out.push_back(ui::testing::findButton(b, caption)->name());
    return out;
}

struct BoxCase {
    const char* routine;
    std::function<int()> show;
    std::vector<std::string> buttons;  // left to right
    // One expected result for each button in buttons, in the same order.
    std::vector<int> results;          // of a click on each
    int enter;
    int esc;
};

// clang-format off
const std::vector<BoxCase> kBoxes = {
    {"MessageOK", [] { return MessageOK(kCaption, kText, kFirst); },
     {"OKButton"}, {1}, 1, 1},
    {"MessageOKTextLast", [] { return MessageOKTextLast(kCaption, kFirst, kText); },
     {"OKButton"}, {1}, 1, 1},
    {"MessageCancel", [] { return MessageCancel(kCaption, kText, kFirst); },
     {"CancelButton"}, {2}, 2, 2},
    {"MessageCancelTextLast", [] { return MessageCancelTextLast(kCaption, kFirst, kText); },
     {"CancelButton"}, {2}, 2, 2},
    {"MessageOKCancel", [] { return MessageOKCancel(kCaption, kText, kFirst, kSecond); },
     {"OK2Button", "Cancel2Button"}, {1, 2}, 1, 2},
    {"MessageOKCancelTextLast", [] { return MessageOKCancelTextLast(kCaption, kFirst, kSecond, kText); },
     {"OK2Button", "Cancel2Button"}, {1, 2}, 1, 2},
    {"MessageYesNo", [] { return MessageYesNo(kCaption, kText, kFirst, kSecond); },
     {"YesButton", "NoButton"}, {6, 7}, 6, 7},
    {"MessageRetryAbort", [] { return MessageRetryAbort(kCaption, kText, kFirst, kSecond); },
     {"RetryButton", "AbortButton"}, {4, 3}, 4, 3},
    {"MessageRetryAbortTimed", [] { return MessageRetryAbortTimed(kCaption, kText, kFirst, kSecond, 2000, 4); },
     {"RetryButton", "AbortButton"}, {4, 3}, 4, 3},
};
// clang-format on

// Title, text, captions, the fixed layout and the focus of a box with one
// line of text (13 pixels headless) on the 1024 x 768 screen.
void expectArranged(TFormOmMsg& b, const BoxCase& c) {
    EXPECT_EQ(b.caption(), kCaption);
    EXPECT_EQ(b.Label1->caption(), kText);
    EXPECT_EQ(shownButtons(b), c.buttons);
    EXPECT_EQ(b.borderStyle(), ui::bsDialog);
    EXPECT_EQ(b.clientWidth(), 360);
    EXPECT_EQ(b.Label1->boundsRect(), ui::Rect::bounds(0, 0, 360, 13));
    // Buttons are 120 wide in a 360-wide client area. One button is centred at (360 - 120) / 2 =
    // 120; two leave 40-pixel gaps: 40, 40 + 120 + 40 = 200, and 40 to the right edge.
    const std::vector<int> lefts = c.buttons.size() == 1 ? std::vector<int>{120} : std::vector<int>{40, 200};
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
        auto* button = dynamic_cast<ui::GlyphButton*>(b.findComponent(c.buttons[i]));
        // Button top is 21, the 13-pixel text plus an 8-pixel gap.
        EXPECT_EQ(button->boundsRect(), ui::Rect::bounds(lefts[i], 21, 120, 26)) << c.buttons[i];
        EXPECT_EQ(button->caption(), i == 0 ? kFirst : kSecond);
        EXPECT_TRUE(button->enabled());
    }
    // Button top 21, plus the 26-pixel button height, plus an 8-pixel margin below.
    EXPECT_EQ(b.clientHeight(), 21 + 26 + 8);
    EXPECT_EQ(b.left(), (1024 - b.width()) / 2);
    EXPECT_EQ(b.top(), (768 - b.height()) / 2);
    // The first button holds the focus, so Enter presses it unless the focus moves.
    EXPECT_EQ(b.activeControl(), b.findComponent(c.buttons[0]));
}

TEST_F(OmMsgTest, EachRoutineShowsItsButtonsAndAnswersEnterAndEsc) {
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.routine);
        ui::testing::onModal([&](ui::Form& f) {
            expectArranged(box(f), c);
            ui::testing::key(f, ui::VK_RETURN);
            // The key press sets the result; returning mrNone leaves that result as the routine's
            // answer.
            return ui::mrNone;
        });
        EXPECT_EQ(c.show(), c.enter);
        ui::testing::onModal([](ui::Form& f) {
            ui::testing::key(f, ui::VK_ESCAPE);
            return ui::mrNone;
        });
        EXPECT_EQ(c.show(), c.esc);
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            // Answered by the caption without its accelerator mark.
            answerBox(ui::stripAccelerator(i == 0 ? kFirst : kSecond));
            EXPECT_EQ(c.show(), c.results[i]);
        }
        ui::testing::onModal([](ui::Form& f) {
            ui::testing::closeBox(f);
            return ui::mrNone;
        });
        // Closing the window returns 2 for every routine, even one whose only button is OK.
        EXPECT_EQ(c.show(), 2);
    }
}

TEST_F(OmMsgTest, EnterPressesTheFocusedButton) {
    ui::testing::onModal([](ui::Form& f) {
        auto& b = box(f);
        // Tab moves the focus from Retry to Abort, so Enter then answers 3 instead of 4.
        ui::testing::key(f, ui::VK_TAB);
        EXPECT_EQ(b.activeControl(), b.AbortButton);
        ui::testing::key(f, ui::VK_RETURN);
        return ui::mrNone;
    });
    EXPECT_EQ(MessageRetryAbort(kCaption, kText, kFirst, kSecond), 3);
}

TEST_F(OmMsgTest, EmptyButtonCaptionStillClosesTheBox) {
    SeenBox seen;
    answerBox("", &seen);
    // A button with an empty caption is still found by that caption and closes the box with 1.
    EXPECT_EQ(MessageOK(kCaption, kText, ""), 1);
    EXPECT_EQ(seen.buttons, std::vector<std::string>{""});
}

TEST_F(OmMsgTest, ButtonsOfAnotherArrangementAnswerNothing) {
    ui::testing::onModal([](ui::Form& f) {
        auto& b = box(f);
        for (ui::GlyphButton* hidden :
             {b.OKButton, b.CancelButton, b.OK2Button, b.Cancel2Button, b.RetryButton, b.AbortButton}) {
            EXPECT_FALSE(hidden->visible());
            EXPECT_FALSE(hidden->enabled());
            EXPECT_EQ(hidden->caption(), "");
        }
        // The timer is off in any box but the timed one.
        EXPECT_FALSE(b.TimerMsg->enabled());
        return ui::mrNone;
    });
    answerBox("Нет"_cp);
    EXPECT_EQ(MessageYesNo(kCaption, kText, "Да"_cp, "Нет"_cp), 7);
}

TEST_F(OmMsgTest, ArgumentOrderOfTheTextLastRoutines) {
    answerBoxExpect("Сохранение"_cp, "Записать?"_cp, "Записать"_cp);
    EXPECT_EQ(MessageOKCancelTextLast("Сохранение"_cp, "Записать"_cp, "Не записывать"_cp, "Записать?"_cp), 1);
    SeenBox seen;
    answerBox("Понятно"_cp, &seen);
    // The text is passed last here; its "\r" line break reaches the box unchanged.
    EXPECT_EQ(MessageOKTextLast("Справка"_cp, "Понятно"_cp, "Строка 1\rСтрока 2"_cp), 1);
    EXPECT_EQ(seen.caption, "Справка"_cp);
    EXPECT_EQ(seen.text, "Строка 1\rСтрока 2"_cp);
}

TEST_F(OmMsgTest, ButtonsMoveDownWithTheHeightOfTheText) {
    // At 6 pixels a character, 150 characters are 900 pixels and wrap into 3 lines of at most 60
    // characters in the 360-pixel label.
    const std::string longLine(150, 'x');  // 6 pixels a character: 3 lines in 360
    for (auto [text, lines] : std::vector<std::pair<std::string, int>>{
             {"", 1}, {"один\rдва\rтри"_cp, 3}, {longLine, 3}, {"Начало\r" + longLine, 4}}) {
        ui::testing::onModal([&, lines = lines](ui::Form& f) {
            auto& b = box(f);
            EXPECT_EQ(b.Label1->height(), 13 * lines);
            // Buttons sit 8 pixels below the text, and the client height adds the 26-pixel button
            // and an 8-pixel margin.
            const int top = 13 * lines + 8;
            EXPECT_EQ(b.RetryButton->top(), top);
            EXPECT_EQ(b.AbortButton->top(), top);
            EXPECT_EQ(b.clientHeight(), top + 26 + 8);
            return ui::mrAbort;
        });
        EXPECT_EQ(MessageRetryAbort(kCaption, text, kFirst, kSecond), 3);
    }
}

TEST_F(OmMsgTest, CentredWithTruncatingDivision) {
    // A screen smaller than the box, so the centring offsets come out negative.
    ui::testing::setScreenSize({301, 61});
    ui::testing::onModal([](ui::Form& f) {
        // Client area 360 x 55 plus the window frame.
        EXPECT_EQ(f.width(), 368);
        EXPECT_EQ(f.height(), 85);
        // C++ division truncates toward zero, so -67 / 2 gives -33, not -34.
        EXPECT_EQ(f.left(), -33);  // (301 - 368) / 2
        EXPECT_EQ(f.top(), -12);   // (61 - 85) / 2
        return ui::mrOk;
    });
    EXPECT_EQ(MessageOK(kCaption, kText, kFirst), 1);
}

TEST_F(OmMsgTest, TimedBoxPressesRetryWhenTheIntervalPasses) {
    ui::testing::onModal([](ui::Form& f) {
        // At 1999 ms nothing has happened; the tick at 2000 presses Retry and the routine returns
        // the timeout result, 4.
        ui::testing::advance(1999);
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        ui::testing::advance(1);
        EXPECT_EQ(f.modalResult(), ui::mrRetry);
        return ui::mrNone;
    });
    EXPECT_EQ(MessageRetryAbortTimed(kCaption, kText, kFirst, kSecond, 2000, 4), 4);
    // The virtual clock has advanced exactly to the interval.
    EXPECT_EQ(ui::testing::now(), 2000);

    // Lets the timer answer the next box, which moves the clock on by that box's 3000 ms interval
    // to 5000.
    answerBoxByTimer();
    EXPECT_EQ(MessageRetryAbortTimed(kCaption, kText, kFirst, kSecond, 3000, 4), 4);
    EXPECT_EQ(ui::testing::now(), 5000);
}

TEST_F(OmMsgTest, TimedBoxGivesTheUsersAnswerWhenAnsweredFirst) {
    ui::testing::onModal([](ui::Form& f) {
        ui::testing::advance(1500);
        EXPECT_TRUE(ui::testing::press(f, "Отмена"_cp));
        return ui::mrNone;
    });
    EXPECT_EQ(MessageRetryAbortTimed(kCaption, kText, kFirst, kSecond, 2000, 4), 3);
    // Advancing the clock after the box has closed must not fire a stale timer into the next box.
    ui::testing::advance(10000);  // the box and its timer are gone

    ui::testing::onModal([](ui::Form& f) {
        ui::testing::key(f, ui::VK_ESCAPE);
        return ui::mrNone;
    });
    EXPECT_EQ(MessageRetryAbortTimed(kCaption, kText, kFirst, kSecond, 2000, 4), 3);
}

// A timeout result of 0 still runs the timer, but its single firing neither closes the box nor
// restarts it.
TEST_F(OmMsgTest, TimedBoxWithResultZeroWaitsForTheUser) {
    ui::testing::onModal([](ui::Form& f) {
        auto& b = box(f);
        EXPECT_TRUE(b.TimerMsg->running());
        ui::testing::advance(60000);
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        EXPECT_FALSE(b.TimerMsg->enabled());  // fired once, then stopped
        return ui::mrNone;
    });
    answerBox("Повтор"_cp);
    EXPECT_EQ(MessageRetryAbortTimed(kCaption, kText, kFirst, kSecond, 2000, 0), 4);
}

TEST_F(OmMsgTest, TimerRunsOnlyInTheTimedBox) {
    ui::testing::onModal([](ui::Form& f) {
        EXPECT_FALSE(box(f).TimerMsg->enabled());
        ui::testing::advance(60000);
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        // A non-none result returned by the handler closes the box with that result, here Retry,
        // 4.
        return ui::mrRetry;
    });
    EXPECT_EQ(MessageRetryAbort(kCaption, kText, kFirst, kSecond), 4);
}

TEST_F(OmMsgTest, InfoShowListsTheLinesWithOneButton) {
    ui::testing::onModal([](ui::Form& f) {
        auto* info = dynamic_cast<TFormOmInfo*>(&f);
        EXPECT_NE(info, nullptr);
        EXPECT_EQ(info->caption(), "Результаты проверки"_cp);
        EXPECT_EQ(info->MemoMain->lines().list(),
                  (std::vector<std::string>{"Строка 1"_cp, "", "Строка 3"_cp}));
        // InfoShow shows only the cancel-side button, with the given caption.
        EXPECT_FALSE(info->BitBtnOK->visible());
        EXPECT_FALSE(info->BitBtnOK->enabled());
        EXPECT_EQ(info->BitBtnCancel->caption(), "Закрыть"_cp);
        EXPECT_EQ(info->MemoMain->lines().size(), 3);
        // The sole visible button is the default, so Enter yields mrCancel, the same as Esc.
        ui::testing::key(f, ui::VK_RETURN);  // the only button is the default one
        EXPECT_EQ(f.modalResult(), ui::mrCancel);
        return ui::mrNone;
    });
    InfoShow("Результаты проверки"_cp, "Закрыть"_cp, {"Строка 1"_cp, "", "Строка 3"_cp});

    SeenBox seen;
    answerBox("Закрыть"_cp, &seen);
    InfoShow("Пусто"_cp, "Закрыть"_cp, {});
    // An empty list of lines gives the box an empty text.
    EXPECT_EQ(seen.text, "");
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"Закрыть"_cp});
}

TEST_F(OmMsgTest, InfoAskAnswers) {
    const std::vector<std::string> lines{"Нет кода"_cp};
    // The first caption answers 1 and the second answers 2; Enter and Esc pick the same results,
    // and closing the window gives 2.
    auto ask = [&] { return InfoAsk("Импорт"_cp, "Продолжить"_cp, "Прервать"_cp, lines); };
    answerBox("Продолжить"_cp);
    EXPECT_EQ(ask(), 1);
    answerBox("Прервать"_cp);
    EXPECT_EQ(ask(), 2);
    for (auto [key, result] : std::vector<std::pair<ui::Key, int>>{{ui::VK_RETURN, 1}, {ui::VK_ESCAPE, 2}}) {
        ui::testing::onModal([key = key](ui::Form& f) {
            ui::testing::key(f, key);
            return ui::mrNone;
        });
        EXPECT_EQ(ask(), result);
    }
    ui::testing::onModal([](ui::Form& f) {
        ui::testing::closeBox(f);
        return ui::mrNone;
    });
    EXPECT_EQ(ask(), 2);
}

TEST_F(OmMsgTest, InfoWindowLayout) {
    ui::testing::onModal([](ui::Form& f) {
        auto& info = dynamic_cast<TFormOmInfo&>(f);
        EXPECT_EQ(info.borderStyle(), ui::bsSizeable);
        EXPECT_EQ(info.width(), 480);
        EXPECT_EQ(info.height(), 300);
        EXPECT_EQ(info.left(), (1024 - 480) / 2);
        EXPECT_EQ(info.top(), (768 - 300) / 2);
        EXPECT_TRUE(info.MemoMain->readOnly());
        EXPECT_FALSE(info.MemoMain->wantReturns());
        EXPECT_EQ(info.MemoMain->scrollBars(), ui::ssBoth);
        EXPECT_EQ(info.PanelBottom->height(), 33);
        EXPECT_EQ(info.PanelBottom->top() + 33, info.StatusBarOm->top());
        EXPECT_EQ(info.MemoMain->top() + info.MemoMain->height(), info.PanelBottom->top());
        EXPECT_EQ(info.BitBtnOK->boundsRect(), ui::Rect::bounds(8, 4, 120, 25));

        // The starting size is also the minimum size.
        EXPECT_EQ(info.constraints(), (ui::Constraints{.minWidth = 480, .minHeight = 300}));
        // The cancel button's distance from the panel's right edge must survive a resize, while OK
        // stays pinned 8 pixels from the left.
        const int gap = info.PanelBottom->width() - info.BitBtnCancel->left();
        info.userResized(700, 400);
        EXPECT_EQ(info.PanelBottom->width() - info.BitBtnCancel->left(), gap);
        EXPECT_EQ(info.BitBtnOK->left(), 8);
        return ui::mrOk;
    });
    // Returning mrOk from the handler makes InfoAsk answer 1.
    EXPECT_EQ(InfoAsk("Импорт"_cp, "Да"_cp, "Нет"_cp, {}), 1);
}

TEST(TextWrapTest, Cases) {
    struct Case {
        std::string text;
        int width;
        std::string expected;
    };
    // Breaks go after a blank, so the blank ends the line it closes. A run longer than the width
    // is cut at the width, and width 0 disables wrapping. "aaa bbb " is 8 characters, and adding
    // "cc" would pass 10, so the first break comes there. "aaaaaaaaa " fills exactly 10 characters
    // and still fits.
    const CharSet blank(" ");
    for (const Case& c : std::vector<Case>{
             {"aaa bbb cc dddd eee ff gg", 10, "aaa bbb |cc dddd |eee ff gg"},
             {"abcdefghijklmnopqrstuvwxy", 10, "abcdefghij|klmnopqrst|uvwxy"},
             {"aaaaaaaaa bbbbbbbbb", 10, "aaaaaaaaa |bbbbbbbbb"},
             {"short", 10, "short"},
             {"", 10, ""},
             {"a b", 1, "a| |b"},
             {"whole text", 0, "whole text"},
         }) {
        EXPECT_EQ(TextWrap(c.text, c.width, blank, "|"), c.expected) << c.text << " / " << c.width;
    }
    // Any character of the given set can end a line, and the line separator may be "\r".
    EXPECT_EQ(TextWrap("один,два,три"_cp, 9, CharSet(",;"), "\r"), "один,два,\rтри"_cp);
}

}  // namespace
