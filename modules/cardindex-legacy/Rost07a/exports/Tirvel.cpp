// The card add of the outside program, into the instance's card base.
#include "Rost16a/HeadVar.h"
#include "Rost07a/TirvelAdd.h"
#include "plugin/ExportGuard.h"
#include "protocol/OmExports.h"

OM_EXPORT_API bool AddFromTirvel(std::int32_t id, const char* tabNumber, const char* surname, const char* firstName,
                                 const char* patronymic, const char* bornDate, const char* invNumber,
                                 const char* invDate, const char* invGroup, const char* invStart, const char* invEnd,
                                 char* key) {
    return fw::ExportGuard("AddFromTirvel", false, [&] {
        const rost07a::TTirvelCard card{tabNumber, surname, firstName, patronymic, bornDate,
                                        invNumber, invDate, invGroup,  invStart,   invEnd};
        // Only an active instance supplies a schema. Otherwise AddFromTirvelBuffer gets null and
        // the add answers false.
        rost16a::THeadVarItem* item = rost16a::HeadVarItemActive(id);
        // The schema belongs to the instance. It is only borrowed for this one call.
        return rost07a::AddFromTirvelBuffer(item ? item->GardUse.get() : nullptr, card, key);
    });
}

namespace {

// The check at compile time ties this export's signature to its entry in fw::exports.
static_assert(fw::declaredAs(fw::exports::tirvel::AddFromTirvel, &AddFromTirvel));

}  // namespace
