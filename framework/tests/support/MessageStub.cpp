/*
 * Replaces the om message and info boxes for tests. Each call appends its caption, text and button
 * captions to the list shownBoxes returns. It then returns boxAnswer's result when a test has set
 * one, else the call's fixed answer. The TextLast variants differ from their siblings only in
 * argument order and record the same fields. Boxes with two buttons store both captions joined by
 * "|".
 */
#include "MessageStub.h"

#include "OmMsg.h"

namespace stub {

// A function-local static is created on first call, so calls made from other files' static
// initialisers still get a constructed list.
std::vector<ShownBox>& shownBoxes() {
    static std::vector<ShownBox> boxes;
    return boxes;
}

std::function<int(const ShownBox&)>& boxAnswer() {
    static std::function<int(const ShownBox&)> answer;
    return answer;
}

namespace {

int record(const std::string& caption, const std::string& text, const std::string& buttons, int result) {
    shownBoxes().push_back({caption, text, buttons});
    if (!boxAnswer()) return result;
    // Copied rather than referenced: if the answer shows another box, push_back may reallocate the
    // vector and leave a reference to back() dangling.
    const ShownBox seen = shownBoxes().back();  // the answer may show further boxes
    return boxAnswer()(seen);
}

}  // namespace

}  // namespace stub

namespace om {

using stub::record;

// The answers: OK where the box has it, else giving up.
constexpr int kOK = 1;
// kCancel is the fixed give-up result of the Cancel-only boxes and kAbort that of the retry boxes;
// kYes is what a yes/no box returns.
constexpr int kCancel = 2;
constexpr int kAbort = 3;
constexpr int kYes = 6;

int MessageOK(const std::string& Caption, const std::string& Text, const std::string& ButtonCaption) {
    return record(Caption, Text, ButtonCaption, kOK);
}
int MessageOKTextLast(const std::string& Caption, const std::string& ButtonCaption, const std::string& Text) {
    return record(Caption, Text, ButtonCaption, kOK);
}
int MessageCancel(const std::string& Caption, const std::string& Text, const std::string& ButtonCaption) {
    return record(Caption, Text, ButtonCaption, kCancel);
}
int MessageCancelTextLast(const std::string& Caption, const std::string& ButtonCaption, const std::string& Text) {
    return record(Caption, Text, ButtonCaption, kCancel);
}
int MessageOKCancel(const std::string& Caption, const std::string& Text, const std::string& OKCaption,
                    const std::string& CancelCaption) {
    // With captions "OK" and "Cancel" the buttons are recorded as "OK|Cancel", and the fixed
    // answer is OK.
    return record(Caption, Text, OKCaption + "|" + CancelCaption, kOK);
}
int MessageOKCancelTextLast(const std::string& Caption, const std::string& OKCaption,
                            const std::string& CancelCaption, const std::string& Text) {
    return record(Caption, Text, OKCaption + "|" + CancelCaption, kOK);
}
int MessageYesNo(const std::string& Caption, const std::string& Text, const std::string& YesCaption,
                 const std::string& NoCaption) {
    return record(Caption, Text, YesCaption + "|" + NoCaption, kYes);
}
int MessageRetryAbort(const std::string& Caption, const std::string& Text, const std::string& RetryCaption,
                      const std::string& AbortCaption) {
    return record(Caption, Text, RetryCaption + "|" + AbortCaption, kAbort);
}
// The two trailing ints are ignored, and the box is answered at once like MessageRetryAbort.
int MessageRetryAbortTimed(const std::string& Caption, const std::string& Text, const std::string& RetryCaption,
                           const std::string& AbortCaption, int, int) {
    return record(Caption, Text, RetryCaption + "|" + AbortCaption, kAbort);
}
void InfoShow(const std::string& Caption, const std::string& ButtonCaption, const std::vector<std::string>& Lines) {
    std::string text;
    // Each line is followed by "\r", so {"a", "b"} is recorded as "a\rb\r", trailing separator
    // included.
    for (const std::string& line : Lines) text += line + "\r";
    record(Caption, text, ButtonCaption, kOK);
}
int InfoAsk(const std::string& Caption, const std::string& OKCaption, const std::string& CancelCaption,
            const std::vector<std::string>& Lines) {
    std::string text;
    for (const std::string& line : Lines) text += line + "\r";
    return record(Caption, text, OKCaption + "|" + CancelCaption, kOK);
}

}  // namespace om
