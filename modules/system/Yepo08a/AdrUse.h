// The reader of one address level's table (regions to streets). Look-ups by
// code halve the CODE order instead of scanning, and a load can keep to the
// records of one code prefix, found by halving too. The last record found is
// kept, so that a level's name, abbreviation and postcode cost one search.
#pragma once

#include <string>

#include "DbfUse.h"
#include "Levels.h"

namespace yepo08a {

class TADR_Use : public TDBF_Use {
public:
    struct TFound {
        std::string Code;      // CODE, with its variant
        std::string Name;      // NAME
        std::string Abbr;      // SOCR
        std::string Postcode;  // INDEX
    };

    explicit TADR_Use(TLevel Level);

    // Also forgets the record found, so that a changed table is searched again.
    void FileNameSet(const std::string& Name) override;
    // The records whose CODE begins with the prefix (every record when the
    // prefix is empty or lies outside the table), through the hooks. Abort
    // is neither cleared nor read here.
    void Load() override;
    // Code is the level's joined code as the dialog keeps it, each level's
    // own code at its full width ("07"); a code of another length names no
    // object. CODE, NAME, SOCR and INDEX come from the record found
    // (searched only for another code; Default plays no part, and a code
    // that names no object gives them empty); another field is searched
    // each time.
    std::string FieldOfCode(const std::string& Code, const std::string& FieldName,
                            const std::string& Default) override;

    // The record of Key (a code without its variant): its principal "00"
    // record, else one of its other variants. False, leaving the outputs,
    // when there is none or the table could not be read. FieldValue gets
    // FieldName of the record (empty when that is no field).
    virtual bool RecordFind(const std::string& Key, const std::string& FieldName, TFound& Found,
                            std::string& FieldValue);
    // The level's own code of the first live record, in table order, whose
    // CODE begins with Prefix and whose NAME and SOCR, upper-cased, equal
    // Name and Abbreviation; else the own code cut from Default.
    virtual std::string CodeOfNameSocr(const std::string& Prefix, const std::string& Name,
                                       const std::string& Abbreviation, const std::string& Default);

    // The prefix the next Load keeps to.
    void PrefixSet(const std::string& Prefix) { this->Prefix = Prefix; }

    const TLevel Level;
    TFound Found;
    std::string Prefix;
};

}  // namespace yepo08a
