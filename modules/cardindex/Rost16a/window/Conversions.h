// The one-time conversions of a year's card base, Modify00 to Modify03, run
// when the card-index window opens: new category codes, the removal of
// their marks, and the category and tax-status values turned into period
// lines. Each runs once per year folder; its marker file there ("ModifyNN._OK",
// the date and time of the conversion) says it is done, for every computer
// that shares the folder.
//
// A conversion holds the card base for its whole walk and looks for its
// marker again once it holds it, so that two instances opening a new year
// together do not convert the cards twice. A category that the books cannot
// map keeps its old code: the card is marked as converted all the same and
// the log says which card kept what.
#pragma once

#include <string>

#include "Rost16a/HeadVar.h"

namespace rost16a {

inline constexpr int kConversionCount = 4;

// "Modify00" ... "Modify03".
std::string ConversionName(int N);
// The marker of conversion N in the instance's year folder.
std::string ConversionMarker(const THeadVarItem& Item, int N);

// Conversion N over the instance's card base; true when done (also when
// another instance had done it meanwhile). Modify00 asks the instance's
// category and reference-book modules, which must be active.
bool ConversionRun(THeadVarItem& Item, int N);

// Every conversion whose marker is missing, in order, as long as each
// succeeds; false after the box that ends the run when one failed.
bool ConversionsPendingRun(THeadVarItem& Item);

}  // namespace rost16a
