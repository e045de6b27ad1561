// The address module's readers of the classifier's dBase tables, on the
// framework's reader (dbflists/DbfUse.h).
#pragma once

#include <string>

#include "dbflists/DbfUse.h"

namespace yepo08a {

using fw::RecordLive;
using fw::TableExists;
using fw::TableScan;
using fw::TDBF_Use;

// Countries ("Country.cod" of the system folder): CODE, NAME.
class TDCznUse : public TDBF_Use {
public:
    TDCznUse() { CodeOfFieldIgnoresCase = true; }
};

// Abbreviations of the element types ("SocrBase.dbf"): LEVEL, KOD_T_ST,
// SOCRNAME, SCNAME.
class TDShtUse : public TDBF_Use {
public:
    TDShtUse() {
        CodeField = "KOD_T_ST";
        CodeOfFieldIgnoresCase = true;
    }

    // KOD_T_ST of the first live record of the level (exactly) whose SCNAME,
    // upper-cased, equals Abbreviation.
    virtual std::string AbbrCodeOfLevel(const std::string& Level, const std::string& Abbreviation,
                                        const std::string& Default);
};

}  // namespace yepo08a
