/*
 * Tests the string helpers, number parsing and formatting, exact decimal addition, and the
 * TD_Class timestamp. The string helpers share conventions that the cases pin down. Positions
 * count from 1, with 0 meaning not found, and out-of-range counts give empty, cut or unchanged
 * text rather than errors. TD_Class keeps a moment as six packed bytes. The tests set its fields,
 * round-trip those bytes, and check that Compare, NowSet and NowSetAfter order moments through
 * them.
 */
#include "strings/OmSys.h"

#include <gtest/gtest.h>

#include <cmath>

#include "text/cp1251.h"

using namespace om;
using namespace std::string_literals;

TEST(OmSys, StrToIntLead) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"12ab", 12}, {"-7", -7}, {"+", 0},    {" 5", 0},  {"", 0},
                 {"+42", 42},  {"-", 0},   {"0099", 99}, {"4294967297", 1}, {"-2147483648", INT32_MIN}};
    // StrToIntLead reads an optional sign and then leading digits, stopping at the first other
    // character. Text that starts with no digit gives 0, a leading blank included. 4294967297 is
    // 2^32 + 1 and comes out as 1, so the value wraps modulo 2^32, while INT32_MIN is read
    // exactly.
    for (auto& c : cases) EXPECT_EQ(StrToIntLead(c.text), c.value) << c.text;
    EXPECT_EQ(IntToText(-305), "-305");
}

TEST(OmSys, CutAndPad) {
    EXPECT_EQ(StrTrim("  a b  "), "a b");
    EXPECT_EQ(StrTrim("   "), "");
    // Only blanks are trimmed, so a leading tab stays.
    EXPECT_EQ(StrTrim("\ta "), "\ta");
    EXPECT_EQ(StrPadLeft("7", '0', 2), "07");
    // Text longer than the width keeps its rightmost characters, so "2018" at width 2 gives "18".
    EXPECT_EQ(StrPadLeft("2018", '0', 2), "18");
    EXPECT_EQ(StrPadLeft("12345", '0', 4), "2345");
    // The s suffix builds a std::string, so the embedded zeros take part in the comparison.
    EXPECT_EQ(StrPadRight("abc", '\0', 6), "abc\0\0\0"s);
    EXPECT_EQ(StrPadRight("abcdef", ' ', 4), "abcd");
    // A negative width or count gives an empty string.
    EXPECT_EQ(StrPadRight("abc", ' ', -1), "");
    EXPECT_EQ(StrOfChar('x', 3), "xxx");
    EXPECT_EQ(StrOfChar('x', -2), "");
    EXPECT_EQ(StrLeft("abc", 2), "ab");
    EXPECT_EQ(StrLeft("abc", 9), "abc");
    EXPECT_EQ(StrLeft("abc", 0), "");
    EXPECT_EQ(StrRight("abc", 2), "bc");
    EXPECT_EQ(StrRight("abc", 9), "abc");
    EXPECT_EQ(StrRight("abc", -1), "");
    EXPECT_EQ(StrDropLeft("abc", 1), "bc");
    EXPECT_EQ(StrDropLeft("abc", 0), "abc");
    EXPECT_EQ(StrDropLeft("abc", 3), "");
    EXPECT_EQ(StrDropRight("abc", 1), "ab");
    // A negative drop removes nothing, while a drop longer than the text empties it.
    EXPECT_EQ(StrDropRight("abc", -4), "abc");
    EXPECT_EQ(StrDropRight("abc", 7), "");
    EXPECT_EQ(StrDeleteChars("a-b c-d", CharSet("- ")), "abcd");
}

