/*
 * Runs a table test of os::wildcardMatch covering letters compared without case, "?" as exactly
 * one character, backtracking over "*", a trailing ".*" that also matches a name with no point,
 * and Cyrillic Windows-1251 letters including ё.
 */
#include "os/wildcard.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

using om::operator""_cp;

TEST(Wildcard, Matches) {
    struct Case {
        std::string pattern, name;
        bool match;
    } cases[] = {
        {"*.*", "Main.OmB", true},       {"*.*", "README", true},          {"*.OmB", "main.omb", true},
        {"*.OmB", "Main.Omi", false},    {"~?._X_", "~0._X_", true},       {"~?._X_", "~12._X_", false},
        {"~*._X_", "~12._X_", true},     {"Year_._OK", "YEAR_._ok", true},  {"*", "", true},
        {"?", "", false},                {"a*b*c", "aXbYbZc", true},       {"a*b*c", "aXbYbZ", false},
        {"Main.*", "Main", true},        {"Main.*", "Mainx", false},       {"*.dbf", "KLADR.DBF", true},
        {"*.txt", "a.txt.bak", false},   {"**x", "abx", true},
        {"Приказ*.rtf"_cp, "ПРИКАЗ0001.RTF"_cp, true},
        {"ёлка.*"_cp, "ЁЛКА.txt"_cp, true},
    };
    for (auto& c : cases) EXPECT_EQ(os::wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
}
