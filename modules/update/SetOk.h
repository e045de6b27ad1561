// SetOK._go, an optional list in the program folder: names of packages (one
// a line, compared exactly) that the install wizard takes as installed
// without installing them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace upd {

// The names in App/SetOK._go; none when it cannot be read.
std::vector<std::string> SetOkRead(std::string_view App);

// When Names holds the package Pkg of Source and Data has neither its ._X_
// nor its ._OK: logs it, deletes its ._NO and .log and writes its ._OK
// "Считается выполненной". True when it did.
bool SetOkApply(const std::vector<std::string>& Names, std::string_view Pkg, std::string_view Source,
                std::string_view Data);

}  // namespace upd
