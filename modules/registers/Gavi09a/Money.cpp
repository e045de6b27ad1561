/*
 * Turns the typed sums and the advance into the works' total, the amount payable and the total in
 * words. amountOf reads one text, a blank one as zero, and NotANumber finds the first text it
 * cannot read. Each function checks with NotANumber before computing. The printed variants log
 * that text and print nothing in its place.
 */
#include "Money.h"

#include <algorithm>

#include "document/SumInWords.h"
#include "files/OmFile.h"
#include "lists/ColumnTotals.h"
#include "strings/Decimal.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace gavi09a {

using om::operator""_cp;

namespace {

// A blank amount is 0: a work whose sum was not typed yet.
std::optional<om::Decimal> amountOf(std::string_view text) {
    if (om::StrTrim(text).empty()) return om::Decimal();
    return om::parseAmount(text);
}

// Sums arrive by copy, so the caller's list is left as it was. The advance goes last, so a bad
// work sum is reported before a bad advance.
std::vector<std::string> withAdvance(std::vector<std::string> sums, std::string_view advance) {
    sums.emplace_back(advance);
    return sums;
}

}  // namespace

std::string WorksTotal(const std::vector<std::string>& Sums) { return fw::TotalsOf(fw::ColTotals::DecimalSum, Sums); }

std::optional<std::string> NotANumber(const std::vector<std::string>& Amounts) {
    const auto it = std::find_if(Amounts.begin(), Amounts.end(), [](const std::string& a) { return !amountOf(a); });
    return it == Amounts.end() ? std::nullopt : std::optional<std::string>(*it);
}

std::string AmountPayable(const std::vector<std::string>& Sums, std::string_view Advance) {
    if (NotANumber(withAdvance(Sums, Advance))) return {};
    // The dereferences rely on the check above. Example: sums "100.5" and "20" with advance "50"
    // give a total of 120.5 at scale 1 and an advance of 50 at scale 0, so the result is "70.5"
    // with one decimal.
    const om::Decimal total = *amountOf(WorksTotal(Sums)), advance = *amountOf(Advance);
    return (total - advance).text(std::max(total.scale(), advance.scale()));
}

std::string AmountPayablePrinted(const std::vector<std::string>& Sums, std::string_view Advance) {
    if (const std::optional<std::string> bad = NotANumber(withAdvance(Sums, Advance))) {
        om::LogWrite(0, "- Не является числом, сумма к выплате не выводится: "_cp + om::StrQuoted(om::StrTrim(*bad)));
        return {};
    }
    return AmountPayable(Sums, Advance);
}

std::string TotalInWords(const std::vector<std::string>& Sums) {
    // The words of a text that is no number are none, with their log line.
    if (const std::optional<std::string> bad = NotANumber(Sums)) return fw::SumInWords(*bad, "Сумма работы"_cp);
    return fw::SumInWords(WorksTotal(Sums), "Итого"_cp);
}

}  // namespace gavi09a
