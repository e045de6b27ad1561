// The first-generation card-index build of the working years up to 2006:
// no instances; the data folder and the year are the module's own, and each
// card add opens the year's card base for that call alone.
#include <string>

#include "Rost07a/CardBase.h"
#include "Rost07a/TirvelAdd.h"
#include "plugin/ExportGuard.h"
#include "plugin/Gen1Module.h"
#include "protocol/OmExports.h"
#include "strings/OmSys.h"

namespace rost06a {
namespace {

struct TSettings {
    std::string DataFolder;
    int Year = 2006;
};

TSettings& settings() {
    static TSettings held;
    return held;
}

}  // namespace
}  // namespace rost06a

const fw::TGen1Module& fw::Gen1Module() {
    static const TGen1Module module{.Name = "Rost06a", .Version = "20070115"};
    return module;
}

OM_EXPORT_API void PathDataSet(const char* folder) {
    fw::ExportGuard("PathDataSet", [&] {
        if (folder) rost06a::settings().DataFolder = folder;
    });
}

OM_EXPORT_API void YearSet(const char* year) {
    fw::ExportGuard("YearSet", [&] {
        if (year) rost06a::settings().Year = om::StrToIntLead(year);
    });
}

OM_EXPORT_API bool AddFromTirvel(const char* tabNumber, const char* surname, const char* firstName,
                                 const char* patronymic, const char* bornDate, const char* invNumber,
                                 const char* invDate, const char* invGroup, const char* invStart, const char* invEnd,
                                 char* key) {
    return fw::ExportGuard("AddFromTirvel", false, [&] {
        const rost07a::TTirvelCard card{tabNumber, surname, firstName, patronymic, bornDate,
                                        invNumber, invDate, invGroup,  invStart,   invEnd};
        const auto schema = rost07a::CardBaseSchema(rost06a::settings().DataFolder, rost06a::settings().Year);
        return rost07a::AddFromTirvelBuffer(schema.get(), card, key);
    });
}

namespace {

namespace ex = fw::exports;
static_assert(fw::declaredAs(ex::rost06a::PathDataSet, &PathDataSet));
static_assert(fw::declaredAs(ex::rost06a::YearSet, &YearSet));
static_assert(fw::declaredAs(ex::tirvel::AddFromTirvelGen1, &AddFromTirvel));

}  // namespace
