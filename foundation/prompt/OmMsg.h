// The system's message boxes: every question to the user during a failure
// goes through one modal box with a fixed arrangement of buttons. Each
// routine shows the box modally and returns its modal result; callers treat
// 4 as "try again" and 2 or 3 as "give up". Texts are Windows-1251 and may
// hold several lines separated by "\r".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "strings/OmSys.h"

namespace om {

int MessageOK(const std::string& Caption, const std::string& Text, const std::string& ButtonCaption);
int MessageOKTextLast(const std::string& Caption, const std::string& ButtonCaption, const std::string& Text);
int MessageCancel(const std::string& Caption, const std::string& Text, const std::string& ButtonCaption);
int MessageCancelTextLast(const std::string& Caption, const std::string& ButtonCaption,
                          const std::string& Text);
int MessageOKCancel(const std::string& Caption, const std::string& Text, const std::string& OKCaption,
                    const std::string& CancelCaption);
int MessageOKCancelTextLast(const std::string& Caption, const std::string& OKCaption,
                            const std::string& CancelCaption, const std::string& Text);
int MessageYesNo(const std::string& Caption, const std::string& Text, const std::string& YesCaption,
                 const std::string& NoCaption);
int MessageRetryAbort(const std::string& Caption, const std::string& Text, const std::string& RetryCaption,
                      const std::string& AbortCaption);
// As MessageRetryAbort, and closes by itself with TimerResult after IntervalMs
// without a choice (once). It is meant for a file that another user holds for
// a moment: callers pass TimerResult 4 (try again) for such a wait, and 0 for
// a failure that waiting cannot clear (a missing file, no permission, a
// read-only medium), so that the box waits for the user instead of retrying
// without end.
int MessageRetryAbortTimed(const std::string& Caption, const std::string& Text,
                           const std::string& RetryCaption, const std::string& AbortCaption, int IntervalMs,
                           int TimerResult);
// A warning that does not hold up the work it reports on: one OK button,
// and the box closes by itself after IntervalMs.
int MessageOKTimed(const std::string& Caption, const std::string& Text, const std::string& ButtonCaption,
                   int IntervalMs);

// A list of lines (a check report, a list of problems) in a larger window.
// InfoShow offers one button; InfoAsk two, and returns 1 for the first and 2
// for the second, for Esc and for closing the window.
void InfoShow(const std::string& Caption, const std::string& ButtonCaption,
              const std::vector<std::string>& Lines);
int InfoAsk(const std::string& Caption, const std::string& OKCaption, const std::string& CancelCaption,
            const std::vector<std::string>& Lines);

// Cuts Text into lines of at most Width characters, each ending after the
// last character of BreakChars within it where there is one, and joins them
// with Separator. A Width below 1 leaves the text whole.
std::string TextWrap(std::string_view Text, int Width, const CharSet& BreakChars, std::string_view Separator);

}  // namespace om
