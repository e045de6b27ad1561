/*
 * Gathers the string, number and timestamp helpers of the om namespace. scanNumber splits text
 * into sign, integer digits, fraction digits and exponent, which digitsToFloat reparses as a long
 * double or DecimalOf passes to Decimal. Long doubles are printed through std::to_chars, and
 * hugeFixedText takes over for very large integer parts. TD_Class packs a local date and time into
 * bit fields of 16-bit words, ordered so that comparing the words compares the moments.
 */
#include "OmSys.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "Decimal.h"
#include "os/local_time.h"
#include "text/cp1251.h"

namespace om {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Zero and negative counts map to 0, so the int-taking helpers never form a huge size_t.
std::size_t toSize(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// A number as StrToFloatVal reads it: the longest prefix of blanks, sign,
// digits, point, digits and exponent.
struct NumberText {
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;
    int exponent = 0;
};

NumberText scanNumber(std::string_view s) {
    NumberText n;
    // Only spaces are skipped before the sign; "  -12.5e3x" gives a negative sign, the digits 12
    // and 5 and exponent 3, and the trailing x is ignored.
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string_view::npos) return n;
    if (s[i] == '+' || s[i] == '-') n.negative = s[i++] == '-';
    for (; i < s.size() && isDigit(s[i]); ++i) n.intDigits += s[i];
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && isDigit(s[i]); ++i) n.fracDigits += s[i];
    // Text with no digits on either side of the point, such as "-." or "abc", reads as a plain
    // zero without its sign.
    if (n.intDigits.empty() && n.fracDigits.empty()) return {};
    if (i >= s.size() || (s[i] != 'e' && s[i] != 'E')) return n;
    std::size_t j = i + 1;
    bool expNegative = j < s.size() && s[j] == '-';
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    // An e with no digits after it, as in "7e" or "7e+", is left unread, and the exponent stays 0.
    if (j >= s.size() || !isDigit(s[j])) return n;
    // Beyond the range of extended precision the value no longer changes.
    constexpr int kExponentLimit = 6000;
    for (; j < s.size() && isDigit(s[j]); ++j)
        n.exponent = std::min(n.exponent * 10 + (s[j] - '0'), kExponentLimit);
    if (expNegative) n.exponent = -n.exponent;
    return n;
}

long double digitsToFloat(bool negative, const std::string& intDigits, const std::string& fracDigits,
                          int exponent) {
    // The parts are rebuilt as one canonical text so that from_chars does the rounding; ".5"
    // becomes "0.5e0".
    std::string text = (intDigits.empty() ? "0" : intDigits) + "." + fracDigits + "e" + std::to_string(exponent);
    long double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A result out of range becomes infinity for a positive exponent and zero otherwise, before
    // the sign is applied.
    if (ec == std::errc::result_out_of_range) value = exponent > 0 ? HUGE_VALL : 0.0L;
    return negative ? -value : value;
}

std::string fixedText(long double x, int decimals) {
    std::string text(5000 + toSize(decimals), '\0');  // extended precision stays below 10^4933
    auto r = std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(r.ptr - text.data()));
    return text;
}

// The formatter of the system writes an integer part of more than 36 digits
// as 18 significant digits and an exponent; spelled out, the rest are zeros.
constexpr std::size_t kFixedIntegerDigits = 36;
constexpr int kSignificantDigits = 18;

std::string hugeFixedText(long double x, int decimals) {
    char buf[64];
    // Seventeen decimals in scientific form keep 18 significant digits. These digits are joined
    // and followed by exponent - 17 zeros, so 1.5e40 becomes 15 followed by 39 zeros. Any fraction
    // is written as zeros.
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, kSignificantDigits - 1);
    std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    std::size_t e = sci.find('e');
    std::string text = sci[0] == '-' ? "-" : "";
    for (char c : sci.substr(0, e))
        if (isDigit(c)) text += c;
    int exponent = std::stoi(std::string(sci.substr(e + 1)));
    text.append(toSize(exponent - (kSignificantDigits - 1)), '0');
    if (decimals > 0) text += "." + std::string(toSize(decimals), '0');
    return text;
}

void splitAt(std::string& head, std::string& rest, std::size_t pos, std::size_t sepLength) {
    // Without a separator the whole rest moves to head and rest ends empty.
    if (pos == std::string::npos) {
        head = std::move(rest);
        rest.clear();
        return;
    }
    head = rest.substr(0, pos);
    rest.erase(0, pos + sepLength);
}

