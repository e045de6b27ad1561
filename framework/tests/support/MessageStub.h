// Stands in for the message boxes in the framework's tests and fixture
// modules: every box is recorded and answered at once, with OK where the box
// has it and giving up otherwise, unless a test sets its own answer.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace stub {

struct ShownBox {
    std::string caption;
    std::string text;
    std::string buttons;  // captions joined by "|"
};

std::vector<ShownBox>& shownBoxes();

// When set, answers every box in place of the fixed answers (its result is
// the box's); a test that sets it clears it again.
std::function<int(const ShownBox&)>& boxAnswer();

}  // namespace stub
