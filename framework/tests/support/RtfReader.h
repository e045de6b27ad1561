// A small RTF reader of the tests, independent of the writers: the text a
// word processor shows, with "\n" for a paragraph or line break, "\t" for
// a tab, "|" after each table cell and "\n" after each row. Header groups
// (fonts, colours, styles, information), the pages' headers (which repeat
// rows of the body) and "\*" destinations are skipped; "\_" is a hyphen,
// an optional hyphen "\-" nothing (or SoftHyphen, where given);
// \'xx gives the byte, so the text stays Windows-1251. Unbalanced braces
// give "?". The header's groups and the entries of its tables are read
// apart.
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

inline std::string rtfPlainText(std::string_view rtf, char SoftHyphen = '\0') {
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
        } else if (next == '_') {  // the non-breaking hyphen
            if (!skipping()) out += '-';
            ++i;
        } else if (next == '-') {  // the optional hyphen
            if (!skipping() && SoftHyphen != '\0') out += SoftHyphen;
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
            if (groupStart && (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
                               word == "header" || word == "headerf"))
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

// A group of the header as written, braces included, from "{\Word" to its
// closing brace ("{\info{\vern24613}}"); empty when there is none.
inline std::string rtfGroup(std::string_view rtf, std::string_view word) {
    const std::string open = "{\\" + std::string(word);
    std::size_t start = rtf.find(open);
    while (start != std::string_view::npos && start + open.size() < rtf.size() &&
           std::isalpha(static_cast<unsigned char>(rtf[start + open.size()])))
        start = rtf.find(open, start + 1);
    if (start == std::string_view::npos) return {};
    int depth = 0;
    for (std::size_t i = start; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}' && --depth == 0) {
            return std::string(rtf.substr(start, i - start + 1));
        }
    }
    return {};
}

// The entries of a header table ("fonttbl", "stylesheet"): the text of each
// group in it without control words and without the groups inside
// ("Times New Roman;", "heading 3;").
inline std::vector<std::string> rtfTableEntries(std::string_view rtf, std::string_view table) {
    const std::string group = rtfGroup(rtf, table);
    std::vector<std::string> entries;
    int depth = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const char c = group[i];
        if (c == '{') {
            if (++depth == 2) entries.emplace_back();
        } else if (c == '}') {
            --depth;
        } else if (c == '\\') {
            std::size_t j = i + 1;
            while (j < group.size() && std::isalpha(static_cast<unsigned char>(group[j]))) ++j;
            if (j == i + 1) ++j;  // a control symbol: "\*", "\\"
            while (j < group.size() && (group[j] == '-' || std::isdigit(static_cast<unsigned char>(group[j])))) ++j;
            if (j < group.size() && group[j] == ' ') ++j;
            i = j - 1;
        } else if (depth == 2 && c != '\r' && c != '\n') {
            entries.back() += c;
        }
    }
    return entries;
}
