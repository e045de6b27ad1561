#include "ColumnTotals.h"

#include <algorithm>
#include <optional>

#include "strings/Decimal.h"
#include "strings/OmSys.h"

namespace fw {

namespace {

// A decimal as the totals add it: "," is a point too; no number adds nothing.
std::string decimalText(const std::string& value) {
    std::optional<om::Decimal> d = om::parseAmount(value);
    return d ? d->text(d->scale()) : std::string();
}

std::string moneyText(const std::string& value) { return om::MoneyText(om::MoneyOf(value)); }

// The same as adding the values one by one, without making a text of each
// sum on the way: a long column's total is one pass over its values.
std::string decimalSum(const std::vector<std::string>& values) {
    if (values.empty()) return TotalsStart(ColTotals::DecimalSum);
    om::Decimal sum;
    int decimals = 0;
    for (const std::string& value : values)
        if (const std::optional<om::Decimal> d = om::parseAmount(value)) {
            sum = sum + *d;
            decimals = std::max(decimals, d->scale());
        }
    return sum.text(decimals);
}

}  // namespace

std::string TotalsStart(ColTotals Kind) {
    switch (Kind) {
    case ColTotals::DecimalSum: return {};
    case ColTotals::MoneySum: return moneyText({});
    default: return "0";
    }
}

std::string TotalsAdd(ColTotals Kind, const std::string& Sum, const std::string& Value) {
    switch (Kind) {
    case ColTotals::IntegerSum:  // wraps as the integers themselves do
        return om::IntToText(int(unsigned(om::StrToIntLead(Sum)) + unsigned(om::StrToIntLead(Value))));
    case ColTotals::DecimalSum: return om::DecimalAdd(Sum, decimalText(Value));
    case ColTotals::MoneySum: return om::DecimalAdd(moneyText(Sum), moneyText(Value));
    default: return om::IntToText(om::StrToIntLead(Sum) + 1);
    }
}

std::string TotalsOf(ColTotals Kind, const std::vector<std::string>& Values) {
    if (Kind == ColTotals::DecimalSum) return decimalSum(Values);
    std::string sum = TotalsStart(Kind);
    for (const std::string& value : Values) sum = TotalsAdd(Kind, sum, value);
    return sum;
}

}  // namespace fw
