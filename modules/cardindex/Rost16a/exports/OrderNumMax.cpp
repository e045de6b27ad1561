// The common numbering of orders, for the order editors' "Найти следующий".
#include "Rost16a/HeadVar.h"
#include "Rost16a/OrderNumMax.h"
#include "plugin/ExportGuard.h"
#include "protocol/OmExports.h"

OM_EXPORT_API bool FindOrderNumMax(std::int32_t id, std::int32_t* number) {
    return fw::ExportGuard("FindOrderNumMax", false, [&] {
        const rost16a::THeadVarItem* item = rost16a::HeadVarItemActive(id);
        return item && number && rost16a::OrderNumMax(*item, *number);
    });
}

namespace {

static_assert(fw::declaredAs(fw::exports::rost16a::FindOrderNumMax, &FindOrderNumMax));

}  // namespace
