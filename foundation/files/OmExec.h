// Starting an outside program (the print program, the shortcut program)
// without waiting for it, and reporting a start that failed in a box.
//
// A program is started by its path and a vector of arguments, never through
// a shell: the program's path is taken whole (it may hold blanks), and no
// character of an argument means anything but itself. Callers that build
// arguments from names pass them as a vector; the text form splits its
// parameters by the rule of splitCommandParams.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace om {

// Window show modes as callers pass them. The started program shows its own
// windows here, so the mode is not applied.
inline constexpr int kShowNormal = 1;

// What CommandRun gives once the program runs. A failure is below 32: the
// system's error code where that is below 32 (2 no such program, 13 not
// allowed to run, 8 not a program), otherwise 31.
inline constexpr int kCommandStarted = 33;
inline constexpr int kCommandFailed = 31;

// Arguments from one text: blanks (space, tab) separate them; a double quote
// opens or closes a stretch in which blanks belong to the argument, and the
// quotes themselves are dropped ("" alone is an empty argument; an unclosed
// stretch runs to the end). Nothing else is special: no backslash escapes,
// and ";", "|", "$", "'" and "*" are ordinary characters. An argument cannot
// hold a double quote; callers remove double quotes from a name before they
// enclose it in them.
std::vector<std::string> splitCommandParams(std::string_view params);
// The arguments as one text that splits back into them: an argument that is
// empty or holds a blank is enclosed in double quotes.
std::string joinCommandParams(const std::vector<std::string>& args);

int CommandRun(std::string_view Command, const std::vector<std::string>& Args, bool ShowError, int ShowMode);
int CommandRun(std::string_view Command, std::string_view Params, bool ShowError, int ShowMode);
int CommandExecute(std::string_view Command, const std::vector<std::string>& Args, bool ShowError);
int CommandExecute(std::string_view Command, std::string_view Params, bool ShowError);

}  // namespace om
