#pragma once

// The command line of the one QApplication that a test's Qt windows run in:
// Qt keeps the pointers, so they live as long as the test program.
inline int qtArgc = 1;
inline char qtArg0[] = "tests";
inline char* qtArgv[] = {qtArg0, nullptr};
