// What a build of the card index keeps of a card beyond what every build
// has. The later years added the names for the tax service and the pension
// fund with the tax number in the country of citizenship, and the signs of
// the insured person on the contribution-code periods; the years before
// them edited the category in the card editor and looked the category and
// the contribution codes up on the first day of the working year.
#pragma once

namespace rost16a {

struct CardFeatures {
    bool NameVariants = true;       // ФФф ... ФОп, ЖИНН and their controls
    bool InsuredSigns = true;       // фВп, фВм, фВс and their controls
    bool CategoryEdited = false;    // the category and its periods shown on the pension-fund tab
    bool BooksOnYearStart = false;  // the period dialogs' books asked on 1 January, not on the start
};

}  // namespace rost16a
