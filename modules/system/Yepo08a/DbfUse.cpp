/*
 * Looks up an element type's code in the abbreviation table, returning Default unchanged when no
 * file name is set or no record matches. The scan stops at the first match and returns its
 * CodeField value.
 */
#include "DbfUse.h"

#include "text/cp1251.h"

namespace yepo08a {

std::string TDShtUse::AbbrCodeOfLevel(const std::string& Level, const std::string& Abbreviation,
                                      const std::string& Default) {
    std::string code = Default;
    if (FileName.empty()) return code;
    TableScan(FileName, [&](om::TOzBase& t) {
        if (t.ValueGetByName("LEVEL") != Level || om::upperText(t.ValueGetByName("SCNAME")) != Abbreviation)
            return false;
        code = t.ValueGetByName(CodeField);
        return true;
    });
    return code;
}

}  // namespace yepo08a
