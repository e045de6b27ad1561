/*
 * Builds the file name of a working year's card base and a card-index schema bound to that file.
 * CardBaseSchema gets its file name from CardBaseFile.
 */
#include "CardBase.h"

#include "strings/OmSys.h"

namespace rost07a {

std::string CardBaseFile(const std::string& DataFolder, int Year) {
    if (DataFolder.empty()) return {};
    // Year 2007 with folder C:\Data gives C:\Data\2007\Main.OmB. The year is padded to four
    // digits. An empty folder gives an empty name.
    return om::PathAddBackslash(om::PathAddBackslash(DataFolder) + om::StrPadLeft(om::IntToText(Year), '0', 4)) + "Main.OmB";
}

std::unique_ptr<fw::TGardUse> CardBaseSchema(const std::string& DataFolder, int Year) {
    auto schema = std::make_unique<fw::TGardUse>(fw::CardScheme(fw::CardFields()));
    schema->FileNameSet(CardBaseFile(DataFolder, Year));
    return schema;
}

}  // namespace rost07a
