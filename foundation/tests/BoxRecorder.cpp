/*
 * Records each message box the om layer would show and answers it from a queue of scripted
 * results: both weak om functions build a Box and hand it to answer, which appends it to shown and
 * pops the next answer; reset empties both between tests.
 */
#include "BoxRecorder.h"

#include "OmMsg.h"

namespace box_recorder {

std::vector<Box> shown;
std::deque<int> answers;

void reset() {
    shown.clear();
    answers.clear();
}

namespace {

int answer(Box box) {
    shown.push_back(std::move(box));
    // With nothing queued, every further box gets 2.
    if (answers.empty()) return 2;
    const int result = answers.front();
    answers.pop_front();
    return result;
}

}  // namespace
}  // namespace box_recorder

// Weak, so that the window layer's own boxes win wherever they are linked.
namespace om {

__attribute__((weak)) int MessageCancel(const std::string& Caption, const std::string& Text,
                                        const std::string& ButtonCaption) {
    return box_recorder::answer({Caption, Text, {ButtonCaption}});
}

__attribute__((weak)) int MessageRetryAbort(const std::string& Caption, const std::string& Text,
                                            const std::string& RetryCaption, const std::string& AbortCaption) {
    // Buttons keep argument order, retry first.
    return box_recorder::answer({Caption, Text, {RetryCaption, AbortCaption}});
}

}  // namespace om
