// Which values of a printed document break inside themselves: read back
// from the RTF, each table cell's width (its \cellx edges less the row's
// cell padding and the paragraph's indents) against the width of every
// word that holds bold text (the forms print their values bold), measured
// with the advance widths of the fonts the word processor sets them in.
// Liberation Sans and Serif, installed in their place, have Arial's and
// Times New Roman's widths; Courier New is 600 a character. Independent of
// the writers, like RtfCells.h, and read with the same scanner.
#pragma once

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "RtfScan.h"
#include "text/cp1251.h"

// Chooses the advance row in rtfTextWidth: Times and Arial index into kRtfAdvances, while Courier
// takes a fixed width per character instead.
enum class RtfFace { Times, Arial, Courier };

// Advance widths in thousandths of an em of the Windows-1251 characters
// from the blank (0x20) to 0xFF.
inline constexpr std::array<std::array<short, 224>, 4> kRtfAdvances{{
    // Arial regular
    {278, 278,  355,  556, 556,  889, 667,  191, 333,  333, 389,  584, 278,
     333, 278,  278,  556, 556,  556, 556,  556, 556,  556, 556,  556, 556,
     278, 278,  584,  584, 584,  556, 1015, 667, 667,  722, 722,  667, 611,
     778, 722,  278,  500, 667,  556, 833,  722, 778,  667, 778,  722, 667,
     611, 722,  667,  944, 667,  667, 611,  278, 278,  278, 469,  556, 333,
     556, 556,  500,  556, 556,  278, 556,  556, 222,  222, 500,  222, 833,
     556, 556,  556,  556, 333,  500, 278,  556, 500,  722, 500,  500, 500,
     334, 260,  334,  584, 365,  865, 542,  222, 365,  333, 1000, 556, 556,
     556, 1000, 1057, 333, 1010, 583, 854,  719, 556,  222, 222,  333, 333,
     350, 556,  1000, 556, 1000, 906, 333,  812, 438,  556, 552,  278, 635,
     500, 500,  556,  489, 260,  556, 667,  737, 719,  556, 584,  333, 737,
     278, 400,  549,  278, 222,  411, 576,  537, 278,  556, 1073, 510, 556,
     222, 667,  500,  278, 667,  656, 667,  542, 677,  667, 923,  604, 719,
     719, 583,  656,  833, 722,  778, 719,  667, 722,  611, 635,  760, 667,
     740, 667,  917,  938, 792,  885, 656,  719, 1010, 722, 556,  573, 531,
     365, 583,  556,  669, 458,  559, 559,  438, 583,  688, 552,  556, 542,
     556, 500,  458,  500, 823,  500, 573,  521, 802,  823, 625,  719, 521,
     510, 750,  542},
    // Arial bold
    {278, 333,  474,  556,  556,  889, 722, 238, 333,  333, 389,  584, 278,
     333, 278,  278,  556,  556,  556, 556, 556, 556,  556, 556,  556, 556,
     333, 333,  584,  584,  584,  611, 975, 722, 722,  722, 722,  667, 611,
     778, 722,  278,  556,  722,  611, 833, 722, 778,  667, 778,  722, 667,
     611, 722,  667,  944,  667,  667, 611, 333, 278,  333, 584,  556, 333,
     556, 611,  556,  611,  556,  333, 611, 611, 278,  278, 556,  278, 889,
     611, 611,  611,  611,  389,  556, 333, 611, 556,  778, 556,  556, 500,
     389, 280,  389,  584,  365,  885, 567, 278, 417,  500, 1000, 556, 556,
     556, 1000, 1094, 333,  1062, 610, 875, 719, 611,  278, 278,  500, 500,
     350, 556,  1000, 611,  1000, 969, 333, 906, 500,  611, 604,  278, 622,
     556, 556,  556,  487,  280,  556, 669, 737, 711,  556, 584,  333, 737,
     276, 400,  549,  278,  278,  447, 576, 556, 278,  556, 1115, 552, 556,
     278, 667,  556,  281,  722,  719, 722, 567, 712,  667, 904,  626, 719,
     719, 610,  702,  833,  722,  778, 719, 667, 722,  611, 622,  854, 667,
     730, 703,  1005, 1019, 870,  979, 719, 711, 1031, 719, 556,  618, 615,
     417, 635,  556,  709,  497,  615, 615, 500, 635,  740, 604,  611, 604,
     611, 556,  490,  556,  875,  556, 615, 581, 833,  844, 729,  854, 615,
     552, 854,  583},
    // Times regular
    {250, 333, 408,  500,  500, 833, 778, 180,  333,  333, 500, 564, 250, 333,
     250, 278, 500,  500,  500, 500, 500, 500,  500,  500, 500, 500, 278, 278,
     564, 564, 564,  444,  921, 722, 667, 667,  722,  611, 556, 722, 722, 333,
     389, 722, 611,  889,  722, 722, 556, 722,  667,  556, 611, 722, 722, 944,
     722, 722, 611,  333,  278, 333, 469, 500,  333,  444, 500, 444, 500, 444,
     333, 500, 500,  278,  278, 500, 278, 778,  500,  500, 500, 500, 333, 389,
     278, 500, 500,  722,  500, 500, 444, 480,  200,  480, 541, 365, 752, 578,
     333, 410, 444,  1000, 500, 500, 500, 1000, 872,  333, 872, 667, 741, 722,
     483, 333, 333,  444,  444, 350, 500, 1000, 444,  980, 727, 333, 723, 486,
     500, 535, 250,  708,  500, 389, 500, 450,  200,  500, 611, 760, 660, 500,
     564, 333, 760,  333,  400, 549, 333, 278,  351,  576, 453, 250, 444, 954,
     429, 500, 278,  556,  389, 278, 722, 574,  667,  578, 682, 611, 896, 501,
     722, 722, 667,  678,  889, 722, 722, 722,  556,  667, 611, 708, 790, 722,
     722, 650, 1009, 1009, 706, 872, 574, 660,  1028, 667, 444, 509, 472, 410,
     509, 444, 691,  395,  535, 535, 486, 499,  633,  535, 500, 535, 500, 444,
     437, 500, 648,  500,  535, 503, 770, 770,  517,  672, 456, 429, 747, 460},
    // Times bold
    {250, 333,  555,  500,  500,  1000, 833, 278, 333,  333, 500,  570, 250,
     333, 250,  278,  500,  500,  500,  500, 500, 500,  500, 500,  500, 500,
     333, 333,  570,  570,  570,  500,  930, 722, 667,  722, 722,  667, 611,
     778, 778,  389,  500,  778,  667,  944, 722, 778,  611, 778,  722, 556,
     667, 722,  722,  1000, 722,  722,  667, 333, 278,  333, 581,  500, 333,
     500, 556,  444,  556,  444,  333,  500, 556, 278,  333, 556,  278, 833,
     556, 500,  556,  556,  444,  389,  333, 556, 500,  722, 500,  500, 444,
     394, 220,  394,  520,  365,  800,  636, 333, 454,  500, 1000, 500, 500,
     500, 1000, 1003, 333,  1002, 725,  800, 778, 537,  333, 333,  500, 500,
     350, 500,  1000, 500,  1000, 780,  333, 797, 576,  556, 576,  250, 734,
     500, 500,  500,  520,  220,  500,  667, 747, 678,  500, 570,  333, 747,
     389, 400,  549,  389,  278,  389,  576, 540, 250,  444, 1005, 432, 500,
     333, 556,  389,  278,  722,  661,  667, 636, 688,  667, 989,  528, 778,
     778, 725,  745,  944,  778,  778,  778, 611, 722,  667, 734,  859, 722,
     778, 734,  1098, 1098, 765,  982,  661, 678, 1126, 722, 500,  500, 540,
     454, 506,  444,  725,  402,  576,  576, 576, 561,  681, 576,  500, 576,
     556, 444,  491,  500,  692,  500,  576, 564, 844,  844, 583,  781, 529,
     432, 764,  541},
}};

