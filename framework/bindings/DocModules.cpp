#include "DocModules.h"

#include <algorithm>
#include <array>

namespace fw {

namespace {

constexpr bool y = true;
constexpr bool n = false;

constexpr std::array<TDocModule, 24> kDocModules{{
    {"Mopa08a", y, y, n},  // leave calculation note T-60
    {"Wela09a", y, y, y},  // hiring order T-1
    {"Ravi09a", y, y, y},  // business-trip order T-9
    {"Tuvo09a", y, y, y},  // award order T-11
    {"Hule09a", y, y, y},  // leave order T-6
    {"Fimo09a", y, y, y},  // transfer order T-5
    {"Quen09a", y, y, y},  // dismissal order T-8
    {"Dalu09a", y, y, n},  // travel certificate T-10
    {"Nuvi09a", y, y, n},  // official assignment T-10a
    {"Soda09a", y, y, n},  // dismissal calculation note T-61
    {"Gavi09a", y, y, n},  // act of acceptance of work T-73
    {"Liro09a", n, y, y},  // vacation schedule T-7
    {"Jiko09a", n, y, y},  // journal of business-trip orders
    {"Hapa09a", n, y, y},  // journal of award orders
    {"Mira09a", n, y, y},  // journal of leave orders
    {"Noca09a", n, y, y},  // journal of transfer orders
    {"Kemo09a", n, y, y},  // journal of hiring orders
    {"Vami09a", n, y, n},  // register of payroll sheets T-53a
    {"Lupe09a", n, y, y},  // journal of dismissal orders
    {"Bena09a", y, y, n},  // personal card T-2
    {"Jeta09a", n, y, n},  // staffing table T-3
    {"Belo09a", y, y, n},  // personal card T-2GS(MS)
    {"Sevi09a", y, y, n},  // record card T-4
    {"Pado09a", y, y, n},  // labour contract
}};

}  // namespace

std::span<const TDocModule> DocModules() { return kDocModules; }

const TDocModule* DocModuleFind(std::string_view Module) {
    auto it = std::ranges::find(kDocModules, Module, &TDocModule::Module);
    return it == kDocModules.end() ? nullptr : &*it;
}

void TDllDocModule::Execute(const std::string& Caption, const std::string& CardReference, int Year) const {
    if (kind_.Execute) Call(exports::document::Execute, Id(), Caption.c_str(), CardReference.c_str(), Year);
}

bool TDllDocModule::PerformDelete(const std::string& CardReference) const {
    return kind_.PerformDelete && ProcExists(exports::document::PerformDelete.Name) &&
           Call(exports::document::PerformDelete, Id(), CardReference.c_str(), 1) == 0;
}

bool TDllDocModule::FindNumMax(std::int32_t& Number) const {
    return kind_.FindNumMax && CallBoolIdPtr(exports::document::FindNumMax, &Number);
}

}  // namespace fw
