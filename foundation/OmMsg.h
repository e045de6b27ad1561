// The system's message boxes: every question to the user during a failure
// goes through one modal box with a fixed arrangement of buttons. Each
// routine shows the box modally and returns its modal result; callers treat
// 4 as "try again" and 2 or 3 as "give up". Texts are Windows-1251 and may
// hold several lines separated by "\r".
#pragma once

#include <string>
#include <vector>

namespace om {

int MessageOK(const std::string& Caption, const std::string& Text, const std::string& ButtonCaption);
int MessageOKTextLast(const std::string& Caption, const std::string& ButtonCaption, const std::string& Text);
int MessageCancel(const std::string& Caption, const std::string& Text, const std::string& ButtonCaption);
int MessageCancelTextLast(const std::string& Caption, const std::string& ButtonCaption, const std::string& Text);
int MessageOKCancel(const std::string& Caption, const std::string& Text, const std::string& OKCaption,
                    const std::string& CancelCaption);
int MessageOKCancelTextLast(const std::string& Caption, const std::string& OKCaption,
                            const std::string& CancelCaption, const std::string& Text);
int MessageYesNo(const std::string& Caption, const std::string& Text, const std::string& YesCaption,
                 const std::string& NoCaption);
int MessageRetryAbort(const std::string& Caption, const std::string& Text, const std::string& RetryCaption,
                      const std::string& AbortCaption);
// Closes by itself with TimerResult after IntervalMs without a choice; a
// TimerResult of 0 waits for the user.
int MessageRetryAbortTimed(const std::string& Caption, const std::string& Text, const std::string& RetryCaption,
                           const std::string& AbortCaption, int IntervalMs, int TimerResult);

// A list of lines (a check report, a list of problems) in a larger window.
void InfoShow(const std::string& Caption, const std::string& ButtonCaption, const std::vector<std::string>& Lines);
int InfoAsk(const std::string& Caption, const std::string& OKCaption, const std::string& CancelCaption,
            const std::vector<std::string>& Lines);

}  // namespace om
