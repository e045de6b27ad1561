#include "ColumnTotals.h"

#include <optional>

#include "strings/Decimal.h"
#include "strings/OmSys.h"

namespace fw {

namespace {

// A decimal as the totals add it: "," is a point too; no number adds 0.
std::string decimalText(const std::string& value) {
    const std::optional<om::Decimal> d = om::parseAmount(value);
    return d ? d->text(d->scale()) : std::string();
}

std::string moneyText(const std::string& value) { return om::MoneyText(om::MoneyOf(value)); }

}  // namespace

std::string ColumnTotalStart(ColTotals Kind) {
    switch (Kind) {
    case ColTotals::DecimalSum: return {};
    case ColTotals::MoneySum: return moneyText({});
    default: return "0";
    }
}

std::string ColumnTotalAdd(ColTotals Kind, const std::string& Sum, const std::string& Value) {
    switch (Kind) {
    case ColTotals::IntegerSum:  // wraps as the integers themselves do
        return om::IntToText(int(unsigned(om::StrToIntLead(Sum)) + unsigned(om::StrToIntLead(Value))));
    case ColTotals::DecimalSum: return om::DecimalAdd(Sum, decimalText(Value));
    case ColTotals::MoneySum: return om::DecimalAdd(moneyText(Sum), moneyText(Value));
    default: return om::IntToText(om::StrToIntLead(Sum) + 1);
    }
}

std::string ColumnTotal(ColTotals Kind, const std::vector<std::string>& Values) {
    std::string sum = ColumnTotalStart(Kind);
    for (const std::string& value : Values) sum = ColumnTotalAdd(Kind, sum, value);
    return sum;
}

}  // namespace fw