TEST(OmSys, BeforeAndAfter) {
    // An empty separator is found at the very start, so nothing comes before it and everything
    // after.
    EXPECT_EQ(StrBefore("abc", ""), "");
    EXPECT_EQ(StrAfter("abc", ""), "abc");
    EXPECT_EQ(StrBefore("a::b::c", "::"), "a");
    EXPECT_EQ(StrAfter("a::b::c", "::"), "b::c");
    // With no separator, the Before functions return the whole text and the After functions return
    // empty. StrAfterLast at 271 is the exception and returns the whole text.
    EXPECT_EQ(StrBefore("abc", "x"), "abc");
    EXPECT_EQ(StrAfter("abc", "x"), "");
    EXPECT_EQ(StrBeforeChar("a.b.c", '.'), "a");
    EXPECT_EQ(StrAfterChar("a.b.c", '.'), "b.c");
    EXPECT_EQ(StrBeforeChar("abc", '.'), "abc");
    EXPECT_EQ(StrAfterChar("abc", '.'), "");
    EXPECT_EQ(StrBeforeLastChar("a.b.c", '.'), "a.b");
    EXPECT_EQ(StrAfterLastChar("a.b.c", '.'), "c");
    EXPECT_EQ(StrBeforeLastChar("abc", '.'), "abc");
    EXPECT_EQ(StrAfterLastChar("abc", '.'), "");
    EXPECT_EQ(StrAfterLast("a::b::c", "::"), "c");
    EXPECT_EQ(StrAfterLast("abc", "::"), "abc");
    EXPECT_EQ(StrReplaceChar("a.b.c", '.', '/'), "a/b/c");
}

TEST(OmSys, Positions) {
    // "ca" in "abcabc" starts at the third character. An empty substring is found at 1 by StrPosOf
    // and at length + 1 by StrPosLast.
    EXPECT_EQ(StrPosOf("abcabc", "ca"), 3);
    EXPECT_EQ(StrPosOf("abc", "x"), 0);
    EXPECT_EQ(StrPosOf("abc", ""), 1);
    EXPECT_EQ(StrPosChar("abc", 'c'), 3);
    EXPECT_EQ(StrPosChar("abc", 'x'), 0);
    EXPECT_EQ(StrPosLast("abcabc", "bc"), 5);
    EXPECT_EQ(StrPosLast("abc", "x"), 0);
    EXPECT_EQ(StrPosLast("abc", ""), 4);
    // StrCharAt counts from 1 and gives the fallback for 0 or past the end. StrCharFromEnd counts
    // 1 as the last character.
    EXPECT_EQ(StrCharAt("abc", 1, '?'), 'a');
    EXPECT_EQ(StrCharAt("abc", 0, '?'), '?');
    EXPECT_EQ(StrCharAt("abc", 4, '?'), '?');
    EXPECT_EQ(StrCharFromEnd("abc", 1, '?'), 'c');
    EXPECT_EQ(StrCharFromEnd("abc", 3, '?'), 'a');
    EXPECT_EQ(StrCharFromEnd("abc", 4, '?'), '?');
    EXPECT_EQ(StrCharFromEnd("abc", 0, '?'), '?');
}

TEST(OmSys, Split) {
    std::string head, rest = "a;b;c";
    // head receives the text before the first separator and rest keeps what follows it. The result
    // is true only when a separator was found; otherwise head takes all of rest and rest is
    // emptied.
    EXPECT_TRUE(StrSplitChar(head, rest, ';'));
    EXPECT_EQ(head, "a");
    EXPECT_EQ(rest, "b;c");
    rest = "c";
    EXPECT_FALSE(StrSplitChar(head, rest, ';'));
    EXPECT_EQ(head, "c");
    EXPECT_EQ(rest, "");

    rest = "abc";
    head = "old";
    // An empty separator counts as found at the start. head is overwritten with empty, rest is
    // untouched, and the result is true.
    EXPECT_TRUE(StrSplitSub(head, rest, ""));
    EXPECT_EQ(head, "");
    EXPECT_EQ(rest, "abc");

    rest = "x<>y<>z";
    EXPECT_TRUE(StrSplitSub(head, rest, "<>"));
    EXPECT_EQ(head, "x");
    EXPECT_EQ(rest, "y<>z");
    rest = "x";
    EXPECT_FALSE(StrSplitSub(head, rest, "<>"));
    EXPECT_EQ(head, "x");
    EXPECT_EQ(rest, "");

    rest = "ab,cd;ef";
    // The split happens at the first character in the set, here the comma that comes before the
    // semicolon.
    EXPECT_TRUE(StrSplitCharSet(head, rest, CharSet(";,")));
    EXPECT_EQ(head, "ab");
    EXPECT_EQ(rest, "cd;ef");
    rest = "abc";
    EXPECT_FALSE(StrSplitCharSet(head, rest, CharSet(";,")));
    EXPECT_EQ(head, "abc");
    EXPECT_EQ(rest, "");
}

