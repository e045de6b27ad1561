// Text and number routines of the whole system, and the packed date-time
// stamp. Texts are Windows-1251 bytes with 1-based positions; an empty text
// and a missing text are the same. Floating point is extended precision.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Decimal.h"

namespace om {

// A set of byte values.
class CharSet {
public:
    constexpr CharSet() = default;
    constexpr CharSet(std::string_view chars) {
        for (char c : chars) add(c);
    }
    constexpr CharSet& add(char c) {
        auto b = static_cast<unsigned char>(c);
        bits_[b / 64] |= std::uint64_t{1} << (b % 64);
        return *this;
    }
    constexpr CharSet& addRange(char first, char last) {
        for (int b = static_cast<unsigned char>(first); b <= static_cast<unsigned char>(last); ++b)
            add(static_cast<char>(b));
        return *this;
    }
    constexpr bool contains(char c) const {
        auto b = static_cast<unsigned char>(c);
        return (bits_[b / 64] >> (b % 64)) & 1;
    }

private:
    std::array<std::uint64_t, 4> bits_{};
};

int IfThenInt(bool cond, int a, int b);
int IntMax(int a, int b);
int IntMin(int a, int b);
std::string IfThenStr(bool cond, std::string_view a, std::string_view b);

// An optional "+" or "-", then the leading run of digits; anything else
// (also a leading blank) gives 0. Wraps modulo 2^32.
int StrToIntLead(std::string_view s);
std::string IntToText(int n);

// Money with two decimals; further fraction digits are dropped.
long double StrToMoney(std::string_view s);
std::string MoneyToStr(long double x);
// The same rules on exact decimals: the number StrToFloatVal reads, without
// binary error; the money StrToMoney reads; money written with two
// decimals, a half-kopeck away from zero.
Decimal DecimalOf(std::string_view s);
Decimal MoneyOf(std::string_view s);
std::string MoneyText(const Decimal& x);

std::string StrDeleteChars(std::string_view s, const CharSet& chars);
std::string StrTrim(std::string_view s);  // blanks (32) only
// StrTrim as a view into s, for a reader that only looks.
inline std::string_view StrTrimmed(std::string_view s) {
    if (!s.empty() && s.front() != ' ' && s.back() != ' ') return s;
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
// The hash of a text for tables keyed by std::string that are asked by
// std::string_view (with std::equal_to<>), so that a look-up copies nothing.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::string StrOfChar(char ch, int n);
std::string StrLeft(std::string_view s, int n);
std::string StrRight(std::string_view s, int n);
std::string StrDropLeft(std::string_view s, int n);
std::string StrDropRight(std::string_view s, int n);
std::string StrPadRight(std::string_view s, char ch, int n);  // longer texts are cut
std::string StrPadLeft(std::string_view s, char ch, int n);   // longer texts keep their end

std::string StrBefore(std::string_view s, std::string_view sub);
std::string StrAfter(std::string_view s, std::string_view sub);
std::string StrBeforeChar(std::string_view s, char ch);
std::string StrAfterChar(std::string_view s, char ch);
std::string StrBeforeLastChar(std::string_view s, char ch);
std::string StrAfterLastChar(std::string_view s, char ch);
std::string StrAfterLast(std::string_view s, std::string_view sub);  // s when sub is absent
std::string StrReplaceChar(std::string_view s, char from, char to);

// Found: head := the text of rest before the separator, rest := the text
// after it, true. Not found: head := rest, rest := empty, false.
bool StrSplitSub(std::string& head, std::string& rest, std::string_view sub);
bool StrSplitChar(std::string& head, std::string& rest, char ch);
bool StrSplitCharSet(std::string& head, std::string& rest, const CharSet& chars);

char StrCharAt(std::string_view s, int pos, char fallback);
char StrCharFromEnd(std::string_view s, int n, char fallback);  // n = 1 is the last
std::string StrCapitalize(std::string_view s);
std::string StrQuoted(std::string_view s);  // s in double quotes
char StrCharUpper(char ch);

// Decimal text with "." as the point and an optional exponent; the longest
// valid prefix counts, so text that is no number gives 0.
long double StrToFloatVal(std::string_view s);
// The reading of the older builds: the sign from the first character, then
// every digit before and after the first "." ("1 234,5" reads as 12345).
long double StrToFloatValOld(std::string_view s);

// Fixed notation with exactly `decimals` digits after the point, rounded half
// to even at the exact binary value; "-" only where a non-zero digit shows.
std::string FloatToStrDec(long double x, int decimals);
// The formatting of the older builds: half up on the scaled value, and "-"
// in front of every negative value.
std::string FloatToStrDecOld(long double x, int decimals);
// Value rounded to a multiple of step, half away from zero.
long double FloatRoundStep(long double step, long double value);

int StrPosOf(std::string_view s, std::string_view sub);  // 1 when sub is empty
int StrPosChar(std::string_view s, char ch);
int StrPosLast(std::string_view s, std::string_view sub);  // length + 1 when sub is empty

// Appends the path separator unless the text ends with it. The separator is
// "/" on this platform; the name stays that of the system.
std::string PathAddBackslash(std::string_view s);

// The text after the last occurrence of the text's own first character
// (the card code of a row reference: "\Gr\12" gives "12").
std::string StrLastField(std::string_view s);

int StrDecimals(std::string_view s);  // characters after the first "."

// Exact decimal sum, with as many decimals as the longer fraction of the two.
std::string DecimalAdd(std::string_view a, std::string_view b);

char HexDigit(int value, bool upper);
std::string ByteToHex(std::uint8_t byte, bool upper);

// A date-time stamp packed into three 16-bit words: year and month, day,
// hour and minute, second and millisecond. Comparing the words in order
// compares the moments; the disk form is the words high byte first.
class TD_Class {
public:
    // Whether a zero TimeSep is left out of TextFormat or written as a zero
    // character (the older builds).
    enum class TimeSepZero { Omit, Keep };

    TD_Class() = default;

    void Clear();
    TD_Class& Assign(const TD_Class& other);

    void YearSet(int value);
    void MonthSet(int value);
    void DaySet(int value);
    void HourSet(int value);
    void MinuteSet(int value);
    void SecondSet(int value);
    void MSecSet(int value);
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int MSec() const;

    // Negative when this stamp is earlier, 0 when equal, positive when later.
    int Compare(const TD_Class& other) const;

    void NowSet();
    void DateTimeSet(std::chrono::system_clock::time_point moment);
    // The current moment, or one millisecond after `previous` when the clock
    // has not passed it yet: a change stamp must differ from the one it
    // replaces even when both fall into one millisecond.
    void NowSetAfter(const TD_Class& previous);

    std::string BytesGet() const;           // 6 bytes
    void BytesSet(std::string_view bytes);  // padded with zeros or cut to 6

    // A zero DateSep or TimeSep is left out; a zero MSecSep leaves out the
    // milliseconds too.
    std::string TextFormat(char dateSep, std::string_view middle, char timeSep, char msecSep,
                           TimeSepZero timeSepZero = TimeSepZero::Omit) const;
    std::string Text() const;  // 2018.06.19 14:05:09.042

private:
    std::array<std::uint16_t, 3> words_{};

    void fieldSet(int word, int shift, int bits, int value);
    int field(int word, int shift, int bits) const;
    void millisecondAdd();
};

}  // namespace om
