/*
 * Spells a money amount in Russian by running pattern rules over the digits of its rouble part and
 * then over its two kopeck digits. partWorded resets the shared digits_, count_ and slots_ for one
 * part, applies the rules in order so that fragments pile up per position, and joins the slots
 * from the highest position down. The rule tables here carry the grammar, and MoneyInWords loads
 * them into a fresh TOmMoney on each call.
 */
#include "OmMoney.h"

#include <algorithm>
#include <array>

#include "OmSys.h"
#include "text/cp1251.h"

namespace om {

namespace {

// The rouble rules name positions up to 12, the milliards.
constexpr std::size_t kRoubleDigitsMax = 12;

// Roubles in words up to 999 999 999 999: the words of each digit position
// of units, thousands, millions and milliards, then the group words.
constexpr std::array kRoubleRules = {
    "0:0: ноль"_cpv,
    "1+0:2+1;5+4;8+7;11+10: десять"_cpv,
    "1:1,7,10: один"_cpv,
    "0,2-9+1:5+4: одна"_cpv,
    "1+1:5+4: один"_cpv,
    "1:3,6,9,12: сто"_cpv,
    "2:1-12: дв"_cpv,
    "1+2:2+1;5+4;8+7;11+10:е"_cpv,
    "0,2-9+2:2+1;8+7;11+10:а"_cpv,
    "2:2,5,8,11:а"_cpv,
    "2:3,6,9,12:е"_cpv,
    "0,2-9+2:5+4:е"_cpv,
    "3:1-12: три"_cpv,
    "4:1,3,4,6,7,9,10,12: четыр"_cpv,
    "0,2-9+4:2+1;5+4;8+7;11+10:е"_cpv,
    "4:2,5,8,11: сорок"_cpv,
    "4:3,6,9,12:е"_cpv,
    "5:1-12: пят"_cpv,
    "6:1-12: шест"_cpv,
    "7:1-12: сем"_cpv,
    "8:1-12: восем"_cpv,
    "9:1,3,4,6,7,9,10,12: девят"_cpv,
    "9:2,5,8,11: девяносто"_cpv,
    "0,2-9+5-9:2+1;5+4;8+7;11+10:ь"_cpv,
    "1+1-9:2+1;5+4;8+7;11+10:надцать"_cpv,
    "2-3:2,5,8,11:дцать"_cpv,
    "5-8:2,5,8,11:ьдесят"_cpv,
    "2:3,6,9,12:сти"_cpv,
    "3,4:3,6,9,12:ста"_cpv,
    "5-9:3,6,9,12:ьсот"_cpv,
    "1-9:4: тысяч"_cpv,
    "1-9+0:5+4: тысяч"_cpv,
    "1-9+0+0:6+5+4: тысяч"_cpv,
    "0,2-9+1:5+4:а"_cpv,
    "0,2-9+2-4:5+4:и"_cpv,
    "5-9:7: миллионов"_cpv,
    "1-9+0:8+7: миллионов"_cpv,
    "1-9+0+0:9+8+7: миллионов"_cpv,
    "0,2-9+1:8+7: миллион"_cpv,
    "0,2-9+2-4:8+7: миллиона"_cpv,
    "1+1-4:8+7: миллионов"_cpv,
    "5-9:10: миллиардов"_cpv,
    "1-9+0:11+10: миллиардов"_cpv,
    "1-9+0+0:12+11+10: миллиардов"_cpv,
    "0,2-9+1:11+10: миллиард"_cpv,
    "0,2-9+2-4:11+10: миллиарда"_cpv,
    "1+1-4:11+10: миллиардов"_cpv,
    "0,5-9:1: рублей"_cpv,
    "0,2-9+1:2+1: рубль"_cpv,
    "0,2-9+2-4:2+1: рубля"_cpv,
    "1+1-4:2+1: рублей"_cpv,
};

// Kopecks as two digits, then the word in its form.
constexpr std::array kKopeckRules = {
    "0-9:2: "_cpv,
    "0:1,2:0"_cpv, "1:1,2:1"_cpv, "2:1,2:2"_cpv, "3:1,2:3"_cpv, "4:1,2:4"_cpv,
    "5:1,2:5"_cpv, "6:1,2:6"_cpv, "7:1,2:7"_cpv, "8:1,2:8"_cpv, "9:1,2:9"_cpv,
    "0,5-9:1: копеек"_cpv,
    "0,2-9+1:2+1: копейка"_cpv,
    "0,2-9+2-4:2+1: копейки"_cpv,
    "1+1-4:2+1: копеек"_cpv,
};

// The pattern fields of a rule end at the first character that belongs to
// no pattern.
std::string_view patternOf(std::string_view field) {
    // A trailing character outside the pattern alphabet, such as a space, is dropped from the
    // field.
    return field.substr(0, field.find_first_not_of("+,-;0123456789"));
}

// An empty text still gives one empty part, and adjacent separators give empty parts between them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

}  // namespace

void TOmMoney::ValueSet(long double amount) { ValueSet(DecimalOf(MoneyToStr(amount))); }

void TOmMoney::ValueSet(const Decimal& amount) {
    std::string money = MoneyText(amount);
    // The sign is read from the rounded text and removed, so the rules see no sign.
    const bool negative = !money.empty() && money.front() == '-';
    if (negative) money.erase(0, 1);
    const std::string roubles = StrBeforeChar(money, '.');
    text_ = partWorded(roubles, RubleRules, "0") + partWorded(StrAfterChar(money, '.'), KopeckRules, "00");
    text_ = StrTrim(text_);
    if (negative && !text_.empty()) text_ = "минус "_cp + text_;
}

std::string TOmMoney::partWorded(std::string_view digits, const std::vector<std::string>& rules,
                                 std::string_view zeroText) {
    digits_ = digits;
    count_ = static_cast<int>(digits.size());
    // Slot 0 is allocated but unused, so that a position indexes its slot directly.
    slots_.assign(count_ + 1, std::string{});
    for (const std::string& rule : rules) ruleAlternativesApply(rule, zeroText);
    std::string words;
    // Position 1 is the rightmost digit, so walking down from count_ puts the words in reading
    // order.
    for (int p = count_; p >= 1; --p) words += slots_[p];
    return words;
}

void TOmMoney::ruleAlternativesApply(std::string_view rule, std::string_view zeroText) {
    const std::size_t first = rule.find(':');
    const std::size_t second = first == std::string_view::npos ? first : rule.find(':', first + 1);
    // A rule with fewer than two colons is skipped; the word is everything after the second colon.
    if (second == std::string_view::npos) return;
    const std::string_view digitSets = patternOf(rule.substr(0, first));
    const std::string_view positions = patternOf(rule.substr(first + 1, second - first - 1));
    const std::string_view word = rule.substr(second + 1);
    // zeroText is "0" for roubles, so zero roubles get the word at position 1.
    if (positions == "0") {
        if (digits_ == zeroText) slots_[1] += word;
        return;
    }
    // Every digit-set alternative is paired with every position alternative. For "1+0:2+1: десять"
    // on the digits 10, the 1 at position 2 and the 0 at position 1 both match, so the word lands
    // on position 1.
    for (std::string_view digitSet : split(digitSets, ';'))
        for (std::string_view positionList : split(positions, ';')) {
            if (positionList.find('+') == std::string_view::npos)
                RuleApply(word, positionList, digitSet);
            else
                RuleApplyChained(count_ + 1, word, split(digitSet, '+'), split(positionList, '+'), 0);
        }
}

void TOmMoney::RuleApply(std::string_view word, std::string_view positionList, std::string_view digitSet) {
    const std::vector<int> listed = positionsOf(positionList);
    // Only positions inside the number receive the word, and a position listed twice still gets it
    // once, because the loop walks positions rather than the list.
    for (int p = 1; p <= count_; ++p)
        if (std::ranges::find(listed, p) != listed.end() && DigitMatches(digitAt(p), digitSet)) slots_[p] += word;
}

void TOmMoney::RuleApplyChained(int lowest, std::string_view word, const std::vector<std::string_view>& digitChain,
                                const std::vector<std::string_view>& positionChain, std::size_t link) {
    // lowest starts at count_ + 1, above every real position, so a chain that matches only past
    // the end appends nothing. Each complete set of matching links appends the word once.
    if (link == positionChain.size()) {
        if (lowest >= 1 && lowest <= count_) slots_[lowest] += word;
        return;
    }
    if (link >= digitChain.size()) return;  // a link without a digit set never matches
    for (int p : positionsOf(positionChain[link]))
        if (DigitMatches(digitAt(p), digitChain[link]))
            RuleApplyChained(std::min(lowest, p), word, digitChain, positionChain, link + 1);
}

char TOmMoney::digitAt(int position) const {
    // Position p maps to index count_ - p. Positions outside the number read as '0', so chains can
    // test digits above the highest one.
    return position >= 1 && position <= count_ ? digits_[count_ - position] : '0';
}

std::vector<int> TOmMoney::positionsOf(std::string_view positionList) const {
    std::vector<int> positions;
    for (std::string_view item : split(positionList, ',')) {
        const std::size_t dash = item.find('-');
        if (dash == std::string_view::npos) {
            positions.push_back(StrToIntLead(item));
            continue;
        }
        int low = StrToIntLead(item.substr(0, dash));
        int high = StrToIntLead(item.substr(dash + 1));
        // An empty or zero bound stands for position 1 below and count_ above, so "-" covers the
        // whole number; an upper bound past count_ is kept, so "1-12" on three digits lists 1 to
        // 12.
        if (low == 0) low = 1;
        if (high == 0) high = count_;
        if (low > high) std::swap(low, high);
        for (int p = low; p <= high; ++p) positions.push_back(p);
    }
    return positions;
}

// A single item compares only its first character; in a range, an empty side means 0 below or 9
// above, so "0,2-9" matches every digit but 1.
bool TOmMoney::DigitMatches(char digit, std::string_view digitSet) {
    for (std::string_view item : split(digitSet, ',')) {
        const std::size_t dash = item.find('-');
        if (dash == std::string_view::npos) {
            if (!item.empty() && item.front() == digit) return true;
            continue;
        }
        const std::string_view lowSide = item.substr(0, dash), highSide = item.substr(dash + 1);
        char low = lowSide.empty() ? '0' : lowSide.front();
        char high = highSide.empty() ? '9' : highSide.front();
        if (low > high) std::swap(low, high);
        if (digit >= low && digit <= high) return true;
    }
    return false;
}

std::string MoneyInWords(long double amount) {
    const std::string money = MoneyToStr(amount);
    if (money.find_first_not_of("-.0123456789") != std::string::npos) return {};  // not a number
    return MoneyInWords(DecimalOf(money));
}

std::string MoneyInWords(const Decimal& amount) {
    std::string roubles = StrBeforeChar(MoneyText(amount), '.');
    if (!roubles.empty() && roubles.front() == '-') roubles.erase(0, 1);
    // The sign is dropped before the digits are counted, so the twelve-digit limit applies to the
    // magnitude.
    if (roubles.size() > kRoubleDigitsMax || roubles.find_first_not_of("0123456789") != std::string::npos)
        return {};  // beyond the rules, or no number at all
    TOmMoney money;
    money.RubleRules.assign(kRoubleRules.begin(), kRoubleRules.end());
    money.KopeckRules.assign(kKopeckRules.begin(), kKopeckRules.end());
    money.ValueSet(amount);
    // For 0.00 the parts give " ноль рублей" and " 00 копеек", which are trimmed and upper-cased
    // to "Ноль рублей 00 копеек".
    return StrCapitalize(money.TextGet());
}

}  // namespace om
