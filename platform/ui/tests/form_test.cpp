/*
 * Tests the forms model through the headless test helpers: modal answers, keyboard handling,
 * focus, timers on the virtual clock, message pumps, owner drawing, window placement and a loaded
 * module. Each test runs between two resets of the helpers. The fixture fails any test that leaves
 * a queued answer unused. Most tests build a sample form, queue one answer per modal showing with
 * onModal, and check what showModal returns and what the answers saw.
 */
#include "printers.h"
#include "sample_form.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <thread>

using namespace om;
namespace t = ui::testing;

namespace {

class FormTest : public ::testing::Test {
protected:
    // Resetting here keeps a previous test's clock, screen size or answers from reaching this one.
    void SetUp() override { t::reset(); }
    void TearDown() override {
        // A leftover answer means a modal form the test counted on opened fewer times than
        // expected.
        EXPECT_EQ(t::pendingAnswers(), 0);
        t::reset();
    }
};

// Forwards its argument, so FindComponentByName can compare the address of the Form reference that
// form() leads to.
ui::Form& formOf(ui::Form& f) { return f; }

}  // namespace

TEST_F(FormTest, ButtonWithModalResultClosesTheForm) {
    sample::SampleForm form;
    t::onModal([](ui::Form& f) {
        EXPECT_TRUE(f.visible());
        EXPECT_TRUE(t::press(f, "Принять"_cp));
        // mrNone leaves the result to the pressed button, whose modal result closes and hides the
        // form.
        return ui::mrNone;
    });
    EXPECT_EQ(form.showModal(), ui::mrOk);
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(t::unanswered().empty());
}

TEST_F(FormTest, CloseBoxGivesCancel) {
    sample::SampleForm form;
    t::onModal([](ui::Form& f) {
        t::closeBox(f);
        return ui::mrNone;
    });
    EXPECT_EQ(form.showModal(), ui::mrCancel);
}

TEST_F(FormTest, EnterAndEscPressDefaultAndCancelButtons) {
    struct Case {
        ui::Key key;
        bool focusCancel;
        int expected;
    };
    // Enter on an edit presses the default button and Esc the cancel button. Enter with the cancel
    // button focused presses that focused button instead.
    for (Case c : {Case{ui::VK_RETURN, false, ui::mrOk}, Case{ui::VK_ESCAPE, false, ui::mrCancel},
                   Case{ui::VK_RETURN, true, ui::mrCancel}}) {
        sample::SampleForm form;
        // c is captured by reference; the answer runs inside showModal while c is still alive.
        t::onModal([&](ui::Form& f) {
            auto& s = static_cast<sample::SampleForm&>(f);
            if (c.focusCancel) {
                EXPECT_TRUE(t::focus(*s.BitBtnCancel));
            }
            t::key(f, c.key);
            return ui::mrNone;
        });
        EXPECT_EQ(form.showModal(), c.expected) << c.key;
    }
}

// The default role follows the focus among the buttons, as Enter does: a
// focused button shows it; while no button has the focus the default button
// does.
TEST_F(FormTest, FocusedButtonShowsTheDefaultRole) {
    sample::SampleForm form;
    t::onModal([](ui::Form& f) {
        auto& s = static_cast<sample::SampleForm&>(f);
        // The first member is the OK button's showsDefault, the second the Cancel button's.
        auto shown = [&] { return std::pair{s.BitBtnOK->showsDefault(), s.BitBtnCancel->showsDefault()}; };
        EXPECT_TRUE(t::focus(*s.EditName));
        EXPECT_EQ(shown(), (std::pair{true, false}));
        EXPECT_TRUE(t::focus(*s.BitBtnCancel));
        EXPECT_EQ(shown(), (std::pair{false, true}));
        EXPECT_TRUE(s.BitBtnOK->isDefault());  // the role itself stays
        EXPECT_TRUE(t::focus(*s.EditSum));
        EXPECT_EQ(shown(), (std::pair{true, false}));
        return ui::mrCancel;
    });
    form.showModal();
}

