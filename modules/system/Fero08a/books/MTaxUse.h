// The progressive income-tax scale: per scale code and validity period,
// bands of the taxable amount, each with a rate in percent of the part
// above its lower bound and a fixed tax for the part below it.
#pragma once

#include <string>

#include "DardUse.h"

namespace fero {

class TMTaxUse : public TMOD_Use {
public:
    TMTaxUse() { CodeField = "INFO"; }

    // The tax of Amount by the scale ScaleCode valid at Date: the first band
    // in file order that the amount, rounded to whole units, fits (TAXMIN up
    // to TAXMAX, a TAXMAX of 0 having no upper bound). On true Rate is the
    // band's TAXVAL as stored and Tax is TAXVAL * (amount - TAXMIN) / 100 +
    // TAXSUM with Decimals digits, both rounded half away from zero. Amounts
    // are decimals ("1000,50" and "1000.50" alike) computed exactly. False,
    // touching neither, when no band fits or the amount is not a number; a
    // band whose numbers do not read is passed over.
    bool TaxCalc(const std::string& Amount, const std::string& ScaleCode, int Decimals, std::string& Rate,
                 std::string& Tax);
};

}  // namespace fero
