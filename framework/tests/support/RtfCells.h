// A small RTF tokenizer of the tests, independent of the writers: the rows
// of a document's tables as a word processor lays them out, each cell with
// its text and which of it is bold. Header groups (fonts, colours, styles,
// information) and "\*" destinations are skipped; \'xx gives the byte, so
// texts stay Windows-1251. Text outside tables is gathered apart.
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "text/cp1251.h"

struct RtfCell {
    std::string Text;
    std::string Bold;  // the bold characters of Text, in order
    int Right = 0;     // the cell's right edge (\cellx), twips from the margin
    char Merge = ' ';  // 'F' the first cell of a vertical merge, 'C' one continuing it
    int Paragraphs = 1;
};

struct RtfTables {
    std::vector<std::vector<RtfCell>> Rows;
    std::string Outside;  // paragraphs outside tables, "\n" after each
    bool Balanced = true;
};

inline RtfTables rtfTables(std::string_view rtf) {
    RtfTables out;
    std::vector<bool> bold{false};
    std::vector<RtfCell> row;
    RtfCell cell;
    bool inTable = false, groupStart = false;
    std::vector<std::pair<char, int>> defs;  // the row's cell definitions: merge, right edge
    char merge = ' ';
    int skipBelow = -1;
    auto depth = [&] { return int(bold.size()) - 1; };
    auto skipping = [&] { return skipBelow >= 0 && depth() > skipBelow; };
    auto put = [&](char c) {
        if (skipping()) return;
        if (!inTable) {
            out.Outside += c;
            return;
        }
        cell.Text += c;
        if (bold.back()) cell.Bold += c;
    };
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{' || c == '}') {
            if (c == '{') bold.push_back(bold.back());
            else if (bold.size() > 1) bold.pop_back();
            else out.Balanced = false;
            if (c == '}' && skipBelow >= 0 && depth() <= skipBelow) skipBelow = -1;
            groupStart = c == '{';
            continue;
        }
        if (c == '\r' || c == '\n') continue;
        if (c != '\\') {
            put(c);
            groupStart = false;
            continue;
        }
        const char next = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
        if (next == '\\' || next == '{' || next == '}') {
            put(next);
            ++i;
            continue;
        }
        if (next == '\'') {
            put(char(std::strtol(std::string(rtf.substr(i + 2, 2)).c_str(), nullptr, 16)));
            i += 3;
            continue;
        }
        if (next == '*') {
            if (!skipping()) skipBelow = depth() - 1;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
        const std::string word(rtf.substr(i + 1, j - i - 1));
        const std::size_t numberStart = j;
        if (j < rtf.size() && rtf[j] == '-') ++j;
        while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
        const std::string number(rtf.substr(numberStart, j - numberStart));
        if (j < rtf.size() && rtf[j] == ' ') ++j;
        i = j - 1;
        if (groupStart && (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info"))
            skipBelow = depth() - 1;
        groupStart = false;
        if (skipping()) continue;
        if (word == "b") bold.back() = number != "0";
        else if (word == "plain") bold.back() = false;
        else if (word == "pard") inTable = false;
        else if (word == "intbl") inTable = true;
        else if (word == "trowd") defs.clear();
        else if (word == "clvmgf") merge = 'F';
        else if (word == "clvmrg") merge = 'C';
        else if (word == "cellx") {
            defs.emplace_back(merge, std::atoi(number.c_str()));
            merge = ' ';
        } else if (word == "cell") {
            if (row.size() < defs.size()) std::tie(cell.Merge, cell.Right) = defs[row.size()];
            row.push_back(cell);
            cell = {};
        } else if (word == "row") {
            out.Rows.push_back(row);
            row.clear();
            inTable = false;
        } else if (word == "par") {
            if (inTable) ++cell.Paragraphs;
            else out.Outside += '\n';
        }
        else if (word == "line") put('\n');
        else if (word == "tab") put('\t');
    }
    out.Balanced = out.Balanced && bold.size() == 1;
    return out;
}

// Every text of each row, the cells joined by "|", in UTF-8: a table's rows
// as the tests write them out.
inline std::vector<std::string> rtfRowTexts(const RtfTables& t) {
    std::vector<std::string> rows;
    for (const auto& row : t.Rows) {
        std::string text;
        for (const RtfCell& cell : row) text += cell.Text + "|";
        rows.push_back(om::cp1251ToUtf8(text));
    }
    return rows;
}
