/*
 * Starts an outside program through os::startProgram with a vector of arguments and turns the
 * system's code into a result: 33 when it started, otherwise a code below 32. The text overloads
 * split their parameters with splitCommandParams. The vector overloads join their arguments with
 * joinCommandParams only to show them in the failure box. Both meet in run, and the show mode is
 * taken but never used.
 */
#include "OmExec.h"

#include "os/process.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace om {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Example: 0 gives 33; 2 stays 2; 40 becomes 31, so every failure stays below 32.
int startResult(int error) {
    if (error == 0) return kCommandStarted;
    return error < 32 ? error : kCommandFailed;
}

// shownParams: the parameters as the box shows them after the command.
int run(std::string_view command, const std::vector<std::string>& args, std::string_view shownParams, bool showError) {
    const int result = startResult(os::startProgram(command, args));
    if (result < 32 && showError)
        MessageOK("Внимание!"_cp,
                  "\rОшибка выполнения команды:\r"_cp + std::string(command) + " " + std::string(shownParams) +
                      "\r\r(" + IntToText(result) + ")\r",
                  "OK");
    return result;
}

}  // namespace

std::vector<std::string> splitCommandParams(std::string_view params) {
    std::vector<std::string> args;
    std::string arg;
    bool inArg = false, quoted = false;
    // Trace of a "b c" "": "a", then "b c" with its blank kept, then an empty argument, because a
    // quote alone already sets inArg; x""y gives the single argument xy.
    for (char c : params) {
        if (c == '"') {
            quoted = !quoted;
            inArg = true;
        } else if (isBlank(c) && !quoted) {
            if (inArg) args.push_back(std::move(arg));
            arg.clear();
            inArg = false;
        } else {
            arg += c;
            inArg = true;
        }
    }
    if (inArg) args.push_back(std::move(arg));
    return args;
}

std::string joinCommandParams(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args) {
        if (!text.empty()) text += ' ';
        // An argument that is empty or holds a blank is enclosed, so splitCommandParams gives it
        // back whole; {"a b", "c"} becomes a quoted "a b", a blank, then c.
        const bool enclose = a.empty() || a.find_first_of(" \t") != std::string::npos;
        text += enclose ? StrQuoted(a) : a;
    }
    return text;
}

int CommandRun(std::string_view Command, const std::vector<std::string>& Args, bool ShowError, int) {
    return run(Command, Args, joinCommandParams(Args), ShowError);
}

int CommandRun(std::string_view Command, std::string_view Params, bool ShowError, int) {
    return run(Command, splitCommandParams(Params), Params, ShowError);
}

int CommandExecute(std::string_view Command, const std::vector<std::string>& Args, bool ShowError) {
    return CommandRun(Command, Args, ShowError, kShowNormal);
}

int CommandExecute(std::string_view Command, std::string_view Params, bool ShowError) {
    return CommandRun(Command, Params, ShowError, kShowNormal);
}

}  // namespace om
