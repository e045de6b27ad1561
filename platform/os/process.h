// Starting an outside program: by its path and an argument vector, never
// through a shell, so no character of an argument means anything to anyone
// but the program. Names and arguments are Windows-1251 text and reach the
// program in UTF-8, as file names on disk are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace os {

// Starts the program and does not wait for it. A program name without "/"
// is looked for along PATH. The program gets the standard input and outputs
// of this process and no other descriptor (so no lock of ours lives on in
// it), and the system reaps it when it ends. 0 once the program runs, else
// the system's error code (errno): ENOENT for a missing program, EACCES for
// one that may not be run, ENOEXEC for one that is no program.
int startProgram(std::string_view program, const std::vector<std::string>& args);

}  // namespace os
