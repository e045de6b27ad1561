// The period queries of one card (its category, contribution-code or
// disability-certificate lines) and of all cards (the same lines, or the
// marks of a card), in the line formats of CardQueries.h.
#include "Rost16a/HeadVar.h"
#include "cardlookup/CardLookup.h"
#include "cardlookup/CardQueries.h"
#include "cardlookup/CardScan.h"
#include "plugin/ExportGuard.h"
#include "plugin/ResultBuffer.h"
#include "protocol/OmExports.h"

namespace {


// Card K's text as Text makes it from the card.
template <class Text>
bool cardQuery(std::int32_t id, const char* k, char* buffer, std::int32_t* capacity, Text text) {
    // A null from ActiveCards ends the chain before the card is read, and a failed CardRead ends
    // it before Text runs. The buffer is therefore written only when every step succeeds.
    fw::TGardUse* cards = rost16a::ActiveCards(id);
    // The card record is filled by CardRead with the card whose reference is K, and Text then
    // makes the result from it.
    om::TOmBase card;
    return cards && fw::CardRead(*cards, fw::ArgText(k), card) &&
           fw::ResultReturn(buffer, capacity, text(card));
}

// Every card's part, joined.
bool allCardsQuery(std::int32_t id, char* buffer, std::int32_t* capacity, const fw::CardPartOf& part) {
    // CardsCollect passes every card of the active set to part and gathers the pieces in result.
    // The caller's buffer is written only after the whole collection succeeds.
    fw::TGardUse* cards = rost16a::ActiveCards(id);
    std::string result;
    return cards && fw::CardsCollect(*cards, part, result) && fw::ResultReturn(buffer, capacity, result);
}

}  // namespace

// This is one card's lines in the category columns that fall in the period from to.
OM_EXPORT_API bool FindQCategoryOfKPeriod(std::int32_t id, const char* k, const char* from, const char* to,
                                          char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindQCategoryOfKPeriod", false, [&] {
        return cardQuery(id, k, buffer, capacity, [&](om::PropList& card) {
            return fw::CardPeriodLines(card, fw::kCategoryColumns, fw::PeriodOf(from, to));
        });
    });
}

// This is the same single-card query as the category one, but over the contribution-code columns.
OM_EXPORT_API bool FindQNBFvOfKPeriod(std::int32_t id, const char* k, const char* from, const char* to,
                                      char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("FindQNBFvOfKPeriod", false, [&] {
        return cardQuery(id, k, buffer, capacity, [&](om::PropList& card) {
            return fw::CardPeriodLines(card, fw::kContributionColumns, fw::PeriodOf(from, to));
        });
    });
}

OM_EXPORT_API bool FindInvalidDataset1OfKYear(std::int32_t id, const char* k, const char* year, char* buffer,
                                              std::int32_t* capacity) {
    // A null year is passed on as an empty string rather than dereferenced.
    return fw::ExportGuard("FindInvalidDataset1OfKYear", false, [&] {
        return cardQuery(id, k, buffer, capacity,
                         [&](om::PropList& card) { return fw::CardInvalidOfYear(card, year ? year : ""); });
    });
}

OM_EXPORT_API bool FindQKCategoryOfPeriod(std::int32_t id, const char* from, const char* to, char* buffer,
                                          std::int32_t* capacity) {
    // PeriodOf is evaluated inside the per-card lambda, so it runs again for each card collected.
    return fw::ExportGuard("FindQKCategoryOfPeriod", false, [&] {
        return allCardsQuery(id, buffer, capacity, [&](om::TOmBase& card) {
            return fw::CardPeriodPart(card, fw::kCategoryColumns, fw::PeriodOf(from, to));
        });
    });
}

OM_EXPORT_API bool FindQKNBFvOfPeriod(std::int32_t id, const char* from, const char* to, char* buffer,
                                      std::int32_t* capacity) {
    // This is the all-cards form of the contribution-code query.
    return fw::ExportGuard("FindQKNBFvOfPeriod", false, [&] {
        return allCardsQuery(id, buffer, capacity, [&](om::TOmBase& card) {
            return fw::CardPeriodPart(card, fw::kContributionColumns, fw::PeriodOf(from, to));
        });
    });
}

OM_EXPORT_API bool FindQKDataset1NBF16OfPeriod(std::int32_t id, const char* from, const char* to, char* buffer,
                                               std::int32_t* capacity) {
    // Each card gives its marks in the period instead of column lines.
    return fw::ExportGuard("FindQKDataset1NBF16OfPeriod", false, [&] {
        return allCardsQuery(id, buffer, capacity, [&](om::TOmBase& card) {
            return fw::CardMarksPart(card, fw::PeriodOf(from, to));
        });
    });
}

namespace {

namespace ex = fw::exports::rost16a;
// These are compile-time checks of all six exports against their declared signatures.
static_assert(fw::declaredAs(ex::FindQCategoryOfKPeriod, &FindQCategoryOfKPeriod));
static_assert(fw::declaredAs(ex::FindQNBFvOfKPeriod, &FindQNBFvOfKPeriod));
static_assert(fw::declaredAs(ex::FindInvalidDataset1OfKYear, &FindInvalidDataset1OfKYear));
static_assert(fw::declaredAs(ex::FindQKCategoryOfPeriod, &FindQKCategoryOfPeriod));
static_assert(fw::declaredAs(ex::FindQKNBFvOfPeriod, &FindQKNBFvOfPeriod));
static_assert(fw::declaredAs(ex::FindQKDataset1NBF16OfPeriod, &FindQKDataset1NBF16OfPeriod));

}  // namespace
