// The rows of a document's tables as a word processor lays them out, read
// back from the RTF: each cell with its text and which of it is bold.
// Header groups (fonts, colours, styles, information), the pages' headers
// (which repeat rows of the body) and "\*" destinations
// are skipped; texts stay Windows-1251. Text outside tables is gathered
// apart.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "RtfScan.h"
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
    struct Reader {
        RtfTables out;
        std::vector<bool> bold{false};
        std::vector<RtfCell> row;
        RtfCell cell;
        bool inTable = false;
        std::vector<std::pair<char, int>> defs;  // the row's cell definitions: merge, right edge
        char merge = ' ';

        void open() { bold.push_back(bold.back()); }
        void close() { bold.pop_back(); }
        void text(char c) {
            if (!inTable) {
                out.Outside += c;
                return;
            }
            cell.Text += c;
            if (bold.back()) cell.Bold += c;
        }
        void word(const RtfWord& w) {
            if (w.Key == "b") bold.back() = w.Digits != "0";
            else if (w.Key == "plain") bold.back() = false;
            else if (w.Key == "pard") inTable = false;
            else if (w.Key == "intbl") inTable = true;
            else if (w.Key == "trowd") defs.clear();
            else if (w.Key == "clvmgf") merge = 'F';
            else if (w.Key == "clvmrg") merge = 'C';
            else if (w.Key == "cellx") {
                defs.emplace_back(merge, w.Number);
                merge = ' ';
            } else if (w.Key == "cell") {
                if (row.size() < defs.size()) std::tie(cell.Merge, cell.Right) = defs[row.size()];
                row.push_back(cell);
                cell = {};
            } else if (w.Key == "row") {
                out.Rows.push_back(row);
                row.clear();
                inTable = false;
            } else if (w.Key == "par") {
                if (inTable) ++cell.Paragraphs;
                else out.Outside += '\n';
            } else if (w.Key == "line") text('\n');
            else if (w.Key == "tab") text('\t');
        }
    } reader;
    reader.out.Balanced = rtfScan(rtf, reader, {"fonttbl", "colortbl", "stylesheet", "info", "header", "headerf"});
    return reader.out;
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
