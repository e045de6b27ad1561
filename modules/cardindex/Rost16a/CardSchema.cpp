/*
 * Makes a year's card-base schema over the card dictionary, tied to File, any code accepted, and
 * new codes prefixed by the year zero-padded to four digits (7 becomes 0007).
 */
#include "CardSchema.h"

#include "strings/OmSys.h"

namespace rost16a {

std::unique_ptr<fw::TGardUse> CardSchemaNew(int Year, const std::string& File) {
    auto schema = std::make_unique<fw::TGardUse>(fw::CardScheme(fw::CardFields()));
    schema->CodePrefixSet(om::StrPadLeft(om::IntToText(Year), '0', 4));
    schema->AnyCodeSet(true);
    schema->FileNameSet(File);
    return schema;
}

}  // namespace rost16a
