// One instance's readers of the classifier: the countries, the
// abbreviations and one reader per address level. The dialog names each
// reader's table before every look-up.
#pragma once

#include <array>
#include <memory>

#include "AdrUse.h"
#include "DbfUse.h"
#include "Levels.h"

namespace yepo08a {

class TARusReaders {
public:
    TARusReaders();

    TDCznUse Country;
    TDShtUse Abbr;
    TADR_Use& Level(TLevel level) { return *levels_[std::size_t(level - lvRegion)]; }

private:
    std::array<std::unique_ptr<TADR_Use>, kLevelCount - 1> levels_;
};

}  // namespace yepo08a