TEST(OmSys, CaseAndFieldsAndPaths) {
    // The _cp literals are single-byte Windows-1251, so upper-casing covers Cyrillic letters
    // including Ё.
    EXPECT_EQ(StrCapitalize("иванов"_cp), "Иванов"_cp);
    EXPECT_EQ(StrCapitalize("ёж"_cp), "Ёж"_cp);
    EXPECT_EQ(StrCapitalize(""), "");
    EXPECT_EQ(StrCharUpper("я"_cp[0]), "Я"_cp[0]);
    // Here the leading '|' or '\' delimits the fields and the text after its last occurrence is
    // returned. "abc", "a" and "" give empty.
    EXPECT_EQ(StrLastField("|x|y"), "y");
    EXPECT_EQ(StrLastField("\\Gr\\12"), "12");
    EXPECT_EQ(StrLastField("abc"), "");
    EXPECT_EQ(StrLastField("a"), "");
    EXPECT_EQ(StrLastField(""), "");
    EXPECT_EQ(PathAddBackslash("/base/Tamo"), "/base/Tamo/");
    EXPECT_EQ(PathAddBackslash("/base/Tamo/"), "/base/Tamo/");
    // A slash is appended only when the path does not already end in one, so an empty path becomes
    // "/".
    EXPECT_EQ(PathAddBackslash(""), "/");
    EXPECT_EQ(IfThenStr(true, "a", "b"), "a");
    EXPECT_EQ(IfThenInt(false, 1, 2), 2);
    EXPECT_EQ(IntMax(-1, 3), 3);
    EXPECT_EQ(IntMin(-1, 3), -1);
}

TEST(OmSys, StrToFloatVal) {
    struct Case {
        const char* text;
        long double value;
    } cases[] = {{"", 0},          {".", 0},           {"12.5", 12.5L},  {"  -3.25", -3.25L}, {"+7", 7},
                 {"1.5e3", 1500},  {"2E-2", 0.02L},    {"1e", 1},        {"1e+", 1},          {".5", 0.5L},
                 {"5.", 5},        {"12abc", 12},      {"1,5", 1},       {"abc", 0},          {"-", 0},
                 {"1e99999", HUGE_VALL}};
    // StrToFloatVal skips leading blanks and accepts a sign, digits around an optional '.', and an
    // exponent. An exponent marker with no digits, as in "1e" or "1e+", is ignored, a comma ends
    // the number, and overflow gives HUGE_VALL.
    for (auto& c : cases) EXPECT_EQ(StrToFloatVal(c.text), c.value) << c.text;
    // 0.1L is compared exactly, so the parse must round once in long double rather than sum digit
    // by digit.
    EXPECT_EQ(StrToFloatVal("0.1"), 0.1L);  // correctly rounded in extended precision
    // StrToMoney truncates toward zero at two decimals, so 12.3456 gives 12.34 and -0.999 gives
    // -0.99.
    EXPECT_EQ(StrToMoney("12.3456"), 12.34L);
    EXPECT_EQ(StrToMoney("12"), 12);
    EXPECT_EQ(StrToMoney("-0.999"), -0.99L);
    EXPECT_EQ(MoneyToStr(12.345L), "12.35");  // 12.345L is slightly above the tie
}

