/*
 * Computes a tax from the scale book. TaxCalc walks the records and takes the first one that is
 * valid at Date, has the wanted scale code, has readable numbers and whose rounded bounds contain
 * the rounded amount; Rate and Tax are filled only from that record.
 */
#include "MTaxUse.h"

#include <optional>

#include "strings/Decimal.h"

namespace fero {

namespace {

// A number of the scale table; an empty field is 0.
std::optional<om::Decimal> fieldNumber(const om::TOzBase& table, const char* field) {
    std::string text = table.ValueGetByName(field);
    // Unreadable text gives no value, which makes the band be passed over.
    return text.empty() ? om::Decimal() : om::parseAmount(text);
}

}  // namespace

bool TMTaxUse::TaxCalc(const std::string& Amount, const std::string& ScaleCode, int Decimals, std::string& Rate,
                       std::string& Tax) {
    std::optional<om::Decimal> amount = om::parseAmount(Amount);
    if (!amount) return false;
    const om::Decimal a = amount->roundedHalfAway(0);
    om::TOzBase table;
    bool found = false;
    Walk(table, [&] {
        if (!PeriodFits(table.ValueGetByName("START"), table.ValueGetByName("FINISH"), Date)) return false;
        if (table.ValueGetByName(CodeField) != ScaleCode) return false;
        auto lower = fieldNumber(table, "TAXMIN"), upper = fieldNumber(table, "TAXMAX");
        auto rate = fieldNumber(table, "TAXVAL"), fixed = fieldNumber(table, "TAXSUM");
        if (!lower || !upper || !rate || !fixed) return false;
        const om::Decimal l = lower->roundedHalfAway(0), u = upper->roundedHalfAway(0);
        // Both bounds are inclusive, and an upper bound of 0 means the band has no upper bound.
        if (l > a || (u != om::Decimal() && a > u)) return false;
        Rate = table.ValueGetByName("TAXVAL");
        // For example, an amount of 1500 with TAXMIN 1000, TAXVAL 13 and TAXSUM 100 gives 13 * 500
        // = 6500, scaled down by 100 to 65, plus 100, which is 165, shown with Decimals digits.
        Tax = ((*rate * (a - l)).scaledDown(2) + *fixed).roundedHalfAway(Decimals).text(Decimals);
        found = true;
        // Returning true ends the walk at this band; false moves on to the next record.
        return true;
    });
    return found;
}

}  // namespace fero
