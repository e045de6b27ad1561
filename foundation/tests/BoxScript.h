// Records every message box a test makes the code show and answers it by
// pressing a button: the one `answer` names for the box's text, else
// "Отмена" (or closing the window where there is none). Boxes that retry by
// themselves are never left to their timer here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AnswerBox.h"

struct BoxScript {
    BoxScript() {
        ui::testing::reset();
        ui::testing::onEveryModal([this](ui::Form& f) {
            SeenBox seen = seeBox(f);
            shown.push_back(seen.caption + "|" + seen.text);
            using om::operator""_cp;
            std::string button = answer ? answer(seen.text) : "Отмена"_cp;
            return ui::testing::press(f, button) ? ui::mrNone : ui::mrCancel;
        });
    }
    ~BoxScript() {
        ui::testing::onEveryModal(nullptr);
        ui::testing::reset();
    }
    BoxScript(const BoxScript&) = delete;
    BoxScript& operator=(const BoxScript&) = delete;

    std::vector<std::string> shown;  // caption|text of each box
    std::function<std::string(const std::string& text)> answer;
};
