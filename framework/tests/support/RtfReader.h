// A small RTF reader of the tests, independent of the writers: the text a
// word processor shows, with "\n" for a paragraph or line break, "\t" for
// a tab, "|" after each table cell and "\n" after each row. Header groups
// (fonts, colours, styles, information) and "\*" destinations are skipped;
// \'xx gives the byte, so the text stays Windows-1251. Unbalanced braces
// give "?".
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

inline std::string rtfPlainText(std::string_view rtf) {
    std::string out;
    int depth = 0, skipBelow = -1;  // skipping while depth > skipBelow >= 0
    bool groupStart = false;
    auto skipping = [&] { return skipBelow >= 0 && depth > skipBelow; };
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            groupStart = true;
            continue;
        }
        if (c == '}') {
            if (--depth < 0) return "?";
            if (skipBelow >= 0 && depth <= skipBelow) skipBelow = -1;
            groupStart = false;
            continue;
        }
        if (c == '\r' || c == '\n') continue;
        if (c != '\\') {
            if (!skipping()) out += c;
            groupStart = false;
            continue;
        }
        const char next = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
        if (next == '\\' || next == '{' || next == '}') {
            if (!skipping()) out += next;
            ++i;
        } else if (next == '\'') {
            if (!skipping()) out += char(std::strtol(std::string(rtf.substr(i + 2, 2)).c_str(), nullptr, 16));
            i += 3;
        } else if (next == '*') {
            if (!skipping()) skipBelow = depth - 1;
            ++i;
        } else {
            std::size_t j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
            const std::string word(rtf.substr(i + 1, j - i - 1));
            if (j < rtf.size() && (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j])))) ++j;
            while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
            if (j < rtf.size() && rtf[j] == ' ') ++j;
            i = j - 1;
            if (groupStart && (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info"))
                skipBelow = depth - 1;
            groupStart = false;
            if (skipping()) continue;
            if (word == "par" || word == "line" || word == "row")
                out += '\n';
            else if (word == "cell")
                out += '|';
            else if (word == "tab")
                out += '\t';
        }
    }
    return depth == 0 ? out : "?";
}