std::string digitsOf(std::string_view s) {
    std::string digits;
    for (char c : s)
        if (isDigit(c)) digits += c;
    return digits;
}

// StrPadLeft keeps the rightmost characters of a longer text, so padded(12345, 4) gives "2345".
std::string padded(int value, int width) { return StrPadLeft(IntToText(value), '0', width); }

}  // namespace

int IfThenInt(bool cond, int a, int b) { return cond ? a : b; }
int IntMax(int a, int b) { return a > b ? a : b; }
int IntMin(int a, int b) { return a < b ? a : b; }
std::string IfThenStr(bool cond, std::string_view a, std::string_view b) { return std::string(cond ? a : b); }

int StrToIntLead(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) negative = s[i++] == '-';
    std::uint32_t value = 0;
    // Blanks are not skipped: "12 34" gives 12, and "" or "x" gives 0. The unsigned 32-bit
    // accumulator wraps modulo 2^32 on long digit runs.
    for (; i < s.size() && isDigit(s[i]); ++i) value = value * 10 + static_cast<std::uint32_t>(s[i] - '0');
    return static_cast<int>(negative ? 0u - value : value);
}

std::string IntToText(int n) { return std::to_string(n); }

long double StrToMoney(std::string_view s) {
    // The fraction is cut, not rounded, to two digits: "12.349" reads as 12.34. Text without a
    // point is read whole.
    return StrToFloatVal(StrBefore(s, ".") + "." + StrLeft(StrAfter(s, "."), 2));
}

std::string MoneyToStr(long double x) { return FloatToStrDec(x, 2); }

Decimal DecimalOf(std::string_view s) {
    NumberText n = scanNumber(s);
    // The fraction digits are appended to the integer digits and the exponent is folded into the
    // last argument, so "1.25e1" passes 125 and 2 - 1 = 1.
    return Decimal(n.negative, n.intDigits + n.fracDigits, static_cast<int>(n.fracDigits.size()) - n.exponent);
}

Decimal MoneyOf(std::string_view s) { return DecimalOf(StrBefore(s, ".") + "." + StrLeft(StrAfter(s, "."), 2)); }

std::string MoneyText(const Decimal& x) { return x.roundedHalfAway(2).text(2); }

std::string StrDeleteChars(std::string_view s, const CharSet& chars) {
    std::string out;
    for (char c : s)
        if (!chars.contains(c)) out += c;
    return out;
}

std::string StrTrim(std::string_view s) { return std::string(StrTrimmed(s)); }

std::string StrOfChar(char ch, int n) { return std::string(toSize(n), ch); }

std::string StrLeft(std::string_view s, int n) { return std::string(s.substr(0, toSize(n))); }

// A count larger than the text is clamped, so StrRight("ab", 5) is "ab".
std::string StrRight(std::string_view s, int n) {
    std::size_t count = std::min(toSize(n), s.size());
    return std::string(s.substr(s.size() - count));
}

std::string StrDropLeft(std::string_view s, int n) { return std::string(s.substr(std::min(toSize(n), s.size()))); }

std::string StrDropRight(std::string_view s, int n) {
    return std::string(s.substr(0, s.size() - std::min(toSize(n), s.size())));
}

std::string StrPadRight(std::string_view s, char ch, int n) {
    std::size_t width = toSize(n);
    // A text longer than the width is cut to its first n characters.
    if (s.size() >= width) return std::string(s.substr(0, width));
    return std::string(s) + std::string(width - s.size(), ch);
}

std::string StrPadLeft(std::string_view s, char ch, int n) {
    std::size_t width = toSize(n);
    // Here a longer text keeps its last n characters.
    if (s.size() >= width) return std::string(s.substr(s.size() - width));
    return std::string(width - s.size(), ch) + std::string(s);
}

std::string StrBefore(std::string_view s, std::string_view sub) {
    // A separator that is not found gives the whole text, whereas StrAfter then gives an empty
    // one.
    if (sub.empty()) return {};
    return std::string(s.substr(0, s.find(sub)));
}

std::string StrAfter(std::string_view s, std::string_view sub) {
    std::size_t pos = s.find(sub);
    return pos == std::string_view::npos ? std::string() : std::string(s.substr(pos + sub.size()));
}

