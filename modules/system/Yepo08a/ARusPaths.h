// Where one instance finds the classifier: the system folder (countries)
// and the classifier folder (abbreviations and the level tables). The host
// gives both folders ending with the separator; names are joined to them
// as they stand.
#pragma once

#include <string>

#include "Levels.h"

namespace yepo08a {

struct TARusPaths {
    std::string SystemFolder;
    std::string ARusFolder;
    std::string CorixFolder;  // kept, not used

    std::string CountryFile() const { return SystemFolder + "Country.cod"; }
    std::string AbbrFile() const { return ARusFolder + "SocrBase.dbf"; }
    // The table of a level's objects for the address's country and region.
    std::string LevelFile(TLevel Level, const TAddressCodes& Codes) const {
        return ARusFolder + Codes.TableName(Level);
    }
};

}  // namespace yepo08a
