/*
 * Turns the award's typed sum into money words. Trimmed empty text is zero, text that is no number
 * is logged and gives an empty string, and a negative sum is worded by its absolute value.
 */
#include <optional>

#include "Award.h"
#include "files/OmFile.h"
#include "strings/OmMoney.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace tuvo09a {

using om::operator""_cp;

std::string SumInWords(const std::string& Typed) {
    const std::string text = om::StrTrim(Typed);
    if (text.empty()) return om::MoneyInWords(om::Decimal());
    const std::optional<om::Decimal> sum = om::parseAmount(text);
    if (!sum) {
        // Words for a guessed number would print an amount nobody typed.
        om::LogWrite(0, "- Сумма поощрения не является числом, прописью не выводится: "_cp + om::StrQuoted(text));
        return {};
    }
    // "-3.14" becomes "Три рубля 14 копеек".
    return om::MoneyInWords(*sum < om::Decimal() ? -*sum : *sum);
}

}  // namespace tuvo09a
