/*
 * Stores each Decimal as a sign, a string of decimal digits and a scale, and does all arithmetic
 * digit by digit on those strings, so results are exact at any length. Operands are brought to a
 * common scale by withScale first. The constructor strips leading zeros and clears the sign of
 * zero, so "0" is the only form of zero, which comparison relies on.
 */
#include "Decimal.h"

#include <algorithm>
#include <vector>

namespace om {

namespace {

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

std::string withoutLeadingZeros(std::string_view digits) {
    auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

bool isZeroText(std::string_view units) { return units.find_first_not_of('0') == std::string_view::npos; }

// Magnitudes without leading zeros.
int compareUnits(std::string_view a, std::string_view b) {
    // Without leading zeros, a longer string is the larger number; strings of equal length compare
    // as text.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string addUnits(std::string_view a, std::string_view b) {
    std::string sum;
    int carry = 0;
    // The loop runs on while a carry is left: 95 + 7 gives digits 2, 0, 1, reversed to "102".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int d = carry;
        if (i < a.size()) d += a[a.size() - 1 - i] - '0';
        if (i < b.size()) d += b[b.size() - 1 - i] - '0';
        sum += static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return withoutLeadingZeros(sum);
}

// a - b for a >= b.
std::string subtractUnits(std::string_view a, std::string_view b) {
    std::string diff;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int d = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        // A negative digit borrows ten from the next place: 100 - 1 gives 9, 9, 0, which is
        // reversed and stripped to "99".
        borrow = d < 0;
        diff += static_cast<char>('0' + (d + 10) % 10);
    }
    std::reverse(diff.begin(), diff.end());
    return withoutLeadingZeros(diff);
}

// Rounds units, dropping its last `dropped` (1 or more) digits, half to even.
std::string roundUnits(const std::string& units, std::size_t dropped) {
    if (units.size() < dropped) return "0";  // below a tenth of the last place kept
    std::string kept = units.size() > dropped ? units.substr(0, units.size() - dropped) : "0";
    // The dropped digits are compared with 5 followed by zeros of the same length, so text order
    // is numeric order. For example, units "75" with one digit dropped is a tie, and because 7 is
    // odd it rounds up to "8".
    int c = units.compare(units.size() - dropped, dropped, "5" + std::string(dropped - 1, '0'));
    bool up = c > 0 || (c == 0 && (kept.back() - '0') % 2 == 1);
    return up ? addUnits(kept, "1") : kept;
}

std::string multiplyUnits(std::string_view a, std::string_view b) {
    std::vector<int> sum(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            sum[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (std::size_t k = sum.size() - 1; k > 0; --k) {
        sum[k - 1] += sum[k] / 10;
        sum[k] %= 10;
    }
    std::string digits;
    for (int d : sum) digits += static_cast<char>('0' + d);
    return withoutLeadingZeros(digits);
}

}  // namespace

Decimal::Decimal(bool negative, std::string_view digits, int scale) {
    std::string units(digits);
    if (scale < 0) {
        units.append(static_cast<std::size_t>(-scale), '0');
        scale = 0;
    }
    units_ = withoutLeadingZeros(units);
    scale_ = scale;
    negative_ = negative && units_ != "0";
}

Decimal Decimal::withScale(int scale) const {
    Decimal d = *this;
    // This only widens: every call here passes a scale at least scale_.
    d.units_.append(static_cast<std::size_t>(scale - scale_), '0');
    d.units_ = withoutLeadingZeros(d.units_);
    d.scale_ = scale;
    return d;
}

std::string Decimal::text(int decimals) const {
    auto places = static_cast<std::size_t>(std::max(decimals, 0));
    std::string units = places >= static_cast<std::size_t>(scale_)
                            ? withScale(static_cast<int>(places)).units_
                            : roundUnits(units_, static_cast<std::size_t>(scale_) - places);
    // The sign is judged after rounding: -0.004 at two places shows "0.00".
    bool sign = negative_ && !isZeroText(units);
    // This keeps a digit before the point: units "5" at two places become "005", then "0.05".
    if (units.size() <= places) units.insert(0, places + 1 - units.size(), '0');
    if (places > 0) units.insert(units.size() - places, ".");
    return sign ? "-" + units : units;
}

Decimal Decimal::roundedHalfAway(int decimals) const {
    int places = std::max(decimals, 0);
    if (places >= scale_) return *this;
    auto dropped = static_cast<std::size_t>(scale_ - places);
    std::string kept = units_.size() > dropped ? units_.substr(0, units_.size() - dropped) : "0";
    // Only the first dropped digit decides. When units_ is shorter than the dropped count, that
    // digit is an implicit leading zero and there is no rounding up. For example, 2.5 has units
    // "25", kept "2" and next digit 5, which gives 3.
    bool up = units_.size() >= dropped && units_[units_.size() - dropped] >= '5';
    return Decimal(negative_, up ? addUnits(kept, "1") : kept, places);
}

Decimal Decimal::scaledDown(int places) const { return Decimal(negative_, units_, scale_ + places); }

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.negative_ = !negative_ && units_ != "0";
    return d;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    int scale = std::max(a.scale_, b.scale_);
    Decimal x = a.withScale(scale), y = b.withScale(scale);
    if (x.negative_ == y.negative_) return Decimal(x.negative_, addUnits(x.units_, y.units_), scale);
    // When the signs differ, the larger magnitude goes first and its sign wins, so 1.5 + (-2.25)
    // is 225 - 150 with a minus, which is -0.75.
    if (compareUnits(x.units_, y.units_) < 0) std::swap(x, y);
    return Decimal(x.negative_, subtractUnits(x.units_, y.units_), scale);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Scales add: 1.5 * 1.5 is 15 * 15 = 225 at scale 2, which is 2.25.
    return Decimal(a.negative_ != b.negative_, multiplyUnits(a.units_, b.units_), a.scale_ + b.scale_);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    // Subtraction aligns the scales, so 1.50 and 1.5 compare equal.
    Decimal diff = a - b;
    if (diff.units_ == "0") return std::strong_ordering::equal;
    return diff.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
}

std::optional<Decimal> parseAmount(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ') s += c;
    bool negative = !s.empty() && s[0] == '-';
    std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    std::string digits;
    int scale = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (isDecimalDigit(s[i])) {
            digits += s[i];
            // This counts the digits after the point: "1 234,50" gives digits "123450" and scale
            // 2.
            scale += point;
        } else if ((s[i] == ',' || s[i] == '.') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // A sign or a point alone has no digits and is refused; "5." and ",5" are accepted.
    if (digits.empty()) return std::nullopt;
    return Decimal(negative, digits, scale);
}

}  // namespace om
