// Exact decimal numbers for money and other amounts, where binary floating
// point would leave errors (0.1 + 0.2 is exactly 0.3 here).
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace om {

class Decimal {
public:
    Decimal() = default;  // zero

    // The value digits * 10^-scale with the given sign; digits are '0'..'9'
    // (empty is zero); a negative scale appends zeros.
    Decimal(bool negative, std::string_view digits, int scale);

    int scale() const { return scale_; }  // digits after the point

    // Rounded to `decimals` places (a tie goes to the even digit), with a
    // point only when decimals > 0 and a "-" only where a non-zero digit shows.
    std::string text(int decimals) const;

    // Rounded to `decimals` places, a tie away from zero (2.5 gives 3, -2.5
    // gives -3): the rounding of amounts in tax and money rules.
    Decimal roundedHalfAway(int decimals) const;
    // The value divided by 10^places (a percentage is scaledDown(2)).
    Decimal scaledDown(int places) const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    bool negative_ = false;
    std::string units_ = "0";  // the magnitude in units of 10^-scale_, no leading zeros
    int scale_ = 0;

    Decimal withScale(int scale) const;
};

// An amount typed by the user: an optional sign, digits, and "," or "." as
// the decimal point; blanks anywhere are ignored ("1 234,50"). Nothing when
// the text is not such a number.
std::optional<Decimal> parseAmount(std::string_view text);

}  // namespace om
