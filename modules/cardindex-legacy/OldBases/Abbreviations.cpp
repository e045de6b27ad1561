#include "Abbreviations.h"

#include "Yepo08a/DbfUse.h"
#include "text/cp1251.h"

namespace oldbases {

namespace {

// From the value of one field to its kind code, then to the other field
// of the kind's first record.
std::string across(const std::string& ARusFolder, const std::string& Value, const char* From, const char* To) {
    if (Value.empty()) return {};
    yepo08a::TDShtUse table;
    table.FileNameSet(ARusFolder + "SocrBase.dbf");
    if (!yepo08a::TableExists(table.FileName)) return {};
    const std::string kind = table.CodeOfField(From, Value, "");
    return kind.empty() ? std::string() : om::upperText(table.FieldOfCode(kind, To, ""));
}

}  // namespace

std::string AbbrFullName(const std::string& ARusFolder, const std::string& Abbreviation) {
    return across(ARusFolder, Abbreviation, "SCNAME", "SOCRNAME");
}

std::string AbbrOfFullName(const std::string& ARusFolder, const std::string& FullName) {
    return across(ARusFolder, FullName, "SOCRNAME", "SCNAME");
}

}  // namespace oldbases