TEST(OmSys, FloatToStrDec) {
    struct Case {
        long double x;
        int decimals;
        const char* text;
    } cases[] = {
        {2.5L, 0, "2"},         {3.5L, 0, "4"},         {1234.5678L, 2, "1234.57"}, {-0.001L, 2, "0.00"},
        {-1.5L, 1, "-1.5"},     {7, 0, "7"},            {0.125L, 2, "0.12"},        {0.375L, 2, "0.38"},
        {-0.0L, 1, "0.0"},      {-2.5L, 0, "-2"},       {100, 3, "100.000"},        {0.5L, 0, "0"},
        {-0.5L, 0, "0"},
        // Up to 36 integer digits every digit is written; above, 18 significant digits and zeros.
        {1e36L, 0, "999999999999999999978714485678407680"},
        {1e37L, 0, "10000000000000000000000000000000000000"},
        {1e40L, 2, "10000000000000000000000000000000000000000.00"},
        {-1.234567890123456789e38L, 0, "-123456789012345679000000000000000000000"},
    };
    // Halves round to even: 2.5 gives "2", 3.5 gives "4", 0.125 gives "0.12" and 0.375 gives
    // "0.38". A result that rounds to zero loses its minus sign, so -0.001 gives "0.00" and -0.5
    // gives "0". 1e36L is not exact in binary, so the digits of its stored value appear.
    for (auto& c : cases) EXPECT_EQ(FloatToStrDec(c.x, c.decimals), c.text) << c.text;
}

TEST(OmSys, OlderFloatRoutines) {
    // The older parser skips blanks, commas and 'e' as if they were absent, so "1 234,5" gives
    // 12345 and "1e5" gives 15. '.' stays the decimal point, and 'x' ends the number.
    EXPECT_EQ(StrToFloatValOld("1 234,5"), 12345);
    EXPECT_EQ(StrToFloatValOld("-12.5x0"), -12.5L);
    EXPECT_EQ(StrToFloatValOld("1e5"), 15);
    EXPECT_EQ(StrToFloatValOld(""), 0);
    // Unlike FloatToStrDec, the older formatter sends 2.5 to "3" and keeps the minus sign on a
    // zero result.
    EXPECT_EQ(FloatToStrDecOld(2.5L, 0), "3");
    EXPECT_EQ(FloatToStrDecOld(-0.001L, 2), "-0.00");
    EXPECT_EQ(FloatToStrDecOld(1234.5678L, 2), "1234.57");
    EXPECT_EQ(FloatToStrDecOld(0.05L, 1), "0.1");
    EXPECT_EQ(FloatToStrDecOld(7, 0), "7");
    // The second argument is rounded to the nearest multiple of the first. 1.25 / 0.5 = 2.5 rounds
    // away from zero to 3, giving 1.5, or -1.5 for -1.25, and 14 in steps of 10 gives 10.
    EXPECT_EQ(FloatRoundStep(0.5L, 1.25L), 1.5L);
    EXPECT_EQ(FloatRoundStep(0.5L, -1.25L), -1.5L);
    EXPECT_EQ(FloatRoundStep(10, 14), 10);
    EXPECT_EQ(HexDigit(11, true), 'B');
    EXPECT_EQ(HexDigit(11, false), 'b');
    EXPECT_EQ(ByteToHex(0x7E, true), "7E");
    EXPECT_EQ(ByteToHex(0xAF, false), "af");
}

