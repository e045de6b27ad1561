// Answering the system's message boxes in one line of a test (headless).
// Each call queues an answer for the next modal window, in the order they
// open:
//
//   answerBox("Повтор"_cp);                                 // press "Повтор"
//   answerBoxExpect("Ошибка"_cp, "занят"_cp, "Отмена"_cp);  // check, then press
//   answerBoxByTimer();                                     // the clock presses it
//
// A box's text is its message (Label1) or, in a list window, its lines
// (MemoMain). Failed expectations are reported to the running test; a box
// without the button (or without a running timer) is closed with 2, so that
// a caller's retry loop ends.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

// What a box showed: its caption, text and the captions of its visible
// buttons (without "&"), left to right.
struct SeenBox {
    std::string caption;
    std::string text;
    std::vector<std::string> buttons;
};

inline std::string boxText(const ui::Form& f) {
    if (auto* l = dynamic_cast<ui::Label*>(f.findComponent("Label1"))) return l->caption();
    if (auto* m = dynamic_cast<ui::Memo*>(f.findComponent("MemoMain"))) return m->text();
    return {};
}

inline SeenBox seeBox(const ui::Form& f) {
    SeenBox seen{f.caption(), boxText(f), {}};
    std::vector<const ui::Button*> shown;
    for (ui::Component* c : f.components())
        if (auto* b = dynamic_cast<const ui::Button*>(c); b && b->visible()) shown.push_back(b);
    std::stable_sort(shown.begin(), shown.end(), [](const ui::Button* a, const ui::Button* b) {
        return a->clientToScreen({0, 0}).x < b->clientToScreen({0, 0}).x;
    });
    for (const ui::Button* b : shown) seen.buttons.push_back(ui::stripAccelerator(b->caption()));
    return seen;
}

// Presses the button so captioned on the next box; what the box showed goes
// to *seen when given (it must outlive the box).
inline void answerBox(std::string button, SeenBox* seen = nullptr) {
    ui::testing::onModal([button = std::move(button), seen](ui::Form& f) {
        if (seen) *seen = seeBox(f);
        if (ui::testing::press(f, button)) return ui::mrNone;
        ADD_FAILURE() << "no button \"" << om::cp1251ToUtf8(button) << "\" on " << f.className() << " \""
                      << om::cp1251ToUtf8(f.caption()) << "\"";
        return ui::mrCancel;
    });
}

// As answerBox, after checking that the caption and the text hold the given
// parts.
inline void answerBoxExpect(std::string captionPart, std::string textPart, std::string button) {
    ui::testing::onModal([=](ui::Form& f) {
        std::string text = boxText(f);
        EXPECT_NE(f.caption().find(captionPart), std::string::npos)
            << "caption \"" << om::cp1251ToUtf8(f.caption()) << "\" lacks \"" << om::cp1251ToUtf8(captionPart)
            << "\"";
        EXPECT_NE(text.find(textPart), std::string::npos)
            << "text \"" << om::cp1251ToUtf8(text) << "\" lacks \"" << om::cp1251ToUtf8(textPart) << "\"";
        if (ui::testing::press(f, button)) return ui::mrNone;
        ADD_FAILURE() << "no button \"" << om::cp1251ToUtf8(button) << "\" on \""
                      << om::cp1251ToUtf8(f.caption()) << "\"";
        return ui::mrCancel;
    });
}

// Lets the virtual clock run until the timed box presses its own button.
inline void answerBoxByTimer(SeenBox* seen = nullptr) {
    ui::testing::onModal([seen](ui::Form& f) {
        if (seen) *seen = seeBox(f);
        auto* t = dynamic_cast<ui::Timer*>(f.findComponent("TimerMsg"));
        if (t && t->running()) {
            ui::testing::advance(t->interval());
            return ui::mrNone;
        }
        ADD_FAILURE() << "\"" << om::cp1251ToUtf8(f.caption()) << "\" has no running timer";
        return ui::mrCancel;
    });
}

// Every box a test queued an answer for was shown, and no modal window went
// unanswered; the answerer starts afresh for the next test.
inline void expectEveryBoxAnswered() {
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
    EXPECT_TRUE(ui::testing::unanswered().empty());
    ui::testing::reset();
}
