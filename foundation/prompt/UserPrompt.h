// How the layers below the windows ask the user: storage, files and folders
// report a failure and take the answer through this interface, so that they
// link no windowing code. The dialogs layer implements it with the system's
// message boxes; a deliverable that links the dialogs has it installed
// before it runs (see dialogs/BoxPrompt.cpp). Without one, every box is
// answered with its way out (OK, Cancel, No, Abort).
#pragma once

#include <string>
#include <vector>

namespace om {

// The fixed arrangements of buttons; a box's modal result is that of the
// button pressed: OK 1, Cancel 2, Abort 3, Retry 4, Yes 6, No 7.
enum class BoxKind { OK, Cancel, OKCancel, YesNo, RetryAbort };

struct BoxRequest {
    BoxKind kind;
    std::string caption;
    std::string text;
    std::string first;   // the caption of the only or the first button
    std::string second;  // of the second button, where there is one
    int intervalMs = 0;  // above 0: the box closes by itself with timerResult
    int timerResult = 0;
};

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // Shows the box modally; its modal result.
    virtual int box(const BoxRequest& request) = 0;
    // A list of lines in a larger window; an empty okCaption gives one
    // button. 1 for the first button, 2 for the second, Esc and closing.
    virtual int info(const std::string& caption, const std::string& okCaption, const std::string& cancelCaption,
                     const std::vector<std::string>& lines) = 0;
    // Lets the windows repaint and take input inside a long loop.
    virtual void letMessagesRun() = 0;
};

// Installs the prompt every box goes through (nullptr for none) and gives
// the one it replaces.
UserPrompt* UserPromptInstall(UserPrompt* prompt);

// The message pump of the installed prompt; nothing without one.
void LetMessagesRun();

}  // namespace om