TEST(OmSys, DecimalAddIsExact) {
    struct Case {
        const char *a, *b, *sum;
    } cases[] = {{"0.1", "0.2", "0.3"},     {"1.50", "2", "3.50"},   {"1.5", "2.25", "3.75"},
                 {"10", "5", "15"},         {"-0.1", "0.1", "0.0"},  {"-5.25", "2", "-3.25"},
                 {"", "", "0"},             {"0.1", "", "0.1"},      {"99999999999999999999.99", "0.01",
                                                                      "100000000000000000000.00"}};
    // Sums are exact in decimal, so 0.1 + 0.2 gives "0.3". The result carries as many decimals as
    // the longer operand: "1.50" + "2" gives "3.50" and "-0.1" + "0.1" gives "0.0". An empty
    // operand counts as zero, and a carry can lengthen the integer part.
    for (auto& c : cases) EXPECT_EQ(DecimalAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    // Trailing zeros after the point are counted.
    EXPECT_EQ(StrDecimals("1.250"), 3);
    EXPECT_EQ(StrDecimals("12"), 0);
}

namespace {

// Each field is set in turn on a default stamp.
TD_Class stampOf(int y, int mo, int d, int h, int mi, int s, int ms) {
    TD_Class t;
    t.YearSet(y);
    t.MonthSet(mo);
    t.DaySet(d);
    t.HourSet(h);
    t.MinuteSet(mi);
    t.SecondSet(s);
    t.MSecSet(ms);
    return t;
}

}  // namespace

TEST(TD_Class, DiskFormBothWays) {
    TD_Class t = stampOf(2018, 6, 19, 14, 5, 9, 42);
    // BytesGet gives the six-byte disk form, and BytesSet of the same bytes restores every field.
    EXPECT_EQ(t.BytesGet(), "\x7E\x26\x9B\x85\x24\x2A");
    EXPECT_EQ(t.Text(), "2018.06.19 14:05:09.042");
    // The separators are date, date-time text, time and milliseconds. A '\0' separator is left
    // out, and a '\0' millisecond separator drops the milliseconds entirely.
    EXPECT_EQ(t.TextFormat('\0', "", '\0', '\0'), "20180619140509");
    EXPECT_EQ(t.TextFormat('\0', " ", ':', '.'), "20180619 14:05:09.042");
    // TimeSepZero::Keep writes a '\0' time separator as an actual zero byte instead of omitting
    // it.
    EXPECT_EQ(t.TextFormat('-', "T", '\0', '\0', TD_Class::TimeSepZero::Keep), "2018-06-19T14\0" "05\0" "09"s);

    TD_Class r;
    r.BytesSet("\x7E\x26\x9B\x85\x24\x2A");
    EXPECT_EQ(r.Compare(t), 0);
    EXPECT_EQ(r.Year(), 2018);
    EXPECT_EQ(r.Month(), 6);
    EXPECT_EQ(r.Day(), 19);
    EXPECT_EQ(r.Hour(), 14);
    EXPECT_EQ(r.Minute(), 5);
    EXPECT_EQ(r.Second(), 9);
    EXPECT_EQ(r.MSec(), 42);

    r.BytesSet("\x7E\x26");  // padded with zeros
    EXPECT_EQ(r.BytesGet(), "\x7E\x26\0\0\0\0"s);
    r.BytesSet("\x7E\x26\x9B\x85\x24\x2A\xFF");  // cut to six
    EXPECT_EQ(r.Compare(t), 0);
    r.BytesSet("");
    EXPECT_EQ(r.BytesGet(), std::string(6, '\0'));
}

TEST(TD_Class, FieldSettersKeepOtherBits) {
    // Every field is at its largest value, so a change to one field would show in its neighbours.
    TD_Class t = stampOf(4095, 12, 31, 23, 59, 59, 999);
    t.MinuteSet(0);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Day(), 31);
    EXPECT_EQ(t.Minute(), 0);
    // The year takes 12 bits (0 to 4095), so 4096 + 7 keeps 7.
    t.YearSet(4096 + 7);  // high bits are lost
    EXPECT_EQ(t.Year(), 7);
    EXPECT_EQ(t.Month(), 12);
    TD_Class c;
    // Assign returns the object, so Clear zeroes c's six bytes.
    c.Assign(t).Clear();
    EXPECT_EQ(c.BytesGet(), std::string(6, '\0'));
}

