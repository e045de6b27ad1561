#include "CardVar.h"

#include "CardVariant.h"
#include "journal/GardVar.h"

namespace personalcard {

const std::vector<fw::GardRunModule>& CardRunModules() {
    static const std::vector<fw::GardRunModule> modules = {fw::GardRunModule::Yepo08a, fw::GardRunModule::Xano10a};
    return modules;
}

bool CardObjectsCreate(std::int32_t id) {
    return fw::GardObjectsCreate(id, fw::DocumentScheme(ThisVariant().Document), CardRunModules());
}

}  // namespace personalcard
