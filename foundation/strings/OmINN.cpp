/*
 * Validates INN and SNILS strings into the codes declared in OmINN.h and turns those codes into
 * cp1251 messages. InnCheck first runs InnCheckSum over the first ten characters only to find a
 * non-digit. It then compares InnCheckChar of the first ten and first eleven characters with the
 * eleventh and twelfth. SnilsCheck checks that each character suits its place before weighting the
 * nine digits.
 */
#include "OmINN.h"

#include <array>

#include "OmSys.h"
#include "text/cp1251.h"

namespace om {

namespace {

// Aligned to the last digit: the eleventh digit of an INN is weighted over
// ten digits with the last ten weights, the twelfth over eleven with all.
constexpr std::array<int, 11> kInnWeights = {3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};

bool isIdentityDigit(char c) {
    return c >= '0' && c <= '9';
}

// What SNILS allows at a 1-based position of its written form.
bool snilsCharAllowed(std::size_t pos, char c) {
    if (pos == 4 || pos == 8) return c == '-';
    if (pos == 12) return c == ' ';
    return isIdentityDigit(c);
}

}  // namespace

int InnCheckSum(std::string_view digits) {
    int sum = 0;
    std::size_t weight = kInnWeights.size();
    // The scan runs right to left and stops at the rightmost non-digit, returning its 1-based
    // position negated; for "0000000001" only the 1 counts, weighted 8, giving 8, while sums such
    // as 10 or 21 end as 0.
    for (std::size_t pos = digits.size(); pos >= 1; --pos) {
        const char c = digits[pos - 1];
        if (!isIdentityDigit(c)) return -static_cast<int>(pos);
        // Characters before the first weight do not count.
        if (weight > 0) sum += (c - '0') * kInnWeights[--weight];
    }
    return sum % 11 % 10;
}

char InnCheckChar(std::string_view digits) {
    const int sum = InnCheckSum(digits);
    // -sum - 1 turns the negated 1-based position back into the index of the offending character.
    return sum >= 0 ? static_cast<char>('0' + sum) : digits[-sum - 1];
}

int InnCheck(std::string_view text) {
    if (text.size() != 12) return IdCheckBadLength;
    const int sum = InnCheckSum(text.substr(0, 10));
    if (sum < 0) return -sum;
    // A non-digit at position 11 or 12 never equals a computed digit, so it is reported as a bad
    // sum rather than by position.
    const bool valid = InnCheckChar(text.substr(0, 10)) == text[10] && InnCheckChar(text.substr(0, 11)) == text[11];
    return valid ? IdCheckValid : IdCheckBadSum;
}

std::string InnErrorText(int code) {
    switch (code) {
    case IdCheckValid: return "Ошибок нет"_cp;
    case IdCheckBadSum: return "Неверная контрольная сумма"_cp;
    case IdCheckBadLength: return "Неверная длина"_cp;
    default: return "Неверный символ в позиции: "_cp + IntToText(code);
    }
}

std::string InnErrorTextChar(std::string_view text, int code) {
    if (code < 1) return InnErrorText(code);
    std::string out = "Неверный символ \""_cp;
    if (static_cast<std::size_t>(code) <= text.size()) out += text[code - 1];
    return out + "\" в позиции: "_cp + IntToText(code);
}

int SnilsCheck(std::string_view text) {
    // Only a minimum length is enforced; characters past position 14 must be digits and are read
    // together with positions 13 and 14 as the check number.
    if (text.size() < 14) return IdCheckBadLength;
    for (std::size_t pos = 1; pos <= text.size(); ++pos)
        if (!snilsCharAllowed(pos, text[pos - 1])) return static_cast<int>(pos);
    int sum = 0, weight = 9;
    for (std::size_t i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) sum += (text[i] - '0') * weight--;
    // Weights run from 9 down to 1; for 001-001-001 the sum is 7+4+1 = 12, so the check must read
    // 12, while sums of 100 and 101 both require 00.
    return sum % 101 % 100 == StrToIntLead(text.substr(12)) ? IdCheckValid : IdCheckBadSum;
}

std::string SnilsErrorText(int code) {
    return InnErrorText(code);
}

std::string SnilsErrorTextChar(std::string_view text, int code) {
    return InnErrorTextChar(text, code);
}

}  // namespace om
