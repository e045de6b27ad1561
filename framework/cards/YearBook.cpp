/*
 * Looks up entries of one reference book through the Xano10a binding as of 1 January of Year. A
 * code is first turned into its entry, and only then named or picked.
 */
#include "YearBook.h"

#include "CardInfo.h"
#include "files/OmFile.h"
#include "plugin/HeadVar.h"

namespace fw {

std::string YearStartYMD(std::int32_t Year) { return YearDigits(Year) + "0101"; }

std::string YearBook::entryOf(const std::string& Code) const {
    std::string entry;
    // entry starts empty and the find's result is ignored. An unfound code therefore passes on
    // whatever the find left, empty if it wrote nothing.
    static_cast<void>(Books->FindKOfPeriodKod(File, YearStartYMD(Year), Code, "", entry));
    return entry;
}

std::string YearBook::CodeText(const std::string& Code) const {
    std::string name;
    if (Books && !Code.empty()) name = Books->FindNameOf(File, entryOf(Code), "");
    return CodeNameText(Code, name);
}

bool YearBook::CodePick(const std::string& Caption, std::string& Code, std::string_view Chosen) const {
    if (!Books) return false;
    std::string entry = entryOf(Code);
    if (!Books->ExecutePeriodK(Caption, File, entry, YearStartYMD(Year))) return false;
    Code = Books->FindKodOf(File, entry, "");
    om::LogWrite(0, std::string(Chosen) + "\"" + Code + "\" (" + entry + ")");
    return true;
}

}  // namespace fw
