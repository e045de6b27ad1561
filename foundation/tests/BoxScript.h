// Records the message boxes a test makes the code show and answers them;
// without an answer every box gives up ("Отмена").
#pragma once

#include <functional>
#include <string>
#include <vector>

struct BoxScript {
    BoxScript();
    ~BoxScript();
    std::vector<std::string> shown;  // caption|text of each box
    std::function<int(const std::string& text)> answer;
};