// A window that only bridges a wait hears of every modal form before it
// shows, whoever opens it.
TEST_F(FormTest, ModalStartIsHeardBeforeTheFormShows) {
    // The handler records whether the form is visible at the moment it hears of it; the
    // expectation is that it is not yet shown.
    ui::ApplicationEvents events(nullptr);
    std::vector<std::string> heard;
    events.onModalStart = [&](ui::Form& f) { heard.push_back(f.caption() + (f.visible() ? " shown" : " not shown")); };
    sample::SampleForm form;
    t::onModal([](ui::Form&) { return ui::mrCancel; });
    form.showModal();
    EXPECT_EQ(heard, std::vector<std::string>{"Проба окна"_cp + " not shown"});
}

TEST_F(FormTest, DisabledDefaultButtonIgnoresEnter) {
    sample::SampleForm form;
    form.BitBtnOK->setEnabled(false);
    t::onModal([](ui::Form& f) {
        t::key(f, ui::VK_RETURN);
        // Enter on a disabled default button sets no modal result, so the answer's mrAbort decides
        // the result.
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        return ui::mrAbort;
    });
    EXPECT_EQ(form.showModal(), ui::mrAbort);
}

TEST_F(FormTest, KeyPreviewSwallowsPlusAndMovesFocus) {
    sample::SampleForm form;
    t::onModal([](ui::Form& f) {
        auto& s = static_cast<sample::SampleForm&>(f);
        EXPECT_EQ(f.activeControl(), s.EditName);
        // The form's key preview takes "+" and moves the focus on, so only the letters reach
        // EditName, in upper case.
        t::type(f, "ab+");
        EXPECT_EQ(s.EditName->text(), "AB");  // upper-case input; "+" never arrives
        EXPECT_EQ(f.activeControl(), s.EditSum);
        t::key(f, ui::VK_F1 + 1);  // F2, taken by the form
        EXPECT_EQ(f.activeControl(), s.ListItems);
        return ui::mrOk;
    });
    form.showModal();
}

TEST_F(FormTest, KeyPressFilterReplacesAndDropsCharacters) {
    sample::SampleForm form;
    int changes = 0;
    form.EditSum->onChange = [&] { ++changes; };
    t::onModal([](ui::Form& f) {
        auto& s = static_cast<sample::SampleForm&>(f);
        EXPECT_TRUE(t::focus(*s.EditSum));
        // The expected text has the first comma arriving as a dot, while "x" and the second comma
        // are dropped. Backspace then removes the "7", and Home then Delete remove the "1". Only
        // real changes count: five typed characters, Backspace and Delete make 7.
        t::type(f, "12,5x,7");
        EXPECT_EQ(s.EditSum->text(), "12.57");
        t::key(f, ui::VK_BACK);
        t::key(f, ui::VK_HOME);
        t::key(f, ui::VK_DELETE);
        EXPECT_EQ(s.EditSum->text(), "2.5");
        return ui::mrOk;
    });
    form.showModal();
    EXPECT_EQ(changes, 7);
}

TEST_F(FormTest, TabCyclesThroughTabStopsInOrder) {
    sample::SampleForm form;
    std::vector<std::string> entered;
    for (ui::WinControl* c : form.tabOrderList()) {
        // c is captured by value for each handler; entered is shared by reference.
        c->onEnter = [&entered, c] { entered.push_back(c->name()); };
    }
    t::onModal([](ui::Form& f) {
        // ShiftState lists shift, ctrl and alt in that order, so {true, false, false} is
        // Shift+Tab.
        for (int i = 0; i < 5; ++i) t::key(f, ui::VK_TAB);
        t::key(f, ui::VK_TAB, {true, false, false});
        return ui::mrOk;
    });
    form.showModal();
    // EditName is entered when the form shows. Five Tabs then reach ListItems, and Shift+Tab goes
    // back to RadioOne.
    std::vector<std::string> want = {"EditName", "EditSum",   "CheckAgree", "ComboKind",
                                     "RadioOne", "ListItems", "RadioOne"};
    EXPECT_EQ(entered, want);
}

