/*
 * Checks the row logic of the code-book windows as plain functions, with no window or book.
 * MainMark gives a card's one-letter mark in the plain list. NdflMark and NdflShown give a card's
 * mark and whether it is shown in the income-tax list under a TNdflFilter. Cards and filters are
 * built with designated initializers, so any field left out keeps its default. The income-tax
 * cases run from one table, and SCOPED_TRACE names the failing case.
 */
#include "Xano10a/CodeRows.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

namespace {

using om::operator""_cp;
using xano::TCodeCard;
using xano::TNdflFilter;

// Each card field is a text flag. A card with no flags has an empty mark, and Busy alone gives
// "З". Editing beats Busy and gives "И". Editing with Blocked gives "_", so Blocked outranks
// Editing.
TEST(CodeRows, EditStateAndInformationCardsInThePlainList) {
    EXPECT_EQ(xano::MainMark({}), "");
    EXPECT_EQ(xano::MainMark({.Busy = "1"}), "З"_cp);
    EXPECT_EQ(xano::MainMark({.Editing = "1", .Busy = "1"}), "И"_cp);  // editing wins
    EXPECT_EQ(xano::MainMark({.Editing = "1", .Blocked = "1"}), "_");
}

struct NdflCase {
    const char* what;
    TCodeCard card;
    TNdflFilter filter;
    std::string mark;
    bool shown;
};

// old has a closed period from 2010 to 2015, open has no bounds with two rate letters and two
// deduction codes, and dated starts in 2020 with no end. Traced example: old against the date
// 20200101 is past its end of 20151231. The rate П still hits, so the mark is "#", but it is
// hidden until PeriodSwitch is set false.
TEST(CodeRows, IncomeTaxMarksAndFilters) {
    const TCodeCard old{.Start = "20100101", .End = "20151231", .Tax = "П"_cp, .Red = "1"};
    const TCodeCard open{.Tax = "ПВ"_cp, .Red = "12"};
    const TCodeCard dated{.Start = "20200101", .Tax = "В"_cp};
    const NdflCase cases[] = {
        {"no rate filter: every mark is _", open, {}, "_", true},
        // A rate pick with the deduction switch on but no deductions given
        // must not hide the cards the rates let through.
        {"an empty deduction filter hides nothing", open, {.Rates = "П"_cp}, "", true},
        {"... nor cards without deduction codes", dated, {.Date = "20210101", .Rates = "В"_cp}, "", true},
        {"rate hit, a first day and no date", dated, {.Rates = "В"_cp, .ReductionSwitch = false}, "#", true},
        {"out of period on the date", old, {.Date = "20200101", .Rates = "П"_cp}, "#", false},
        {"... shown with the period switch off", old,
         {.Date = "20200101", .Rates = "П"_cp, .PeriodSwitch = false, .ReductionSwitch = false}, "#", true},
        {"rate miss is hidden", dated, {.Date = "20210101", .Rates = "П"_cp}, "_", false},
        {"rate miss shown with the rate switch off", dated,
         {.Date = "20210101", .Rates = "П"_cp, .RateSwitch = false}, "_", true},
        {"deduction miss hidden", open, {.Date = "20210101", .Rates = "П"_cp, .Reductions = "3"}, "", false},
        {"deduction hit", open, {.Date = "20210101", .Rates = "П"_cp, .Reductions = "32"}, "", true},
        {"deduction miss shown with its switch off", open,
         {.Date = "20210101", .Rates = "П"_cp, .Reductions = "3", .ReductionSwitch = false}, "", true},
        {"the whole book shows everything", old,
         {.Date = "20200101", .Rates = "Д"_cp, .WholeBook = true}, "_", true},
        {"information card", {.Blocked = "1", .Tax = "П"_cp}, {.Rates = "П"_cp, .ReductionSwitch = false}, "_", true},
        {"busy card in period", {.Busy = "2", .Tax = "П"_cp}, {.Date = "20200101", .Rates = "П"_cp, .ReductionSwitch = false}, "З"_cp, true},
    };
    // Each case checks both the mark and the visibility on the same card and filter pair, so the
    // two functions must agree on one filter.
    for (const NdflCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(xano::NdflMark(c.card, c.filter), c.mark);
        EXPECT_EQ(xano::NdflShown(c.card, c.filter), c.shown);
    }
}

}  // namespace