TEST(TD_Class, CompareOrdersMomentsThroughTheDiskForm) {
    // The moments are in ascending order, starting from the default stamp.
    const TD_Class ordered[] = {TD_Class(),
                                stampOf(1999, 12, 31, 23, 59, 59, 999),
                                stampOf(2018, 6, 19, 14, 5, 9, 42),
                                stampOf(2018, 6, 19, 14, 5, 9, 43),
                                stampOf(2018, 6, 19, 14, 5, 10, 0),
                                stampOf(2018, 6, 19, 15, 0, 0, 0),
                                stampOf(2018, 6, 20, 0, 0, 0, 0),
                                stampOf(2018, 7, 1, 0, 0, 0, 0),
                                stampOf(2019, 1, 1, 0, 0, 0, 0)};
    for (std::size_t i = 0; i < std::size(ordered); ++i)
        for (std::size_t j = 0; j < std::size(ordered); ++j) {
            TD_Class a, b;
            // Both sides are rebuilt from their bytes, so the order must hold for stamps read from
            // disk.
            a.BytesSet(ordered[i].BytesGet());
            b.BytesSet(ordered[j].BytesGet());
            int c = a.Compare(b);
            // Sign and equality are both checked against index order for every pair.
            EXPECT_EQ(c < 0, i < j) << i << " " << j;
            EXPECT_EQ(c == 0, i == j) << i << " " << j;
        }
}

TEST(TD_Class, NowSetIsLocalTime) {
    TD_Class before, now;
    before.NowSet();
    now.NowSet();
    EXPECT_GE(now.Compare(before), 0);
    EXPECT_GE(now.Year(), 2024);

    TD_Class fixed;
    // Only seconds and milliseconds are checked, because the local zone shifts hours and minutes
    // but leaves these alone.
    fixed.DateTimeSet(std::chrono::system_clock::from_time_t(0) + std::chrono::milliseconds(1234));
    EXPECT_EQ(fixed.MSec(), 234);
    EXPECT_EQ(fixed.Second(), 1);
}

TEST(TD_Class, NowSetAfterIsStrictlyLater) {
    TD_Class previous;
    previous.NowSet();
    TD_Class next;
    // The loop runs faster than the clock ticks, so NowSetAfter must still return a later stamp
    // when the current time is not past previous.
    for (int i = 0; i < 2000; ++i) {  // many writes within a few milliseconds
        next.NowSetAfter(previous);
        ASSERT_GT(next.Compare(previous), 0);
        previous.Assign(next);
    }

    struct Case {
        TD_Class previous, expected;
    } future[] = {
        {stampOf(3000, 5, 1, 10, 0, 0, 5), stampOf(3000, 5, 1, 10, 0, 0, 6)},
        {stampOf(3000, 12, 31, 23, 59, 59, 999), stampOf(3001, 1, 1, 0, 0, 0, 0)},
        {stampOf(2999, 2, 28, 23, 59, 59, 999), stampOf(2999, 3, 1, 0, 0, 0, 0)},
        {stampOf(3200, 2, 28, 23, 59, 59, 999), stampOf(3200, 2, 29, 0, 0, 0, 0)},
        {stampOf(3000, 4, 30, 23, 59, 59, 999), stampOf(3000, 5, 1, 0, 0, 0, 0)},
        {stampOf(3000, 4, 3, 8, 59, 59, 999), stampOf(3000, 4, 3, 9, 0, 0, 0)},
    };
    // These previous stamps lie ahead of the clock, so the result is previous plus one
    // millisecond. The carry runs through seconds, minutes, hours, days, months and years,
    // following month lengths and leap years: 2999 is not a leap year and 3200 is.
    for (auto& c : future) {
        next.NowSetAfter(c.previous);
        EXPECT_EQ(next.Text(), c.expected.Text());
    }
}