TEST_F(FormTest, AcceleratorOfLabelFocusesItsControl) {
    sample::SampleForm form;
    t::onModal([](ui::Form& f) {
        auto& s = static_cast<sample::SampleForm&>(f);
        t::focus(*s.ListItems);
        // dispatchKey is called directly with a character, since Alt with a letter gives no
        // character through key().
        t::key(f, 0, {false, false, true});  // Alt alone does nothing
        f.dispatchKey(0, {false, false, true}, "и"_cp[0], false);
        EXPECT_EQ(f.activeControl(), s.EditName);
        // The answer returns mrNone, so the mrOk comes from the button this accelerator presses.
        f.dispatchKey(0, {false, false, true}, "П"_cp[0], false);  // Alt+П: "&Принять"
        return ui::mrNone;
    });
    EXPECT_EQ(form.showModal(), ui::mrOk);
}

TEST_F(FormTest, PopupMenuShortCutRunsItsItem) {
    sample::SampleForm form;
    t::onModal([](ui::Form& f) {
        auto& s = static_cast<sample::SampleForm&>(f);
        t::type(f, "x");
        // Ctrl+7 is the popup item's shortcut and empties EditName. Once the item is disabled, the
        // same shortcut leaves the typed "Y" in place.
        t::key(f, '7', {false, true, false});
        EXPECT_EQ(s.EditName->text(), "");
        s.MenuClear->setEnabled(false);
        t::type(f, "y");
        t::key(f, '7', {false, true, false});
        EXPECT_EQ(s.EditName->text(), "Y");
        return ui::mrOk;
    });
    form.showModal();
}

TEST_F(FormTest, TimerRunsOnTheVirtualClock) {
    sample::SampleForm form;
    // The tick falls due first at 500 ms, and 1500 ms in all give three ticks. A disabled timer
    // gains nothing, and a re-enabled one waits a full interval from the moment it is enabled.
    t::advance(499);
    EXPECT_EQ(form.Gauge->progress(), 0);
    t::advance(1);
    EXPECT_EQ(form.Gauge->progress(), 1);
    t::advance(1000);
    EXPECT_EQ(form.Gauge->progress(), 3);
    form.TimerTick->setEnabled(false);
    t::advance(5000);
    EXPECT_EQ(form.Gauge->progress(), 3);
    form.TimerTick->setEnabled(true);  // counts again from now
    t::advance(499);
    EXPECT_EQ(form.Gauge->progress(), 3);
    t::advance(1);
    EXPECT_EQ(form.Gauge->progress(), 4);
}

TEST_F(FormTest, TimerClosesAModalFormWhileTheAnswerWaits) {
    ui::Form box;
    auto* timer = box.make<ui::Timer>("TimerMsg");
    timer->setInterval(2000);
    timer->onTimer = [&] {
        timer->setEnabled(false);
        box.setModalResult(ui::mrRetry);
    };
    // The first answer stops 1 ms short of the timer and returns mrNone, so the form stays open
    // and takes the second answer. That answer's 1 ms lets the timer set mrRetry, which ends
    // showModal.
    t::onModal([](ui::Form&) {
        t::advance(1999);
        return ui::mrNone;  // still open: the next answer waits on
    });
    t::onModal([](ui::Form& f) {
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        t::advance(1);
        return ui::mrNone;
    });
    EXPECT_EQ(box.showModal(), ui::mrRetry);
}

TEST_F(FormTest, MessagePumpLetsWaitingLoopsEnd) {
    ui::Form form;
    auto* timer = form.make<ui::Timer>("TimerBlend");
    timer->setInterval(100);
    // Each processMessages call moves the clock one pump step, 1 ms after reset(). Ten 100 ms
    // ticks therefore take 1000 calls and leave the clock at 1000.
    int ticks = 0;
    timer->onTimer = [&] { ++ticks; };
    while (ticks < 10) ui::application().processMessages();
    EXPECT_EQ(t::now(), 1000);
}

// The waiting form jumps to each timer as it falls due, and by the bound
// when none is due sooner.
TEST_F(FormTest, WaitingPumpSleepsUntilTheNextTimer) {
    ui::Form form;
    auto* timer = form.make<ui::Timer>("TimerBlend");
    timer->setInterval(100);
    int ticks = 0;
    timer->onTimer = [&] { ++ticks; };
    int waits = 0;
    // Each wait jumps to the next tick, 100 ms away and inside the 250 ms bound, so ten waits give
    // ten ticks. Once the timer is off, a wait moves the clock by the whole bound.
    for (; ticks < 10; ++waits) ui::application().waitMessages(250);
    EXPECT_EQ(waits, 10);
    EXPECT_EQ(t::now(), 1000);
    timer->setEnabled(false);
    ui::application().waitMessages(250);
    EXPECT_EQ(t::now(), 1250);
}

