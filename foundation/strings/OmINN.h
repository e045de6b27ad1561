// Checks of a person's identity numbers: the 12-digit taxpayer number (INN)
// and the pension insurance number (SNILS, written NNN-NNN-NNN NN). A check
// gives 0 for a valid number, -1 for a wrong length, -2 for a wrong check
// sum, and n >= 1 when the character at position n is not allowed there.
#pragma once

#include <string>
#include <string_view>

namespace om {

inline constexpr int IdCheckValid = 0;
inline constexpr int IdCheckBadLength = -1;
inline constexpr int IdCheckBadSum = -2;

// The check digit of 10 or 11 digits by the published INN weights, or minus
// the position of the last character that is not a digit.
int InnCheckSum(std::string_view digits);
// That check digit as a character, or the offending character itself.
char InnCheckChar(std::string_view digits);
int InnCheck(std::string_view text);  // the personal number only
std::string InnErrorText(int code);
// As InnErrorText, but a position also names the character found there.
std::string InnErrorTextChar(std::string_view text, int code);

int SnilsCheck(std::string_view text);
std::string SnilsErrorText(int code);
std::string SnilsErrorTextChar(std::string_view text, int code);

}  // namespace om
