/*
 * Turns the program's arguments into a TCommandLine and recognises the special form of a folder
 * value.
 */
#include "CommandLine.h"

#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace tamo {

TCommandLine CommandLineParse(const std::vector<std::string>& args) {
    TCommandLine line;
    for (const std::string& arg : args) {
        // An empty argument, or a lone "/" or "-", names nothing.
        if (arg.size() < 2 || (arg[0] != '/' && arg[0] != '-')) continue;
        std::string name;
        std::string value = arg.substr(1);
        om::StrSplitChar(name, value, ':');
        name = om::upperText(name);
        if (name == "?") {
            line.Help = true;
            // After "/?" no further argument is read, folder options included.
            break;
        }
        if (name == "K") line.K = value;
        if (name == "B") line.B = value;
        if (name == "S") line.S = value;
        if (name == "E") line.E = value;
        if (name == "2L") line.LogLevel = value;
    }
    return line;
}

std::optional<TSpecialValue> SpecialValueOf(std::string_view value) {
    // Example: "*d/ Base " gives Letter 'D' and Rest "Base". "*d" alone is shorter than three
    // characters and gives nothing.
    if (value.size() < 3 || value[0] != '*' || (value[2] != '\\' && value[2] != '/')) return std::nullopt;
    return TSpecialValue{om::upperChar(value[1]), om::StrTrim(value.substr(3))};
}

}  // namespace tamo
