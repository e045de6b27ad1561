/*
 * Sends every box and list window through the installed UserPrompt, or, when none is installed,
 * writes it to the error stream and answers with its way out. Each Message routine packs its
 * arguments into a BoxRequest and hands it to ask. The TextLast variants only reorder their
 * arguments. TextWrap is a pure string helper and touches no prompt.
 */
#include "OmMsg.h"

#include <cstdio>

#include "UserPrompt.h"
#include "text/cp1251.h"

namespace om {

namespace {

// Not owned. UserPromptInstall swaps it, and null sends every box to unattended.
constinit UserPrompt* installed = nullptr;

// Without a person to ask (a build tool, a program without windows) a box
// is told on the error stream and answered with its way out, so that no
// retry loop waits for ever.
int unattended(const BoxRequest& box) {
    // Caption and text are Windows-1251, so both are converted before printing.
    std::fprintf(stderr, "%s: %s\n", cp1251ToUtf8(box.caption).c_str(), cp1251ToUtf8(box.text).c_str());
    // Each arrangement gets the result of its leaving button: OK 1, Cancel 2, No 7, Abort 3. Retry
    // (4) is never returned, so a caller's retry loop ends.
    switch (box.kind) {
        case BoxKind::OK: return 1;
        case BoxKind::Cancel: return 2;
        case BoxKind::OKCancel: return 2;
        case BoxKind::YesNo: return 7;
        case BoxKind::RetryAbort: return 3;
    }
    // Reached only for a kind value outside the enumerators. It answers Cancel.
    return 2;
}

int ask(BoxRequest box) { return installed ? installed->box(box) : unattended(box); }

}  // namespace

// Giving back the previous prompt lets a caller restore it later.
UserPrompt* UserPromptInstall(UserPrompt* prompt) {
    UserPrompt* previous = installed;
    installed = prompt;
    return previous;
}

void LetMessagesRun() {
    if (installed) installed->letMessagesRun();
}

int MessageOK(const std::string& Caption, const std::string& Text, const std::string& ButtonCaption) {
    return ask({BoxKind::OK, Caption, Text, ButtonCaption, {}});
}

int MessageOKTextLast(const std::string& Caption, const std::string& ButtonCaption, const std::string& Text) {
    return MessageOK(Caption, Text, ButtonCaption);
}

int MessageCancel(const std::string& Caption, const std::string& Text, const std::string& ButtonCaption) {
    return ask({BoxKind::Cancel, Caption, Text, ButtonCaption, {}});
}

int MessageCancelTextLast(const std::string& Caption, const std::string& ButtonCaption,
                          const std::string& Text) {
    return MessageCancel(Caption, Text, ButtonCaption);
}

int MessageOKCancel(const std::string& Caption, const std::string& Text, const std::string& OKCaption,
                    const std::string& CancelCaption) {
    return ask({BoxKind::OKCancel, Caption, Text, OKCaption, CancelCaption});
}

int MessageOKCancelTextLast(const std::string& Caption, const std::string& OKCaption,
                            const std::string& CancelCaption, const std::string& Text) {
    return MessageOKCancel(Caption, Text, OKCaption, CancelCaption);
}

int MessageYesNo(const std::string& Caption, const std::string& Text, const std::string& YesCaption,
                 const std::string& NoCaption) {
    return ask({BoxKind::YesNo, Caption, Text, YesCaption, NoCaption});
}

int MessageRetryAbort(const std::string& Caption, const std::string& Text, const std::string& RetryCaption,
                      const std::string& AbortCaption) {
    return ask({BoxKind::RetryAbort, Caption, Text, RetryCaption, AbortCaption});
}

int MessageRetryAbortTimed(const std::string& Caption, const std::string& Text,
                           const std::string& RetryCaption, const std::string& AbortCaption, int IntervalMs,
                           int TimerResult) {
    return ask({BoxKind::RetryAbort, Caption, Text, RetryCaption, AbortCaption, IntervalMs, TimerResult});
}

int MessageOKTimed(const std::string& Caption, const std::string& Text, const std::string& ButtonCaption,
                   int IntervalMs) {
    // TimerResult 1 makes the timeout act as if OK were pressed.
    return ask({BoxKind::OK, Caption, Text, ButtonCaption, {}, IntervalMs, 1});
}

void InfoShow(const std::string& Caption, const std::string& ButtonCaption,
              const std::vector<std::string>& Lines) {
    // The empty okCaption asks the prompt for a single-button window. Unattended, only the caption
    // is printed, and its result is dropped.
    if (installed) installed->info(Caption, {}, ButtonCaption, Lines);
    else unattended({BoxKind::Cancel, Caption, {}, ButtonCaption, {}});
}

int InfoAsk(const std::string& Caption, const std::string& OKCaption, const std::string& CancelCaption,
            const std::vector<std::string>& Lines) {
    if (installed) return installed->info(Caption, OKCaption, CancelCaption, Lines);
    // Unattended, this returns 2, the same as choosing the second button.
    return unattended({BoxKind::OKCancel, Caption, {}, OKCaption, CancelCaption});
}

std::string TextWrap(std::string_view Text, int Width, const CharSet& BreakChars,
                     std::string_view Separator) {
    if (Width < 1) return std::string(Text);
    const auto width = static_cast<std::size_t>(Width);
    std::string out;
    std::string rest(Text);
    while (!rest.empty()) {
        // For example, "ab cd ef" with Width 4, a space as the break character and "|" as
        // Separator gives "ab |cd |ef". Each break character stays at the end of its line.
        std::size_t cut = std::min(width, rest.size());
        if (cut < rest.size()) {
            // If no break character lies within the first Width characters, cut stays at Width and
            // the word is split.
            for (std::size_t i = cut; i > 0; --i) {
                if (BreakChars.contains(rest[i - 1])) {
                    cut = i;
                    break;
                }
            }
        }
        // The separator goes only between pieces, so an empty Text gives an empty result.
        if (!out.empty()) out += Separator;
        out += rest.substr(0, cut);
        rest.erase(0, cut);
    }
    return out;
}

}  // namespace om