// A long loop lets the messages run by time: at most one pass (a step of the
// test clock) per interval, however many items, and one as soon as an
// interval has passed.
TEST_F(FormTest, PacedPumpLetsTheMessagesRunByTime) {
    const auto start = std::chrono::steady_clock::now();
    ui::PacedPump pump;
    int passes = 0;
    // pump() reports whether it ran a pass, and each pass moves the test clock one step. That is
    // why the clock equals the pass count. Real elapsed time over kEvery bounds the passes.
    for (int item = 0; item < 100000; ++item) passes += pump();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LE(passes, elapsed / ui::PacedPump::kEvery);
    EXPECT_EQ(t::now(), passes);
    std::this_thread::sleep_for(ui::PacedPump::kEvery);
    EXPECT_TRUE(pump());
    EXPECT_EQ(t::now(), passes + 1);
}

TEST_F(FormTest, NestedModalFormIsAnsweredInOrder) {
    sample::SampleForm form;
    std::vector<std::string> seen;
    t::onModal([&](ui::Form& f) {
        seen.push_back(f.className());
        // Pressing this button opens the nested form inside the first answer, and the second
        // queued answer serves it. The outer form stays open after the first answer, so the third
        // answer serves it again.
        EXPECT_TRUE(t::press(f, "Ещё..."_cp));
        EXPECT_EQ(f.modalResult(), ui::mrNone);  // the nested answer does not close the outer
        return ui::mrNone;
    });
    t::onModal([&](ui::Form& f) {
        seen.push_back(f.className());
        std::vector<std::string> texts = t::formTexts(f);
        EXPECT_EQ(texts, (std::vector<std::string>{"Вложенная форма"_cp, "Продолжить?"_cp, "Да"_cp, "Нет"_cp}));
        EXPECT_TRUE(t::press(f, "Нет"_cp));
        return ui::mrNone;
    });
    t::onModal([&](ui::Form& f) {
        seen.push_back(f.className());
        return ui::mrOk;
    });
    EXPECT_EQ(form.showModal(), ui::mrOk);
    // nestedResult holds what the nested form returned to the outer one: mrNo, from the second
    // answer's press.
    EXPECT_EQ(form.nestedResult, ui::mrNo);
    EXPECT_EQ(seen, (std::vector<std::string>{"SampleForm", "NestedForm", "SampleForm"}));
    // Activated when shown and again when the nested form closed.
    EXPECT_EQ(form.activations, 2);
}

TEST_F(FormTest, UnansweredModalFormIsClosedAndRecorded) {
    sample::NestedForm form(nullptr);
    // With no answer queued and none standing, the form is closed with mrCancel and recorded as
    // its class name and quoted caption.
    EXPECT_EQ(form.showModal(), ui::mrCancel);
    ASSERT_EQ(t::unanswered().size(), 1u);
    EXPECT_EQ(t::unanswered()[0], "NestedForm \"Вложенная форма\""_cp);
}

TEST_F(FormTest, StandingAnswerServesEveryForm) {
    // The standing answer serves every showing while the queue is empty. A plain Form has no such
    // button, so it gets mrAbort.
    t::onEveryModal([](ui::Form& f) { return t::findButton(f, "Да"_cp) ? ui::mrYes : ui::mrAbort; });
    sample::NestedForm a(nullptr);
    ui::Form b;
    EXPECT_EQ(a.showModal(), ui::mrYes);
    EXPECT_EQ(b.showModal(), ui::mrAbort);
    EXPECT_EQ(a.showModal(), ui::mrYes);
}

