// The grid of a document's tables read back from its RTF: each row's cells
// by their left and right edges (twips from the margin) and vertical merge,
// whether the row heads its table (marked to be repeated on the next
// pages, or repeated as the pages' header), and the rows parted into
// tables where a paragraph stands between them.
#pragma once

#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "RtfScan.h"

struct RtfGridCell {
    int Left = 0;
    int Right = 0;
    char Merge = ' ';  // 'F' the first cell of a vertical merge, 'C' one continuing it

    auto key() const { return std::tie(Left, Right, Merge); }
    bool operator==(const RtfGridCell& o) const { return key() == o.key(); }
};

struct RtfGridRow {
    std::vector<RtfGridCell> Cells;
    bool Heading = false;
};

using RtfGridTable = std::vector<RtfGridRow>;

inline std::vector<RtfGridTable> rtfGrid(std::string_view rtf) {
    struct Reader {
        std::vector<RtfGridTable> body, header;
        RtfGridTable table;
        RtfGridRow row;
        int left = 0, depth = 0, headerDepth = -1;
        char merge = ' ';
        bool inTable = false;

        bool inHeader() const { return headerDepth >= 0; }
        void endTable() {
            if (!table.empty()) (inHeader() ? header : body).push_back(table);
            table.clear();
        }
        void open() { ++depth; }
        void close() {
            if (inHeader() && depth == headerDepth) {
                endTable();
                headerDepth = -1;
            }
            --depth;
        }
        void text(char) {}
        void word(const RtfWord& w) {
            if ((w.Key == "header" || w.Key == "headerf") && w.GroupStart) {
                endTable();
                headerDepth = depth;
            } else if (w.Key == "trowd") {
                row = {};
            } else if (w.Key == "trleft") {
                left = w.Number;
            } else if (w.Key == "trhdr") {
                row.Heading = true;
            } else if (w.Key == "clvmgf") {
                merge = 'F';
            } else if (w.Key == "clvmrg") {
                merge = 'C';
            } else if (w.Key == "cellx") {
                const int from = row.Cells.empty() ? left : row.Cells.back().Right;
                row.Cells.push_back({from, w.Number, merge});
                merge = ' ';
            } else if (w.Key == "row") {
                table.push_back(row);
                inTable = false;
            } else if (w.Key == "pard") {
                inTable = false;
            } else if (w.Key == "intbl") {
                inTable = true;
            } else if (w.Key == "par" && !inTable) {
                endTable();
            }
        }
    } reader;
    rtfScan(rtf, reader, {"fonttbl", "colortbl", "stylesheet", "info"});
    reader.endTable();
    // The rows the pages' header repeats head the body's table.
    for (const RtfGridTable& t : reader.header)
        for (const RtfGridRow& heading : t)
            for (RtfGridTable& body : reader.body)
                for (RtfGridRow& r : body)
                    if (r.Cells == heading.Cells) r.Heading = true;
    return reader.body;
}

// Where cells merged down stand between other edges than the cell they
// continue, or heading cells between edges that no other row of their
// table has: "row r cell c" of each table t, with its edges.
inline std::vector<std::string> rtfGridFaults(const std::vector<RtfGridTable>& tables) {
    std::vector<std::string> faults;
    auto at = [](std::size_t t, std::size_t r, const RtfGridCell& c) {
        return "table " + std::to_string(t + 1) + " row " + std::to_string(r + 1) + " cell " +
               std::to_string(c.Left) + ".." + std::to_string(c.Right);
    };
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const RtfGridTable& table = tables[t];
        std::set<int> columns;
        for (const RtfGridRow& r : table)
            if (!r.Heading)
                for (const RtfGridCell& c : r.Cells) columns.insert({c.Left, c.Right});
        for (std::size_t r = 0; r < table.size(); ++r)
            for (const RtfGridCell& c : table[r].Cells) {
                if (c.Merge == 'C') {
                    bool continues = false;
                    if (r > 0)
                        for (const RtfGridCell& above : table[r - 1].Cells)
                            continues |= above.Left == c.Left && above.Right == c.Right && above.Merge != ' ';
                    if (!continues) faults.push_back(at(t, r, c) + " continues no cell above it");
                }
                if (table[r].Heading && !columns.empty() && (!columns.count(c.Left) || !columns.count(c.Right)))
                    faults.push_back(at(t, r, c) + " heads no columns");
            }
    }
    return faults;
}
