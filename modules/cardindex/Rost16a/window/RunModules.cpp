// The system modules of the card-index window's run, in their order.
#include "Rost16a/HeadVar.h"
#include "cards/YearBook.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

std::vector<fw::TRunModule> THeadVarItem::RunModules() {
    const std::string yearStart = fw::YearStartYMD(Year);
    // Every module but the category one works on the address classifier and
    // the system modules too.
    auto classifierConfigure = [this](const fw::TCorixDll& dll) {
        dll.PathSystemSet(SystemFolder);
        dll.PathARusSet(ARusFolder);
        dll.PathCorixSet(CorixFolder);
    };
    return {
        {Zami08a.get(), "- Категории"_cp, [this] { Zami08a->PathSystemSet(SystemFolder); }},
        {Gumo08a.get(), "- Стаж"_cp,
         [this, yearStart] {
             Gumo08a->PathSystemSet(SystemFolder);
             Gumo08a->PathCorixSet(CorixFolder);
             Gumo08a->PeriodSet(yearStart);
         }},
        {Yepo08a.get(), "- Адрес в России"_cp, [this, classifierConfigure] { classifierConfigure(*Yepo08a); }},
        {Xano10a.get(), "- OmB-Справочники"_cp, [this, classifierConfigure] { classifierConfigure(*Xano10a); }},
    };
}

}  // namespace rost16a