TEST_F(FormTest, CloseQueryCanKeepTheFormOpen) {
    sample::SampleForm form;
    int asked = 0;
    // The query refuses the first close, so the second answer finds the form still visible with no
    // result. Returning mrCancel asks again, and onClose runs only for the close that succeeds.
    form.onCloseQuery = [&](bool& can) { can = ++asked > 1; };
    std::vector<std::string> events;
    form.onClose = [&](ui::CloseAction&) { events.push_back("close"); };
    t::onModal([](ui::Form& f) { return t::press(f, "Принять"_cp) ? ui::mrNone : ui::mrAbort; });
    t::onModal([](ui::Form& f) {
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        return ui::mrCancel;
    });
    EXPECT_EQ(form.showModal(), ui::mrCancel);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(events, std::vector<std::string>{"close"});
}

TEST_F(FormTest, OnClickMayKeepTheFormOpen) {
    sample::SampleForm form;
    bool valid = false;
    // The handler runs after the button has set its modal result, so clearing the result here
    // keeps the form open.
    form.BitBtnOK->onClick = [&] {
        if (!valid) form.setModalResult(ui::mrNone);
    };
    t::onModal([&](ui::Form& f) {
        t::press(f, "Принять"_cp);
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        valid = true;
        t::press(f, "Принять"_cp);
        return ui::mrNone;
    });
    EXPECT_EQ(form.showModal(), ui::mrOk);
}

TEST_F(FormTest, EnterAndExitFollowTheFocus) {
    sample::SampleForm form;
    std::vector<std::string> log;
    form.EditName->onEnter = [&] { log.push_back("enter name"); };
    form.EditName->onExit = [&] { log.push_back("exit name"); };
    form.EditSum->onEnter = [&] { log.push_back("enter sum"); };
    // Before the form is shown, setFocus only records the control, and the later call replaces it.
    // EditName is therefore entered on show, before the answer runs.
    form.EditSum->setFocus();  // not shown yet: only remembered
    EXPECT_TRUE(log.empty());
    form.EditName->setFocus();
    t::onModal([&](ui::Form& f) {
        log.push_back("shown");
        t::key(f, ui::VK_TAB);
        return ui::mrOk;
    });
    form.showModal();
    EXPECT_EQ(log, (std::vector<std::string>{"enter name", "shown", "exit name", "enter sum"}));
}

TEST_F(FormTest, HiddenOrDisabledControlsAreSkippedAndRefuseClicks) {
    sample::SampleForm form;
    form.EditSum->setEnabled(false);
    form.CheckAgree->setVisible(false);
    t::onModal([&](ui::Form& f) {
        // The disabled EditSum and the hidden CheckAgree are both skipped, so Tab goes from
        // EditName to ComboKind.
        t::key(f, ui::VK_TAB);
        EXPECT_EQ(f.activeControl(), form.ComboKind);
        EXPECT_FALSE(t::click(*form.CheckAgree));
        // Disabling the panel disables the buttons on it through their parent chain, so press
        // fails.
        form.PanelDown->setEnabled(false);
        EXPECT_FALSE(t::press(f, "Принять"_cp));
        return ui::mrAbort;
    });
    EXPECT_EQ(form.showModal(), ui::mrAbort);
}

TEST_F(FormTest, CheckAndRadioButtonsReportClicks) {
    sample::SampleForm form;
    int checks = 0;
    form.CheckAgree->onClick = [&] { ++checks; };
    // A check set by the program runs onClick too. A click then unchecks it, and clicking a radio
    // button clears its sibling.
    form.CheckAgree->setChecked(true);  // the program's change runs onClick too
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(t::click(*form.CheckAgree));
    EXPECT_FALSE(form.CheckAgree->checked());
    EXPECT_EQ(checks, 2);
    EXPECT_TRUE(t::click(*form.RadioMany));
    EXPECT_TRUE(form.RadioMany->checked());
    EXPECT_FALSE(form.RadioOne->checked());
}