std::string StrBeforeChar(std::string_view s, char ch) { return std::string(s.substr(0, s.find(ch))); }

std::string StrAfterChar(std::string_view s, char ch) {
    std::size_t pos = s.find(ch);
    return pos == std::string_view::npos ? std::string() : std::string(s.substr(pos + 1));
}

std::string StrBeforeLastChar(std::string_view s, char ch) { return std::string(s.substr(0, s.rfind(ch))); }

std::string StrAfterLastChar(std::string_view s, char ch) {
    std::size_t pos = s.rfind(ch);
    return pos == std::string_view::npos ? std::string() : std::string(s.substr(pos + 1));
}

std::string StrAfterLast(std::string_view s, std::string_view sub) {
    std::size_t pos = s.rfind(sub);
    return pos == std::string_view::npos ? std::string(s) : std::string(s.substr(pos + sub.size()));
}

std::string StrReplaceChar(std::string_view s, char from, char to) {
    std::string out(s);
    for (char& c : out)
        if (c == from) c = to;
    return out;
}

bool StrSplitSub(std::string& head, std::string& rest, std::string_view sub) {
    const std::string sep(sub);  // sub may view into rest
    // An empty separator clears head, leaves rest untouched and still reports a split.
    if (sep.empty()) {
        head.clear();
        return true;
    }
    std::size_t pos = rest.find(sep);
    splitAt(head, rest, pos, sep.size());
    return pos != std::string::npos;
}

bool StrSplitChar(std::string& head, std::string& rest, char ch) {
    std::size_t pos = rest.find(ch);
    splitAt(head, rest, pos, 1);
    return pos != std::string::npos;
}

bool StrSplitCharSet(std::string& head, std::string& rest, const CharSet& chars) {
    std::size_t pos = std::string::npos;
    // The first character in the set is the split point and is dropped.
    for (std::size_t i = 0; i < rest.size() && pos == std::string::npos; ++i)
        if (chars.contains(rest[i])) pos = i;
    splitAt(head, rest, pos, 1);
    return pos != std::string::npos;
}

char StrCharAt(std::string_view s, int pos, char fallback) {
    // Positions are 1-based; 0, negative positions and positions past the end give the fallback.
    return pos >= 1 && toSize(pos) <= s.size() ? s[toSize(pos) - 1] : fallback;
}

char StrCharFromEnd(std::string_view s, int n, char fallback) {
    return n >= 1 && toSize(n) <= s.size() ? s[s.size() - toSize(n)] : fallback;
}

std::string StrCapitalize(std::string_view s) {
    std::string out(s);
    if (!out.empty()) out[0] = upperChar(out[0]);
    return out;
}

std::string StrQuoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

char StrCharUpper(char ch) { return upperChar(ch); }

long double StrToFloatVal(std::string_view s) {
    NumberText n = scanNumber(s);
    return digitsToFloat(n.negative, n.intDigits, n.fracDigits, n.exponent);
}

long double StrToFloatValOld(std::string_view s) {
    // The sign comes from the first character only, and the digits on each side of the first point
    // are kept with everything else ignored, so "1 234.5" reads as 1234.5. No exponent is read.
    return digitsToFloat(!s.empty() && s[0] == '-', digitsOf(StrBeforeChar(s, '.')), digitsOf(StrAfterChar(s, '.')), 0);
}

std::string FloatToStrDec(long double x, int decimals) {
    decimals = std::max(decimals, 0);
    std::string text = fixedText(x, decimals);
    // The sign is not counted; text without a point counts whole.
    std::size_t integerDigits = std::min(text.find('.'), text.size()) - (text.starts_with('-') ? 1 : 0);
    if (std::isfinite(x) && integerDigits > kFixedIntegerDigits) text = hugeFixedText(x, decimals);
    if (!text.starts_with('-')) return text;
    text.erase(0, 1);
    // A negative value that rounds to all zeros, such as -0.001 at two decimals, loses its sign
    // and prints 0.00.
    return text.find_first_of("123456789") != std::string::npos ? "-" + text : text;
}

