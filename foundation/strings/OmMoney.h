// Money amounts in Russian words ("Сто двадцать три рубля 45 копеек").
// TOmMoney knows no grammar: it attaches word fragments to the digit
// positions of a number by pattern rules, and the rules that MoneyInWords
// feeds it carry the grammar (genders, plural forms, teens).
//
// A rule is "DigitSets:Positions:Word". Position 1 is the rightmost digit.
// Positions is a ";"-list of alternatives, each a ","-list of positions or
// ranges "a-b" (0 or empty: 1 below, the last position above); DigitSets
// is a ";"-list of digit sets, each a ","-list of digits or ranges. Every
// pair of alternatives is applied: Word is appended to every listed
// position whose digit is in the set. An alternative chained with "+"
// ("0,2-9+1:2+1") matches one position per link, each with its own digit
// set (a position past the number reads as 0), and appends Word to the
// lowest position chosen. The positions "0" alone append Word to position
// 1 when the whole part is zero. Fragments of one position stand in rule
// order, so the order of the rules matters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Decimal.h"

namespace om {

class TOmMoney {
public:
    std::vector<std::string> RubleRules;   // for the integer part
    std::vector<std::string> KopeckRules;  // for the two fraction digits

    // Words the amount rounded to two decimals; a negative amount gets the
    // word "минус" in front.
    void ValueSet(long double amount);
    void ValueSet(const Decimal& amount);
    const std::string& TextGet() const { return text_; }

private:
    std::string digits_;
    int count_ = 0;
    std::vector<std::string> slots_;  // slots_[p] for position p, 1..count_
    std::string text_;

    std::string partWorded(std::string_view digits, const std::vector<std::string>& rules,
                           std::string_view zeroText);
    void ruleAlternativesApply(std::string_view rule, std::string_view zeroText);
    void RuleApply(std::string_view word, std::string_view positionList, std::string_view digitSet);
    void RuleApplyChained(int lowest, std::string_view word, const std::vector<std::string_view>& digitChain,
                          const std::vector<std::string_view>& positionChain, std::size_t link);
    char digitAt(int position) const;
    std::vector<int> positionsOf(std::string_view positionList) const;
    static bool DigitMatches(char digit, std::string_view digitSet);
};

// The amount in words with the roubles spelled out (up to twelve digits)
// and the kopecks as two digits, first letter upper-cased. An amount of a
// trillion roubles or more (or no finite number) has no words: the result
// is empty.
std::string MoneyInWords(long double amount);
std::string MoneyInWords(const Decimal& amount);

}  // namespace om
