// The plain text of RTF, as the update wizards show a package's information.
#include "rtf/RtfPlain.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "text/cp1251.h"

using om::operator""_cp;

namespace {

// `name` labels the case through SCOPED_TRACE, so a failure shows which input went wrong.
struct PlainCase {
    const char* name;
    std::string rtf;
    std::string text;
};

void expectTexts(std::span<const PlainCase> cases) {
    for (const PlainCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(om::RtfPlainText(c.rtf), c.text);
    }
}

TEST(RtfPlain, TextOfADocument) {
    // Header groups such as the font table, color table and info are dropped, and \par and \line
    // become newlines. \'xx bytes are kept as cp1251 bytes, \cell becomes a tab and \row a
    // newline.
    const PlainCase cases[] = {
        {"paragraphs and header groups",
         "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
         "{\\info{\\title T}}\\f0\\fs20 First\\par Second\\line third}",
         "First\nSecond\nthird"},
        {"hex bytes stay Windows-1251", "{\\rtf1 \\'cf\\'f0\\'e8\\'ec\\'e5\\'f0}", "Пример"_cp},
        {"unicode with its fallback", "{\\rtf1\\uc1 \\u1044?\\u-3913?x}", "Д"_cp + "?x"},
        {"escaped symbols", "{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
        {"star destinations are left out", "{\\rtf1 A{\\*\\generator Writer;}B}", "AB"},
        {"tables as tabs and lines", "{\\rtf1\\trowd 1\\cell 2\\cell\\row}", "1\t2\t\n"},
        {"pictures are left out", "{\\rtf1 x{\\pict\\pngblip 89504e47}y}", "xy"},
    };
    expectTexts(cases);
}

TEST(RtfPlain, AnyInputGivesItsText) {
    // Malformed input still gives text: stray braces and cut-off control words are dropped, a bad
    // hex escape keeps its letters, and an oversized number is ignored.
    const PlainCase cases[] = {
        {"not RTF at all", "plain words", "plain words"},
        {"closing braces too many", "}}a}b{", "ab"},
        {"opening braces never closed", "{{{\\rtf1 a\\par b", "a\nb"},
        {"cut inside a control word", "{\\rtf1 ok\\pa", "ok"},
        {"cut inside a hex byte", "{\\rtf1 ok\\'c", "ok"},
        {"a lone backslash at the end", "ok\\", "ok"},
        {"a bad hex byte", "a\\'zzb", "azzb"},
        {"a huge number", "{\\rtf1\\fs99999999999999999999 x}", "x"},
        {"empty", "", ""},
    };
    expectTexts(cases);
}

}  // namespace
