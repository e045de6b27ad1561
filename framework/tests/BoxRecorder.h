// Answers every message box of a test the way a patient user would (OK,
// Yes, or giving up where the box offers "Повтор"), remembers what each box
// showed, and lets a test answer boxes itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "testing.h"

struct BoxRecorder {
    std::vector<SeenBox> boxes;
    // When set, gives the result of every box in place of the default.
    std::function<int(const SeenBox&)> answer;

    void install() {
        ui::testing::onEveryModal([this](ui::Form& f) {
            boxes.push_back(seeBox(f));
            const SeenBox seen = boxes.back();  // the answer may show further boxes
            if (answer) return answer(seen);
            if (seen.buttons.empty()) return int(ui::mrCancel);
            const bool retry = seen.buttons.front() == om::operator""_cp<"Повтор">();
            ui::testing::press(f, retry ? seen.buttons.back() : seen.buttons.front());
            return int(ui::mrNone);
        });
    }

    static std::string joined(const SeenBox& b) {
        std::string out;
        for (const std::string& s : b.buttons) out += (out.empty() ? "" : "|") + s;
        return out;
    }
};