TEST_F(FormTest, ListAndComboSelectionByKeys) {
    sample::SampleForm form;
    int clicks = 0, changes = 0;
    form.ListItems->onClick = [&] { ++clicks; };
    form.ComboKind->onChange = [&] { ++changes; };
    t::onModal([&](ui::Form& f) {
        t::focus(*form.ListItems);
        // Down and End each change the selection; Down on the last of the three items changes
        // nothing. That gives two clicks and ends at index 2.
        t::key(f, ui::VK_DOWN);
        t::key(f, ui::VK_END);
        t::key(f, ui::VK_DOWN);  // already last: nothing
        t::focus(*form.ComboKind);
        t::key(f, ui::VK_DOWN);
        return ui::mrOk;
    });
    form.showModal();
    EXPECT_EQ(form.ListItems->itemIndex(), 2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(form.ComboKind->text(), "Записка"_cp);
    EXPECT_EQ(changes, 1);
}

TEST_F(FormTest, OwnerDrawnListItemsAreDrawnThroughTheCanvas) {
    sample::SampleForm form;
    form.ListItems->setItemIndex(1);
    std::vector<t::DrawOp> ops = t::paint(*form.ListItems);
    std::vector<std::string> texts;
    for (const t::DrawOp& op : ops) {
        if (op.kind != t::DrawOp::Text) continue;
        texts.push_back(op.text);
        // The item texts are drawn at x 22, past the 16-pixel marker at x 2.
        EXPECT_EQ(op.rect.left, 22);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Иванов"_cp, "Петров"_cp, "Сидорова"_cp}));
    // The second item is drawn selected, at its row, with its marker.
    std::vector<t::DrawOp> fills, pictures;
    for (const t::DrawOp& op : ops) {
        if (op.kind == t::DrawOp::FillRect) fills.push_back(op);
        if (op.kind == t::DrawOp::Draw) pictures.push_back(op);
    }
    ASSERT_EQ(fills.size(), 4u);  // background, then one per item
    // Rows are 20 pixels high, so item 1 fills from y 20. fills[0] is the background, which makes
    // fills[2] that item.
    EXPECT_EQ(fills[2].rect, ui::Rect::bounds(0, 20, form.ListItems->clientWidth(), 20));
    EXPECT_EQ(fills[2].color, ui::clHighlight);
    EXPECT_EQ(fills[1].color, ui::clWindow);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[1].rect, ui::Rect::bounds(2, 22, 16, 16));
}

TEST_F(FormTest, FormTextsListCaptionsAndEdits) {
    sample::SampleForm form;
    form.EditName->setText("ИВАНОВ"_cp);
    std::vector<std::string> texts = t::formTexts(form);
    // Only presence is checked, not order.
    for (const std::string& want : {"Проба окна"_cp, "Принять"_cp, "Имя:"_cp, "ИВАНОВ"_cp, "Готово"_cp,
                                    "Первая строка"_cp, "Страница один"_cp})
        EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << cp1251ToUtf8(want);
    // The controls on the page that is no longer active count as hidden, so their texts leave
    // formTexts.
    form.TabSecond->pageControl()->setActivePage(form.TabSecond);
    texts = t::formTexts(form);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Страница один"_cp), texts.end());
}

TEST_F(FormTest, FindComponentByName) {
    sample::SampleForm form;
    // Names match regardless of case. Non-visual components are found, and so are components owned
    // by the form but placed on a panel.
    EXPECT_EQ(form.findComponent("editname"), form.EditName);
    EXPECT_EQ(form.findComponent("TimerTick"), form.TimerTick);
    EXPECT_EQ(form.findComponent("BitBtnOK"), form.BitBtnOK);  // owned by the form, placed on the panel
    EXPECT_EQ(form.findComponent("Nothing"), nullptr);
    EXPECT_EQ(&formOf(*form.BitBtnOK->form()), &form);
}

TEST_F(FormTest, ScreenCentreAndFrame) {
    t::setScreenSize({1000, 700});
    ui::Form f;
    f.setBorderStyle(ui::bsDialog);
    f.setClientSize(360, 100);
    // The dialog frame adds 8 pixels to the width and 30 to the height here. Centring uses integer
    // division, so (1000 - 368) / 2 is 316.
    EXPECT_EQ(f.width(), 368);
    EXPECT_EQ(f.height(), 130);
    f.setPosition(ui::poScreenCenter);
    f.show();
    EXPECT_EQ(f.left(), (1000 - 368) / 2);
    EXPECT_EQ(f.top(), (700 - 130) / 2);
    f.hide();
    f.setBorderStyle(ui::bsNone);
    // Removing the border keeps the client size, so the outer width shrinks to match it.
    EXPECT_EQ(f.clientWidth(), 360);
    EXPECT_EQ(f.width(), 360);
}

TEST_F(FormTest, ConstraintsLimitTheWindowSize) {
    ui::Form f;
    f.setConstraints({400, 400, 400, 400});
    EXPECT_EQ(f.width(), 400);
    // Every constraint is 400, so the 800 by 100 request comes out as 400 by 400.
    f.setBounds(0, 0, 800, 100);
    EXPECT_EQ(f.width(), 400);
    EXPECT_EQ(f.height(), 400);
}

TEST_F(FormTest, ModalFormOfAnotherModuleReachesTheSameAnswerer) {
    // The module is loaded with RTLD_LOCAL, yet its modal form still takes this test's queued
    // answer.
    void* module = dlopen(OMUI_TEST_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto ask = reinterpret_cast<int (*)()>(dlsym(module, "AskFromPlugin"));
    ASSERT_NE(ask, nullptr);
    std::string seen;
    t::onModal([&](ui::Form& f) {
        seen = f.className() + " " + f.caption();
        return t::press(f, "Принять"_cp) ? ui::mrNone : ui::mrAbort;
    });
    EXPECT_EQ(ask(), ui::mrOk);
    EXPECT_EQ(seen, "TFormAsk Вопрос модуля"_cp);
    dlclose(module);
}

TEST_F(FormTest, ApplicationRunEndsWhenTheMainFormCloses) {
    sample::SampleForm main;
    std::vector<std::string> log;
    main.onShow = [&] { log.push_back("show"); };
    main.onClose = [&](ui::CloseAction&) { log.push_back("close"); };
    // The first answer opens a modal form over the main form, the second closes it with mrNo, and
    // the third closes the main form by its close box, which ends run().
    t::onModal([&](ui::Form& f) {
        EXPECT_EQ(ui::application().mainForm(), &f);
        EXPECT_TRUE(t::press(f, "Ещё..."_cp));  // a modal form over the main one
        return ui::mrNone;
    });
    t::onModal([](ui::Form&) { return ui::mrNo; });
    t::onModal([](ui::Form& f) {
        t::closeBox(f);
        return ui::mrNone;
    });
    ui::application().run(main);
    EXPECT_FALSE(main.visible());
    EXPECT_EQ(main.nestedResult, ui::mrNo);
    EXPECT_EQ(log, (std::vector<std::string>{"show", "close"}));
    EXPECT_EQ(ui::application().mainForm(), nullptr);
}

TEST_F(FormTest, TabIntoAnEditSelectsItsTextAndTypingReplacesIt) {
    sample::SampleForm form;
    form.EditSum->setText("12");
    t::onModal([&](ui::Form& f) {
        t::key(f, ui::VK_TAB);
        // Tab into an edit selects all of its text, so typing replaces it. A focus as by a click
        // selects nothing.
        EXPECT_EQ(form.EditSum->selText(), "12");
        t::type(f, "3");
        EXPECT_EQ(form.EditSum->text(), "3");
        form.EditName->setText("AB");
        t::focus(*form.EditName);  // a click selects nothing
        EXPECT_EQ(form.EditName->selLength(), 0);
        return ui::mrOk;
    });
    form.showModal();
}

// Ctrl+Tab and Ctrl+PageDown turn the pages from any field, backwards with
// Shift or PageUp, round the ends and past hidden tabs; the focus goes to
// the first field of the page shown, and stays on a button under the pages.
TEST_F(FormTest, CtrlTabTurnsThePagesFromAnyField) {
    ui::Form f;
    f.setClientSize(300, 240);
    f.setKeyPreview(true);
    int previewed = 0;
    f.onKeyDown = [&](ui::Key&, ui::ShiftState) { ++previewed; };
    auto* pages = f.add<ui::PageControl>("Pages");
    pages->setBounds(0, 0, 300, 200);
    std::vector<ui::Edit*> fields;
    for (const char* name : {"A", "B", "Hidden", "C"}) {
        auto* sheet = pages->add<ui::TabSheet>(name);
        auto* edit = sheet->add<ui::Edit>(std::string("Edit") + name);
        edit->setBounds(8, 8, 100, 21);
        fields.push_back(edit);
    }
    // The hidden tab lies between B and C, so turning the pages in either direction skips index 2.
    pages->page(2)->setTabVisible(false);
    auto* save = f.add<ui::Button>("BitBtnOK");
    save->setBounds(8, 208, 90, 25);
    f.show();
    ASSERT_TRUE(t::focus(*fields[0]));

    struct Step {
        ui::Key key;
        ui::ShiftState shift;
        int page;
    };
    const ui::ShiftState ctrl{.ctrl = true}, ctrlShift{.shift = true, .ctrl = true};
    // Starting from page 0: Ctrl+Tab goes to 1, then to 3 past the hidden page, then round to 0.
    // Ctrl+Shift+Tab goes back round to 3, Ctrl+PageUp to 1, and Ctrl+PageDown to 3.
    for (const Step& s : {Step{ui::VK_TAB, ctrl, 1}, Step{ui::VK_TAB, ctrl, 3}, Step{ui::VK_TAB, ctrl, 0},
                          Step{ui::VK_TAB, ctrlShift, 3}, Step{ui::VK_PRIOR, ctrl, 1},
                          Step{ui::VK_NEXT, ctrl, 3}}) {
        t::key(f, s.key, s.shift);
        EXPECT_EQ(pages->activePageIndex(), s.page) << s.key;
        EXPECT_EQ(f.activeControl(), fields[std::size_t(s.page)]) << s.key;
    }
    EXPECT_EQ(previewed, 6);  // the form's own key handler still sees them

    ASSERT_TRUE(t::focus(*save));
    // From a button under the pages, Ctrl+Tab still turns 3 round to 0, but the focus stays on the
    // button.
    t::key(f, ui::VK_TAB, ctrl);
    EXPECT_EQ(pages->activePageIndex(), 0);
    EXPECT_EQ(f.activeControl(), save);
    t::key(f, ui::VK_TAB);  // a plain Tab still moves the focus
    EXPECT_NE(f.activeControl(), save);
    EXPECT_EQ(pages->activePageIndex(), 0);
    f.hide();
}

// A window maximised and restored again and again, by the program or by the
// window manager (which reports the maximised size while the window is
// maximised), comes back each time at its last normal place and size; a
// window first shown maximised comes back at the place it was given. A
// normal place partly off the screen comes back whole on it.
TEST_F(FormTest, EveryRestoreBringsBackTheLastNormalPlace) {
    t::setScreenSize({1024, 768});
    ui::Form f;
    f.setConstraints({.minWidth = 300, .minHeight = 200});
    f.setBounds(40, 30, 500, 400);
    f.setMaximizedWhenActive(true);
    f.show();
    ASSERT_EQ(f.windowState(), ui::wsMaximized);
    f.setMaximizedWhenActive(false);
    auto bounds = [&] { return ui::Rect::bounds(f.left(), f.top(), f.width(), f.height()); };
    ui::Rect normal = ui::Rect::bounds(40, 30, 500, 400);
    for (int cycle = 0; cycle < 6; ++cycle) {
        SCOPED_TRACE(cycle);
        const bool byWindowManager = cycle % 2 == 1;
        // Even cycles restore through the program, odd ones through the window manager's state
        // report.
        if (byWindowManager) f.userStateChanged(ui::wsNormal);
        else f.setWindowState(ui::wsNormal);
        EXPECT_EQ(bounds(), normal);
        EXPECT_EQ(f.normalBounds(), normal);
        if (cycle == 2) {  // the person moves it partly off the screen and sizes it
            f.userMoved(700, 500);
            f.userResized(450, 350);
            // The person left the window partly off the 1024 by 768 screen, so the expected normal
            // place is pushed back to fit at the right and bottom edges.
            normal = ui::Rect::bounds(1024 - f.width(), 768 - f.height(), f.width(), f.height());
        }
        if (byWindowManager) {
            f.userStateChanged(ui::wsMaximized);
            f.userMoved(0, 0);
            // The window manager reports the screen less the frame as the maximised client size,
            // and the place 0, 0.
            f.userResized(1024 - f.frameSize().width, 768 - f.frameSize().height);
        } else {
            f.setWindowState(ui::wsMaximized);
        }
        EXPECT_EQ(bounds(), ui::Rect::bounds(0, 0, 1024, 768));
    }
    f.hide();
}
