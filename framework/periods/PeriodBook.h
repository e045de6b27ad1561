// Code books whose cards hold a validity period (the reference books of
// Xano10a, the category book of Zami08a): the validity rule, the look-up of
// the card that carries a value on a date, and the list of the periods of a
// value. A period is two text fields of the card, "YYYYMMDD" each; an empty
// or missing bound is open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/OmBUseIt.h"

namespace fw {

// The names of a book's two bound fields (П1/П2, or СТР/КОН in the tariff
// book).
struct TPeriodFields {
    std::string Start;
    std::string End;
};

// Whether a card with these bounds is valid on Date: an empty Date accepts
// every card; else each bound is open (empty) or holds Date, inclusively.
// Compared as text, byte by byte, as every caller passes "YYYYMMDD".
bool PeriodHolds(std::string_view Date, std::string_view Start, std::string_view End);

// A bound as a card may store it: empty, or a day of the calendar written
// "YYYYMMDD".
bool PeriodBoundValid(std::string_view Bound);

// Code := К of the first card whose Field has exactly the one value Value
// and which is valid on Date: cards in the schema's record cache first (in
// the cache's order), then the file in the order the cards were added; the
// card found enters the cache. False, with Code unchanged, for a schema
// without a file name, no Field, an empty Value, a file that does not open
// or no such card.
bool PeriodCodeFind(om::TOmBUseIt& Schema, const TPeriodFields& Bounds, const std::string& Date,
                    const std::string& Field, const std::string& Value, std::string& Code);

// One line "\t" + start + "\t" + end per card with a К whose Field's first
// value is Value (an empty Value: the cards without the field), in file
// order, unsorted and untested against any date. True when at least one
// card matched and nothing failed; Lines is set only then.
bool PeriodLinesGet(om::TOmBUseIt& Schema, const TPeriodFields& Bounds, const std::string& Field,
                    const std::string& Value, std::vector<std::string>& Lines);

}  // namespace fw
