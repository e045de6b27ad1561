// The one place where the pick exports open a window: the code-book window
// (a TMainUse book, plain or income-tax flavour), the category-type window
// (TDocpUse) or the tariff window (TNBFvUse). An export fills a request, the
// runner shows the window modally with the tool bar, the result panel and
// the edit buttons, and answers whether the user chose a card.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Instance.h"

namespace xano {

struct TPickRequest {
    BookKind Kind = BookKind::Main;   // which window
    std::int32_t Id = -1;             // the instance whose schema the window uses
    om::TOmBUseIt* Schema = nullptr;  // with the book's file name set
    std::string Caption;
    std::string Code;  // К: the caller's current card in (preselected), the chosen card out
    std::string Date;  // "YYYYMMDD": a picker of the cards valid then; empty: the whole book
    // The code-book window only.
    bool PensionFund = false;  // the pension-fund column widths
    bool IncomeTax = false;    // the income-tax flavour
    bool Deductions = false;   // ... with the deductions flag
    std::string Rates;         // rate filter
    std::string Reductions;    // deduction filter
    bool ReductionSwitch = false;
};

using PickRunner = std::function<bool(TPickRequest& Request)>;

// Runs the window the request names; true when a card was chosen, its К
// then in Request.Code.
bool PickRun(TPickRequest& Request);

// Puts Runner in place of the one in use and gives that back; a null Runner
// puts the module's own windows back.
PickRunner PickRunnerSet(PickRunner Runner);

}  // namespace xano
