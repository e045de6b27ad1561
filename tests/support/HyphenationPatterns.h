// The Russian hyphenation patterns, which the print tests need installed:
// without them a test fails and names what to install, rather than passing
// over what it tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "os/hyphenation.h"

inline ::testing::AssertionResult HyphenationPatternsInstalled() {
    if (std::filesystem::is_regular_file(os::kHyphenationPatterns)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the Russian hyphenation patterns " << os::kHyphenationPatterns
                                         << " are missing: install the package hyphen-ru (scripts/install-deps)";
}
