// Stands in for the message boxes in the framework's tests and fixture
// modules: every box is recorded and answered at once, with OK where the box
// has it and giving up otherwise.
#pragma once

#include <string>
#include <vector>

namespace stub {

struct ShownBox {
    std::string caption;
    std::string text;
    std::string buttons;  // captions joined by "|"
};

std::vector<ShownBox>& shownBoxes();

}  // namespace stub
