// The act's money: the total of the works' sums, the amount payable (the
// total less the advance) and the total in words. Computed in the editor
// and printed, never stored; the sums and the advance stay as typed and
// are read with the one amount parser ("," or "." as the point, blanks
// ignored), a blank one as 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gavi09a {

// The decimal sum with as many decimals as the longest sum, as the list's
// totals show it ("" for no sums); a sum that is no number adds nothing.
std::string WorksTotal(const std::vector<std::string>& Sums);

// The first of Amounts that is no number.
std::optional<std::string> NotANumber(const std::vector<std::string>& Amounts);

// The total less the advance, with as many decimals as the longer of the
// two and its sign kept; "" when a sum or the advance is no number, rather
// than a figure nobody typed.
std::string AmountPayable(const std::vector<std::string>& Sums, std::string_view Advance);

// As the printed form shows them: the amount payable, and the total in
// words (of the total, not of the amount payable); each "" with a log line
// naming the text that is no number.
std::string AmountPayablePrinted(const std::vector<std::string>& Sums, std::string_view Advance);
std::string TotalInWords(const std::vector<std::string>& Sums);

}  // namespace gavi09a
