/*
 * Matches file names against "*" and "?" patterns, comparing letters after om::upperChar.
 * globMatch makes one greedy pass that backtracks to the last star, and wildcardMatch adds a
 * second try without a trailing ".*" when the name has no point.
 */
#include "wildcard.h"

#include "text/cp1251.h"

namespace os {

namespace {

bool sameLetter(char a, char b) { return om::upperChar(a) == om::upperChar(b); }

// Greedy matching with one backtrack point: the last "*" seen.
bool globMatch(std::string_view pattern, std::string_view name) {
    // starP stays npos until a star is seen; starN is the position in name where that star's run
    // currently ends.
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && sameLetter(pattern[p], name[n])))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            // This step backtracks: the last star swallows one more character and matching resumes
            // after it. For example, "a*c" on "abc" first fails at b, then restarts with n=2 and
            // matches c.
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool wildcardMatch(std::string_view pattern, std::string_view name) {
    if (globMatch(pattern, name)) return true;
    // "Main.*" matches "Main" here through the shortened pattern "Main". "Mainx" also has no
    // point, but it fails against "Main".
    return pattern.ends_with(".*") && name.find('.') == std::string_view::npos &&
           globMatch(pattern.substr(0, pattern.size() - 2), name);
}

}  // namespace os
