// The per-card data set for the pension-fund reports of 2016: computed over
// all cards and kept in the instance, then sized and fetched by the caller.
#include "Rost16a/HeadVar.h"
#include "cardlookup/CardQueries.h"
#include "cardlookup/CardScan.h"
#include "plugin/ExportGuard.h"
#include "plugin/ResultBuffer.h"
#include "protocol/OmExports.h"

// Calculate looks the instance up with HeadVarItemActive and keeps its result in item->Dataset2.
// MemorySizeGet and Get only read that field, so they see whatever the last Calculate left there,
// and Calculate has to run before them.
OM_EXPORT_API bool QKDataset2NBF16Calculate(std::int32_t id, const char* from, const char* to) {
    return fw::ExportGuard("QKDataset2NBF16Calculate", false, [&] {
        rost16a::THeadVarItem* item = rost16a::HeadVarItemActive(id);
        const fw::TPeriod period = fw::PeriodOf(from, to);
        // The item is tested before GardUse is dereferenced. CardsCollect builds item->Dataset2
        // from each card's dataset part for the one period made from from and to.
        return item && fw::CardsCollect(
                           *item->GardUse,
                           [&](om::TOmBase& card) { return fw::CardDatasetPart(card, period); }, item->Dataset2);
    });
}

OM_EXPORT_API std::int32_t QKDataset2NBF16MemorySizeGet(std::int32_t id) {
    return fw::ExportGuard("QKDataset2NBF16MemorySizeGet", 0, [&] {
        const rost16a::THeadVarItem* item = rost16a::HeadVarItemGet(id);
        // An unknown id and an empty data set both give 0.
        return item ? static_cast<std::int32_t>(item->Dataset2.size()) : 0;
    });
}

OM_EXPORT_API bool QKDataset2NBF16Get(std::int32_t id, char* buffer, std::int32_t* capacity) {
    return fw::ExportGuard("QKDataset2NBF16Get", false, [&] {
        const rost16a::THeadVarItem* item = rost16a::HeadVarItemGet(id);
        return item && fw::ResultReturn(buffer, capacity, item->Dataset2);
    });
}

namespace {

namespace ex = fw::exports::rost16a;
// These checks fail the build when an export's signature drifts from its declaration in the export
// table.
static_assert(fw::declaredAs(ex::QKDataset2NBF16Calculate, &QKDataset2NBF16Calculate));
static_assert(fw::declaredAs(ex::QKDataset2NBF16MemorySizeGet, &QKDataset2NBF16MemorySizeGet));
static_assert(fw::declaredAs(ex::QKDataset2NBF16Get, &QKDataset2NBF16Get));

}  // namespace
