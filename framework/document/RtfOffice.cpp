/*
 * Builds the RTF header of a word-processor form as strings. RtfOfficeHead writes each part on its
 * own CR LF line, in order: the document opening, font table, colour table, style sheet, latent
 * styles, optional generator, info group, document settings and section start. Each part comes
 * from a helper that joins fixed control words with numbers from PrintPage and PrintOffice through
 * num. The Heading choice runs through several parts: two faces instead of three, 16 colours
 * instead of 17, and the heading style sheet. It also sets the paragraph and table styles that
 * body rows name.
 */
#include "RtfOffice.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

#include "rtf/OmRtf.h"
#include "strings/OmSys.h"

namespace fw {

namespace {

// Appended after every header line by the line lambda in RtfOfficeHead.
constexpr std::string_view kLineEnd = "\r\n";

std::string num(int value) { return om::IntToText(value); }

// One charset variant of each face in the full font table: its RTF charset code, the suffix added
// to the face's name, and its offset within the face's block of ten font numbers.
struct Charset {
    int Code;
    std::string_view Suffix;
    int Offset;  // from the form's font base
};

// The offsets are 0 and 2 to 8, so offsets 1 and 9 of each block stay unused. For example, with
// base 40 the second face's Greek entry is 40 + 10 + 3 = 53.
constexpr std::array<Charset, 8> kCharsets{{{238, " CE", 0},
                                            {0, "", 2},
                                            {161, " Greek", 3},
                                            {162, " Tur", 4},
                                            {177, " (Hebrew)", 5},
                                            {178, " (Arabic)", 6},
                                            {186, " Baltic", 7},
                                            {163, " (Vietnamese)", 8}}};

// Without panose, the single space ends the numeric word \fprqN so the face's name is not read as
// part of it. With panose, the closing brace of its group does that.
std::string font(int number, const PrintFamily& face, int charset, std::string_view suffix, bool panose) {
    std::string out = "{\\f" + num(number) + "\\" + std::string(face.Kind) + "\\fcharset" + num(charset) + "\\fprq" +
                      num(face.Pitch);
    out += panose ? "{\\*\\panose " + std::string(face.Panose) + "}" : std::string(" ");
    return out + std::string(face.Name) + std::string(suffix) + ";}";
}

}  // namespace

// Faces is clamped to kPrintFamilies.size(), and zero gives "{\fonttbl}". The first loop numbers
// the faces 0 to Faces-1 in charset 204; the second numbers from Base. Unless Base is at least
// Faces, entries of the two loops share a number.
std::string RtfOfficeFontTable(int base, std::size_t faces) {
    faces = std::min(faces, kPrintFamilies.size());
    std::string out = "{\\fonttbl";
    for (std::size_t f = 0; f < faces; ++f) out += font(int(f), kPrintFamilies[f], 204, "", true);
    for (std::size_t f = 0; f < faces; ++f)
        for (const Charset& c : kCharsets)
            out += font(base + 10 * int(f) + c.Offset, kPrintFamilies[f], c.Code, c.Suffix, false);
    return out + "}";
}

// Each face is numbered by its own Face value, not its position, in charset 204 without panose;
// every family is written.
std::string RtfFontTable() {
    std::string out = "{\\fonttbl";
    for (const PrintFamily& face : kPrintFamilies) out += font(int(face.Face), face, 204, "", false);
    return out + "}";
}

// The ";" right after \colortbl is the empty automatic entry. Count is clamped to 17, and Count 16
// drops only the final white entry.
std::string RtfOfficeColourTable(std::size_t Count) {
    constexpr std::array<std::array<int, 3>, 17> colours{{{0, 0, 0},
                                                          {0, 0, 255},
                                                          {0, 255, 255},
                                                          {0, 255, 0},
                                                          {255, 0, 255},
                                                          {255, 0, 0},
                                                          {255, 255, 0},
                                                          {255, 255, 255},
                                                          {0, 0, 128},
                                                          {0, 128, 128},
                                                          {0, 128, 0},
                                                          {128, 0, 128},
                                                          {128, 0, 0},
                                                          {128, 128, 0},
                                                          {128, 128, 128},
                                                          {192, 192, 192},
                                                          {255, 255, 255}}};
    std::string out = "{\\colortbl;";
    for (const auto& c : std::span(colours).first(std::min(Count, colours.size())))
        out += "\\red" + num(c[0]) + "\\green" + num(c[1]) + "\\blue" + num(c[2]) + ";";
    return out + "}";
}

namespace {

// Shared by the Normal Table style (ts11) and each Table Grid style, after their own row words.
constexpr std::string_view kTablePadding =
    "\\trftsWidthB3\\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddft3\\trpaddfb3\\trpaddfr3\\tscellwidthfts0\\tsvertalt"
    "\\tsbrdrt\\tsbrdrl\\tsbrdrb\\tsbrdrr\\tsbrdrdgl\\tsbrdrdgr\\tsbrdrh\\tsbrdrv \\ql \\li0\\ri0\\widctlpar"
    "\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 \\fs20\\lang1024\\langfe1024\\cgrid\\langnp1024"
    "\\langfenp1024 ";

// Style 0 at 12 pt (fs24 counts half-points) in language 1049; every other style here is based on
// it or stands beside it.
constexpr std::string_view kNormal =
    "{\\ql \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 "
    "\\fs24\\lang1049\\langfe1049\\cgrid\\langnp1049\\langfenp1049 \\snext0 Normal;}";
constexpr std::string_view kParagraphFont = "{\\*\\cs10 \\additive \\ssemihidden Default Paragraph Font;}";

std::string normalTable() {
    return "{\\*\\ts11\\tsrowd" + std::string(kTablePadding) + "\\snext11 \\ssemihidden Normal Table;}";
}

// The grid of single lines of a table style numbered Number.
std::string tableGrid(int number) {
    // Single 10-twip borders on every outer and inner line, based on style 11. Number is both the
    // style's \ts number and its \snext, so the style follows itself.
    return "{\\*\\ts" + num(number) +
           "\\tsrowd\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 "
           "\\trbrdrr\\brdrs\\brdrw10 \\trbrdrh\\brdrs\\brdrw10 \\trbrdrv\\brdrs\\brdrw10 " +
           std::string(kTablePadding) + "\\sbasedon11 \\snext" + num(number) + " Table Grid;}";
}

// Normal, a third-level heading in Arial 13 bold, and the tables.
std::string headingStyleSheet() {
    return "{\\stylesheet" + std::string(kNormal) +
           "{\\s3\\ql \\li0\\ri0\\sb240\\sa60\\keepn\\widctlpar\\aspalpha\\aspnum\\faauto\\outlinelevel2"
           "\\adjustright\\rin0\\lin0\\itap0 \\b\\f1\\fs26\\lang1049\\langfe1049\\cgrid\\langnp1049\\langfenp1049 "
           "\\sbasedon0 \\snext0 heading 3;}" +
           std::string(kParagraphFont) + normalTable() + tableGrid(12) + "}";
}

// Any value other than Heading gives this sheet. Its table grid is 17, the style
// RtfOfficeTableStyle names for body rows. Its s15 has a 720-twip first-line indent, which the
// \fi0 from RtfOfficeParagraphStyle overrides.
std::string styleSheet(OfficeStyles styles) {
    if (styles == OfficeStyles::Heading) return headingStyleSheet();
    return "{\\stylesheet" + std::string(kNormal) + std::string(kParagraphFont) + normalTable() +
           "{\\s15\\ql \\fi720\\li0\\ri0\\nowidctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 "
           "\\f1\\fs20\\lang1049\\langfe1049\\cgrid\\langnp1049\\langfenp1049 \\snext15 ConsPlusNormal;}"
           "{\\s16\\ql \\li0\\ri0\\nowidctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 "
           "\\f2\\fs20\\lang1049\\langfe1049\\cgrid\\langnp1049\\langfenp1049 \\snext16 ConsPlusNonformat;}" +
           tableGrid(17) + "}";
}

// Paper size and margins are in twips from the page, followed by the default tab and a fixed run
// of layout words. The view zoom comes from office.Zoom.
std::string settings(const PrintPage& page, const PrintOffice& office) {
    std::string out = "\\paperw" + num(page.PaperWidth()) + "\\paperh" + num(page.PaperHeight()) + "\\margl" + num(page.MarginLeft) + "\\margr" +
                      num(page.MarginRight) + "\\margt" + num(page.MarginTop) + "\\margb" + num(page.MarginBottom);
    if (page.Landscape) out += "\\landscape";
    return out +
           " \\gutter0 \\deftab" + num(page.DefaultTab) +
           "\\widowctrl\\ftnbj\\aenddoc\\noxlattoyen\\expshrtn\\noultrlspc\\dntblnsbdb\\nospaceforul\\lytprtmet"
           "\\hyphcaps0\\formshade\\horzdoc\\dgmargin\\dghspace187\\dgvspace180"
           "\\dghorigin1134\\dgvorigin567\\dghshow1\\dgvshow2\\jexpand\\viewkind1\\viewscale" +
           num(office.Zoom) + "\\viewzk2\\pgbrdrhead\\pgbrdrfoot\\bdrrlswsix\\nolnhtadjtbl\\oldas\\nojkernpunct\\fet0";
}

// Landscape is set for the section too, not only the document. The header and footer distances
// both come from HeaderFooter, and the outline levels end the section's start.
std::string section(const PrintPage& page) {
    std::string out = "\\sectd ";
    if (page.Landscape) out += "\\lndscpsxn";
    out += "\\psz9\\linex0\\headery" + num(page.HeaderFooter) + "\\footery" + num(page.HeaderFooter) +
           "\\colsx708\\endnhere\\sectlinegrid360\\sectdefaultcl ";
    return out + RtfOutlineLevels();
}

}  // namespace

// Nine levels joined in order: level 1 upper Roman with ".", level 3 decimal, levels 5 to 9 in
// parentheses.
std::string RtfOutlineLevels() {
    const std::array<std::string_view, 9> levels{
        "{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang {\\pntxta .}}",
        "{\\*\\pnseclvl2\\pnucltr\\pnstart1\\pnindent720\\pnhang {\\pntxta .}}",
        "{\\*\\pnseclvl3\\pndec\\pnstart1\\pnindent720\\pnhang {\\pntxta .}}",
        "{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang {\\pntxta )}}",
        "{\\*\\pnseclvl5\\pndec\\pnstart1\\pnindent720\\pnhang {\\pntxtb (}{\\pntxta )}}",
        "{\\*\\pnseclvl6\\pnlcltr\\pnstart1\\pnindent720\\pnhang {\\pntxtb (}{\\pntxta )}}",
        "{\\*\\pnseclvl7\\pnlcrm\\pnstart1\\pnindent720\\pnhang {\\pntxtb (}{\\pntxta )}}",
        "{\\*\\pnseclvl8\\pnlcltr\\pnstart1\\pnindent720\\pnhang {\\pntxtb (}{\\pntxta )}}",
        "{\\*\\pnseclvl9\\pnlcrm\\pnstart1\\pnindent720\\pnhang {\\pntxtb (}{\\pntxta )}}"};
    std::string out;
    for (std::string_view level : levels) out += level;
    return out;
}

namespace {

// Fields are written as plain numbers with no padding, e.g. month 3 gives \mo3.
std::string time(std::string_view word, const PrintTime& t) {
    return "{\\" + std::string(word) + "\\yr" + num(t.Year) + "\\mo" + num(t.Month) + "\\dy" + num(t.Day) + "\\hr" +
           num(t.Hour) + "\\min" + num(t.Minute) + "}";
}

// Without Info this gives only "{\info{\vernN}}". With Info, the title is escaped by RtfFixedText,
// author, operator and company are left empty, and the password group is added.
std::string info(const PrintOffice& office) {
    std::string out = "{\\info";
    if (const auto& i = office.Info) {
        out += "{\\title " + RtfFixedText(i->Title) + "}{\\author }{\\operator }" + time("creatim", i->Created) +
               time("revtim", i->Revised) + "{\\version" + num(i->Edits) + "}{\\edmins" + num(i->Minutes) +
               "}{\\nofpages1}{\\nofwords" + num(i->Words) + "}{\\nofchars" + num(i->Characters) +
               "}{\\*\\company }{\\nofcharsws" + num(i->CharactersWithSpaces) + "}";
    }
    out += "{\\vern" + num(office.InfoVersion) + "}";
    if (office.Info) out += "{\\*\\password 00000000}";
    return out + "}";
}

}  // namespace

// Heading gives an empty view, so paragraphs keep the Normal style.
std::string_view RtfOfficeParagraphStyle(OfficeStyles Styles) {
    return Styles == OfficeStyles::Heading ? std::string_view() : "\\s15\\fi0";
}

std::string_view RtfOfficeTableStyle(OfficeStyles Styles) {
    return Styles == OfficeStyles::Heading ? "\\ts11" : "\\ts17";
}

// Works byte by byte. Newline and tab become control words ending in a space, so following letters
// are not read into them. Bytes from 0x80 up become \'xx, which the header's ansicpg1251 declares
// as code page 1251. Any other byte goes through RtfTextAppend one at a time.
std::string RtfFixedText(std::string_view Text) {
    std::string out;
    for (char c : Text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\line ";
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (b >= 0x80) {
            // "\'" with two hex digits and the terminator takes 5 bytes, within the 8 given.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", b);
            out += hex;
        } else {
            om::RtfTextAppend(out, std::string_view(&c, 1));
        }
    }
    return out;
}

// The group opened on the first line is left open: the body written after this header, and its
// last "}", close it.
std::string RtfOfficeHead(const PrintPage& Page, const PrintOffice& Office) {
    std::string out;
    auto line = [&out](const std::string& text) {
        out += text;
        out += kLineEnd;
    };
    // RightToLeft adds default bidirectional language 1025 and font 0.
    line(std::string("{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0\\stshfdbch0\\stshfloch0\\stshfhich0\\stshfbi0"
                     "\\deflang1049\\deflangfe1049") +
         (Office.RightToLeft ? "\\adeflang1025\\adeff0" : ""));
    // Heading gives two faces and 16 colours; any other style gives three and 17.
    const bool heading = Office.Styles == OfficeStyles::Heading;
    line(RtfOfficeFontTable(Office.FontBase, heading ? 2 : 3));
    line(RtfOfficeColourTable(heading ? 16 : 17));
    line(styleSheet(Office.Styles));
    line("{\\*\\latentstyles\\lsdstimax156\\lsdlockeddef0}");
    // No generator line is written when Generator is empty.
    if (!Office.Generator.empty()) line("{\\*\\generator " + Office.Generator + ";}");
    line(info(Office));
    if (Office.RightToLeft)
        line("{\\*\\xmlnstbl {\\xmlns1 http://schemas.microsoft.com/office/word/2003/wordml}}");
    line(settings(Page, Office));
    line(section(Page));
    return out;
}

}  // namespace fw
