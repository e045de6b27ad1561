/*
 * Turns a typed sum into words for the forms: blank text gives the words of zero, text that parses
 * gives the words of its absolute value, and anything else is logged and gives nothing.
 */
#include "SumInWords.h"

#include <optional>

#include "files/OmFile.h"
#include "strings/OmMoney.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

std::string SumInWords(std::string_view Sum, std::string_view Noun) {
    const std::string text = om::StrTrim(Sum);
    if (text.empty()) return om::MoneyInWords(om::Decimal());
    const std::optional<om::Decimal> sum = om::parseAmount(text);
    if (!sum) {
        om::LogWrite(0, "- "_cp + std::string(Noun) + " не является числом, прописью не выводится: "_cp +
                            om::StrQuoted(text));
        return {};
    }
    return om::MoneyInWords(*sum < om::Decimal() ? -*sum : *sum);
}

}  // namespace fw