// The width in twips of Text set in Face at Size half-points.
inline double rtfTextWidth(std::string_view Text, RtfFace Face, bool Bold, int Size) {
    double units = 0;
    for (char c : Text) {
        const auto byte = static_cast<unsigned char>(c);
        // Control characters below the blank have no entry and add no width; the rows start at the
        // blank, so byte 0x41 reads entry 0x21.
        if (byte < 0x20) continue;
        // Rows are ordered Arial regular, Arial bold, Times regular, Times bold, so Times adds 2
        // and bold adds 1.
        const int table = (Face == RtfFace::Times ? 2 : 0) + (Bold ? 1 : 0);
        units += Face == RtfFace::Courier ? 600 : kRtfAdvances[table][byte - 0x20];
    }
    // Units are thousandths of an em; for Courier at Size 24 one character is 600 * 24 * 10 / 1000
    // = 144 twips, so five of them take 720.
    return units * Size * 10 / 1000;  // an em of Size half-points is Size * 10 twips
}

// Each word that does not fit its cell, as "<word> needs <n> of <m>" in
// UTF-8 (twips, the need rounded up); none when every value stays whole on
// its line. A word with optional hyphens (\-) may break at them: its
// pieces between them count as words.
inline std::vector<std::string> rtfBrokenValues(std::string_view rtf) {
    // The character formatting of one group level, copied on each '{' and dropped on '}'; Size 24
    // half-points is assumed until \fs sets one.
    struct Look {
        bool Bold = false;
        int Font = 0;
        int Size = 24;
    };
    // Takes the scanner's callbacks and gathers each run of non-blank characters as one word with
    // its measured width. It checks that width against the current cell's room whenever a blank,
    // paragraph, line, tab, optional hyphen, cell, row or \pard ends the word.
    struct Reader {
        std::vector<std::string> broken;
        std::map<int, RtfFace> faces;
        int defaultFont = 0;
        std::vector<Look> looks{Look{}};
        std::vector<int> edges;  // the row's \cellx edges
        int rowLeft = 0, padLeft = 0, padRight = 0, gap = 0, indentLeft = 0, indentRight = 0;
        bool inTable = false;
        std::size_t cellNo = 0;
        std::string value;  // the word being read
        double valueWidth = 0;
        bool valueBold = false;
        // fontTableBelow is the group depth just outside the font table while it is being read,
        // else -1; fontNumber and fontName collect one font entry.
        int fontTableBelow = -1, fontNumber = 0;
        std::string fontName;

        // Zero before any group opens: looks starts with one entry and gains one per open group.
        int depth() const { return int(looks.size()) - 1; }
        int room() const {
            // Past the row's last \cellx edge, or with no row defined, the room counts as
            // unlimited, so no word there is reported.
            if (cellNo >= edges.size()) return 1 << 30;
            const int left = cellNo == 0 ? rowLeft : edges[cellNo - 1];
            // Explicit \trpaddl/\trpaddr padding wins; otherwise \trgaph counts on both sides. For
            // example, cell 1 of edges {2000, 5000} with gap 108 and no indents gives 5000 - 2000
            // - 216 = 2784 twips.
            const int pads = (padLeft || padRight) ? padLeft + padRight : 2 * gap;
            return edges[cellNo] - left - pads - indentLeft - indentRight;
        }
        void wordEnd() {
            // Only bold words inside a table are reported, since the forms print their values
            // bold. A word measuring 2800.4 twips against the 2784 above reads "... needs 2801 of
            // 2784": the need is rounded up and the room is given as it is.
            if (inTable && valueBold && valueWidth > room())
                broken.push_back(om::cp1251ToUtf8(value) + " needs " + std::to_string(int(std::ceil(valueWidth))) + " of " +
                                 std::to_string(room()));
            // Cleared after every check, so each word starts with zero width and not bold.
            value.clear();
            valueWidth = 0;
            valueBold = false;
        }
        void open() { looks.push_back(looks.back()); }
        void close() {
            looks.pop_back();
            // The font table ends when the scan comes back out to the depth recorded on entering
            // it.
            if (fontTableBelow >= 0 && depth() <= fontTableBelow) fontTableBelow = -1;
        }
        void text(char c) {
            // Inside the font table, characters build the font's name up to its ';'. The name maps
            // to Times or Courier when it contains those words, otherwise Arial, and it is filed
            // under the number the last \f gave.
            if (fontTableBelow >= 0) {
                if (c != ';')
                    fontName += c;
                else
                    faces[fontNumber] = fontName.find("Times") != std::string::npos     ? RtfFace::Times
                                        : fontName.find("Courier") != std::string::npos ? RtfFace::Courier
                                                                                        : RtfFace::Arial;
                return;
            }
            // A blank, newline or tab character ends the word and adds no width.
            if (c == ' ' || c == '\n' || c == '\t') return wordEnd();
            const Look& look = looks.back();
            const auto face = faces.find(look.Font);
            value += c;
            // Each character is measured in the face, weight and size in force when it is read, so
            // a word mixing formats sums its parts; a font number absent from the font table is
            // measured as Times.
            valueWidth += rtfTextWidth(std::string_view(&c, 1), face == faces.end() ? RtfFace::Times : face->second,
                                      look.Bold, look.Size);
            // A word counts as bold if any of its characters is.
            valueBold = valueBold || look.Bold;
        }
        void word(const RtfWord& w) {
            const std::string& key = w.Key;
            // The font table group opens just before its keyword, so depth() - 1 is the depth the
            // scan returns to when that group closes.
            if (w.GroupStart && key == "fonttbl") fontTableBelow = depth() - 1;
            // While in the font table only \f numbers matter; every other keyword, \fonttbl
            // included, changes no look.
            if (fontTableBelow >= 0) {
                if (key == "f") {
                    fontNumber = w.Number;
                    fontName.clear();
                }
                return;
            }
            Look& look = looks.back();
            // \deff only records the font that \plain returns to; \b alone turns bold on and \b0
            // turns it off.
            if (key == "deff") defaultFont = w.Number;
            else if (key == "b") look.Bold = w.Digits.empty() || w.Number != 0;
            else if (key == "f") look.Font = w.Number;
            else if (key == "fs") look.Size = w.Number;
            else if (key == "plain") look = {false, defaultFont, 24};
            else if (key == "pard") {
                // \pard ends the word and resets the paragraph to outside a table with no indents;
                // a following \intbl puts it back in the table.
                wordEnd();
                inTable = false;
                indentLeft = indentRight = 0;
            } else if (key == "li") indentLeft = w.Number;
            else if (key == "ri") indentRight = w.Number;
            else if (key == "intbl") inTable = true;
            else if (key == "trowd") {
                // \trowd starts a new row definition, so the previous row's edges, offset and
                // padding must not carry over, and cell counting restarts.
                edges.clear();
                rowLeft = padLeft = padRight = gap = 0;
                cellNo = 0;
            } else if (key == "trleft") rowLeft = w.Number;
            else if (key == "trgaph") gap = w.Number;
            else if (key == "trpaddl") padLeft = w.Number;
            else if (key == "trpaddr") padRight = w.Number;
            else if (key == "cellx") edges.push_back(w.Number);
            else if (key == "cell") {
                // The cell's last word is checked against this cell before the index moves on to
                // the next edge.
                wordEnd();
                ++cellNo;
            } else if (key == "row") {
                // \row closes the row: its last word is checked, and text after it counts as
                // outside a table until \intbl.
                wordEnd();
                inTable = false;
                cellNo = 0;
            } else if (key == "par" || key == "line" || key == "tab" || key == "-") wordEnd();
        }
    } reader;
    // The font table is not skipped, since its names decide each font's widths; the other header
    // groups and the page headers are, so their repeated rows are not measured again.
    rtfScan(rtf, reader, {"colortbl", "stylesheet", "info", "header", "headerf"});
    // Flushes a word the document ends on, with no break after it.
    reader.wordEnd();
    return reader.broken;
}