std::string FloatToStrDecOld(long double x, int decimals) {
    decimals = std::max(decimals, 0);
    // The magnitude is rounded half up after scaling, with a 1e-11 nudge for values stored just
    // below a half. The sign is restored afterwards even when the digits are all zero.
    long double scaled = std::floor(std::fabs(x) * std::pow(10.0L, decimals) + 0.5L + 1e-11L);
    std::string units = fixedText(scaled, 0);
    // The left padding keeps a digit before the point: 0.05 at two decimals scales to 5, is padded
    // to 005 and becomes 0.05.
    if (units.size() <= toSize(decimals)) units.insert(0, toSize(decimals) + 1 - units.size(), '0');
    if (decimals > 0) units.insert(units.size() - toSize(decimals), ".");
    return x < 0 ? "-" + units : units;
}

long double FloatRoundStep(long double step, long double value) {
    // Rounds the magnitude to the nearest multiple of step, with halves going away from zero: step
    // 0.05 on -1.23 gives 24.6, then 25, then -1.25.
    long double rounded = step * std::floor(std::fabs(value / step) + 0.5L + 1e-11L);
    return value < 0 ? -rounded : rounded;
}

int StrPosOf(std::string_view s, std::string_view sub) {
    std::size_t pos = s.find(sub);
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

int StrPosChar(std::string_view s, char ch) {
    std::size_t pos = s.find(ch);
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

int StrPosLast(std::string_view s, std::string_view sub) {
    std::size_t pos = s.rfind(sub);
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string PathAddBackslash(std::string_view s) {
    // An empty text becomes "/".
    if (s.ends_with('/')) return std::string(s);
    return std::string(s) + "/";
}

std::string StrLastField(std::string_view s) {
    if (s.empty()) return {};
    // The first character serves as the separator, and the result is what follows its last
    // occurrence: ";a;b" gives b, while ";ab" gives empty.
    std::size_t pos = s.rfind(s[0]);
    return pos == 0 ? std::string() : std::string(s.substr(pos + 1));
}

int StrDecimals(std::string_view s) {
    std::size_t pos = s.find('.');
    // Counts every character after the first point, so "1.50" gives 2 and "1e5" gives 0.
    return pos == std::string_view::npos ? 0 : static_cast<int>(s.size() - pos - 1);
}

std::string DecimalAdd(std::string_view a, std::string_view b) {
    // The sum carries as many places as the longer fraction: "1.5" plus "2.25" is written with 2.
    return (DecimalOf(a) + DecimalOf(b)).text(std::max(StrDecimals(a), StrDecimals(b)));
}

char HexDigit(int value, bool upper) { return (upper ? "0123456789ABCDEF" : "0123456789abcdef")[value & 15]; }

std::string ByteToHex(std::uint8_t byte, bool upper) {
    return {HexDigit(byte >> 4, upper), HexDigit(byte & 15, upper)};
}

// TD_Class

void TD_Class::fieldSet(int word, int shift, int bits, int value) {
    // The value is masked to the field width and loses its high bits, so YearSet(4096) stores 0 in
    // the 12-bit year.
    auto mask = static_cast<std::uint16_t>(((1u << bits) - 1) << shift);
    words_[word] = static_cast<std::uint16_t>((words_[word] & ~mask) | ((static_cast<unsigned>(value) << shift) & mask));
}

int TD_Class::field(int word, int shift, int bits) const { return (words_[word] >> shift) & ((1 << bits) - 1); }

void TD_Class::Clear() { words_ = {}; }

TD_Class& TD_Class::Assign(const TD_Class& other) {
    words_ = other.words_;
    return *this;
}

// Word 0 holds year (12 bits) over month (4); word 1 holds day (5), hour (5) and minute (6); word
// 2 holds second (6) over millisecond (10). Larger units sit higher, so the numeric order of the
// words is the chronological order.
void TD_Class::YearSet(int value) { fieldSet(0, 4, 12, value); }
void TD_Class::MonthSet(int value) { fieldSet(0, 0, 4, value); }
void TD_Class::DaySet(int value) { fieldSet(1, 11, 5, value); }
void TD_Class::HourSet(int value) { fieldSet(1, 6, 5, value); }
void TD_Class::MinuteSet(int value) { fieldSet(1, 0, 6, value); }
void TD_Class::SecondSet(int value) { fieldSet(2, 10, 6, value); }
void TD_Class::MSecSet(int value) { fieldSet(2, 0, 10, value); }
int TD_Class::Year() const { return field(0, 4, 12); }
int TD_Class::Month() const { return field(0, 0, 4); }
int TD_Class::Day() const { return field(1, 11, 5); }
int TD_Class::Hour() const { return field(1, 6, 5); }
int TD_Class::Minute() const { return field(1, 0, 6); }
int TD_Class::Second() const { return field(2, 10, 6); }
int TD_Class::MSec() const { return field(2, 0, 10); }

int TD_Class::Compare(const TD_Class& other) const {
    for (std::size_t i = 0; i < words_.size(); ++i)
        if (words_[i] != other.words_[i]) return int{words_[i]} - int{other.words_[i]};
    return 0;
}

void TD_Class::DateTimeSet(std::chrono::system_clock::time_point moment) {
    os::LocalTime t = os::localTime(moment);
    Clear();
    YearSet(t.year);
    MonthSet(t.month);
    DaySet(t.day);
    HourSet(t.hour);
    MinuteSet(t.minute);
    SecondSet(t.second);
    MSecSet(t.msec);
}

void TD_Class::NowSet() { DateTimeSet(std::chrono::system_clock::now()); }

// Gives a stamp strictly later than previous: when the clock reads the same or an earlier moment,
// previous plus one millisecond is used, so stamps taken within one millisecond stay distinct and
// ordered.
void TD_Class::NowSetAfter(const TD_Class& previous) {
    NowSet();
    if (Compare(previous) > 0) return;
    Assign(previous);
    millisecondAdd();
}

void TD_Class::millisecondAdd() {
    using namespace std::chrono;
    // Each unit carries only when it is full. The month length comes from std::chrono's last day
    // of the month, so a leap-year February has 29 days and the last millisecond of a year rolls
    // into the next.
    if (MSec() < 999) return MSecSet(MSec() + 1);
    MSecSet(0);
    if (Second() < 59) return SecondSet(Second() + 1);
    SecondSet(0);
    if (Minute() < 59) return MinuteSet(Minute() + 1);
    MinuteSet(0);
    if (Hour() < 23) return HourSet(Hour() + 1);
    HourSet(0);
    auto monthDays = static_cast<int>(unsigned((year{Year()} / month{unsigned(Month())} / last).day()));
    if (Day() < monthDays) return DaySet(Day() + 1);
    DaySet(1);
    if (Month() < 12) return MonthSet(Month() + 1);
    MonthSet(1);
    YearSet(Year() + 1);
}

std::string TD_Class::BytesGet() const {
    std::string bytes;
    for (std::uint16_t w : words_) {
        // High byte first, so each word becomes two big-endian bytes.
        bytes += static_cast<char>(w >> 8);
        bytes += static_cast<char>(w & 0xFF);
    }
    return bytes;
}

void TD_Class::BytesSet(std::string_view bytes) {
    // Short input is padded with zero bytes up to six, and each word takes a high byte and then a
    // low byte.
    std::string b = StrPadRight(bytes, '\0', 6);
    for (std::size_t i = 0; i < words_.size(); ++i)
        words_[i] = static_cast<std::uint16_t>(static_cast<unsigned char>(b[2 * i]) << 8 |
                                               static_cast<unsigned char>(b[2 * i + 1]));
}

std::string TD_Class::TextFormat(char dateSep, std::string_view middle, char timeSep, char msecSep,
                                 TimeSepZero timeSepZero) const {
    auto sep = [](char c) { return c ? std::string(1, c) : std::string(); };
    // A zero separator writes nothing, except that TimeSepZero::Keep writes even a zero time
    // separator.
    std::string timeSeparator = timeSepZero == TimeSepZero::Keep ? std::string(1, timeSep) : sep(timeSep);
    std::string text = padded(Year(), 4) + sep(dateSep) + padded(Month(), 2) + sep(dateSep) + padded(Day(), 2);
    text += std::string(middle) + padded(Hour(), 2) + timeSeparator + padded(Minute(), 2) + timeSeparator +
            padded(Second(), 2);
    // A zero msecSep omits the milliseconds; the year pads to four digits, the milliseconds to
    // three and the other fields to two.
    if (msecSep) text += msecSep + padded(MSec(), 3);
    return text;
}

std::string TD_Class::Text() const { return TextFormat('.', " ", ':', '.'); }

}  // namespace om
