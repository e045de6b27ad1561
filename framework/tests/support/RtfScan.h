// The RTF scanner of the tests' readers, independent of the writers:
// braces, the escaped "\\", "{" and "}", the non-breaking hyphen "\_",
// \'xx bytes (texts stay Windows-1251) and control words with their
// numbers. A group that begins with one of the words a reader names, and
// the rest of a group after "\*", are passed over; their braces are still
// given, so that a reader's stack of groups stays in step.
#pragma once

#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

struct RtfWord {
    std::string Key;
    std::string Digits;  // as written, "" when none
    int Number = 0;
    bool GroupStart = false;  // the first thing in its group
};

// Calls reader.open() and reader.close() for each brace, reader.text(c) for
// each character and reader.word(w) for each control word. False when the
// braces do not balance (an unmatched "}" is given to no one).
template <class Reader>
bool rtfScan(std::string_view rtf, Reader& reader, std::initializer_list<std::string_view> skippedGroups) {
    int depth = 0, skipBelow = -1;
    bool balanced = true, groupStart = false;
    auto skipping = [&] { return skipBelow >= 0 && depth > skipBelow; };
    auto text = [&](char c) {
        if (!skipping()) reader.text(c);
    };
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            reader.open();
            groupStart = true;
            continue;
        }
        if (c == '}') {
            if (depth > 0) {
                --depth;
                reader.close();
            } else {
                balanced = false;
            }
            if (skipBelow >= 0 && depth <= skipBelow) skipBelow = -1;
            groupStart = false;
            continue;
        }
        if (c == '\r' || c == '\n') continue;
        if (c != '\\') {
            text(c);
            groupStart = false;
            continue;
        }
        const char next = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
        if (next == '\\' || next == '{' || next == '}') {
            text(next);
            ++i;
            continue;
        }
        if (next == '_') {  // the non-breaking hyphen
            text('-');
            ++i;
            continue;
        }
        if (next == '-') {  // an optional hyphen: a control symbol, given as a word "-"
            RtfWord symbol;
            symbol.Key = "-";
            if (!skipping()) reader.word(symbol);
            ++i;
            continue;
        }
        if (next == '\'') {
            text(char(std::strtol(std::string(rtf.substr(i + 2, 2)).c_str(), nullptr, 16)));
            i += 3;
            continue;
        }
        if (next == '*') {
            if (!skipping()) skipBelow = depth - 1;
            ++i;
            continue;
        }
        RtfWord word;
        std::size_t j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
        word.Key = std::string(rtf.substr(i + 1, j - i - 1));
        const std::size_t numberStart = j;
        if (j < rtf.size() && rtf[j] == '-') ++j;
        while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
        word.Digits = std::string(rtf.substr(numberStart, j - numberStart));
        word.Number = std::atoi(word.Digits.c_str());
        if (j < rtf.size() && rtf[j] == ' ') ++j;
        i = j - 1;
        word.GroupStart = groupStart;
        groupStart = false;
        if (word.GroupStart)
            for (std::string_view skipped : skippedGroups)
                if (word.Key == skipped) skipBelow = depth - 1;
        if (!skipping()) reader.word(word);
    }
    return balanced && depth == 0;
}
