// Stands in for the message boxes of the dBase layer while this test program
// links no window layer: each box is recorded and answered from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace box_recorder {

struct Box {
    std::string caption;
    std::string text;
    std::vector<std::string> buttons;
};

extern std::vector<Box> shown;
extern std::deque<int> answers;  // empty: the box is given up (2)

void reset();

}  // namespace box_recorder
