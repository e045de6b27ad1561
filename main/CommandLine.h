// The main program's command line: each option is "/" or "-", its name, ":"
// and its value ("/K:/srv/OmBase", "-2l:20"), and "/?" asks for help.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamo {

struct TCommandLine {
    // The folder options and the log level as given; the last of a repeated
    // option counts, and an option without ":" has an empty value.
    std::optional<std::string> K, B, S, E, LogLevel;
    bool Help = false;  // "/?" was given; nothing after it was read
};

// Reads the arguments after the program's own name. Arguments of one
// character or without "/" or "-" in front, and unknown names, are passed
// over; names compare in upper case.
TCommandLine CommandLineParse(const std::vector<std::string>& args);

// A folder value of the special form: "*", a letter that picks the base,
// a separator ("\" as the help text writes it, or "/") and the rest.
struct TSpecialValue {
    char Letter;       // upper-cased
    std::string Rest;  // from the fourth character, blanks trimmed
};
std::optional<TSpecialValue> SpecialValueOf(std::string_view value);

}  // namespace tamo
