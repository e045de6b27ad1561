/*
 * Builds RTF fragments that callers concatenate into a document. Each fragment that ends on a
 * control word ends with a blank, so the text or digits that follow are not read as part of that
 * word. RtfParagraph instead ends with an open group, which the caller closes.
 */
#include "OmRtf.h"

#include "strings/OmSys.h"

namespace om {

namespace {

// The cell gap and the cell paddings, in twips.
constexpr int kCellGap = 28;

std::string cellBorder(std::string_view side, int width) {
    std::string word = "\\clbrdr";
    word += side;
    // A width of 15 gives "\clbrdrt\brdrs\brdrw15 "; a width of 0 gives "\clbrdrt\brdrnone ".
    return width != 0 ? word + "\\brdrs\\brdrw" + IntToText(width) + " " : word + "\\brdrnone ";
}

std::string_view alignWord(int align) {
    switch (align) {
    case 1: return "\\qr ";
    case 2: return "\\qc ";
    case 3: return "\\qj ";
    default: return "\\ql ";
    }
}

}  // namespace

std::string RtfText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    RtfTextAppend(out, s);
    return out;
}

void RtfTextAppend(std::string& out, std::string_view s) {
    std::size_t plain = 0;  // where the text not yet appended starts
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\\' || s[i] == '{' || s[i] == '}') {
            out.append(s.data() + plain, i - plain);
            out += '\\';
            // plain stays on the special character, so the next append copies it right after its
            // backslash: "a{b" gives "a", then "\", then "{b".
            plain = i;
        }
    out.append(s.data() + plain, s.size() - plain);
}

std::string RtfCellBorders(int top, int left, int bottom, int right) {
    return cellBorder("t", top) + cellBorder("l", left) + cellBorder("b", bottom) + cellBorder("r", right);
}

std::string RtfRowDefine(int height, int left) {
    const std::string gap = IntToText(kCellGap);
    // The row starts one gap further left so the first cell's text lines up with left: a left of
    // 720 gives \trleft692.
    return "\\trowd \\trgaph" + gap + "\\trrh" + IntToText(height) + "\\trleft" + IntToText(left - kCellGap) +
           "\\trftsWidth3\\trpaddl" + gap + "\\trpaddr" + gap + "\\trpaddfl3\\trpaddfr3 ";
}

std::string RtfRowBorders() {
    return "\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 "
           "\\trbrdrr\\brdrs\\brdrw10 \\trbrdrh\\brdrs\\brdrw10 \\trbrdrv\\brdrs\\brdrw10 ";
}

std::string RtfParagraph(bool plain, int align, int leftIndent, int rightIndent, bool inTable) {
    std::string out = "\\pard ";
    if (plain) out += "\\plain ";
    out += alignWord(align);
    out += "\\li" + IntToText(leftIndent) + "\\ri" + IntToText(rightIndent);
    if (inTable) out += "\\intbl";
    out += "\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright";
    out += "\\rin" + IntToText(rightIndent) + "\\lin" + IntToText(leftIndent) + "{";
    return out;
}

std::string RtfFont(bool setBold, bool bold, bool setFont, int fontNumber, bool setSize, int halfPoints) {
    std::string out;
    if (setBold) out += bold ? "\\b" : "\\b0";
    if (setFont) out += "\\f" + IntToText(fontNumber);
    if (setSize) out += "\\fs" + IntToText(halfPoints);
    // The blank ends the last control word, so text such as "12" written after "\fs24" is not
    // taken into its number.
    if (!out.empty()) out += ' ';
    return out;
}

}  // namespace om
