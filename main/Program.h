// The program block of Tamo.
#pragma once

namespace tamo {

// Takes the command line, makes the windows and runs the main window until it
// closes; the process's exit code.
int Run(int argc, char** argv);

}  // namespace tamo
